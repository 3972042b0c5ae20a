#pragma once

#include <functional>
#include <string>

#include "monetization/ad_network_base.h"
#include "monetization/analytics_manager.h"

namespace spruce {

/// Wraps the mediation SDK, the first choice for every format but the MREC. It decides when to load, retries
/// a failed interstitial or rewarded load once, and handles every callback on the main thread.
class AdNetworkAppLovin : public AdNetworkBase {
 public:
  void Initialize() override;

  void InitializeBannerAds();
  /// Whether the banner has an ad. Asking creates the banner, if the SDK has started.
  bool HasBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

  void RequestInterstitial();
  bool HasInterstitial(bool doRequest) override;
  void ShowInterstitial();

  void RequestRewardedAd();
  bool HasRewarded(bool doRequest) override;
  void ShowRewardedAd();

  void RequestAppOpenAd();
  void ShowAppOpen();

  void Describe(Schema& schema) override;
  void OnDisable() override;

  /// Shows the first app-open ad of the run as soon as it loads.
  bool ShowAppOpenOnLoad = false;

 private:
  using Format = Mediation::Format;
  using Notice = Mediation::Notice;

  void OnSdkStarted();
  void InitializeRewardedAds();
  void InitializeInterstitialAds();
  void InitializeAppOpenAds();
  void OnBannerAnswer(bool loaded);
  void OnAppOpenLoaded();

  void On(Format format, Notice notice, std::function<void()> handler);
  void ReportRevenueAs(Format format, AdFormat reported);
  /// Answers a failed load with one more while `armed`, and disarms.
  void RetryOnFail(Format format, const std::string& unit, bool& armed);
  /// Finding an ad ready arms the retry again.
  bool Has(Format format, const std::string& unit, bool& armed, bool doRequest);

  std::string BannerID, InterstitialID, RewardedID, AppopenID;
  bool reqInterstitialOnFail = true, reqRewardedOnFail = true;
  bool bannerCreated = false, bannerLoaded = false;
  bool m_IsShowingAppOpenAd = false;
};

}  // namespace spruce
