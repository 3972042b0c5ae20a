/*
 * Decides who receives the pointer and keeps to that choice until the release. A press goes to the
 * topmost control or, if there is none and the game is not suspended, to the running pointer
 * targets of the topmost object. Drags and the release then go to those same targets wherever the
 * pointer is, and a control hears only its press and release.
 */
#include "engine/input/router.h"

#include "engine/engine.h"

namespace spruce {
namespace {

/// The candidate that is drawn last of those to which `rank` gives an order.
template <class T, class Rank>
Ref<T> Topmost(Rank rank) {
  Ref<T> top;
  std::optional<int> top_order;
  for (const Ref<T>& candidate : Scenes().All<T>()) {
    // An empty optional is less than any number, so the first ranked candidate is always taken. On
    // equal orders the later candidate wins.
    if (const std::optional<int> order = rank(*candidate); order && order >= top_order) {
      top = candidate;
      top_order = order;
    }
  }
  return top;
}

std::vector<Ref<PointerTarget>> TargetsOn(const Object& object) {
  std::vector<Ref<PointerTarget>> targets;
  for (const auto& component : object.Components()) {
    auto* target = dynamic_cast<PointerTarget*>(component.get());
    if (target && target->Running()) targets.push_back(target);
  }
  return targets;
}

}  // namespace

Ref<Control> ControlAt(Vec2 screen) {
  return Topmost<Control>([&](const Control& control) -> std::optional<int> {
    const Ref<Canvas> canvas = control.object().GetAbove<Canvas>();
    if (!canvas || !canvas->Running() || !control.Covers(screen)) return std::nullopt;
    return canvas->order;
  });
}

Ref<Object> PointerTargetAt(Vec2 screen) {
  if (!Camera::Main()) return {};
  const Vec2 point = Camera::Main()->ScreenToWorld(screen);
  const Ref<Collider> top = Topmost<Collider>([&](const Collider& collider) -> std::optional<int> {
    // A collider without a running target is passed over, so it does not block one behind it.
    if (!collider.WorldShape().Contains(point) || TargetsOn(collider.object()).empty()) return std::nullopt;
    const Ref<Graphic> graphic = collider.object().Get<Graphic>();
    // An object without a graphic ranks as 0, above a graphic of order -1.
    return graphic ? graphic->order : 0;
  });
  return top ? &top->object() : nullptr;
}

void Router::Step(bool suspended) {
  const Input& pointer = Pointer();
  if (pointer.Pressed()) return Press(suspended);
  // Held targets get OnDrag on every step, moving or not. A move that ends in a release still
  // gives a last OnDrag first.
  if (!suspended && (pointer.Held() || pointer.Moved())) Notify(&PointerTarget::OnDrag);
  if (!pointer.Released()) return;
  Notify(&PointerTarget::OnRelease);
  holders_.clear();
  // The control is forgotten before its hook runs, so it is let go even if the hook throws.
  if (const Ref<Control> control = std::exchange(control_, {})) control->OnRelease();
}

void Router::Press(bool suspended) {
  control_ = ControlAt(Pointer().Position());
  if (control_) return control_->OnPress();
  if (suspended) return;
  if (const Ref<Object> object = PointerTargetAt(Pointer().Position())) holders_ = TargetsOn(*object);
  Notify(&PointerTarget::OnPress);
}

void Router::Notify(void (PointerTarget::*hook)()) {
  for (const Ref<PointerTarget>& holder : holders_) {
    // Checked for each holder in turn, as an earlier hook may have stopped this one.
    if (holder && holder->Running()) Guarded(holder, [&] { ((*holder).*hook)(); });
  }
}

}  // namespace spruce
