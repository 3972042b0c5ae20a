#include "flows/flows_test.h"
#include "stages/common/eye_lens_movement.h"

namespace spruce {
namespace {

using FlowObjectTest = FlowsTest;

TEST_F(FlowObjectTest, WhatHasBeenTreatedIsHiddenWhenTheSceneStarts) {
  parts_start_shown = true;
  const Piece alexa{"MonaLisaObj", "RedEye"},
      tribe{"Eye_TribeGirlObj", "RedEye EyeWax CleanEyeLens RightEyeBg"};
  const struct {
    std::string scene;
    Piece flow;
    std::string flags, shown;
  } cases[] = {
      {"RockStar2", {"RockStarObj", "CreepyLips"}, "RLips", ""},
      {"LadyChar", {"Eye_LadyCharObj", "RedEye"}, "HerEyeDrops", ""},
      {"Alexa2", alexa, "HerEyeDrops", ""},
      {"Alexa2", alexa, "AlexaEyeDrops", "RedEye"},
      {"Alexa", alexa, "HerEyeDrops", "RedEye"},
      {"Tribe2", tribe, "HerEyeWax", "RedEye CleanEyeLens RightEyeBg"},
      {"Tribe2", tribe, "HerEyeDrops", "EyeWax CleanEyeLens RightEyeBg"},
      {"Tribe", tribe, "HerEyeWax HerEyeDrops", tribe.parts},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene + " with " + c.flags);
    Stage(c.scene, c.flow, {"Relay"}, c.flags);
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(FlowObjectTest, TribeGirlsLensesKeepTheirNewPlaceAfterTheInjection) {
  Stage("TribeGirl", {"TribeGirlObj", "LensSps OldFace", "DefaultLens: effects/star"});
  const Ref<Object> lens = At("LensSps");
  lens->SetActive(true);
  const Ref<EyeLensMovement> follow = lens->Add<EyeLensMovement>();
  Steps();
  Call("Flow.InjectionWork");
  Pass(2);
  EXPECT_TRUE(follow->Enabled());
  EXPECT_THAT(lens->LocalPosition(), IsAt(0, -0.364f));
  EXPECT_EQ(At<SpriteRenderer>("OldFace")->color.a, 0);
}

}  // namespace
}  // namespace spruce
