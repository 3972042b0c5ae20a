#include "stages/common/tool_rest.h"

#include "stages/common/tool_drag.h"

namespace spruce {

void ToolRest::Update() {
  const Ref<ToolDrag> drag = tool_->Get<ToolDrag>();
  if (drag && drag->Running()) {
    dragged_ = true;
  } else if (dragged_ && !home_) {
    home_ = true;
    MoveLocal(object(), Vec3(0), seconds_).Eased(Ease::kLinear);
  }
}

}  // namespace spruce
