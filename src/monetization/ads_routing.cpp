// How the facade routes each format over the two networks.

#include <utility>

#include "monetization/ads_manager.h"
#include "monetization/helpers.h"

namespace spruce {
namespace {

/// True only the first time that it is ever asked on a device.
bool TakeFirstLaunch() {
  // The key's presence is the whole answer and its value is never read. The first call writes it,
  // so a second call in the same launch already gets false.
  if (Prefs().HasKey("FirstLaunch")) return false;
  Prefs().SetInt("FirstLaunch", 1);
  return true;
}

}  // namespace

void AdsManager::ShowBanner() {
  BannerStatus = true;
  // AppLovin goes first, and AdMob fills in only while AppLovin has no banner. BannerStatus
  // records the request either way, so that TakeMediationBanner and FallBackFromMediationBanner
  // can later swap networks without showing a banner nobody asked for.
  if (Applovin->HasBanner()) {
    Applovin->ShowBanner();
  } else {
    Admob->ShowBanner();
  }
}

void AdsManager::HideBanner() {
  BannerStatus = false;
  Applovin->HideBanner();
  Admob->HideBanner();
}

void AdsManager::DestroyBanner() {
  BannerStatus = false;
  Applovin->DestroyBanner();
  Admob->DestroyBanner();
}

void AdsManager::RepositionBanner(AdPosition pos, BannerWidth width) {
  // An unchanged place and size leaves the live banners alone. Otherwise both are destroyed, while
  // BannerStatus keeps the request as it was.
  if (pos == BannerPos && width == BannerSize) return;
  BannerPos = pos;
  BannerSize = width;
  Applovin->DestroyBanner();
  Admob->DestroyBanner();
}

void AdsManager::TakeMediationBanner() {
  Admob->HideBanner();
  if (BannerStatus) {
    Applovin->ShowBanner();
  } else {
    Applovin->HideBanner();
  }
}

void AdsManager::FallBackFromMediationBanner() {
  Applovin->HideBanner();
  if (BannerStatus) {
    Admob->ShowBanner();
  } else {
    Admob->HideBanner();
  }
}

void AdsManager::ShowMREC() {
  MrecStatus = true;
  Admob->ShowMREC();
}

void AdsManager::HideMREC() {
  MrecStatus = false;
  Admob->HideMREC();
}

void AdsManager::DestroyMREC() {
  MrecStatus = false;
  Admob->DestroyMREC();
}

void AdsManager::RepositionMREC(AdPosition pos) {
  // The exchange stores the new position and compares the old one. Unlike RepositionBanner, a real
  // move also clears MrecStatus through DestroyMREC, so ShowMREC has to be called again.
  if (std::exchange(MrecPos, pos) != pos) DestroyMREC();
}

void AdsManager::HideAllBanners() {
  // An app-open ad may come over the no-internet popup, and must not forget what the popup has hidden.
  const bool nested = ++hidings_ > 1;
  // Say the popup hides a visible banner: the count becomes 1, BannerWasActive turns true and
  // HideBanner clears BannerStatus. An app-open ad then makes the count 2 and finds BannerStatus
  // false, but the nested term keeps the true. At the outermost level the old memory is ignored.
  BannerWasActive = BannerStatus || (nested && BannerWasActive);
  MrecWasActive = MrecStatus || (nested && MrecWasActive);
  HideBanner();
  HideMREC();
}

void AdsManager::ResumeAllBanners() {
  // The count stops at zero, and while an outer hiding is still open nothing comes back.
  if (hidings_ > 0) --hidings_;
  if (hidings_ > 0) return;
  if (BannerWasActive) ShowBanner();
  if (MrecWasActive) ShowMREC();
}

bool AdsManager::HasInterstitial() const {
  return (Applovin->HasInterstitial(false) || Admob->HasInterstitial(false)) && ReadyForNextInterstitial();
}

bool AdsManager::HasRewarded() const { return Applovin->HasRewarded(false) || Admob->HasRewarded(false); }

bool AdsManager::HasAnyRewarded() const {
  // Matches the three sources that ShowRewarded tries, where an AppLovin interstitial can stand in
  // for a rewarded ad.
  return Applovin->HasRewarded(false) || Applovin->HasInterstitial(false) || Admob->HasRewarded(false);
}

void AdsManager::ShowInterstitial(const std::string& placementName) {
  AnalyticsManager::PlacementName() = placementName;
  // Drops a reward left by an earlier request, which would otherwise be paid for this ad and make
  // InterstitialType answer RewardedInt.
  OnRewardComplete = {};
  ShowInterstitial();
}

void AdsManager::ShowInterstitial(std::function<void()> onReward, const std::string& placementName) {
  AnalyticsManager::PlacementName() = placementName;
  OnRewardComplete = std::move(onReward);
  ResetInterstitialTime();
  ShowInterstitial();
}

void AdsManager::ShowInterstitial() {
  if (!ReadyForNextInterstitial()) return;
  // The ping answers later, so the ads are looked up only once it has passed. A failed ping, or a
  // check already under way, ends the request silently.
  InternetConnectivity::_instance->CheckInternetConnection([self = Ref(this)](bool passed, const Ping&) {
    if (passed) self->ShowReadyInterstitial();
  });
}

void AdsManager::ShowReadyInterstitial() {
  if (Applovin->HasInterstitial(true)) {
    ExtendAdsTime();
    Applovin->ShowInterstitial();
  } else if (Admob->HasInterstitial(true)) {
    ExtendAdsTime();
    Admob->ShowInterstitial();
  }
}

void AdsManager::ShowRewarded(std::function<void()> UserReward, const std::string& placementName) {
  // Returns before anything is stored, so an earlier reward and placement stay untouched.
  if (!AdConstants::InternetAvailable()) return MobileToast::Show("Sorry, No Internet Connection!", true);
  OnRewardComplete = std::move(UserReward);
  AnalyticsManager::PlacementName() = placementName;
  if (Applovin->HasRewarded(true)) {
    ExtendAdsTime();
    Applovin->ShowRewardedAd();
  } else if (Applovin->HasInterstitial(true)) {
    ExtendAdsTime();
    Applovin->ShowInterstitial();
  } else if (Admob->HasRewarded(true)) {
    ExtendAdsTime();
    Admob->ShowRewardedAd();
  }
}

AdFormat AdsManager::InterstitialType() const {
  return OnRewardComplete ? AdFormat::RewardedInt : AdFormat::Interstitial;
}

void AdsManager::InvokeReward() {
  // Taken before it runs, so that one which throws is not paid again.
  if (const auto reward = std::exchange(OnRewardComplete, {})) reward();
}

void AdsManager::OnAppStateChanged(AppState state) {
  if (state == AppState::kForeground) ShowAppOpen();
}

void AdsManager::ShowAppOpen() {
  if (IsForFamily || !ReadyForNextAppOpen()) return;
  ExtendAppOpenTime();
  Applovin->ShowAppOpen();
}

void AdsManager::SetAppOpenAutoShow(bool value) {
  // TakeFirstLaunch has to stand first in the test: it records the launch even when
  // SkipFirstAppopen is off. The other way round, a later launch could still count as the first.
  if (TakeFirstLaunch() && SkipFirstAppopen) return;
  Applovin->ShowAppOpenOnLoad = value;
}

void AdsManager::VisitPrivacyPolicy() {
  // Has to come before the page opens, because the return to the foreground leads to ShowAppOpen,
  // which asks ReadyForNextAppOpen.
  ExtendAppOpenTime();
  if (PrivacyPolicy.empty()) return MobileToast::Show("PrivacyPolicy is missing!", false);
  Outside().device.OpenUrl(PrivacyPolicy);
}

}  // namespace spruce
