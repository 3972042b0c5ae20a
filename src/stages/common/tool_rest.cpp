#include "stages/common/tool_rest.h"

#include "stages/common/tool_drag.h"

namespace spruce {

void ToolRest::Update() {
  const Ref<ToolDrag> drag = tool_->Get<ToolDrag>();
  if (drag && drag->Running()) {
    dragged_ = true;
  } else if (dragged_ && !gone_home_) {
    gone_home_ = true;
    MoveLocal(object(), home_, seconds_).Eased(Ease::kLinear);
  }
}

}  // namespace spruce
