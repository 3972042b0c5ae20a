#pragma once

// What a player can see. Nothing here changes the game.

#include <string>
#include <vector>

#include "engine/engine.h"

namespace spruce::autoplay {

Vec2 OnScreen(Vec2 world);

bool IsWithin(Ref<Object> object, const Object& top);
bool AtMenu();

/// The buttons that a press in their middle would click.
std::vector<Ref<Button>> VisibleButtons();
/// The first of the buttons that has this name; empty if none has.
Ref<Button> Named(std::string_view name, const std::vector<Ref<Button>>& buttons);
/// The tools, and whatever else in the scene is waiting for a finger.
std::vector<Ref<PointerTarget>> Handles();
/// The box by which a handle is taken, on the screen.
Collider::Shape GripOf(const PointerTarget& handle);

/// Each throws `Stuck` if the thing is too small, partly off the screen, under the banner or covered.
void CheckReachable(const Button& button);
/// Unless `wholly`, only its middle has to be in view.
void CheckReachable(const PointerTarget& handle, bool wholly);

/// The stages that are switched on, and the buttons that are there but covered.
std::string DescribeScene();
/// The name of the stage that an object belongs to or, outside any, of its canvas.
std::string StepOf(const Object& object);

}  // namespace spruce::autoplay
