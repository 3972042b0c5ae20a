/*
 * Reads the loaded scenes to tell what a finger could reach, and throws `Stuck` where something
 * cannot be reached properly. `VisibleButtons` and `Handles` collect candidates afresh on each
 * call, so a list is out of date once the game steps on. Buttons are measured by their area and
 * handles by their projected box, and both then pass through the same two checks, of place and of
 * cover.
 */
#include "autoplay/eyes.h"

#include <fmt/core.h>

#include "autoplay/phone.h"
#include "shell/level_manager.h"
#include "stages/common/stage.h"

namespace spruce::autoplay {
namespace {

// With the slack of one pixel, a side of 87 still passes, and so does a lower edge at 99 above the
// screen's minimum.
constexpr float kSmallest = 88, kBanner = 100, kSlack = 1;

bool Clickable(const Button& button) {
  const Vec2 middle = button.Area().Centre();
  return button.interactable && kScreen.Contains(middle) && ControlAt(middle).Get() == &button;
}

// Size and bounds come apart because a handle may be judged by its full size while just its middle
// has to be in view.
void CheckPlace(const Object& object, Vec2 size, const Rect& bounds) {
  constexpr Rect kFree{kScreen.min + Vec2(-kSlack, kBanner - kSlack), kScreen.max + kSlack};
  if (std::min(size.x, size.y) < kSmallest - kSlack) {
    throw Stuck(fmt::format("{} is only {:.0f} by {:.0f} pixels", object.Path(), size.x, size.y));
  }
  if (!kFree.Contains(bounds.min) || !kFree.Contains(bounds.max)) {
    throw Stuck(
        fmt::format("{} spans ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}): off the screen or under the banner",
                    object.Path(), bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y));
  }
}

// A control at the place takes the press before a pointer target does. If neither is there, the
// check fails as well.
void CheckUncovered(const Object& object, Vec2 place) {
  const Ref<Control> control = ControlAt(place);
  const Ref<Object> taker = control ? control->object() : PointerTargetAt(place);
  if (taker.Get() != &object)
    throw Stuck(object.Path() + " is covered by " + (taker ? taker->Path() : "its list's edge"));
}

}  // namespace

Vec2 OnScreen(Vec2 world) { return Apply(Camera::Main()->WorldToScreen(), Vec3(world, 0)); }

bool IsWithin(Ref<Object> object, const Object& top) {
  return object && (object.Get() == &top || IsWithin(object->Parent(), top));
}

bool AtMenu() { return Scenes().ActiveName() == kMenuScene; }

std::vector<Ref<Button>> VisibleButtons() {
  std::vector<Ref<Button>> buttons = Scenes().All<Button>();
  std::erase_if(buttons, [](const Ref<Button>& button) { return !Clickable(*button); });
  return buttons;
}

Ref<Button> Named(std::string_view name, const std::vector<Ref<Button>>& buttons) {
  const auto found =
      std::ranges::find(buttons, name, [](const auto& button) { return button->object().name; });
  return found == buttons.end() ? nullptr : *found;
}

std::vector<Ref<PointerTarget>> Handles() {
  std::vector<Ref<PointerTarget>> handles = Scenes().All<PointerTarget>();
  std::erase_if(handles, [](const Ref<PointerTarget>& handle) {
    const Ref<BoxCollider> box = handle->object().Get<BoxCollider>();
    const auto* drag = dynamic_cast<const ToolDrag*>(handle.Get());
    return !box || !box->Running() || (drag && !drag->Follows());
  });
  return handles;
}

// The handle needs a `BoxCollider`, as those from `Handles` have. Each half axis is projected as a
// point and the centre taken off again, which leaves a direction that keeps the box's rotation.
Collider::Shape GripOf(const PointerTarget& handle) {
  const Collider::Shape box = handle.object().Get<BoxCollider>()->WorldShape();
  const Vec2 centre = OnScreen(box.centre);
  return {centre, OnScreen(box.centre + box.half_x) - centre, OnScreen(box.centre + box.half_y) - centre};
}

void CheckReachable(const Button& button) {
  const Rect area = button.Area();
  CheckPlace(button.object(), area.Size(), area);
  // The probes lie a tenth of the way in: on a button of 200 by 100, that is 20 from the sides and
  // 10 from the top and bottom.
  for (const Vec2 corner : {Vec2(0.1f, 0.1f), Vec2(0.9f, 0.1f), Vec2(0.9f, 0.9f), Vec2(0.1f, 0.9f)}) {
    CheckUncovered(button.object(), area.At(corner));
  }
}

void CheckReachable(const PointerTarget& handle, bool wholly) {
  const Collider::Shape grip = GripOf(handle);
  // Doubled axis lengths give the true sides of a tilted box, where its upright bounds would
  // overstate them.
  CheckPlace(handle.object(), 2.f * Vec2(length(grip.half_x), length(grip.half_y)),
             wholly ? grip.Bounds() : Rect::Around(grip.centre, {}));
  CheckUncovered(handle.object(), grip.centre);
}

std::string DescribeScene() {
  std::string text = "in the scene " + Scenes().ActiveName() + ", with these stages on:";
  for (const Ref<Stage>& stage : Scenes().All<Stage>()) text += " " + stage->object().name;
  for (const Ref<Button>& button : Scenes().All<Button>()) {
    if (!Clickable(*button)) text += "\n  out of reach: " + button->object().Path();
  }
  return text;
}

std::string StepOf(const Object& object) {
  if (const Ref<Stage> stage = object.GetAbove<Stage>()) return stage->object().name;
  const Ref<Canvas> canvas = object.GetAbove<Canvas>();
  return canvas ? canvas->object().name : object.name;
}

}  // namespace spruce::autoplay
