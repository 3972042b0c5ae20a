#pragma once

#include <functional>
#include <memory>
#include <string>

#include "monetization/ad_network_base.h"
#include "monetization/analytics_manager.h"

namespace spruce {

/// Wraps the ads SDK: the only source of the MREC, and the fall-back for banners, interstitials and rewarded
/// ads. It never retries, and handles every event on the main thread.
class AdNetworkAdmob : public AdNetworkBase {
 public:
  void Initialize() override;

  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

  void ShowMREC();
  void HideMREC();
  void DestroyMREC();

  bool HasInterstitial(bool doRequest) override;
  void ShowInterstitial();
  bool HasRewarded(bool doRequest) override;
  void ShowRewardedAd();

 private:
  void OnSdkStarted();
  void RequestBanner();
  void RequestMREC();
  void RequestInterstitial();
  void RequestRewarded();
  void KeepInterstitial(std::shared_ptr<FullScreenAd> ad);
  void KeepRewarded(std::shared_ptr<FullScreenAd> ad);
  PaidHandler ReportRevenueAs(AdFormat format, const std::string& unit);
  bool Has(const std::shared_ptr<FullScreenAd>& ad, void (AdNetworkAdmob::*request)(), bool doRequest);

  std::shared_ptr<BannerView> bannerView, mrecView;
  std::shared_ptr<FullScreenAd> interstitialAd, rewardedAd;
  /// This network should show its banner.
  bool BannerStatus = false;
  std::string bannerAdUnit, mrecAdUnit, interAdUnitId, rewardAdUnitId;
};

}  // namespace spruce
