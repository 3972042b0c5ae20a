/*
 * Drives the mediation SDK's banners, interstitials, rewarded and app-open ads. Initialize copies
 * the unit IDs from the facade and starts the SDK; OnSdkStarted then sets up each format,
 * subscribing its handlers before its first load so that no answer is missed. From there the
 * notices keep things going: a hidden full-screen ad loads its successor, a failed interstitial or
 * rewarded load may be tried once more, and banner answers are passed to the facade. The Has
 * methods poll readiness and re-arm those retries.
 */
#include "monetization/ad_network_mediation.h"

#include <utility>

#include "monetization/ads_manager.h"
#include "monetization/helpers.h"
#include "monetization/thread_dispatcher.h"

namespace spruce {
namespace {

constexpr float kFirstRewardedDelay = 5;
constexpr float kRetryDelay = 2;

Mediation& Sdk() { return Outside().mediation; }
AdsManager& Facade() { return *AdsManager::Instance; }

Mediation::Position SdkPosition(AdPosition position) {
  using enum Mediation::Position;
  switch (position) {
    case AdPosition::Top:
      return kTopCentre;
    case AdPosition::TopLeft:
      return kTopLeft;
    case AdPosition::TopRight:
      return kTopRight;
    case AdPosition::BottomLeft:
      return kBottomLeft;
    case AdPosition::BottomRight:
      return kBottomRight;
    case AdPosition::Center:
      return kCentred;
    // Bottom lands here, as would any position that is not listed above.
    default:
      return kBottomCentre;
  }
}

}  // namespace

void AdNetworkAppLovin::Describe(Schema& schema) { schema.Field("ShowAppOpenOnLoad", ShowAppOpenOnLoad); }

void AdNetworkAppLovin::Initialize() {
  MonetizationLogger::Log("Initializing Applovin...");
  const AdsManager& facade = Facade();
  std::vector<std::string> test_devices;
  if (facade.TestAds) {
    // Without an advertising ID the list stays empty, and the start-up goes on.
    if (const auto id = AdsManager::GetAdvertisingID()) test_devices = {*id};
  }
  // The handler is in place before Start, so the report that the SDK has started cannot slip past
  // it.
  Sdk().SubscribeStarted(OnMainThread(this, &AdNetworkAppLovin::OnSdkStarted));
  RewardedID = facade.MaxRewarded;
  BannerID = facade.MaxBanner;
  InterstitialID = facade.MaxInterstitial;
  AppopenID = facade.MaxAppopen;
  Sdk().Start({.test_devices = test_devices,
               .units = {InterstitialID, RewardedID, BannerID, AppopenID},
               .verbose = AdConstants::UseLogs(),
               .age_restricted = facade.IsForFamily,
               .key = facade.MaxSDKKey});
}

void AdNetworkAppLovin::OnSdkStarted() {
  isInitialized = true;
  InitializeRewardedAds();
  InitializeBannerAds();
  InitializeInterstitialAds();
  // An app for children gets no app-open handlers and no first app-open load.
  if (!Facade().IsForFamily) InitializeAppOpenAds();
}

void AdNetworkAppLovin::OnDisable() {
  if (isInitialized) Sdk().SubscribeStarted({});
}

void AdNetworkAppLovin::InitializeBannerAds() {
  // HasBanner can also lead here, after DestroyBanner has cleared the flag, so this both prevents
  // a second banner and allows a new one.
  if (bannerCreated) return;
  Mediation::BannerSetup setup{.position = SdkPosition(Facade().BannerPos),
                               .auto_refresh = true,
                               .extras = {{"adaptive_banner", "true"}},
                               .background = Facade().BannerBgColor};
  if (Facade().BannerSize == BannerWidth::Half) setup.width = kHalfBannerWidth;
  Sdk().CreateBanner(BannerID, setup);
  On(Format::kBanner, Notice::kLoadFailed, [this] { OnBannerAnswer(false); });
  On(Format::kBanner, Notice::kLoaded, [this] { OnBannerAnswer(true); });
  ReportRevenueAs(Format::kBanner, AdFormat::Banner);
  bannerCreated = true;
}

void AdNetworkAppLovin::OnBannerAnswer(bool loaded) {
  // The result is stored before the facade hears of it, so a handler that calls HasBanner gets the
  // new answer. The handlers may be empty, hence the test.
  bannerLoaded = loaded;
  if (const auto& handler = loaded ? Facade().OnMaxBannerLoaded : Facade().OnMaxBannerFailed) handler();
}

// The call that creates the banner returns false, since no ad can have been reported yet. Later
// calls return the latest load's result.
bool AdNetworkAppLovin::HasBanner() {
  if (bannerCreated) return bannerLoaded;
  if (isInitialized) InitializeBannerAds();
  return false;
}

void AdNetworkAppLovin::ShowBanner() { Sdk().ShowBanner(BannerID); }

void AdNetworkAppLovin::HideBanner() {
  if (isInitialized && bannerCreated) Sdk().HideBanner(BannerID);
}

void AdNetworkAppLovin::DestroyBanner() {
  if (!isInitialized) return;
  bannerLoaded = false;
  // Destroying twice is harmless, because only the call that finds the flag set goes further.
  if (!std::exchange(bannerCreated, false)) return;
  // These are the notices that InitializeBannerAds subscribes to, and the two lists have to stay
  // in step. They are dropped before the banner goes, so a late answer does not set bannerLoaded
  // for a banner that no longer exists.
  for (const Notice notice : {Notice::kLoadFailed, Notice::kLoaded, Notice::kRevenuePaid}) {
    Sdk().Subscribe(Format::kBanner, notice, {});
  }
  Sdk().DestroyBanner(BannerID);
}

void AdNetworkAppLovin::InitializeInterstitialAds() {
  // The reward is paid when the ad is hidden, as this format has no reward notice of its own here.
  // The next ad is loaded straight afterwards.
  On(Format::kInterstitial, Notice::kHidden, [this] {
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Applovin, Facade().InterstitialType());
    Facade().InvokeReward();
    RequestInterstitial();
  });
  RetryOnFail(Format::kInterstitial, InterstitialID, reqInterstitialOnFail);
  ReportRevenueAs(Format::kInterstitial, AdFormat::Interstitial);
  RequestInterstitial();
}

void AdNetworkAppLovin::RequestInterstitial() { Sdk().Load(Format::kInterstitial, InterstitialID); }
void AdNetworkAppLovin::ShowInterstitial() { Sdk().Show(Format::kInterstitial, InterstitialID); }

bool AdNetworkAppLovin::HasInterstitial(bool doRequest) {
  return Has(Format::kInterstitial, InterstitialID, reqInterstitialOnFail, doRequest);
}

void AdNetworkAppLovin::InitializeRewardedAds() {
  On(Format::kRewarded, Notice::kHidden, [this] {
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Applovin, AdFormat::Rewarded);
    RequestRewardedAd();
  });
  RetryOnFail(Format::kRewarded, RewardedID, reqRewardedOnFail);
  ReportRevenueAs(Format::kRewarded, AdFormat::Rewarded);
  // A rewarded ad is paid for by its own notice, so hiding it early without that notice pays
  // nothing.
  On(Format::kRewarded, Notice::kRewardReceived, [] { Facade().InvokeReward(); });
  // The first rewarded load is held back, while the interstitial's starts at once, which keeps the
  // two apart.
  Invoke(kFirstRewardedDelay, [this] { RequestRewardedAd(); });
}

void AdNetworkAppLovin::RequestRewardedAd() { Sdk().Load(Format::kRewarded, RewardedID); }
void AdNetworkAppLovin::ShowRewardedAd() { Sdk().Show(Format::kRewarded, RewardedID); }

bool AdNetworkAppLovin::HasRewarded(bool doRequest) {
  return Has(Format::kRewarded, RewardedID, reqRewardedOnFail, doRequest);
}

void AdNetworkAppLovin::InitializeAppOpenAds() {
  On(Format::kAppOpen, Notice::kLoaded, [this] { OnAppOpenLoaded(); });
  On(Format::kAppOpen, Notice::kHidden, [this] {
    RequestAppOpenAd();
    m_IsShowingAppOpenAd = false;
    // This undoes the HideAllBanners call in ShowAppOpen. The hidings nest, so each one needs its
    // own resume.
    Facade().ResumeAllBanners();
  });
  On(Format::kAppOpen, Notice::kDisplayed, [this] { m_IsShowingAppOpenAd = true; });
  ReportRevenueAs(Format::kAppOpen, AdFormat::AppOpen);
  RequestAppOpenAd();
}

void AdNetworkAppLovin::RequestAppOpenAd() { Sdk().Load(Format::kAppOpen, AppopenID); }

void AdNetworkAppLovin::OnAppOpenLoaded() {
  // The flag works once. While it is off the subscription stays, so turning it on later still
  // takes effect at the next load; once it has been used, the subscription is removed and later
  // ads wait for ShowAppOpen.
  if (!std::exchange(ShowAppOpenOnLoad, false)) return;
  Sdk().Subscribe(Format::kAppOpen, Notice::kLoaded, {});
  ShowAppOpen();
}

void AdNetworkAppLovin::ShowAppOpen() {
  if (!isInitialized || m_IsShowingAppOpenAd) return;
  // With no ad ready, this only starts a load and leaves the banners alone. The ad that arrives is
  // not shown by this call.
  if (!Sdk().IsReady(Format::kAppOpen, AppopenID)) return RequestAppOpenAd();
  Facade().HideAllBanners();
  Sdk().Show(Format::kAppOpen, AppopenID);
}

void AdNetworkAppLovin::On(Format format, Notice notice, std::function<void()> handler) {
  Sdk().Subscribe(format, notice, OnMainThread(this, [handler](const std::optional<AdInfo>&) { handler(); }));
}

void AdNetworkAppLovin::ReportRevenueAs(Format format, AdFormat reported) {
  Sdk().Subscribe(format, Notice::kRevenuePaid,
                  OnMainThread(this, [reported](const std::optional<AdInfo>& ad) {
                    AnalyticsManager::ReportRevenue_Applovin(ad, reported);
                  }));
}

// `armed` is captured by reference and changed long after this call, so it has to be a field of
// this object and not a local. With it true, a first failure clears it and loads again after a
// delay of 2; if that fails too, nothing more happens until Has finds an ad ready and sets it.
void AdNetworkAppLovin::RetryOnFail(Format format, const std::string& unit, bool& armed) {
  On(format, Notice::kLoadFailed, [this, format, unit, &armed] {
    if (std::exchange(armed, false)) Invoke(kRetryDelay, [format, unit] { Sdk().Load(format, unit); });
  });
}

bool AdNetworkAppLovin::Has(Format format, const std::string& unit, bool& armed, bool doRequest) {
  if (!isInitialized) return false;
  if (Sdk().IsReady(format, unit)) {
    armed = true;
    return true;
  }
  // This load is made whether or not the retry is armed, so a caller that keeps asking can get
  // past a spent retry.
  if (doRequest) Sdk().Load(format, unit);
  return false;
}

}  // namespace spruce
