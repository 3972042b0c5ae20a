#include "stages/common/tool_rest.h"

#include "stages/common/tool_drag.h"

namespace spruce {

void ToolRest::Start() {
  home_ = object().LocalPosition();
  object().SetLocalPosition(home_ + aside_);
}

void ToolRest::Update() {
  const Ref<ToolDrag> drag = tool_->Get<ToolDrag>();
  const bool waits = drag && drag->Running() && (!each_wait_ || drag->Follows());
  if (waits && !waiting_) {
    Wait(drag);
  } else if (!waits && waiting_ && (each_wait_ || object().LocalPosition() != home_)) {
    MoveLocal(object(), home_, seconds_).Eased(Ease::kLinear);
  }
  waiting_ = waits;
}

void ToolRest::Wait(const Ref<ToolDrag>& drag) {
  if (!rest_) {
    rest_ = tool_->Position();
    held_ = object().LocalPosition();
  } else if (each_wait_) {
    if (drag.Get() != drag_.Get()) {
      held_ = object().Parent()->WorldToLocal(object().Position() + *rest_ - tool_->Position());
    } else if (goes_home_ && !drag->Held() && !drag->AtHome()) {
      drag->GoHome();
    }
    MoveLocal(object(), held_, seconds_).Eased(Ease::kLinear);
  }
  drag_ = drag;
}

}  // namespace spruce
