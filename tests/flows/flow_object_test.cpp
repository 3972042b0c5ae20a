/*
 * Calls the flow objects' hooks by name in a staged scene and checks which parts are switched on,
 * how they are sorted, how far they have faded and where they stand. Stage loads a new scene
 * whenever it is called, makes one sprite object for each word of the flow's parts, and lowers the
 * flags of the previous call. Call then runs a hook, Pass lets time go by, and Shown or At reads
 * the result. Shown lists the parts in the order Stage was given them, so an expected string must
 * keep that order.
 */
#include "flows/flows_test.h"
#include "stages/common/eye_lens_movement.h"

namespace spruce {
namespace {

using FlowObjectTest = FlowsTest;

TEST_F(FlowObjectTest, WhatHasBeenTreatedIsHiddenWhenTheSceneStarts) {
  // Must be set before Stage, which writes it into the scene. With the parts off from the start, a
  // hidden part would prove nothing.
  parts_start_shown = true;
  const Piece alexa{"MonaLisaObj", "RedEye"},
      tribe{"Eye_TribeGirlObj", "RedEye EyeWax CleanEyeLens RightEyeBg"};
  const struct {
    std::string scene;
    Piece flow;
    // The scene matters as much as the flag: HerEyeDrops hides RedEye in Alexa2 but leaves it on
    // in Alexa.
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

TEST_F(FlowObjectTest, EachFoundationHookSortsItsCharactersLayers) {
  const struct {
    std::string flow, layers;
    // Pairs with `layers` word by word: for WitchObj, Foundation gets 3 while Hairs and BadNose
    // get 17.
    std::vector<int> orders;
  } cases[] = {
      {"FatObj", "Foundation Hairs", {16, 17}},
      {"WitchObj", "Foundation Hairs BadNose", {3, 17, 17}},
      {"RockStarObj",
       "Foundation CreepyLips WhiteTeeth Hairs RDarkCircle LDarkCircle",
       {16, 17, 18, 17, 17, 17}},
      {"ArmyChar1Obj", "Foundation Hairs BadNose", {16, 17, 17}},
      {"ArmyFemal2Obj", "Foundation BadLips Hairs", {16, 18, 20}},
      {"ArmyFemalObj", "Foundation EyeDefected Hairs BadNose CleanTeeth", {16, 17, 20, 17, 18}},
      {"SovietCharObj", "Foundation Hairs BadNose BadLips Beared", {16, 17, 17, 17, 17}},
      {"MonaLisaObj", "HairsSp1 HairsSp2", {12, 12}},
      {"Eye_TribeGirlObj", "HairsSp1 HairsSp2 R_EyeBrow L_EyeBrow", {12, 12, 13, 13}},
      {"Eye_RockStarObj", "HairsSp R_EyeBrow L_EyeBrow Lice1 Lice2 Lice3", {12, 13, 13, 14, 14, 14}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flow);
    Stage("First", {c.flow, c.layers});
    // The hook has two names: flows whose list begins with Foundation answer to ApplyFoundation,
    // the others to startFoundation.
    Call(c.layers.starts_with("Foundation") ? "Flow.ApplyFoundation" : "Flow.startFoundation");
    std::vector<int> orders;
    for (const std::string& layer : Words(c.layers)) orders.push_back(At<SpriteRenderer>(layer)->order);
    EXPECT_EQ(orders, c.orders);
  }
}

TEST_F(FlowObjectTest, EachFadingHookTakesItsOwnTime) {
  const Piece fat{"FatObj", "SlimFace SlimHair FitBody FatFaces"},
      ava{"ArmyFemalObj", "GoodEye DirtyEye1 EyeDefected CleanBody"};
  const struct {
    Piece flow;
    std::string hook, layer;
    float alpha, seconds;
  } cases[] = {
      {fat, "FaceSlim", "FitBody", 1, 0.6f},
      {fat, "FaceSlim", "FatFaces", 0, 1},
      {{"LadyCharObj", "AfterInj"}, "BodyChange", "AfterInj", 1, 0.5f},
      {{"ArmyChar1Obj", "BeforeInjImg"}, "InjWork", "BeforeInjImg", 0, 0.5f},
      {{"ArmyChar1Obj", "BeforeBodyInj"}, "BodyChange", "BeforeBodyInj", 1, 0.3f},
      {{"ArmyFemal2Obj", "DirtyDress_Sp"}, "BodyClean", "DirtyDress_Sp", 0, 0.5f},
      {{"SovietCharObj", "BadDress"}, "DressClean", "BadDress", 0, 0.5f},
      {ava, "BodyClean", "CleanBody", 1, 0.4f},
      {ava, "EyeChanger", "GoodEye", 1, 0.4f},
      {ava, "EyeChanger", "EyeDefected", 0, 0.4f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flow.type + "." + c.hook);
    Stage("First", c.flow);
    Color& color = At<SpriteRenderer>(c.layer)->color;
    // Half-way is neither end value, so one pair of checks serves fades to 0 and to 1.
    color.a = 0.5f;
    Call("Flow." + c.hook);
    // Looks 0.05 s before and after the end: a 0.6 s fade is read at 0.55 s and at 0.65 s.
    Pass(c.seconds - 0.05f);
    EXPECT_NE(color.a, c.alpha);
    Pass(0.1f);
    EXPECT_EQ(color.a, c.alpha);
  }
}

TEST_F(FlowObjectTest, TheHooksThatWaitOrChooseChangeOnlyTheirOwnObjects) {
  Stage("TribeGirl2", {"TribeGirlObj", "LipsController NextWork"});
  Call("Flow.LipsNextClick");
  EXPECT_EQ(Shown(), "NextWork");
  // LipsClick is not checked by itself; what is fixed is the joint result of both calls, with
  // LipsController on too.
  Call("Flow.LipsClick");
  Call("Flow.LipsNextClick");
  EXPECT_EQ(Shown(), "LipsController NextWork");

  for (const std::string flag : {"", "HerEyeDrops"}) {
    Stage("Alexa2", {"MonaLisaObj", "RedEye EyedropCanvas OtherItems"}, {"Relay"}, flag);
    Call("Flow.EyeDropAgain");
    EXPECT_EQ(Shown(), flag.empty() ? "EyedropCanvas" : "OtherItems");
  }

  Stage("ArmyFemaleAva", {"ArmyFemalObj", "SimpleLips BadNose", "BracesController: Subject"});
  // Parts start switched off here, so the nose is shown by hand to make its hiding visible.
  At("BadNose")->SetActive(true);
  Call("Flow.TeethChanger");
  Pass(0.95f);
  EXPECT_EQ(Shown(), "BadNose");
  Pass(0.1f);
  EXPECT_EQ(Shown(), "SimpleLips");
  // At also finds objects that are switched off, as Play relies on, so a false result means the
  // subject is gone altogether.
  EXPECT_FALSE(At("Subject"));
}

TEST_F(FlowObjectTest, LooseItemsFallOnlyForRoughWork) {
  parts_start_shown = true;
  Stage("Witch", {"WitchObj", "Hairs BadNose", "RoughItems: [Hairs, BadNose]"});
  // An x other than 0 shows that the fall changes the height alone.
  At("BadNose")->SetLocalPosition({2, 0, 0});
  Call("Flow.RoughItemsDown");
  // Had RoughItemsDown started the fall itself, both items would be gone by the first check, 3.15
  // s after it.
  Pass(2);
  Call("Flow.RoughWork");
  Pass(1.15f);
  EXPECT_EQ(Shown(), "Hairs BadNose");
  Pass(0.1f);
  EXPECT_EQ(Shown(), "");
  EXPECT_THAT(At("BadNose")->LocalPosition(), IsAt(2, -12));
}

TEST_F(FlowObjectTest, ALensLooksALittleWayTowardsTheFingerUntilItIsLifted) {
  Stage("Witch", {"WitchObj"}, {"EyeLensMovement"});
  Play();
  Press(OnScreen({0, -3, 0}));
  Steps();
  EXPECT_THAT(At("Subject")->LocalPosition(), IsAt(0, -0.04f));
  Release();
  EXPECT_THAT(At("Subject")->LocalPosition(), IsAt(0, 0));
}

TEST_F(FlowObjectTest, TribeGirlsLensesKeepTheirNewPlaceAfterTheInjection) {
  Stage("TribeGirl", {"TribeGirlObj", "LensSps OldFace", "DefaultLens: effects/star"});
  const Ref<Object> lens = At("LensSps");
  lens->SetActive(true);
  const Ref<EyeLensMovement> follow = lens->Add<EyeLensMovement>();
  // Lets the follower run at the old place first, so that the last position check would catch it
  // pulling the lens back there.
  Steps();
  Call("Flow.InjectionWork");
  Pass(2);
  EXPECT_TRUE(follow->Enabled());
  EXPECT_THAT(lens->LocalPosition(), IsAt(0, -0.364f));
  EXPECT_EQ(At<SpriteRenderer>("OldFace")->color.a, 0);
}

}  // namespace
}  // namespace spruce
