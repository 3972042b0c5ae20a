/*
 * Shifts a frame object so that the tool it carries waits aside, and brings it home when the
 * waiting ends. Update compares this frame's state with the last one's and starts a move or turn
 * only on a change, so running tweens are not restarted.
 */
#include "stages/common/tool_rest.h"

#include "stages/common/tool_drag.h"

namespace spruce {

void ToolRest::Start() {
  home_ = object().LocalPosition();
  home_angle_ = object().LocalAngle();
  object().SetLocalPosition(home_ + aside_);
  if (turn_ != 0) object().SetLocalAngle(home_angle_ + turn_);
}

void ToolRest::Update() {
  const Ref<ToolDrag> drag = tool_->Get<ToolDrag>();
  const bool waits = drag && drag->Running() && (!each_wait_ || drag->Follows());
  // Turned while the tool waits untouched, it turns back as the tool is taken or goes to work.
  const bool stands = waits ? !drag->Held() : standing_ && !waiting_;
  if (waits && !waiting_) {
    Wait(drag);
  } else if (!waits && waiting_ && (each_wait_ || object().LocalPosition() != home_)) {
    MoveLocal(object(), home_, seconds_).Eased(Ease::kLinear);
  }
  waiting_ = waits;
  if (turn_ != 0 && stands != standing_) Turn(object(), home_angle_ + (stands ? turn_ : 0), seconds_);
  standing_ = stands;
}

void ToolRest::Wait(const Ref<ToolDrag>& drag) {
  if (!rest_) {
    // The first wait only records places, as Start has already set the frame aside.
    rest_ = tool_->Position();
    held_ = object().LocalPosition();
  } else if (each_wait_) {
    if (drag.Get() != drag_.Get()) {
      // Worked out with the frame turned as it waits.
      const Quat rotation = object().LocalRotation();
      if (turn_ != 0) object().SetLocalAngle(home_angle_ + turn_);
      // Shifts the frame by what the tool is off its first place: with the frame at x 1, the rest
      // at 5 and the tool at 7, it goes to -1.
      held_ = object().Parent()->WorldToLocal(object().Position() + *rest_ - tool_->Position());
      object().SetLocalRotation(rotation);
    } else if (goes_home_ && !drag->Held() && !drag->AtHome()) {
      drag->GoHome();
    }
    MoveLocal(object(), held_, seconds_).Eased(Ease::kLinear);
  }
  drag_ = drag;
}

}  // namespace spruce
