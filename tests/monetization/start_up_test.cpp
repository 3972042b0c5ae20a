/*
 * Runs the game's ads start-up against recording services and checks what it asks of them, in
 * which order and after how long. Device facts, preferences and remote settings are put in place
 * before the boot that they are to affect. Pass then moves time on, and the expectations read the
 * recorded calls, reports and toasts. Tests that loop over cases launch anew in each round, so
 * that a round starts without the state of the one before.
 */
#include "monetization/monetization_test.h"
#include "support/temp_folder.h"

namespace spruce {
namespace {

using StartUpTest = MonetizationTest;

constexpr const char* kPanel = "PolicyPanel (Landscape)";
constexpr const char* kPersonalized = R"({"Monetization":{"PersonalizedAds":{"True":"NotRequired"}}})";

TEST_F(StartUpTest, NothingRunsUntilThePolicyIsAcceptedAndThatIsAskedOnce) {
  const TempFolder folder;
  // Both launches share this folder, so the second finds the acceptance that the first one stored.
  data_dir = folder.path;
  Launch();
  BootIdleAds();
  // Asked for before the policy is accepted. Nothing is called yet, but the request is kept: one
  // banner shows once the ads are ready.
  Ads().ShowBanner();
  Pass(kAdsReadySeconds);
  TapOn(At(kPanel)->Find("Policy"));
  EXPECT_THAT(trace().opened_addresses, ElementsAre(Ads().PrivacyPolicy));
  EXPECT_THAT(trace().calls, IsEmpty());
  EXPECT_THAT(folder.Lines("events.jsonl"), IsEmpty());
  EXPECT_FALSE(At("Splash")->ActiveSelf());

  TapOn(At(kPanel)->Find("Accept"));
  EXPECT_TRUE(At("Splash")->ActiveSelf());
  EXPECT_FALSE(At(kPanel)->ActiveSelf());
  EXPECT_THAT(folder.Lines("prefs.json"), Contains(HasSubstr("PrivacyPolicy")));
  Pass(kAdsReadySeconds);
  EXPECT_EQ(BannersShowing(), 1);
  // The version is reported on the first launch only; the second, on the same folder, reports just
  // the first of these two.
  EXPECT_THAT(Reported("Extras"), ElementsAre(kPersonalized, R"({"Monetization":{"Version":"3.0.0"}})"));

  Launch();
  BootIdleAds();
  EXPECT_FALSE(At(kPanel) || At("MonetizationDebugger"));
  EXPECT_TRUE(At("Splash")->ActiveSelf());
  Pass(kAdsReadySeconds);
  EXPECT_THAT(Reported("Extras"), ElementsAre(kPersonalized));
  Prefs().Save();
}

TEST_F(StartUpTest, TheStepsComeOneRealSecondApartEvenWhileTheGameIsFrozen) {
  // The steps must still come, so their waits cannot be counted in scaled time.
  Time().scale = 0;
  BootAds();
  EXPECT_THAT(trace().calls, ElementsAre("remote-config fetch",
                                         "consent update underAge=false debugEea=false testDevices=0"));
  EXPECT_TRUE(backend.kept_awake);
  // One row for each second after the boot, with its calls in their exact order.
  const std::vector<std::string> seconds[] = {
      {"mediation consent true"},
      {"mediation start ageRestricted=false testDevices=0", "mediation load mediation-interstitial",
       "mediation load mediation-app-open"},
      {"analytics log errors", "analytics start", "analytics fetch cache=0"},
      {"ads underAge false", "ads mainThreadDelivery false", "ads start", "ads destroy executor",
       "ads load ads-rewarded npa=0", "ads load ads-interstitial npa=0"}};
  for (const auto& calls : seconds) {
    // Without this, the comparison would also see the calls of earlier seconds.
    trace().calls.clear();
    Pass(1);
    EXPECT_EQ(trace().calls, calls);
    EXPECT_THAT(Reported("Extras"), IsEmpty());
  }
  Pass(1);
  EXPECT_THAT(Reported("Extras"), Contains(kPersonalized));
}

TEST_F(StartUpTest, OfflineItWaitsForAsLongAsItTakes) {
  services->facts.reachable = false;
  BootAds();
  Pass(60.5f);
  EXPECT_THAT(trace().calls, IsEmpty());
  services->facts.reachable = true;
  Pass(0.25f);
  EXPECT_THAT(trace().calls, IsEmpty());
  // At 60.75 s it was still too early and at 61.25 s it is enough, which fits a look at the
  // connection once a second.
  Pass(0.5f);
  EXPECT_THAT(trace().calls, Contains("remote-config fetch"));
}

TEST_F(StartUpTest, MediationIsSkippedOnlyOnASmallDeviceWithTheSwitchOff) {
  // 2048 MB still counts as small: mediation is skipped there with the switch off, while one
  // megabyte more, or the switch on, lets it start.
  for (const auto& [memory, allowed, starts] :
       {std::tuple{2048, false, false}, {2049, false, true}, {2048, true, true}}) {
    Launch();
    services->facts.memoryMb = memory;
    AdsManager::SetRemoteSettings({.ShowMediationOn2GB = allowed});
    BootUntilReady();
    EXPECT_EQ(Ads().Applovin->isInitialized, starts) << memory << " MB";
    EXPECT_TRUE(Ads().Admob->isInitialized);
  }
}

TEST_F(StartUpTest, ASecondBootKeepsTheFirstFacadeAndOpensOnePopup) {
  BootUntilReady();
  const Ref<AdsManager> first = AdsManager::Instance;
  services->facts.reachable = false;
  BootAds();
  EXPECT_EQ(AdsManager::Instance, first);
  EXPECT_EQ(Scenes().All<AdsManager>().size(), 1);
  EXPECT_EQ(Scenes().All<NoInternetPanel>().size(), 1);
  EXPECT_THAT(trace().log, Contains("Ads v3.0.0 already Initialized"));
  EXPECT_EQ(Calls("consent update").size(), 1);
}

TEST_F(StartUpTest, TestModeUsesTheTestDeviceAndTheSampleUnits) {
  for (const bool has_id : {true, false}) {
    Launch();
    // In the second round the device's id cannot be had. The consent request still counts one test
    // device, but the mediation start counts none.
    services->mishaps.system_calls_fail = !has_id;
    BootWith("AdsManager: {TestAds: true}");
    Pass(1);
    TapOn(Kept("consent-form/Decline"));
    Pass(kAdsReadySeconds);
    Ads().ShowMREC();
    EXPECT_THAT(Calls("consent"), ElementsAre(HasSubstr("debugEea=true testDevices=1")));
    EXPECT_THAT(Calls("mediation start"), ElementsAre(HasSubstr(has_id ? "testDevices=1" : "testDevices=0")));
    // The declined consent is what puts npa=1 on each load.
    EXPECT_THAT(Calls("ads load"),
                ElementsAre("ads load sample-rewarded npa=1", "ads load sample-interstitial npa=1",
                            "ads load sample-banner npa=1"));
  }
}

TEST_F(StartUpTest, AChildrensAppTellsEverySdkAndHasNoAppOpenAds) {
  BootWith("AdsManager: {IsForFamily: true}");
  Pass(kAdsReadySeconds);
  // Coming back is an occasion for an app-open ad, so the check for none covers more than the
  // start.
  LeaveAndReturn();
  EXPECT_THAT(trace().calls,
              testing::IsSupersetOf({HasSubstr("underAge=true"), HasSubstr("ageRestricted=true"),
                                     HasSubstr("ads underAge true")}));
  EXPECT_THAT(trace().calls, Not(Contains(HasSubstr("app-open"))));
}

TEST_F(StartUpTest, TheFifthTapInTheCornerWithinTenSecondsSwitchesTheLogOn) {
  // Four taps are one too few, six at 9 s are in time, and five at 10 s come too late.
  for (const auto& [wait, taps, on] : {std::tuple{0.f, 4, false}, {9.f, 6, true}, {10.f, 5, false}}) {
    Launch();
    BootIdleAds();
    Pass(wait);
    for (int i = 0; i < taps; ++i) Tap({220, -325});
    EXPECT_EQ(AdConstants::UseLogs(), on);
    EXPECT_EQ(Log().enabled, on);
    // The flag serves as the length, one toast or none, so the sixth tap must not bring a second
    // toast.
    EXPECT_EQ(trace().toasts, std::vector<std::string>(on, "Logs Enabled"));
  }
}

TEST_F(StartUpTest, ATouchAfterASecondCancelsTheAppOpenAutoShowExceptOnTheFirstLaunch) {
  struct Case {
    float touch_at;
    bool first_launch, shows;
  };
  for (const Case& c : {Case{0.5f, false, true}, {1.1f, false, false}, {1.1f, true, true}}) {
    Launch();
    // Marks the first launch as past; without the key this launch counts as the first.
    if (!c.first_launch) Prefs().SetInt("FirstLaunch", 1);
    BootWith("AdNetworkAppLovin: {ShowAppOpenOnLoad: true}");
    Pass(c.touch_at);
    Tap({0, 0});
    Pass(3);
    EXPECT_EQ(bool(Kept("app-open")), c.shows) << c.touch_at;
    if (c.shows) CloseAd();
    Pass(3);
    EXPECT_FALSE(Kept("app-open"));
  }
}

}  // namespace
}  // namespace spruce
