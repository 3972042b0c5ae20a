/*
 * Follows the passage from one stage or scene to the next, with and without an ad due. HandOver
 * and HandOverScene run an action at once when no ad is due. With one due, a stage waits for a tap
 * on the overlay's Next and a scene goes straight into the break. The tests record the actions in
 * `ran` and count frames to see when the ad, the action, the event and the lifting of the curtain
 * happen.
 */
#include "shell/shell_test.h"
#include "shell/sound_manager.h"

namespace spruce {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class HandOverTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Boot();
    // Events for stages are filed under the open scene, hence the Alexa in the expectations.
    Open("Alexa");
  }

  std::function<void()> Note(std::string name) {
    return [this, name] { ran.push_back(name); };
  }

  /// Makes an ad due and hands a stage over, until its Next has slid in.
  void Park(std::function<void()> action, std::string label) {
    Overlay().ADShow = true;
    HandOver(std::move(action), std::move(label));
    Pass(0.4f);
  }

  /// How many steps go by until the condition holds.
  int StepsUntil(const std::function<bool()>& condition) {
    // Gives 0 when the condition already holds. The bound of 4000 turns a condition that is not
    // met into a wrong count instead of an endless loop.
    int steps = 0;
    for (; !condition() && steps < 4000; ++steps) Steps();
    return steps;
  }

  /// Follows an ad break from its beginning, with an interstitial requested after `lead_in` steps.
  void ExpectAdBreak(int lead_in) {
    const double begun = Time().real;
    // The ad comes a ping later.
    EXPECT_NEAR(StepsUntil([] { return Engine::Current().suspended; }), lead_in + 3, 2);
    EXPECT_EQ(Overlay().AllImgs.front()->color, White());
    Pass(5);
    EXPECT_THAT(ran, IsEmpty());
    CloseAd();
    StepsUntil([&] { return !ran.empty(); });
    // The five seconds behind the ad are not in this figure, so the clock stands still while the
    // engine is suspended. The action runs 60 frames after the lead-in, however long the ad was
    // open.
    EXPECT_NEAR((Time().real - begun) / kStep, lead_in + 60, 0.5);
    EXPECT_THAT(Events(), IsEmpty());
    // The event is filed some time after the action and is there once the ad stops being due, 60
    // frames on. The curtain needs 60 more.
    EXPECT_EQ(StepsUntil([] { return !Overlay().ADShow; }), 60);
    EXPECT_EQ(Events().size(), 1u);
    EXPECT_EQ(StepsUntil([] { return !Overlay().BgPanel->ActiveSelf(); }), 60);
  }

  static bool NextShown() { return Overlay().NextBtn->ActiveSelf(); }

  std::vector<std::string> ran;
};

TEST_F(HandOverTest, WithNoAdDueTheActionRunsInsideTheCallAndThenTheEventIsSent) {
  SoundManagerObj& sounds = *SoundManagerObj::instance;
  Overlay().BgPanel->SetActive(true);
  HandOver(
      [&] {
        EXPECT_THAT(Events(), IsEmpty());
        sounds.Play_Loop(sounds.Shower, 0.6f);
        ran.push_back("stage");
      },
      "FaceWash");
  EXPECT_THAT(ran, ElementsAre("stage"));
  // The sound is stopped after the action has run, so even a loop that the action itself started
  // falls silent.
  EXPECT_FALSE(sounds.A_Source->IsPlaying());
  EXPECT_FALSE(NextShown());
  // The panel was switched on by hand to time its removal: 30 frames for a stage, 60 for a scene.
  EXPECT_EQ(StepsUntil([] { return !Overlay().BgPanel->ActiveSelf(); }), 30);

  Overlay().BgPanel->SetActive(true);
  HandOverScene(Note("scene"), "Hand", "Replay");
  EXPECT_THAT(ran, ElementsAre("stage", "scene"));
  EXPECT_THAT(Events(), ElementsAre(Pair("Alexa", "FaceWash"), Pair("Hand", "Replay")));
  EXPECT_EQ(StepsUntil([] { return !Overlay().BgPanel->ActiveSelf(); }), 60);
}

TEST_F(HandOverTest, WithAnAdDueAStageWaitsForNextAndTheLaterOfTwoWins) {
  Park(Note("first"), "FaceWash");
  Park(Note("second"), "Lens");
  // Waiting has no time limit, so the player may stay on a stage.
  Pass(20);
  EXPECT_THAT(ran, IsEmpty());

  TapOn(Overlay().NextBtn);
  EXPECT_FALSE(NextShown());
  ExpectAdBreak(42);
  EXPECT_THAT(ran, ElementsAre("second"));
  EXPECT_THAT(Events(), ElementsAre(Pair("Alexa", "Lens")));
}

TEST_F(HandOverTest, WithAnAdDueASceneGoesAtOnceAndDropsTheParkedAction) {
  Park(Note("stage"), "FaceWash");
  HandOverScene(Note("scene"), "Alexa", "SecondScene");
  EXPECT_FALSE(NextShown());
  ExpectAdBreak(60);
  EXPECT_THAT(ran, ElementsAre("scene"));
  EXPECT_THAT(Events(), ElementsAre(Pair("Alexa", "SecondScene")));
}

TEST_F(HandOverTest, ABreakWithNoAdToShowTakesAllTouchesAndRunsEachActionOnce) {
  services->facts.pingMs = -1;
  Park(Note("first"), "FaceWash");
  TapOn(Overlay().NextBtn);
  Touch("Level/Corners/HomeButton");
  // The ad still counts as due during the break, so this action is parked behind a new Next and
  // does not run when the break ends.
  HandOver(Note("second"), "Lens");
  EXPECT_EQ(StepsUntil([&] { return !ran.empty(); }), 100);
  Pass(3);
  EXPECT_THAT(ran, ElementsAre("first"));

  // The ad is no longer due, so this Next has no break.
  TapOn(Overlay().NextBtn);
  EXPECT_THAT(ran, ElementsAre("first", "second"));
  EXPECT_THAT(Events(), ElementsAre(Pair("Alexa", "FaceWash"), Pair("Alexa", "Lens")));
}

TEST_F(HandOverTest, AnActionIsDroppedWithItsScene) {
  services->facts.pingMs = -1;
  Park(Note("parked"), "FaceWash");
  // Opening the same scene again is enough to drop an action that waits for its Next. The second
  // half does the same to one whose break has begun.
  Open("Alexa");
  EXPECT_FALSE(NextShown());

  Park(Note("in the break"), "FaceWash");
  TapOn(Overlay().NextBtn);
  Open("MainSelection");
  Pass(4);
  EXPECT_THAT(ran, IsEmpty());
  EXPECT_FALSE(Overlay().BgPanel->ActiveSelf());
}

TEST_F(HandOverTest, AFaultyActionDoesNotLeaveTheCurtainDown) {
  services->facts.pingMs = -1;
  // No object is called Gone, so the action throws when it is run. The break must still finish its
  // steps.
  Park([] { At("Gone")->SetActive(true); }, "FaceWash");
  TapOn(Overlay().NextBtn);
  Pass(4);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty reference")));
  EXPECT_FALSE(Overlay().BgPanel->ActiveSelf());
  EXPECT_FALSE(Overlay().ADShow);
}

TEST_F(HandOverTest, TheHomeButtonLeadsToTheMenu) {
  Touch("Level/Corners/HomeButton");
  Steps(2);
  EXPECT_EQ(Scenes().ActiveName(), "MainSelection");
  EXPECT_THAT(Events(), ElementsAre(Pair("Alexa", "HomeBtn")));
}

TEST_F(HandOverTest, PacingCountsGameTimeAgainstTheDelayForTheLevelsFinished) {
  AdsManager::SetRemoteSettings({.AdDelay = 2, .AdDelayAfterFour = 5});
  // Three finished levels use AdDelay and four use AdDelayAfterFour, so the ad falls due after
  // about 120 and 300 frames. While it is due the timer stays at 0.
  for (const auto& [finished, seconds] : {std::pair{3, 2}, {4, 5}}) {
    Prefs().SetInt("levelNumber", finished);
    Overlay().timer = 0;
    Overlay().ADShow = false;
    EXPECT_NEAR(StepsUntil([] { return Overlay().ADShow; }), seconds * 60, 1);
    Pass(1);
    EXPECT_EQ(Overlay().timer, 0);
  }

  // A frozen clock holds the timer exactly at the limit, which is not yet past it.
  Time().scale = 0;
  // The last row left four levels finished, so the limit is 5 here.
  Overlay().timer = 5;
  Overlay().ADShow = false;
  Pass(1);
  EXPECT_FALSE(Overlay().ADShow);
}

}  // namespace
}  // namespace spruce
