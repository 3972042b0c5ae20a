/*
 * Loads and shows banners, the MREC, interstitials and rewarded ads through the ads SDK.
 * Initialize starts the SDK, and OnSdkStarted then fixes the ad units and makes the first loads;
 * before that, a request to show does no more than note a wanted banner. A full-screen ad goes
 * round a loop: a Request method drops the old ad and loads, a Keep method stores the new one and
 * subscribes to it, a Show method displays it, and its closing starts the next load.
 */
#include "monetization/ad_network_ads_sdk.h"

#include <utility>

#include "monetization/ads_manager.h"
#include "monetization/helpers.h"
#include "monetization/thread_dispatcher.h"

namespace spruce {
namespace {

constexpr AdSize kMrecSize{300, 250};

AdsSdk& Sdk() { return Outside().ads; }

// Consent is read afresh for each request, so a change applies from the next load. An npa of "1"
// asks for ads that are not personalized.
AdRequest NewRequest() { return {{{"npa", AdmobConsentController::isPersonalized() ? "0" : "1"}}}; }

std::string UnitFor(AdFormat format, const std::string& own) {
  return AdsManager::Instance->TestAds ? AdConstants::GetAdmobTestID(format).value() : own;
}

/// Destroys a view or an ad, if there is one, and forgets it.
template <class Ad>
void Discard(std::shared_ptr<Ad>& ad) {
  // The pointer is cleared before Destroy runs, so nothing that Destroy sets off can find the
  // dying object through it.
  if (const auto old = std::exchange(ad, nullptr)) old->Destroy();
}

}  // namespace

void AdNetworkAdmob::Initialize() {
  MonetizationLogger::Log("Initializing Admob...");
  Sdk().SetUnderAgeOfConsent(AdsManager::Instance->IsForFamily);
  // The SDK's own delivery to the main thread is off, so every handler given to it here has to be
  // wrapped in OnMainThread.
  Sdk().SetMainThreadDelivery(false);
  Sdk().Start(OnMainThread(this, &AdNetworkAdmob::OnSdkStarted));
  Sdk().SubscribeAppState(OnMainThread(AdsManager::Instance.Get(), &AdsManager::OnAppStateChanged));
  Sdk().DestroyMainThreadExecutor();
}

// The units are empty until now, and the Request methods do nothing for an empty unit. Both
// full-screen formats are loaded ahead of need, but a banner only if ShowBanner was called during
// the start-up.
void AdNetworkAdmob::OnSdkStarted() {
  isInitialized = true;
  const AdsManager& facade = *AdsManager::Instance;
  bannerAdUnit = UnitFor(AdFormat::Banner, facade.BannerID);
  mrecAdUnit = UnitFor(AdFormat::MREC, facade.MrecID);
  interAdUnitId = UnitFor(AdFormat::Interstitial, facade.InterstitialID);
  rewardAdUnitId = UnitFor(AdFormat::Rewarded, facade.RewardedID);
  RequestRewarded();
  RequestInterstitial();
  if (BannerStatus) RequestBanner();
}

void AdNetworkAdmob::ShowBanner() {
  // The wish is noted before the check, so that OnSdkStarted can honour a call that came too
  // early.
  BannerStatus = true;
  if (!isInitialized) return;
  if (bannerView) return bannerView->Show();
  RequestBanner();
}

void AdNetworkAdmob::RequestBanner() {
  if (bannerAdUnit.empty()) return;
  const AdsManager& facade = *AdsManager::Instance;
  const int width = facade.BannerSize == BannerWidth::Half ? kHalfBannerWidth : AdsSdk::kFullWidth;
  // A hide may come while the ad is still loading, so the wish is looked at again when the load
  // ends.
  const auto hide_if_unwanted = [this] {
    if (!BannerStatus) HideBanner();
  };
  Discard(bannerView);
  bannerView = Sdk().CreateView(bannerAdUnit, Sdk().AdaptiveBannerSize(width), facade.BannerPos);
  // A failed load runs DestroyBanner, which drops the view and the wish together. The next
  // ShowBanner then finds no view and requests a new one.
  bannerView->Load(NewRequest(), {.loaded = OnMainThread(this, hide_if_unwanted),
                                  .load_failed = OnMainThread(this, &AdNetworkAdmob::DestroyBanner),
                                  .paid = ReportRevenueAs(AdFormat::Banner, bannerAdUnit)});
}

void AdNetworkAdmob::HideBanner() {
  if (bannerView) bannerView->Hide();
  BannerStatus = false;
}

void AdNetworkAdmob::DestroyBanner() {
  Discard(bannerView);
  BannerStatus = false;
}

void AdNetworkAdmob::ShowMREC() {
  if (!isInitialized) return;
  if (mrecView) return mrecView->Show();
  RequestMREC();
}

void AdNetworkAdmob::RequestMREC() {
  if (mrecAdUnit.empty()) return;
  AdsManager& facade = *AdsManager::Instance;
  // Unlike the banner's, the wish for an MREC is kept in the facade, so it is read there, and a
  // failed load is reported there too.
  const auto hide_if_unwanted = [this] {
    if (!AdsManager::Instance->MrecStatus) HideMREC();
  };
  Discard(mrecView);
  mrecView = Sdk().CreateView(mrecAdUnit, kMrecSize, facade.MrecPos);
  mrecView->Load(NewRequest(), {.loaded = OnMainThread(this, hide_if_unwanted),
                                .load_failed = OnMainThread(&facade, &AdsManager::DestroyMREC),
                                .paid = ReportRevenueAs(AdFormat::MREC, mrecAdUnit)});
}

void AdNetworkAdmob::HideMREC() {
  if (mrecView) mrecView->Hide();
}

void AdNetworkAdmob::DestroyMREC() { Discard(mrecView); }

bool AdNetworkAdmob::HasInterstitial(bool doRequest) {
  return Has(interstitialAd, &AdNetworkAdmob::RequestInterstitial, doRequest);
}

void AdNetworkAdmob::RequestInterstitial() {
  if (interAdUnitId.empty()) return;
  Discard(interstitialAd);
  Sdk().Load(AdsSdk::Format::kInterstitial, interAdUnitId, NewRequest(),
             OnMainThread(this, &AdNetworkAdmob::KeepInterstitial));
}

void AdNetworkAdmob::KeepInterstitial(std::shared_ptr<FullScreenAd> ad) {
  // A null ad means that the load gave nothing. The field stays null, and the next load waits for
  // a HasInterstitial call that asks for one.
  if (!ad) return;
  const auto impression = [] {
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Admob, AdsManager::Instance->InterstitialType());
  };
  // An interstitial pays its pending reward on closing, not on a reward event, and the closed ad
  // is then replaced by a fresh load.
  const auto closed = [this] {
    AdsManager::Instance->InvokeReward();
    RequestInterstitial();
  };
  interstitialAd = std::move(ad);
  interstitialAd->Subscribe({.paid = ReportRevenueAs(AdFormat::Interstitial, interAdUnitId),
                             .impression = OnMainThread(this, impression),
                             .closed = OnMainThread(this, closed)});
}

void AdNetworkAdmob::ShowInterstitial() {
  if (interstitialAd) interstitialAd->Show({});
}

bool AdNetworkAdmob::HasRewarded(bool doRequest) {
  return Has(rewardedAd, &AdNetworkAdmob::RequestRewarded, doRequest);
}

void AdNetworkAdmob::RequestRewarded() {
  if (rewardAdUnitId.empty()) return;
  Discard(rewardedAd);
  Sdk().Load(AdsSdk::Format::kRewarded, rewardAdUnitId, NewRequest(),
             OnMainThread(this, &AdNetworkAdmob::KeepRewarded));
}

void AdNetworkAdmob::KeepRewarded(std::shared_ptr<FullScreenAd> ad) {
  if (!ad) return;
  const auto impression = [] {
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Admob, AdFormat::Rewarded);
  };
  rewardedAd = std::move(ad);
  rewardedAd->Subscribe({.paid = ReportRevenueAs(AdFormat::Rewarded, rewardAdUnitId),
                         .impression = OnMainThread(this, impression),
                         .closed = OnMainThread(this, &AdNetworkAdmob::RequestRewarded)});
}

void AdNetworkAdmob::ShowRewardedAd() {
  // The reward is paid from the SDK's reward callback, so closing a rewarded ad only loads the
  // next one.
  if (rewardedAd) rewardedAd->Show(OnMainThread(AdsManager::Instance.Get(), &AdsManager::InvokeReward));
}

PaidHandler AdNetworkAdmob::ReportRevenueAs(AdFormat format, const std::string& unit) {
  // The format and the unit are copied into the handler, because it runs long after this call has
  // returned.
  return OnMainThread(this, [format, unit](const std::optional<AdValue>& value) {
    AnalyticsManager::ReportRevenue_Admob(value, format, unit);
  });
}

// Answers for both full-screen formats. An ad that is held but can no longer be shown counts as
// missing, so `request` replaces it. The answer is false even when a load has just been started; a
// later call finds the result.
bool AdNetworkAdmob::Has(const std::shared_ptr<FullScreenAd>& ad, void (AdNetworkAdmob::*request)(),
                         bool doRequest) {
  if (!isInitialized) return false;
  if (ad && ad->CanShow()) return true;
  if (doRequest) (this->*request)();
  return false;
}

}  // namespace spruce
