// The Hand and Feet levels, in their own scenes: the counts, gates and waits that a playthrough does not see.

#include <set>

#include "stages/common/stage.h"
#include "support/stage_test.h"

namespace spruce {
namespace {

// The tests share one pattern: a helper loads a level and jumps to a stage, tools are moved by
// hand, and waits on either side of a moment pin down when something changes. Paths name objects
// in the loaded scene, so references taken before a reload must be looked up again.
class LimbsTest : public StageTest {
 protected:
  void OpenLevel(std::string_view level) {
    Scenes().Load(level);
    Steps();
    // A test may open several levels in a loop, so the ad state is cleared each time to keep an ad
    // from coming due in the middle of a timed check.
    LoadingAd::_instance->ADShow = false;
    LoadingAd::_instance->timer = 0;
  }

  /// Starts one of the Feet level's stages in place of its wash, and waits for the first tool.
  void SkipTo(std::string_view stage) {
    OpenLevel("Feet");
    Hide(At("Wash"));
    Show(At(stage));
    Pass(0.7f);
  }

  static bool On(std::string_view path) { return At(path)->ActiveInHierarchy(); }
  static bool Draggable(std::string_view tool) { return bool{At<ToolDrag>(tool)}; }
  static float Alpha(std::string_view path) { return At<SpriteRenderer>(path)->color.a; }

  void Bring(std::string_view tool, Vec3 place) {
    Grab(tool);
    DragTo(place);
    Release();
  }

  // Checks 0.1 s before and 0.1 s after the moment, so 1.4 means hidden at 1.3 and shown at 1.5.
  // The call uses up `seconds` + 0.1, which the waits after it have to allow for.
  void ExpectShownAfter(std::string_view path, float seconds) {
    Pass(seconds - 0.1f);
    EXPECT_FALSE(On(path)) << path;
    Pass(0.2f);
    EXPECT_TRUE(On(path)) << path;
  }

  /// Rubs a tool to and fro about a point of the heel until it is taken away, and counts the strokes.
  int StrokesNeeded(std::string_view tool, Vec3 middle, Vec3 half_stroke) {
    middle += At("Feet/Sole/Heel")->Position();
    Grab(tool);
    int strokes = 0;
    // The cap ends the loop if the tool is never taken away; 60 lies outside the ranges that the
    // callers accept, so the test then fails instead of hanging.
    for (; Draggable(tool) && strokes < 60; ++strokes) {
      const Vec3 way = strokes % 2 == 0 ? half_stroke : -half_stroke;
      // Goes from -0.8 to 1 of the half stroke in steps of 0.2. The next stroke is mirrored and so
      // begins at 0.8 of this one, one step back from its end. A stroke cut short by the tool's
      // going still counts as one.
      for (int step = -4; step <= 5 && Draggable(tool); ++step) DragTo(middle + way * (step / 5.f));
    }
    Release();
    return strokes;
  }
};

TEST_F(LimbsTest, RubbingAnywhereOnTheHeelKeepsCountingWhicheverWayItGoes) {
  // Each pair is an offset from the heel's centre and a half stroke: one level, one upright and
  // two slanting.
  const std::pair<Vec3, Vec3> rubs[] = {{{0, 0, 0}, {0.8f, 0, 0}},
                                        {{-0.9f, 0, 0}, {0, 0.7f, 0}},
                                        {{0.5f, 0.6f, 0}, {0.5f, -0.5f, 0}},
                                        {{0.4f, -0.6f, 0}, {0.4f, 0.4f, 0}}};
  for (const auto& [middle, half_stroke] : rubs) {
    SkipTo("Cracks");
    EXPECT_NEAR(StrokesNeeded("Cracks/Rest/Machine", middle, half_stroke), 10, 4);
    Pass(2.2f);
    EXPECT_NEAR(StrokesNeeded("Cracks/Rest/ScraperTool", middle, half_stroke), 20, 6);
  }
}

TEST_F(LimbsTest, TheHeelTakes13EntriesOfTheFileAnd25OfTheRaspAndThenTheCream) {
  const auto entries_needed = [this](std::string_view tool) {
    const Vec3 heel = At("Feet/Sole/Heel")->Position();
    Grab(tool);
    int entries = 0;
    // One round is a move out to 1.8 and back in to 1.3, so the count is of entries and not of
    // distance rubbed. The steps between let the outer position be seen before the return.
    for (; Draggable(tool) && entries < 40; ++entries) {
      DragTo(heel + Vec3(1.8f, 0, 0));
      Steps(2);
      DragTo(heel + Vec3(1.3f, 0, 0));
      // Holding still adds nothing.
      Steps(5);
    }
    Release();
    return entries;
  };
  SkipTo("Cracks");
  EXPECT_EQ(entries_needed("Cracks/Rest/Machine"), 13);
  EXPECT_EQ(Alpha("Feet/Sole/Heel/c1"), 1);
  ExpectShownAfter("Cracks/Rest/ScraperTool", 1.4f);
  // With the 1.5 s spent just above, this makes 2.1 s before the rasp is grabbed.
  Pass(0.6f);
  EXPECT_EQ(entries_needed("Cracks/Rest/ScraperTool"), 25);
  EXPECT_LT(Alpha("Feet/Sole/Heel/yellowDirt1"), 0.05f);

  Pass(2.2f);
  Bring("Cracks/CreamRest/CreamBottle", At("Feet/Sole/Heel")->Position());
  Pass(6.8f);
  // Nothing may be reported before the cream is done, neither by the file nor by the rasp; the
  // label comes between 6.8 and 7.1 s after the bottle is let go.
  EXPECT_THAT(services->trace.Progression(), testing::IsEmpty());
  Pass(0.3f);
  EXPECT_EQ(LastLabel(), "CracksRemove");
}

TEST_F(LimbsTest, WormLayersComeOffInAnyOrderEachByItsOwnAnimation) {
  SkipTo("Worms");
  EXPECT_TRUE(On("Worms/Hint"));
  for (const std::string patch :
       {"Feet/Sole/Patches/Patch2", "Feet/Sole/Patches/Patch3", "Feet/Sole/Patches/Patch1"}) {
    const Vec3 place = At(patch)->Position();
    // Taken before the tool arrives, because the reference turns false once the layer is
    // destroyed, which is checked below.
    const Ref<Object> layer = At(patch + "/Layer");
    // Let go 0.62 away the tool does nothing and stays draggable, while 0.58 below takes hold: the
    // reach lies between the two.
    Bring("Worms/WormsTool", place + Vec3(0.62f, 0, 0));
    EXPECT_TRUE(Draggable("Worms/WormsTool"));
    Pass(0.4f);
    Bring("Worms/WormsTool", place + Vec3(0.58f, 0, 0));
    Pass(1.3f);
    EXPECT_THAT(At("Worms/WormsTool")->Position(), IsAt(place.x - 0.28f, place.y)) << patch;
    Pass(1.6f);
    EXPECT_FALSE(layer);
    EXPECT_FALSE(On("Worms/Hint"));
  }
  EXPECT_FALSE(On("Worms/WormsTool"));
  EXPECT_TRUE(On("Worms/TubeRest/TubeWorm"));
}

TEST_F(LimbsTest, TheWormCreamIsReadyLaterWithItsCapOnAndHealsOneSoreAtATime) {
  // The cap adds about 0.9 s: the tube can be dragged after 1.4 s with it and after 0.5 s without.
  for (const auto& [capped, ready] : {std::pair{true, 1.4f}, std::pair{false, 0.5f}}) {
    SkipTo("Worms");
    At("Worms/TubeRest/TubeWorm/Cap")->SetActive(capped);
    Call("Worms.StartTube");
    Pass(ready - 0.1f);
    EXPECT_FALSE(Draggable("Worms/TubeRest/TubeWorm"));
    Pass(0.2f);

    Grab("Worms/TubeRest/TubeWorm");
    // One hold passes over two sores, and only the first reached may heal; the second keeps its
    // picture and the tube becomes draggable again for it.
    DragTo(At("Feet/Sole/Patches/Patch2")->Position());
    DragTo(At("Feet/Sole/Patches/Patch1")->Position());
    Release();
    Pass(2.3f);
    EXPECT_FALSE(At<SpriteRenderer>("Feet/Sole/Patches/Patch2/Sore")->Enabled());
    EXPECT_TRUE(At<SpriteRenderer>("Feet/Sole/Patches/Patch1/Sore")->Enabled());
    EXPECT_TRUE(Draggable("Worms/TubeRest/TubeWorm"));
  }
}

TEST_F(LimbsTest, TheWormCreamWaitsForEachSoreWhereItFirstWaitedOffTheSole) {
  SkipTo("Worms");
  At("Worms/TubeRest/TubeWorm/Cap")->SetActive(false);
  Call("Worms.StartTube");
  Pass(0.6f);
  const Ref<Object> tube = At("Worms/TubeRest/TubeWorm");
  // Measured once the tube has arrived, as every later return is compared with this place.
  const Vec3 rest = tube->Position();
  for (const std::string patch : {"Feet/Sole/Patches/Patch1", "Feet/Sole/Patches/Patch3"}) {
    Bring(tube->Path(), At(patch)->Position());
    Pass(1.7f);
    EXPECT_GT(distance(tube->Position(), rest), 2) << patch;
    Pass(0.6f);
    EXPECT_THAT(tube->Position(), IsAt(rest.x, rest.y)) << patch;

    // Let go short, it comes back there too.
    Bring(tube->Path(), rest + Vec3(0.3f, -0.8f, 0));
    Pass(0.4f);
    EXPECT_THAT(tube->Position(), IsAt(rest.x, rest.y)) << patch;
  }
  Bring(tube->Path(), At("Feet/Sole/Patches/Patch2")->Position());
  Pass(3);
  EXPECT_FALSE(At<SpriteRenderer>("Feet/Sole/Patches/Patch2/Sore")->Enabled());
}

TEST_F(LimbsTest, TheHandStartsItsMaggotsItselfAndHandsOverAfterTheRingIsCut) {
  OpenLevel("Hand");
  ExpectShownAfter("MaggotKit/Maggots/Clipper", 1.2f);

  Hide(At("MaggotKit"));
  Call("Flow.StartController");
  Pass(0.6f);
  const Vec3 ring = At("Hand/OldRing")->Position();
  // 0.72 is just out of reach, so the hint stays; 0.68 below starts the cut.
  Bring("RingCutting/CutterRing", ring + Vec3(0.72f, 0, 0));
  EXPECT_TRUE(On("RingCutting/Hint"));
  Pass(0.4f);
  Bring("RingCutting/CutterRing", ring + Vec3(0.68f, 0, 0));
  ExpectShownAfter("Scraping", 4.2f);
  EXPECT_EQ(LastLabel(), "Ring_Cutting");
  EXPECT_FALSE(On("Hand/OldRing"));
}

TEST_F(LimbsTest, AChoiceCountsFromOneAndBringsItsNextButton) {
  const struct {
    std::string level, grid, method, layer;
  } cases[] = {{"Hand", "Polishes", "ChangeNailColor", "Hand/Polish"},
               {"Hand", "Rings", "Ring_Select", "Hand/Ring"},
               {"Hand", "Tattoos", "Tatto_Select", "Hand/Tattoo"},
               {"Feet", "Polishes", "Select_NailColor", "Feet/Front/Polish"}};
  for (const auto& [level, grid, method, layer] : cases) {
    SCOPED_TRACE(method);
    OpenLevel(level);
    Show(At(grid));
    const Sprite first = At<SpriteRenderer>(layer)->sprite;
    // Choices run from 1 to 5, so 0 and 6 are the nearest wrong ones, and each must log one error.
    for (const int outside : {0, 6}) Call(fmt::format("Flow.{}({})", method, outside));
    EXPECT_EQ(TakeErrors().size(), 2);
    // Had a refused choice started the wait for the next button, the button would now show half a
    // second too early for the check at the end.
    Pass(0.5f);

    Call("Flow." + method + "(5)");
    EXPECT_NE(At<SpriteRenderer>(layer)->sprite, first);
    Call("Flow." + method + "(1)");
    EXPECT_EQ(At<SpriteRenderer>(layer)->sprite, first);
    ExpectShownAfter(grid + "/Next", 1);
  }
}

TEST_F(LimbsTest, TheTattooLandsOnEitherOfTwoPlaces) {
  OpenLevel("Hand");
  std::set<float> heights;
  // The place varies from call to call, so it is drawn often enough that both heights turn up; the
  // set keeps one entry for each distinct height.
  for (int tries = 0; tries < 30; ++tries) {
    Call("Flow.Tatto_Select(1)");
    heights.insert(At("Hand/Tattoo")->LocalPosition().y);
  }
  EXPECT_EQ(heights.size(), 2);
}

TEST_F(LimbsTest, TheNailsAreOfferedAgainOnlyWhileTheyAreBad) {
  for (const auto& [level, mend] :
       {std::pair{"Hand", "Flow.ChangeDirtyNails"}, {"Feet", "Flow.Toe_Rewarded"}}) {
    for (const bool mended : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, mended: {}", level, mended));
      OpenLevel(level);
      if (Scenes().ActiveName() == "Feet") Show(At("Feet/Front"));
      if (mended) Call(mend);
      Call("Flow.Offer_ChangeDirtyNailButton");
      // Mended nails skip the offer and go to the finish within 0.4 s; bad ones bring the offer,
      // with its button after 1 s.
      if (mended) {
        Pass(0.4f);
      } else {
        ExpectShownAfter("LastOffer/Next", 1);
      }
      EXPECT_EQ(On("LastOffer"), !mended);
      EXPECT_EQ(On("Finish/BeforeImg/CompBtns"), mended);
      EXPECT_EQ(On("Level/RateUsPanel"), mended);
    }
  }
}

TEST_F(LimbsTest, NextActsOnceAndUnlocksTheLevelsOwnKey) {
  for (const auto& [level, next, key] :
       {std::tuple{"Hand", "Flow.NextBtn", "FatCharLock"}, {"Feet", "Flow.NextBtnCall", "TribeCharLock"}}) {
    OpenLevel(level);
    const int finished = Prefs().GetInt("levelNumber");
    Call(next);
    // No time passes between the three calls, so the second press and the replay must be ignored:
    // the level number rises by one and the selection scene opens.
    Call(next);
    Call("Flow.ReplayBtn");
    Pass(1);
    EXPECT_EQ(Prefs().GetInt(key), 1);
    EXPECT_EQ(Prefs().GetInt("levelNumber"), finished + 1);
    EXPECT_THAT(services->trace.Progression().back(), testing::Pair(level, "Completed"));
    EXPECT_EQ(Scenes().ActiveName(), "MainSelection");
  }
}

}  // namespace
}  // namespace spruce
