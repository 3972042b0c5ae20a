/*
 * Checks which network serves each kind of ad, when a request is held back, and when a reward is
 * paid. Units named in `unfilled_units` have no ad, which pushes a request on to the next source.
 * The trace then gives the units shown, the loads and the reports, while Kept and BannersShowing
 * look at the views on screen. Much rests on timing, so the waits lie just to either side of a
 * limit.
 */
#include <set>
#include <stdexcept>

#include "monetization/monetization_test.h"

namespace spruce {
namespace {

using Units = std::vector<std::string>;

class RoutingTest : public MonetizationTest {
 protected:
  // The units are set between launch and boot, so that the first loads already fail. The count is
  // reset because one test may launch several times.
  void LaunchWithout(std::set<std::string> units) {
    Launch();
    services->mishaps.unfilled_units = std::move(units);
    BootUntilReady();
    rewards = 0;
  }
  void AskRewarded() {
    Ads().ShowRewarded([this] { ++rewards; }, "characterUnlock");
  }
  // An interstitial waits for a ping first; the half second lets that check finish.
  void AskInterstitial() {
    Ads().ShowInterstitial("LevelComplete");
    Pass(0.5f);
  }
  static Rect CardArea(const char* path) { return Kept(path)->Get<Control>()->Area(); }

  int rewards = 0;
};

TEST_F(RoutingTest, AnInterstitialComesFromTheFirstNetworkThatHasOne) {
  const std::pair<std::set<std::string>, Units> cases[] = {
      {{}, {"mediation-interstitial"}},
      {{"mediation-interstitial"}, {"ads-interstitial"}},
      {{"mediation-interstitial", "ads-interstitial"}, {}}};
  for (const auto& [unfilled, shown] : cases) {
    LaunchWithout(unfilled);
    EXPECT_EQ(Ads().HasInterstitial(), !shown.empty());
    AskInterstitial();
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Engine::Current().suspended, !shown.empty());
    if (shown.empty()) continue;
    CloseAd();
    EXPECT_FALSE(Engine::Current().suspended);
    EXPECT_THAT(Reported("Placements"), ElementsAre(R"({"Interstitial":"LevelComplete"})"));
    EXPECT_THAT(Reported("ad_impression"), ElementsAre(HasSubstr("Interstitial_" + shown[0])));
    // Closing the ad must have led to a new load, or nothing would be available by now.
    Pass(10.1f);
    EXPECT_TRUE(Ads().HasInterstitial()) << "the next one was not loaded";
  }
}

TEST_F(RoutingTest, ARewardIsPaidOnceByTheFirstSourceThatIsReady) {
  struct Case {
    std::set<std::string> unfilled;
    std::string unit, format;
    // What closing at 2.9 s pays. Rewarded ads need three seconds, but an interstitial that stands
    // in for one pays even when cut short.
    int paid_if_cut_short;
  };
  const Case cases[] = {{{}, "mediation-rewarded", "Rewarded", 0},
                        {{"mediation-rewarded"}, "mediation-interstitial", "RewardedInt", 1},
                        {{"mediation-rewarded", "mediation-interstitial"}, "ads-rewarded", "Rewarded", 0}};
  for (const Case& c : cases) {
    for (const float watched : {2.9f, 3.1f}) {
      SCOPED_TRACE(c.unit);
      LaunchWithout(c.unfilled);
      AskRewarded();
      Pass(watched);
      CloseAd();
      // Leaves time for a second payment, which the count would reveal.
      Pass(4);
      EXPECT_THAT(Shown(), ElementsAre(c.unit));
      EXPECT_EQ(rewards, watched > 3 ? 1 : c.paid_if_cut_short);
      EXPECT_THAT(Reported("Placements"), ElementsAre("{\"" + c.format + R"(":"characterUnlock"})"));
    }
  }
}

TEST_F(RoutingTest, AnUnservedRewardIsNotPaidByALaterInterstitial) {
  LaunchWithout({"mediation-rewarded", "mediation-interstitial", "ads-rewarded"});
  EXPECT_FALSE(Ads().HasAnyRewarded());
  AskRewarded();
  // The failed request leaves this type behind, so the plain interstitial that follows must not be
  // taken for its reward.
  EXPECT_EQ(Ads().InterstitialType(), AdFormat::RewardedInt);
  AskInterstitial();
  CloseAd();
  EXPECT_EQ(rewards, 0);
}

TEST_F(RoutingTest, ARewardThatThrowsIsNotPaidAgain) {
  BootUntilReady();
  const auto faulty = [this] {
    // Counted before the throw, so that another run of the callback would show.
    ++rewards;
    throw std::runtime_error("faulty reward");
  };
  Ads().ShowRewarded(faulty, "characterUnlock");
  Pass(3.1f);
  CloseAd();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("faulty reward")));
  Ads().InvokeReward();
  EXPECT_EQ(rewards, 1);
}

TEST_F(RoutingTest, OfflineARewardedRequestOnlyShowsAToast) {
  BootUntilReady();
  services->facts.reachable = false;
  AskRewarded();
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(Kept("toast/Pill/Message")->Get<Text>()->text, "Sorry, No Internet Connection!");
  Pass(4);
  EXPECT_FALSE(Kept("toast"));
}

TEST_F(RoutingTest, TheTimerHoldsBackPlainInterstitialsInGameTime) {
  BootUntilReady();
  AskRewarded();
  CloseAd();
  // Frozen time must not count: after these 20 s the hold of about ten seconds still has its full
  // length to run.
  Time().scale = 0;
  Pass(20);
  Time().scale = 1;
  Pass(9.4f);
  // Asked at 9.4 s of game time and still held back at 9.9 s. The next request, at 10.1 s, goes
  // through.
  AskInterstitial();
  EXPECT_EQ(Shown().size(), 1);
  Pass(0.2f);
  AskInterstitial();
  CloseAd();

  Pass(1);
  // An interstitial with a reward ignores the timer, coming just a second after the last ad. So
  // does the rewarded ad after it, which makes four.
  Ads().ShowInterstitial([this] { ++rewards; }, "Bonus");
  Pass(0.5f);
  CloseAd();
  EXPECT_EQ(rewards, 1);
  AskRewarded();
  EXPECT_EQ(Shown().size(), 4);
}

TEST_F(RoutingTest, AnInterstitialNeedsAQuickPingAndOneCheckRunsAtATime) {
  // The limit lies between 109 and 110 ms. Neither a failed ping of -1 nor one of 60000 may keep
  // the check busy.
  for (const auto& [milliseconds, shows] :
       {std::pair{109, true}, {110, false}, {-1, false}, {60000, false}}) {
    LaunchWithout({});
    services->facts.pingMs = milliseconds;
    Ads().ShowInterstitial("First");
    Ads().ShowInterstitial("Second");
    Pass(4);
    // The second request came while the first was still checking, so it started no ping of its
    // own.
    EXPECT_EQ(Calls("ping").size(), 1);
    EXPECT_EQ(Shown().size(), shows) << milliseconds;
    // Here an ad is already open, so there is no refusal to recover from.
    if (shows) continue;
    services->facts.pingMs = 30;
    AskInterstitial();
    EXPECT_EQ(Shown().size(), 1) << "the check stayed busy after " << milliseconds;
  }
}

TEST_F(RoutingTest, AFailedMediationLoadIsRetriedOnceUntilAnAdIsSeenAgain) {
  const auto loads = [&](const char* unit) {
    return Calls(std::string("mediation load mediation-") + unit).size();
  };
  services->facts.fill = false;
  BootAds();
  // The SDK has started 1.6 s in, and each load takes 0.3 s.
  for (const auto& [wait, interstitial, rewarded] :
       {std::tuple{3.8f, 1u, 0u}, {0.3f, 2, 0}, {2.4f, 2, 0}, {0.3f, 2, 1}, {2.3f, 2, 2}, {20.f, 2, 2}}) {
    // The waits add up: one interstitial load by 3.8 s and its retry by 4.1 s, the first rewarded
    // load between 6.5 s and 6.8 s and its retry by 9.1 s. The last 20 s bring no more.
    Pass(wait);
    EXPECT_EQ(std::pair(loads("interstitial"), loads("rewarded")),
              (std::pair<size_t, size_t>(interstitial, rewarded)))
        << Time().now;
  }
  services->facts.fill = true;
  // With nothing in stock this request only brings a third load, and the next one shows that ad.
  // After it one more load fails and is retried once, which makes 5.
  AskInterstitial();
  AskInterstitial();
  services->facts.fill = false;
  CloseAd();
  Pass(20);
  EXPECT_EQ(loads("interstitial"), 5);
}

TEST_F(RoutingTest, TheBannerPassesBetweenTheNetworksAndNeverShowsTwice) {
  // Takes the last report, so a banner must have paid before this is called.
  const auto last_payer = [&] { return Reported("ad_impression").back(); };
  LaunchWithout({"mediation-banner"});
  Ads().ShowBanner();
  Pass(1);
  EXPECT_THAT(last_payer(), HasSubstr("ads-banner"));
  EXPECT_EQ(BannersShowing(), 1);

  services->mishaps.unfilled_units.clear();
  Pass(30);
  EXPECT_THAT(last_payer(), HasSubstr("mediation-banner"));
  EXPECT_EQ(BannersShowing(), 1);

  services->mishaps.unfilled_units = {"mediation-banner"};
  Pass(30);
  EXPECT_EQ(BannersShowing(), 1);
  // Hiding Admob's banner leaves none, which proves that the one showing was Admob's and not
  // mediation's.
  Ads().Admob->HideBanner();
  EXPECT_EQ(BannersShowing(), 0);
}

TEST_F(RoutingTest, WhatLoadsAfterItWasHiddenStaysHidden) {
  BootUntilReady();
  Ads().DestroyBanner();
  Ads().ShowBanner();
  Ads().ShowMREC();
  // Comes before any time has passed, so both views finish loading while they are hidden.
  Ads().HideAllBanners();
  Pass(1);
  EXPECT_FALSE(Kept("banner") || Kept("mrec"));
  // Both appear with no further wait, so they were loaded and merely held back.
  Ads().ResumeAllBanners();
  EXPECT_TRUE(Kept("banner") && Kept("mrec"));
}

TEST_F(RoutingTest, AFailedViewIsAskedForAgainOnlyByTheGame) {
  LaunchWithout({"mediation-banner", "ads-banner", "ads-mrec"});
  Ads().ShowBanner();
  Ads().ShowMREC();
  Pass(1);
  // From here the second network could fill both views. That they are still missing five seconds
  // later shows that nothing asks again by itself.
  services->mishaps.unfilled_units = {"mediation-banner"};
  Pass(5);
  EXPECT_FALSE(Kept("banner") || Kept("mrec") || Ads().MrecStatus);
  Ads().ShowBanner();
  Ads().ShowMREC();
  Pass(1);
  EXPECT_TRUE(Kept("banner") && Kept("mrec"));
}

TEST_F(RoutingTest, ViewsStandWhereTheyAreAsked) {
  // Leaves out one network at a time, so that each has to place its own views.
  for (const char* unfilled : {"mediation-banner", "ads-banner"}) {
    LaunchWithout({unfilled});
    Ads().ShowBanner();
    Pass(1);
    EXPECT_THAT(CardArea("banner/Frame").min, IsAt(-360, -640));
    EXPECT_THAT(CardArea("banner/Frame").max, IsAt(360, -540));
    Ads().RepositionBanner(AdPosition::TopRight, BannerWidth::Half);
    Ads().RepositionMREC(AdPosition::Center);
    // Moving the banner removes it, so it has to be asked for again.
    EXPECT_FALSE(Kept("banner"));
    Ads().ShowBanner();
    Ads().ShowMREC();
    Pass(1);
    EXPECT_THAT(CardArea("banner/Frame").min, IsAt(-280, 540));
    EXPECT_THAT(CardArea("mrec/Frame").max, IsAt(300, 250));
  }
}

TEST_F(RoutingTest, ComingBackShowsAnAppOpenAdWithoutTheBannerUnlessItsTimerRuns) {
  BootUntilReady();
  Ads().ShowBanner();
  // Opening the policy holds back the app-open ad for about five seconds: none at 4.8 s, one at
  // 5.1 s.
  Ads().VisitPrivacyPolicy();
  Pass(4.8f);
  LeaveAndReturn();
  EXPECT_THAT(Shown(), IsEmpty());
  Pass(0.3f);
  LeaveAndReturn();
  EXPECT_THAT(Shown(), ElementsAre("mediation-app-open"));
  EXPECT_EQ(BannersShowing(), 0);
  // Leaving while the ad is open must not queue another; the count is still 1 after the hold has
  // run out.
  LeaveAndReturn();
  CloseAd();
  EXPECT_EQ(BannersShowing(), 1);
  Pass(5.1f);
  EXPECT_EQ(Shown().size(), 1);
  LeaveAndReturn();
  EXPECT_EQ(Shown().size(), 2);
}

TEST_F(RoutingTest, AMissingPolicyAddressShowsAToast) {
  BootWith("AdsManager: {PrivacyPolicy: ''}");
  Ads().VisitPrivacyPolicy();
  EXPECT_THAT(trace().toasts, ElementsAre("PrivacyPolicy is missing!"));
  EXPECT_THAT(trace().opened_addresses, IsEmpty());
}

TEST_F(RoutingTest, TheTestSceneCountsRewards) {
  BootUntilReady();
  Scenes().Load("AdsTest");
  Steps(2);
  Call("Tester.ShowRewarded");
  // Three seconds is the shortest watch that pays.
  Pass(3);
  CloseAd();
  EXPECT_EQ(At<Text>("Tester/Counter")->text, "Reward Count : 1");
}

}  // namespace
}  // namespace spruce
