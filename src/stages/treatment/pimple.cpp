/*
 * Moves the pin and the blister tool through the steps that pimple stages share, towards pos1 and
 * Blister_Dot, which the caller has to set first.
 */
#include "stages/treatment/pimple.h"

namespace spruce {

void PimpleStage::Describe(Schema& schema) {
  Stage::Describe(schema);
  camera_.Describe(schema);
  schema.Field("Pin_Tool", Pin_Tool);
  schema.Field("Blister_Tool", Blister_Tool);
  schema.Field("DestPos", DestPos);
}

Routine PimpleStage::Approach(Ref<Object> tool) {
  Move(tool, pos1->Position(), 0.4f);
  Turn(tool, kWorkingAngle, 0.4f);
  co_await Seconds(0.4f);
}

Routine PimpleStage::Prick() {
  co_await Approach(Pin_Tool);
  // Two legs: the pin is at the head after 0.3 seconds, when the head shows and the sound plays,
  // and back after 0.6.
  Move(Pin_Tool, Blister_Dot->Position(), 0.3f).Yoyo(2);
  co_await Seconds(0.3f);
  Show(Blister_Dot);
  Sounds().Play_ToolEffect(Sounds().PopPimple, 0.35f);
  co_await Seconds(0.3f);
}

void PimpleStage::Squeeze(int legs) { Move(Blister_Tool, Blister_Dot->Position(), 0.24f).Yoyo(legs); }

void PimpleStage::SendOff(Ref<Object> tool, float power) {
  JumpLocal(tool, DestPos->Position(), {.power = power, .seconds = 0.5f});
}

}  // namespace spruce
