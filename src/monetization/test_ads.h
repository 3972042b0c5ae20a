#pragma once

#include "engine/engine.h"

namespace spruce {

/// The buttons of the ads test scene.
class TestAds : public Component {
 public:
  void BannerShow();
  void BannerHide();
  void BannerDestroy();
  void MrecShow();
  void MrecHide();
  void MrecDestroy();
  void ShowInterstitial();
  void ShowRewarded();
  void ShowPrivacyPolicy();
  /// Does nothing: the consent SDK alone decides when its form shows.
  void ShowConsentForm() {}
  void ReloadScene();

  void Describe(Schema& schema) override;
  void Start() override { BannerShow(); }
  void Update() override;

 private:
  void CountReward();

  Ref<Text> RewardCounter;
  int rewardCount = 0;
  /// Three fingers have switched the app-open auto-show off.
  bool flag = false;
};

}  // namespace spruce
