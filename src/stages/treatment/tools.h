#pragma once

// The drags that serve more than one stage, and the small things that several stages do with their tools.

#include "stages/common/stage.h"

namespace spruce {

/// Carries the pimple tools, and the ring cutters of the Hand and Eye levels.
inline constexpr DragStyle LargePopDrag{.child_held = 51, .child_home = 1};
inline constexpr float kLargePopReach = 0.7f;

/// Carries the lip cutter, and the tools for the worm layers and the foot cracks.
inline constexpr DragStyle LipsScratchDrag{.child_held = 48, .child_home = -2};
inline constexpr float kLipsScratchReach = 0.6f;

/// Carries the maggots' clipper and tube, and the Eye level's lip cream and tartar clipper.
inline constexpr DragStyle ClipperDrag{.child_held = 48, .child_home = -3, .home_power = 0.5f, .flat = true};
/// The drag of every other clipper, which jumps home a little higher.
inline constexpr DragStyle kClipperDrag{.child_held = 48, .child_home = -3, .flat = true};

/// The same job for a tool that neither moves nor goes home while `gate` is closed.
ToolJob Gated(Static<bool>& gate, ToolJob job);

/// Brings a clipper in with its jaws open, and ends when it has landed.
Routine BringClipperIn(Ref<Object> clipper, Ref<Object> hand, Vec3 place, Arc arc);
/// Sets the sorting order of a child's sprite.
void SortChild(Ref<Object> parent, int child, int order);
/// Runs an animator from its beginning.
void Restart(Ref<Animator> animator);

}  // namespace spruce
