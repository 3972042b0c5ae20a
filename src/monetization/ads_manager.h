#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "monetization/ad_network_ads_sdk.h"
#include "monetization/ad_network_mediation.h"
#include "monetization/analytics_manager.h"
#include "monetization/connectivity.h"
#include "monetization/consent.h"
#include "monetization/remote_settings.h"

namespace spruce {

enum class BannerWidth { Full, Half };

/// The ads facade: the one lasting object through which the game asks for ads. It starts the monetization
/// services in order, routes each format to a network, and paces the full-screen ones. No request says
/// whether an ad was shown.
class AdsManager : public Component {
 public:
  static inline const std::string Version = "3.0.0";
  static inline Ref<AdsManager> Instance;

  /// The record fetched last, else the cached one, else the defaults. It needs no facade.
  static const AdsRemoteSettings& RemoteSettings();
  static void SetRemoteSettings(const AdsRemoteSettings& settings);
  /// Passes the stored consent to the SDKs.
  static void ApplyConsentSettings();
  static Activity* GetAndroidContext();
  static std::optional<std::string> GetAdvertisingID();

  /// Begins the start-up, once the privacy policy is accepted.
  void Initialize_AdNetworks();
  void VisitPrivacyPolicy();

  /// May be called at any time: the wish is remembered until a network has a banner.
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void RepositionBanner(AdPosition pos, BannerWidth width);
  void ShowMREC();
  void HideMREC();
  void DestroyMREC();
  void RepositionMREC(AdPosition pos);
  /// These nest: the banners come back when each hiding has been resumed.
  void HideAllBanners();
  void ResumeAllBanners();

  // None of these starts a load.
  bool HasInterstitial() const;
  bool HasRewarded() const;
  bool HasAnyRewarded() const;

  void ShowInterstitial(const std::string& placementName);
  /// An interstitial that pays a reward when it is closed, whatever the timer says.
  void ShowInterstitial(std::function<void()> onReward, const std::string& placementName);
  void ShowInterstitial();
  void ShowRewarded(std::function<void()> UserReward, const std::string& placementName);
  AdFormat InterstitialType() const;
  /// Pays the pending reward, if there is one.
  void InvokeReward();

  void OnAppStateChanged(AppState state);
  void ShowAppOpen();
  void SetAppOpenAutoShow(bool value);

  void ExtendInterstitialTime();
  void ExtendAppOpenTime();
  void ExtendAdsTime();
  void ResetInterstitialTime() { InterstitialTimer = 0; }
  bool ReadyForNextInterstitial() const;

  void Describe(Schema& schema) override;
  void Awake() override;
  void Start() override;

  /// On a device's first launch, the first request to change the app-open auto-show is ignored.
  bool SkipFirstAppopen = true;
  /// The app is directed at children.
  bool IsForFamily = false;
  bool TestAds = false;
  bool Initialized = false;
  Ref<AdNetworkAdmob> Admob;
  Ref<AdNetworkAppLovin> Applovin;
  Ref<AdmobConsentController> ConsentSettings;
  Ref<InternetPanelManager> InternetPanel;
  Ref<FetchAdsRemoteSettings> RemoteConfig;
  std::string AppID, BannerID, MrecID, InterstitialID, RewardedID;
  std::string MaxSDKKey, MaxBanner, MaxInterstitial, MaxRewarded, MaxAppopen;
  Color BannerBgColor{0, 0, 0, 1};
  BannerWidth BannerSize = BannerWidth::Full;
  AdPosition BannerPos = AdPosition::Bottom;
  AdPosition MrecPos = AdPosition::BottomLeft;
  std::string PrivacyPolicy;
  /// What the game wants to be visible, whatever is loaded.
  bool BannerStatus = false, MrecStatus = false;
  std::function<void()> OnMaxBannerLoaded, OnMaxBannerFailed;

 private:
  Routine StartUp();
  bool MaxShouldInitialize();
  void ReportAnalytics();

  void TakeMediationBanner();
  void FallBackFromMediationBanner();
  void ShowReadyInterstitial();
  bool ReadyForNextAppOpen() const;

  bool BannerWasActive = false, MrecWasActive = false;
  /// How many hidings have yet to be resumed.
  int hidings_ = 0;
  std::function<void()> OnRewardComplete;
  static inline Static<std::optional<AdsRemoteSettings>> m_Remote;
  /// The game times after which the next ad of each kind may show.
  float InterstitialTimer = 0, AppOpenTimer = 0;
  int NextAppOpenDelay = 5;
};

}  // namespace spruce
