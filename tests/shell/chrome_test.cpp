/*
 * Checks what surrounds a level: the settings, corner buttons, sounds and vibration, the rating
 * panel, and the shared grid, offer and Next templates. After Boot, a test opens a real scene or
 * loads the chrome of one with extra objects, then taps by path or position and lets time pass.
 * Much rests on exact delays, since several tests ask whether a tap that comes too early is
 * swallowed or reaches what lies beneath.
 */
#include "services/local/screens.h"
#include "shell/game_manager.h"
#include "shell/shell_test.h"
#include "shell/sound_manager.h"

namespace spruce {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChromeTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Boot();
  }

  static std::string Shown(std::string_view path) { return At<Image>(path)->sprite->name; }
};

TEST_F(ChromeTest, SettingsStartOnAndFollowThePlayerFromSceneToScene) {
  EXPECT_EQ(Audio().Volume(), 0.8f);
  Touch("Front/OpenSettings");
  EXPECT_EQ(Shown("Settings/Vibration/Switch"), "ui/switch-on");
  Touch("Settings/Sound");
  Touch("Settings/Vibration");
  EXPECT_EQ(Audio().Volume(), 0);

  Open("Witch");
  SoundManagerObj::instance->tapTool();
  EXPECT_THAT(services->trace.vibrations, IsEmpty());
  EXPECT_EQ(Audio().Volume(), 0);
  EXPECT_EQ(Shown("Level/Corners/SoundButton/Icon"), "ui/sound-off");
  Touch("Level/Corners/SoundButton");
  // The button in a level brings the sound back at 0.7, not at the 0.8 heard in the menu. The menu
  // then shows its switch on, so both work on one setting.
  EXPECT_EQ(Audio().Volume(), 0.7f);

  Open("MainSelection");
  EXPECT_EQ(Shown("Settings/Sound/Switch"), "ui/switch-on");
  EXPECT_EQ(Shown("Settings/Vibration/Switch"), "ui/switch-off");
}

TEST_F(ChromeTest, AFullScreenAdClosesClearOfTheLevelsCornerButtons) {
  // A second tap on an ad's close lands on the level as the ad goes: it must not mute it or leave.
  Open("Witch");
  for (const char* ad : {"interstitial", "rewarded", "app-open"}) {
    SCOPED_TRACE(ad);
    Object& screen = Present(ad);
    // The areas are compared after a frame has run with the ad on the screen.
    Steps(1);
    const Rect close = screen.Find("Close")->Get<Button>()->Area();
    for (const char* corner : {"Level/Corners/SoundButton", "Level/Corners/HomeButton"}) {
      EXPECT_FALSE(close.Overlaps(At<Button>(corner)->Area())) << corner;
    }
    Dismiss(screen);
  }
}

TEST_F(ChromeTest, TheLoopingVibrationBuzzesEachFrameAndSurvivesABrokenVibrator) {
  Open("Witch");
  GameManager::_instance->Loopibration();
  Steps(2);
  GameManager::_instance->stopVib();
  Steps(5);
  SoundManagerObj::instance->tapTool();
  // The call and two frames give three buzzes of 9, and the five frames after the stop add none.
  // The 10 comes from the tool tap, which shows that single buzzes still work after a loop is
  // stopped.
  EXPECT_THAT(services->trace.vibrations, ElementsAre(9, 9, 9, 10));

  services->mishaps.system_calls_fail = true;
  EXPECT_NO_THROW(SoundManagerObj::instance->tapTool());
}

TEST_F(ChromeTest, AToolEffectPlaysOnceAndOnlyOnAnIdleSource) {
  Open("Witch");
  SoundManagerObj& sounds = *SoundManagerObj::instance;
  sounds.Play_Loop(sounds.Shower, 0.4f);
  Pass(10);
  sounds.Play_ToolEffect(sounds.CapOpen, 0.6f);
  EXPECT_THAT(Audio().Playing(), ElementsAre(sounds.Shower));
  // The effect is not heard over the running loop, but its volume is still applied to the source
  // the two share.
  EXPECT_EQ(sounds.A_Source->Volume(), 0.6f);

  sounds.StopSound();
  sounds.Play_ToolEffect(sounds.CapOpen, 0.6f);
  EXPECT_THAT(Audio().Playing(), ElementsAre(sounds.CapOpen));
  Pass(3);
  EXPECT_THAT(Audio().Playing(), IsEmpty());
}

TEST_F(ChromeTest, TheStarsDecideWhetherToAskAgainAndWhetherToOpenTheStore) {
  const struct {
    // The columns are the stars given, the RateUs and RateStar left behind, and the number of
    // addresses opened. Three stars leave RateUs at 0 and keep the 3 in RateStar, four or more
    // open the store, and fewer than three settle the question without it.
    int stars, rate_us, rate_star;
    std::size_t opened;
  } cases[] = {{0, 1, 0, 0}, {2, 1, 0, 0}, {3, 0, 3, 0}, {4, 1, 0, 1}, {9, 1, 0, 1}};
  for (const auto& [stars, rate_us, rate_star, opened] : cases) {
    SCOPED_TRACE(stars);
    // The rows share one set of preferences and one trace, so what the row before left there has
    // to go first.
    Prefs().SetInt("RateUs", 0);
    Prefs().SetInt("RateStar", 0);
    services->trace.opened_addresses.clear();
    Open("Witch");
    const Ref<Object> panel = At("Level/RateUsPanel");
    panel->SetActive(true);
    Pass(1.5f);
    // There are five stars, so 0 asks for child -1 and 9 for child 8. Neither exists, and those
    // ratings are passed to the panel by a direct call.
    if (const Ref<Object> star = panel->Find("Stars")->Child(stars - 1)) {
      TapOn(star);
    } else {
      Call(fmt::format("RateUsPanel.Rating({})", stars));
    }
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(panel->Find("Stars")->Child(i)->Get<Image>()->color == White(), i < stars);
    EXPECT_EQ(Prefs().GetInt("RateUs"), rate_us);
    EXPECT_EQ(Prefs().GetInt("RateStar"), rate_star);
    EXPECT_EQ(services->trace.opened_addresses.size(), opened);
    Pass(1.3f);
    EXPECT_TRUE(panel->ActiveSelf());
    Pass(0.2f);
    // The panel stays for 1.3 s after a rating and is gone by 1.5 s.
    EXPECT_FALSE(panel->ActiveSelf());
  }
}

TEST_F(ChromeTest, NoThanksComesLateAndLeavesTheQuestionOpen) {
  // A finish button the size of the screen lies under the panel.
  Load(Chrome("Witch") + R"(
Pressed: {active: false}
Beneath:
  Canvas: {order: 100}
  children:
    Finish: {template: ui/button, with: {text: Finish, size: [720, 1280], onClick: [Pressed.SetActive(true)]}}
)");
  const Ref<Object> panel = At("Level/RateUsPanel");
  panel->SetActive(true);
  Pass(1.3f);
  // At 1.3 s the button does not answer yet; 0.2 s later the same tap closes the panel.
  Touch("Level/RateUsPanel/NoThanks");
  EXPECT_TRUE(panel->ActiveSelf());
  Pass(0.2f);
  // The place is taken now because the button moves away with its panel, while the later taps must
  // fall where it stood.
  const Vec2 no_thanks = At("Level/RateUsPanel/NoThanks")->Get<Button>()->Area().Centre();
  const float shown = panel->Position().y;
  Tap(no_thanks);

  // It goes down out of sight, and the second tap of a double tap does not reach what lies beneath.
  Pass(0.15f);
  Tap(no_thanks);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_LT(panel->Position().y, shown);
  Pass(0.25f);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_FALSE(At("Pressed")->ActiveSelf());
  Tap(no_thanks);
  // Once the panel has gone, the same tap reaches the button beneath, which proves that it lay
  // there and that the panel held the earlier taps back.
  EXPECT_TRUE(At("Pressed")->ActiveSelf());
  EXPECT_EQ(Prefs().GetInt("RateUs"), 0);
}

TEST_F(ChromeTest, AGridMarksItsChoiceAndKeepsClearOfTheBannerAndTheOverlaysNextTakesTheGridsPlace) {
  Load(Chrome("Witch") + R"(
Worn: {sprite: effects/dot}
Choices:
  template: ui/grid
  active: true
  with:
    y: 182
    pictures: [effects/star, effects/heart, effects/bubble, effects/sparkle]
    onChoice: [Worn.SetSprite($item), Worn.SetOrder($index)]
    onNext: []
Offers:
  template: ui/offer
  with: {offers: [{picture: effects/star, onClick: [Worn.SetActive(false)]}], onNext: []}
)");
  Touch("Choices/Tray/Tiles/Tile1");
  Touch("Choices/Tray/Tiles/Tile3");
  EXPECT_EQ(At<SpriteRenderer>("Worn")->sprite->name, "effects/bubble");
  // Tile names count from 1 but $index from 0, so Tile3 gives order 2.
  EXPECT_EQ(At<SpriteRenderer>("Worn")->order, 2);
  EXPECT_FALSE(At("Choices/Tray/Tiles/Tile1/Mark")->ActiveSelf());
  EXPECT_TRUE(At("Choices/Tray/Tiles/Tile3/Mark")->ActiveSelf());

  // The grid's Next hides itself and hands over. With an ad due, the overlay's Next comes where it stood, low
  // on the right below a face's cheeks, and clear of the tray, which stays until the hand-over's action.
  Pass(0.4f);
  const Rect grid_next = At<Control>("Choices/Next")->Area();
  Touch("Choices/Next");
  // The grid's own onNext is empty, so hiding the button is the template's doing.
  EXPECT_FALSE(At("Choices/Next")->ActiveSelf());
  Overlay().ADShow = true;
  HandOver([] { At("Offers")->SetActive(true); }, "Lens");
  Pass(0.4f);
  const Rect ad_next = Overlay().NextBtn->Get<Button>()->Area();
  EXPECT_LT(distance(ad_next.Centre(), grid_next.Centre()), 1.f);
  for (const Rect area : {ad_next, At<Control>("Choices/Tray")->Area()})
    EXPECT_GE(area.min.y, kScreen.min.y + 100);
  EXPECT_FALSE(At<Control>("Choices/Tray")->Area().Overlaps(ad_next));

  // What it hands over to comes with the tap, once the overlay's Next has gone.
  TapOn(Overlay().NextBtn);
  // The pauses let the ad come up before it is closed, and let the hand-over finish after that.
  Pass(2);
  CloseAd();
  Pass(3);
  ASSERT_TRUE(At("Offers")->ActiveSelf());
  for (const char* path : {"Offers/Offers/Offer1", "Offers/Next"})
    EXPECT_GE(At<Control>(path)->Area().min.y, kScreen.min.y + 100) << path;
  Touch("Offers/Offers/Offer1");
  EXPECT_FALSE(At("Worn")->ActiveSelf());
}

TEST_F(ChromeTest, ADelayedNextPopsInEachTimeItIsSwitchedOn) {
  Load(Chrome("Witch") + "Next: {active: false, NextBtnDelay: {}}");
  for (int time = 0; time < 2; ++time) {
    At("Next")->SetActive(true);
    Pass(1.4f);
    // At 1.4 s it is still shrunk to nothing, and by 1.8 s it has reached its full 0.6. The second
    // round shows that switching it off resets the delay.
    EXPECT_THAT(At("Next")->LocalScale(), IsAt(0, 0));
    Pass(0.4f);
    EXPECT_THAT(At("Next")->LocalScale(), IsAt(0.6f, 0.6f));
    At("Next")->SetActive(false);
  }
}

TEST_F(ChromeTest, ADoubleTapOnNextDoesNotSkipTheStepThatTakesItsPlace) {
  Load(Chrome("Witch") + R"(
Steps:
  Canvas: {}
  children:
    First: {template: ui/next, with: {onClick: [Second.SetActive(true)]}}
    Second: {template: ui/next, active: false})");
  Pass(0.5f);
  Tap({});
  Pass(0.25f);
  // Second appears under the finger with the first tap. A tap 0.25 s later is ignored, and one at
  // 0.35 s is taken and hides it, so a new Next is deaf for a moment between those limits.
  Tap({});
  EXPECT_TRUE(At("Steps/Second")->ActiveSelf());
  Pass(0.1f);
  Tap({});
  EXPECT_FALSE(At("Steps/Second")->ActiveSelf());
}

}  // namespace
}  // namespace spruce
