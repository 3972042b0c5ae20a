#include "stages/common/tool_rest.h"

#include <utility>

#include "stages/common/tool_drag.h"

namespace spruce {

void ToolRest::Start() {
  home_ = object().LocalPosition();
  object().SetLocalPosition(home_ + aside_);
}

void ToolRest::Update() {
  const Ref<ToolDrag> drag = tool_->Get<ToolDrag>();
  const bool waits = drag && drag->Running() && (!each_wait_ || drag->Follows());
  if (waits && !waiting_ && std::exchange(waited_, true) && each_wait_) {
    MoveLocal(object(), home_ + aside_, seconds_).Eased(Ease::kLinear);
  } else if (!waits && waiting_ && (each_wait_ || object().LocalPosition() != home_)) {
    MoveLocal(object(), home_, seconds_).Eased(Ease::kLinear);
  }
  waiting_ = waits;
}

}  // namespace spruce
