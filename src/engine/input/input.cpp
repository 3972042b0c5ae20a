/*
 * Turns queued machine events into one step's view of the pointer and the touches. Each step
 * clears the flags of the last one and then takes events until one presses or releases the
 * pointer; the rest wait. Finger events first update the list of touches, and only those of the
 * holder go on to move the pointer.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace spruce {

using enum MachineEvent::Kind;

void Input::Step() {
  pressed_ = released_ = moved_ = false;
  wheel_ = 0;
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Touch::Phase::kEnded; });
  for (Touch& touch : touches_) touch.phase = Touch::Phase::kStationary;

  // A press and a release that arrive together take two steps, so a quick tap is never lost.
  for (; !queue_.empty() && !pressed_ && !released_; queue_.pop_front()) {
    const MachineEvent& event = queue_.front();
    const bool mouse = event.finger == MachineEvent::kMouse;
    if (!mouse && !Track(event)) continue;
    // Only the finger that holds the pointer moves it; a free one goes to the mouse or the next press.
    if (holder_ ? event.finger != *holder_ : !mouse && event.kind != kPress) continue;
    MoveTo(event.position);
    wheel_ += event.wheel;
    pressed_ = event.kind == kPress && !holder_;
    released_ = event.kind == kRelease && holder_;
    if (pressed_) holder_ = event.finger;
    if (released_) holder_.reset();
  }
}

bool Input::Track(const MachineEvent& event) {
  const auto touch = std::ranges::find_if(touches_, [&](const Touch& each) {
    // An ended touch stays listed until the next step, so a finger that lands again before then
    // gets a new entry.
    return each.finger == event.finger && each.phase != Touch::Phase::kEnded;
  });
  if (touch == touches_.end()) {
    if (event.kind != kPress || (!multi_touch && !touches_.empty())) return false;
    touches_.push_back({event.finger, Touch::Phase::kBegan, event.position});
    return true;
  }
  touch->position = event.position;
  // A touch that moves in its first step stays kBegan.
  if (touch->phase == Touch::Phase::kStationary) touch->phase = Touch::Phase::kMoved;
  if (event.kind == kRelease) touch->phase = Touch::Phase::kEnded;
  return true;
}

void Input::MoveTo(Vec2 position) {
  moved_ |= position != position_;
  position_ = position;
}

}  // namespace spruce
