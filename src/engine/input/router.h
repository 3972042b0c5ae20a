#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/ui/controls.h"

namespace spruce {

/// The topmost control at a screen position; empty if there is none.
Ref<Control> ControlAt(Vec2 screen);
/// The topmost object there with a collider and a running pointer target, whatever controls cover it.
Ref<Object> PointerTargetAt(Vec2 screen);

/// Hands each press to the UI or, failing that, to an object, and follows it to its release.
class Router {
 public:
  /// While the game is suspended only the UI takes presses.
  void Step(bool suspended);

 private:
  void Press(bool suspended);
  void Notify(void (PointerTarget::*hook)());

  Ref<Control> control_;
  std::vector<Ref<PointerTarget>> holders_;
};

}  // namespace spruce
