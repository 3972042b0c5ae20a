#pragma once

#include "stages/common/stage.h"

namespace spruce {

/// Carries the pimple tools, and the ring cutters of the Hand and Eye levels.
inline constexpr DragStyle LargePopDrag{.child_held = 51, .child_home = 1};

/// What the two pimple stages share: a pin that pricks a pimple's head, and a blister tool to press it.
class PimpleStage : public Stage {
 public:
  void Describe(Schema& schema) override;

 protected:
  explicit PimpleStage(const Framing& framing) : camera_(framing) {}

  /// Tilts a tool and brings it to `pos1`.
  Routine Approach(Ref<Object> tool);
  /// From the pin's approach until it has come back out of the head.
  Routine Prick();
  /// Presses the blister tool onto the head and lifts it again, `legs` moves in all.
  void Squeeze(int legs);
  void SendOff(Ref<Object> tool, float power);

  static constexpr float kWorkingAngle = 38;

  StageCamera camera_;
  Ref<Object> Pin_Tool, Blister_Tool, DestPos;
  /// The head of the pimple in hand, and the point from which the tools work on it.
  Ref<Object> Blister_Dot, pos1;
};

}  // namespace spruce
