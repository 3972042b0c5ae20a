/*
 * Registers the shared stage components under the names that go with their types.
 */
#include "stages/common/catalogue.h"

#include "stages/common/eye_lens_movement.h"
#include "stages/common/guide.h"
#include "stages/common/likeness.h"
#include "stages/common/tool_drag.h"
#include "stages/common/tool_rest.h"
#include "stages/common/wane.h"

namespace spruce {

void RegisterStageCommon(Catalogue& catalogue) {
  // The name is a string of its own, so renaming the class does not change what it is registered
  // as.
  catalogue.Add<EyeLensMovement>("EyeLensMovement");
  catalogue.Add<FollowPointer>("FollowPointer");
  catalogue.Add<Guide>("Guide");
  catalogue.Add<Likeness>("Likeness");
  catalogue.Add<Strokes>("Strokes");
  catalogue.Add<ToolRest>("ToolRest");
  catalogue.Add<Wane>("Wane");
}

}  // namespace spruce
