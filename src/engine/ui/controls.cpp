/*
 * Finds where controls lie and turns presses into clicks and scrolling. `Button` keeps a press
 * until its release, while `ScrollView` follows the pointer in every `Update`. Once a press has
 * moved far enough to be a drag, the list cancels the button under it, so the release no longer
 * clicks.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/engine.h"

namespace spruce {

Rect Control::Area() const {
  const Ref<Image> image = object().Get<Image>();
  return Apply(object().LocalToWorld(),
               size == Vec2() && image ? image->LocalBounds() : Rect::Around({}, size));
}

bool Control::Covers(Vec2 screen) const {
  // The search starts at the parent, or a list would find itself here and call itself without end.
  const Ref<ScrollView> list = object().Parent()->GetAbove<ScrollView>();
  const Rect area = Area();
  // A control with neither a size nor an image has no width and takes no press.
  return area.Size().x > 0 && area.Contains(screen) && (!list || list->Covers(screen));
}

void Control::Describe(Schema& schema) { schema.Field("size", size); }

void Button::Describe(Schema& schema) {
  Control::Describe(schema);
  schema.Field("interactable", interactable);
  schema.Field("onClick", on_click);
  schema.Optional("sound", sound_);
}

void Button::OnRelease() {
  // The exchange comes first so that the press ends whatever the other tests say. `interactable`
  // is tested again, as it may have changed during the hold.
  if (!std::exchange(held_, false) || !interactable || ControlAt(Pointer().Position()) != this) return;
  if (sound_) Audio().PlayOnce(sound_, 0.6f);
  on_click.Raise();
}

void Button::Style(Pen& pen) const {
  if (!held_) return;
  pen.local_to_world = glm::scale(pen.local_to_world, Vec3(0.92f));
  pen.tint = pen.tint * Color{0.92f, 0.92f, 0.92f};
}

void ScrollView::Describe(Schema& schema) {
  Control::Describe(schema);
  schema.Field("content", content);
  schema.Field("travel", travel);
}

Ref<Control> ScrollView::Pointed() {
  const Ref<Control> control = ControlAt(Pointer().Position());
  return control && control->object().GetAbove<ScrollView>() == this ? control : nullptr;
}

void ScrollView::Update() {
  constexpr float kSlack = 14, kNotch = 14, kGlide = 0.92f;
  const Input& pointer = Pointer();
  const float y = pointer.Position().y;
  // Not on the release itself, which may come while the list is switched off or the game stands still.
  if (pointer.Pressed() || !(pointer.Held() || pointer.Released())) {
    gripped_ = {};
    dragging_ = false;
  }
  if (pointer.Pressed()) {
    gripped_ = Pointed();
    last_y_ = y;
    velocity_ = 0;
  }
  // `last_y_` stays at the press until the drag begins, so a slow pull counts in full. The first
  // move then includes the slack.
  if (gripped_ && !dragging_ && std::abs(y - last_y_) > kSlack) {
    dragging_ = true;
    if (auto* button = dynamic_cast<Button*>(gripped_.Get())) button->Cancel();
  }
  if (pointer.Wheel() != 0 && Pointed()) velocity_ -= pointer.Wheel() * kNotch;

  if (dragging_) {
    const float moved = y - std::exchange(last_y_, y);
    // Averaging evens out jerky moves, and what is left at the release becomes the glide.
    velocity_ = (velocity_ + moved) / 2;
    ScrollBy(moved);
  } else if (std::abs(velocity_) > 0.2f) {
    ScrollBy(velocity_);
    velocity_ *= kGlide;
  }
}

void ScrollView::ScrollBy(float distance) {
  KillTweens(content);
  Vec3 position = content->LocalPosition();
  // With a negative `travel` the outer `max` still gives 0.
  position.y = std::max(std::min(position.y + distance, travel), 0.f);
  content->SetLocalPosition(position);
}

}  // namespace spruce
