#pragma once

#include "stages/treatment/tools.h"

namespace spruce {

/// What the two pimple stages share: a pin that pricks a pimple's head, and a blister tool to press it.
class PimpleStage : public Stage {
 public:
  explicit PimpleStage(const Framing& framing) : camera_(framing) {}

  void Describe(Schema& schema) override;

 protected:
  static constexpr float kWorkingAngle = 38;

  /// Tilts a tool and brings it to `pos1`.
  Routine Approach(Ref<Object> tool);
  /// From the pin's approach until it has come back out of the head.
  Routine Prick();
  /// Presses the blister tool onto the head and lifts it again, `legs` moves in all.
  void Squeeze(int legs);
  /// The parking spot's world position is taken as a local one.
  void SendOff(Ref<Object> tool, float power);

  StageCamera camera_;
  Ref<Object> Pin_Tool, Blister_Tool, DestPos;
  /// The head of the pimple in hand, and the point from which the tools work on it.
  Ref<Object> Blister_Dot, pos1;
};

}  // namespace spruce
