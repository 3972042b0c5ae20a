/*
 * Brings a component's hooks into line with its state. Refresh compares what should be running
 * with running_ and calls a hook only where they differ, while Retire calls the closing hooks
 * once. All of them go through Call, which guards against exceptions.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"

namespace spruce {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Run(Routine routine) { Engine::Current().scheduler.Run(*this, std::move(routine)); }

void Component::Invoke(float seconds, std::function<void()> call) {
  Engine::Current().scheduler.Invoke(*this, seconds, std::move(call));
}

void Component::Refresh() {
  if (!awake_ && !doomed_ && object_->ActiveInHierarchy()) {
    awake_ = true;
    Call(&Component::Awake);
  }
  // Worked out afresh after Awake, which may have disabled the component or switched off its
  // object. The flag flips before the hook is called, so a nested Refresh sees the new state.
  if (doomed_ || running_ == (enabled_ && object_->ActiveInHierarchy())) return;
  running_ = !running_;
  if (running_ && !started_) Scenes().starting_.push_back(this);
  Call(running_ ? &Component::OnEnable : &Component::OnDisable);
}

bool Component::Retire() {
  if (!std::exchange(awake_, false)) return false;
  if (std::exchange(running_, false)) Call(&Component::OnDisable);
  Call(&Component::OnDestroy);
  return true;
}

void Component::Call(void (Component::*hook)()) {
  Guarded(this, [&] { (this->*hook)(); });
}

}  // namespace spruce
