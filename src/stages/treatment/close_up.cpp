/*
 * Supplies the timed steps that close-up stages await one after another, each starting its
 * movements and then waiting for them.
 */
#include "stages/treatment/close_up.h"

namespace spruce {

void CloseUpStage::Describe(Schema& schema) {
  Stage::Describe(schema);
  camera_.Describe(schema);
  schema.Field("DestPos", DestPos);
}

Routine CloseUpStage::FrameAndBringIn(Ref<Object> tool, Vec3 place) {
  camera_.Frame();
  co_await Seconds(0.5f);
  BringIn(tool, place, kHop);
  co_await Seconds(0.5f);
}

// The jump and turn start together, and the cap is hidden at 0.4 s even if the given arc lasts
// longer.
Routine CloseUpStage::FlickOff(Ref<Object> cap, Vec3 place, Arc arc) {
  JumpLocal(cap, place, arc);
  Turn(cap, -50, 0.4f);
  co_await Seconds(0.4f);
  Hide(cap);
}

Routine CloseUpStage::PutAway(Ref<Object> tool) {
  Park(tool, DestPos, kHop);
  co_await Seconds(0.5f);
}

void CloseUpStage::MarkTaken(std::string_view option) {
  // Name and option are joined without a separator, giving each character its own flag.
  Prefs().SetInt(Level().CharName + std::string(option), 1);
}

}  // namespace spruce
