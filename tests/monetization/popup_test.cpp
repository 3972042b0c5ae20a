/*
 * Drives the no-network popup through its opening, its retry button and its closing, and checks
 * what it does to time, sound, banners and reports. A test changes `reachable` and then gives the
 * popup an occasion to notice, such as a scene change, a retry or the passing of time. The popup
 * lives among the kept objects, so it outlasts the scene it opened over.
 */
#include "monetization/event_system.h"
#include "monetization/monetization_test.h"

namespace spruce {
namespace {

class PopupTest : public MonetizationTest {
 protected:
  void ChangeScene() {
    Load("Level: {}", "Level");
    Steps();
  }
  // The banner needs the network, so it is shown before the connection goes. The trace is cleared
  // before the scene change that opens the popup, which leaves its "Show" report in.
  void OpenPopup() {
    BootUntilReady();
    Ads().ShowBanner();
    services->facts.reachable = false;
    trace() = {};
    ChangeScene();
  }
};

TEST_F(PopupTest, ItFreezesTheGameUntilARetryFindsTheNetwork) {
  OpenPopup();
  // A second scene change while it is open must not open it again: the list at the end has a
  // single "Show".
  ChangeScene();
  EXPECT_EQ(Time().scale, 0);
  EXPECT_TRUE(Audio().Paused());
  EXPECT_EQ(BannersShowing(), 0);
  EXPECT_FALSE(Kept("InternetPanel")->Get<EventSystem>()->Enabled());

  services->facts.reachable = true;
  TapOn(Kept("InternetPanel/Retry"));
  EXPECT_FALSE(Kept("InternetPanel"));
  EXPECT_EQ(Time().scale, 1);
  EXPECT_FALSE(Audio().Paused());
  EXPECT_EQ(BannersShowing(), 1);
  EXPECT_THAT(Reported("Extras"), ElementsAre(R"({"Monetization":{"InternetPopup":"Show"}})",
                                              R"({"Monetization":{"InternetPopup":"Hide"}})"));
}

TEST_F(PopupTest, AnAppOpenAdOverItLeavesTheBannerHiddenUntilBothHaveGone) {
  OpenPopup();
  services->facts.reachable = true;
  // The network is back but no retry was made, so the popup stays open beneath the ad and still
  // holds the banner back.
  LeaveAndReturn();
  CloseAd();
  EXPECT_THAT(Shown(), ElementsAre("mediation-app-open"));
  EXPECT_EQ(BannersShowing(), 0);
  TapOn(Kept("InternetPanel/Retry"));
  EXPECT_EQ(BannersShowing(), 1);
}

TEST_F(PopupTest, BeforeThePolicyIsAcceptedItOpensButReportsNothing) {
  services->facts.reachable = false;
  BootIdleAds();
  services->facts.reachable = true;
  TapOn(Kept("InternetPanel/Retry"));
  EXPECT_FALSE(Kept("InternetPanel"));
  EXPECT_THAT(trace().reports, IsEmpty());
}

TEST_F(PopupTest, ARetryOfflineShowsAToastOrThePicker) {
  // A failed retry gives a toast in English and the picker in French, or neither if the system
  // call fails. The popup stays in all three cases.
  for (const auto& [language, failing, toast, picker] : {std::tuple{"English", false, true, false},
                                                         {"French", false, false, true},
                                                         {"French", true, false, false}}) {
    Launch();
    OpenPopup();
    services->facts.language = language;
    services->mishaps.system_calls_fail = failing;
    TapOn(Kept("InternetPanel/Retry"));
    // The bool is the vector's length: one message or none.
    EXPECT_EQ(trace().toasts, std::vector<std::string>(toast, "No Internet Connection!"));
    EXPECT_EQ(bool(Kept("wifi-picker")), picker);
    EXPECT_TRUE(Kept("InternetPanel"));
  }
}

TEST_F(PopupTest, EachModeOpensAndClosesItInItsOwnTime) {
  struct Case {
    std::string mode;
    bool allowed, on_poll, on_scene_change;
  };
  for (const Case& c : {Case{"OnSceneChange", true, false, true},
                        {"OnUpdateLoop", true, true, true},
                        {"NeverShow", true, false, false},
                        {"OnSceneChange", false, false, false}}) {
    SCOPED_TRACE(c.mode);
    Launch();
    // The remote switch overrules the mode: when it is off, OnSceneChange never opens the popup.
    AdsManager::SetRemoteSettings({.ShowInternetPopup = c.allowed});
    BootWith("InternetPanelManager: {Visibility: " + c.mode + "}");
    services->facts.reachable = false;
    // Polling acts after two seconds: nothing at 1.9 s, open at 2.1 s.
    Pass(1.9f);
    EXPECT_FALSE(Kept("InternetPanel"));
    Pass(0.2f);
    EXPECT_EQ(bool(Kept("InternetPanel")), c.on_poll);
    ChangeScene();
    EXPECT_EQ(bool(Kept("InternetPanel")), c.on_scene_change);

    services->facts.reachable = true;
    Pass(1.1f);
    // Polling also closes the popup by itself once the network is back. Opened by a scene change
    // alone, it stays until the next one.
    EXPECT_EQ(bool(Kept("InternetPanel")), c.on_scene_change && !c.on_poll);
    ChangeScene();
    EXPECT_FALSE(Kept("InternetPanel"));
  }
}

}  // namespace
}  // namespace spruce
