#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/backend.h"

namespace spruce {

struct Touch {
  enum class Phase { kBegan, kMoved, kStationary, kEnded };

  int finger;
  Phase phase;
  Vec2 position;
};

/// The pointer as this step sees it: the mouse or the first finger down, and every touch.
class Input {
 public:
  Vec2 Position() const { return position_; }
  /// The button went down in this step.
  bool Pressed() const { return pressed_; }
  bool Held() const { return holder_.has_value(); }
  /// The button came up in this step.
  bool Released() const { return released_; }
  bool Moved() const { return moved_; }
  float Wheel() const { return wheel_; }
  const std::vector<Touch>& Touches() const { return touches_; }

  bool touch_supported = false;
  /// While off, a second finger is ignored.
  bool multi_touch = true;

  void Queue(const MachineEvent& event) { queue_.push_back(event); }
  /// Takes the queued events up to the first press or release, so that every one is seen by some step.
  void Step();

 private:
  /// Keeps the list of touches, and says whether the event counts.
  bool Track(const MachineEvent& event);
  void MoveTo(Vec2 position);

  std::deque<MachineEvent> queue_;
  std::vector<Touch> touches_;
  /// The finger, or the mouse, that holds the pointer down.
  std::optional<int> holder_;
  Vec2 position_{};
  float wheel_ = 0;
  bool pressed_ = false, released_ = false, moved_ = false;
};

Input& Pointer();

}  // namespace spruce
