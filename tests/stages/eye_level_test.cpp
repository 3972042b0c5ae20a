// The Eye level's controllers, in its real scene.

#include "stages/treatment/maggots.h"
#include "support/stage_test.h"

namespace spruce {
namespace {

// Plays the stages of the Eye level in its loaded scene: the treatment of the eye, the mouth, the
// tartar and the lens choice, up to the level's end. Each test starts a part by calling a
// controller's method by name, brings the tools to their targets in the order the stage offers
// them, and measures how long the next thing takes to appear. Tools can be used only once they
// have their drag, so `Use` waits for it. Tests that go through several cases call `Restart` to
// begin each from a fresh scene.
constexpr std::string_view kLid = "Surfer/EyeLine/Eyes/SoreEye/EyeLid2", kLump = "Surfer/Jaw/Lump";

class EyeLevelTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    Restart();
  }

  /// Loads the level with its wash left out.
  void Restart() {
    // Two steps let the scene come up before its opening stage is switched off. The ad's flag and
    // timer are reset last, so that the second spent here doesn't count.
    Scenes().Load("Eye");
    Steps(2);
    At("FaceWash")->SetActive(false);
    Pass(1);
    LoadingAd::_instance->ADShow = false;
    LoadingAd::_instance->timer = 0;
  }

  static bool On(std::string_view path) { return At(path)->ActiveInHierarchy(); }
  // A tool has a `ToolDrag` only while it may be taken, so the component's presence shows both
  // that a tool is offered and that its work has ended.
  static bool Draggable(std::string_view tool) { return static_cast<bool>(At<ToolDrag>(tool)); }
  // Returns the renderer's own value, so a test can set it as well as read it.
  static float& Alpha(std::string_view path) { return At<SpriteRenderer>(path)->color.a; }

  /// How long it takes for something to come true, up to 20 s.
  float SecondsUntil(const std::function<bool()>& done) {
    int steps = 0;
    for (; !done() && steps * kStep < 20; ++steps) Steps();
    return steps * kStep;
  }

  /// Waits for a tool and brings it to a target.
  void Use(std::string_view tool, std::string_view target) {
    SecondsUntil([&] { return Draggable(tool); });
    // The drag may come before the tool has settled in its resting place.
    Pass(0.6f);
    Grab(tool);
    DragTo(At(target)->Position());
    Release();
  }
};

TEST_F(EyeLevelTest, TheEarBudComesAtAnEvenPaceActsWithinItsReachAndOtherwiseGoesHomeWithItsDrag) {
  Call("EyeCare.Start_Eye_treatment");
  const float start = At("EyeCare/EarBud")->LocalPosition().x;
  Pass(1.25f);
  EXPECT_NEAR(At("EyeCare/EarBud")->LocalPosition().x, (start + 1.95f) / 2, 0.5f);
  Pass(0.45f);
  const Vec3 lens = At("EyeCare/Marks/OnLens")->Position();
  Grab("EyeCare/EarBud");
  // This miss and the try below, at 0.72 and 0.68 from the mark, put the bud's reach between the
  // two.
  DragTo(lens - Vec3(0, 0.72f, 0));
  Release();
  Pass(0.4f);
  EXPECT_THAT(At("EyeCare/EarBud")->LocalPosition(), IsAt(1.95f, -0.21f));

  Grab("EyeCare/EarBud");
  DragTo(lens - Vec3(0, 0.68f, 0));
  EXPECT_FALSE(Draggable("EyeCare/EarBud"));
  EXPECT_FALSE(On("EyeCare/Marks/OnLens/Hint"));
  EXPECT_FALSE(GameManager::Clicked);
}

TEST_F(EyeLevelTest, TheEarBudsCirclesTakeTheSlimeOffTheLensAndLoosenItAsTheyGo) {
  Call("EyeCare.Start_Eye_treatment");
  const Vec3 lens = At("Surfer/Contact")->Position();
  Use("EyeCare/EarBud", "EyeCare/Marks/OnLens");
  // The slime comes off onto the bud little by little while it circles, never all at once.
  float slime = Alpha("Surfer/Contact/Slime"), largest_step = 0;
  for (float waited = 0; !Draggable("EyeCare/LenseRest/ClipperLense") && waited < 8; waited += kStep) {
    Steps();
    const float now = Alpha("Surfer/Contact/Slime");
    EXPECT_LE(now, slime + 1e-4f);
    // Remembers the biggest drop in one step; kept under 0.05, it shows that the slime fades and
    // isn't switched off.
    largest_step = std::max(largest_step, slime - now);
    slime = now;
    // Ties the two pictures together: once the bud is plainly stained, the lens must have lost
    // more than a quarter of its slime.
    if (Alpha("EyeCare/EarBud/Stain") > 0.4f) {
      EXPECT_LT(now, 0.75f);
    }
  }
  EXPECT_EQ(slime, 0);
  EXPECT_LT(largest_step, 0.05f);
  // And the lens has slid off the iris onto the lower lid.
  EXPECT_LT(At("Surfer/Contact")->Position().y, lens.y - 0.4f);
}

TEST_F(EyeLevelTest, TheLidCountsEntriesAndTheEleventhEndsItOnce) {
  Call("EyeCare.Start_Eye_treatment");
  Use("EyeCare/EarBud", "EyeCare/Marks/OnLens");
  Use("EyeCare/LenseRest/ClipperLense", "EyeCare/Marks/OnLooseLens");
  Use("EyeCare/LashRest/ClipperLash", "EyeCare/Marks/OnLowerLash");
  Use("EyeCare/UpperLashRest/ClipperLashUpper", "EyeCare/Marks/OnUpperLash");
  SecondsUntil([] { return Draggable("EyeCare/Cleaner"); });
  // What each clipper pulled off must have left with it, far to the right of the face.
  for (const auto carried : {"LenseRest/ClipperLense/DirtyLens", "LashRest/ClipperLash/LowerLash",
                             "UpperLashRest/ClipperLashUpper/UpperLash"})
    EXPECT_GT(At("EyeCare")->Find(carried)->Position().x, 18) << carried;

  // Strokes along the lid and aslant that never leave it, each long enough to wipe, with a rest after each.
  const Vec3 lid = At(kLid)->Position();
  // Offsets from the lid's middle, taken in turn. The first stroke goes to the second entry, since
  // strokes are counted from 1.
  const Vec3 ends[] = {{-0.8f, -0.2f, 0}, {0.6f, -0.2f, 0}, {-0.6f, -0.75f, 0}, {0.75f, -0.6f, 0}};
  const auto stroke_to = [&](int end) {
    DragTo(lid + ends[end % 4]);
    Steps(2);
  };
  Grab("EyeCare/Cleaner");
  for (int stroke = 1; stroke <= 10; ++stroke) {
    stroke_to(stroke);
    Pass(0.2f);
    // Each stroke moves a tenth from the lid to the cleaner: after the third, the lid is at 0.7
    // and the dirt at 0.3. The tenth leaves the lid at 0 but the cleaner still in use.
    EXPECT_NEAR(Alpha(kLid), 1 - 0.1f * stroke, 1e-4);
    EXPECT_NEAR(Alpha("EyeCare/Cleaner/Dirt"), 0.1f * stroke, 1e-4);
  }
  ASSERT_TRUE(Draggable("EyeCare/Cleaner"));
  stroke_to(11);
  EXPECT_FALSE(Draggable("EyeCare/Cleaner"));
  // The lid no longer counts as a target, so further strokes can't end the stage again.
  EXPECT_FALSE(At<ToolTrigger>("EyeCare/Cleaner")->Counts(*At(kLid)));

  EXPECT_NEAR(SecondsUntil([] { return On("LumpOffer/Offers/Offer1"); }), 1.5f, 0.1f);
  // Timed from the moment the offer appeared, so the arrow comes about 2.5 s after the last
  // stroke.
  EXPECT_NEAR(SecondsUntil([] { return On("LumpOffer/Next"); }), 1, 0.1f);
}

TEST_F(EyeLevelTest, TheLipTubeWaitsForItsCapAndWorksTheMaggotsGate) {
  // The cap costs the tube 0.9 s more before it can be taken; the time until the tube appears is
  // the same either way.
  for (const auto& [capped, seconds] : {std::pair{true, 1.4f}, {false, 0.5f}}) {
    Restart();
    At("LipCare/TubeLip/Cap")->SetActive(capped);
    Call("LipCare.StartWorkingOnMouth");
    Use("LipCare/CutterLipRing", "Surfer/ClosedMouth/LipRing");
    EXPECT_NEAR(SecondsUntil([] { return On("LipCare/TubeLip"); }), 3.6f, 0.1f);
    EXPECT_NEAR(SecondsUntil([] { return Draggable("LipCare/TubeLip"); }), seconds, 0.1f);
    // The maggots' shared flag is up while the tube waits and must drop once the tube has been
    // used.
    EXPECT_TRUE(*Makeover::MaggotsController::Dragging);
    Use("LipCare/TubeLip", "LipCare/OnSore");
    EXPECT_FALSE(*Makeover::MaggotsController::Dragging);
  }
}

TEST_F(EyeLevelTest, OnlyAFullyOpaqueLumpIsOfferedAgainBeforeTheTeeth) {
  for (const bool opaque : {true, false}) {
    Restart();
    // 0.99 looks the same as 1 but must already count as treated, so that the level goes on to the
    // open mouth instead of the offer.
    Alpha(kLump) = opaque ? 1 : 0.99f;
    Call("LipCare.ZoomInFadeOut");
    Pass(2.2f);
    EXPECT_EQ(On("LastLumpOffer/Offers/Offer1"), opaque);
    EXPECT_EQ(On("LastLumpOffer/Next"), opaque);
    EXPECT_EQ(On("Surfer/OpenMouth"), !opaque);
    EXPECT_FLOAT_EQ(Camera::Main()->size, opaque ? 6 : 3.67f);
  }
}

TEST_F(EyeLevelTest, WithItsPreferenceTheInjectionLeadsStraightToTheTeeth) {
  for (const int preference : {0, 1}) {
    Restart();
    // Set after the restart and before the treatment, so the controller has to act on the value as
    // it stands when the injection is used.
    Prefs().SetInt("FaceLockBtn2", preference);
    Call("EyeCare.CureFaceTumer");
    Use("Injection/Injection", "Injection/Subject/Place");
    Pass(5);
    EXPECT_EQ(On("LipCare/CutterLipRing"), preference == 0);
    EXPECT_EQ(On("UnderChin/MouthWorms/Clipper"), preference == 1);
  }
}

TEST_F(EyeLevelTest, EachTartarTakesItsOwnTimeAndOnlyTheFirstTakesTheChips) {
  // The second deposit is renamed to one that has no time of its own, so it goes after the bare
  // 0.3 s; `yellow4` takes 0.3 + 1.6 = 1.9 s.
  const std::tuple<std::string, std::string, float> cases[] = {{"yellow4", "yellow4", 1.6f},
                                                               {"yellow3", "unknown", 0},
                                                               {"yellow2", "yellow2", 1.8f},
                                                               {"yellow1", "yellow1", 3.5f}};
  At("Surfer/Tartar")->SetActive(true);
  Call("TartarCare.MaggotControl_Start");
  for (const auto& [deposit, name, seconds] : cases) {
    At("Surfer/Tartar/" + deposit)->name = name;
    const std::string path = "Surfer/Tartar/" + name;
    Use("TartarCare/tool", path);
    EXPECT_NEAR(SecondsUntil([&] { return Alpha(path) == 0; }), 0.3f + seconds, 0.1f) << name;
    // The chips stay through the first three deposits and go with `yellow1`, which comes last
    // here.
    EXPECT_EQ(On("Surfer/Tartar/Chip1"), name != "yellow1");
    EXPECT_FALSE(On("Floss"));
  }
  EXPECT_NEAR(SecondsUntil([] { return On("Floss"); }), 1.3f, 0.1f);
}

TEST_F(EyeLevelTest, LensesCountFromOneAndAnotherNumberChangesNothing) {
  const auto lens = [](std::string_view path) {
    return At("Surfer/EyeLine/Eyes")->Find(path)->Get<SpriteRenderer>()->sprite->name;
  };
  Call("MakeUp.LenseGrid_Selection");
  Call("MakeUp.LenseChange(5)");
  // 0 and 6 lie just outside the range of 1 to 5. Each logs an error and leaves lens 5 on both
  // eyes.
  Call("MakeUp.LenseChange(0)");
  Call("MakeUp.LenseChange(6)");
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_EQ(lens("LensL"), "characters/eye/lens-5");
  EXPECT_EQ(lens("SoreEye/LensR"), "characters/eye/lens-5");
  EXPECT_NEAR(SecondsUntil([] { return On("LensGrid/Next"); }), 0.6f, 0.05f);
}

TEST_F(EyeLevelTest, ReplayWritesNothingAndNextEndsTheLevelOnce) {
  Call("MakeUp.ReplayBtn");
  // Replay has already been chosen, so this press must be ignored. The scene's name would be the
  // same after a replay, and the untouched lock shows that the level wasn't counted as finished.
  Call("MakeUp.NextBtn");
  Pass(1);
  EXPECT_EQ(Scenes().ActiveName(), "Eye");
  EXPECT_EQ(Prefs().GetInt("ArmyFemale2Lock"), 0);

  Prefs().SetInt("RateStar", 3);
  Call("MakeUp.NextBtn");
  // The second press comes before the scene has changed; the counters below stay at 1 only if it
  // does nothing.
  Call("MakeUp.NextBtn");
  Pass(1);
  EXPECT_EQ(Scenes().ActiveName(), "MainSelection");
  EXPECT_EQ(Prefs().GetInt("ArmyFemale2Lock"), 1);
  EXPECT_EQ(Prefs().GetInt("RateCounter"), 1);
  EXPECT_EQ(Prefs().GetInt("levelNumber"), 1);
}

}  // namespace
}  // namespace spruce
