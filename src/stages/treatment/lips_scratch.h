#pragma once

#include "stages/common/tool_drag.h"

namespace spruce {

/// Carries the lip cutter, and the tools for the worm layers and the foot cracks.
inline constexpr DragStyle LipsScratchDrag{.child_held = 48, .child_home = -2};
/// How near each of those tools has to come to its target.
inline constexpr float kLipsScratchReach = 0.6f;

}  // namespace spruce
