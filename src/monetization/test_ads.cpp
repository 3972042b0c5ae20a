/*
 * Lets each ad format be tried by hand, with handlers that the schema exposes by name and that
 * mostly pass straight on to the ads manager. Only the reward count and the three-finger switch
 * keep state here.
 */
#include "monetization/test_ads.h"

#include "monetization/ads_manager.h"

namespace spruce {

void TestAds::Describe(Schema& schema) {
  schema.Field("RewardCounter", RewardCounter);
  schema.Method("BannerShow", &TestAds::BannerShow);
  schema.Method("BannerHide", &TestAds::BannerHide);
  schema.Method("BannerDestroy", &TestAds::BannerDestroy);
  schema.Method("MrecShow", &TestAds::MrecShow);
  schema.Method("MrecHide", &TestAds::MrecHide);
  schema.Method("MrecDestroy", &TestAds::MrecDestroy);
  schema.Method("ShowInterstitial", &TestAds::ShowInterstitial);
  schema.Method("ShowRewarded", &TestAds::ShowRewarded);
  schema.Method("ShowPrivacyPolicy", &TestAds::ShowPrivacyPolicy);
  schema.Method("ShowConsentForm", &TestAds::ShowConsentForm);
  schema.Method("ReloadScene", &TestAds::ReloadScene);
}

void TestAds::Update() {
  // The flag makes this a single call for each instance, not one for every frame the fingers rest.
  // Only touches count, so a mouse cannot trigger it.
  if (flag || Pointer().Touches().size() < 3) return;
  flag = true;
  AdsManager::Instance->SetAppOpenAutoShow(false);
}

void TestAds::BannerShow() { AdsManager::Instance->ShowBanner(); }
void TestAds::BannerHide() { AdsManager::Instance->HideBanner(); }
void TestAds::BannerDestroy() { AdsManager::Instance->DestroyBanner(); }
void TestAds::MrecShow() { AdsManager::Instance->ShowMREC(); }
void TestAds::MrecHide() { AdsManager::Instance->HideMREC(); }
void TestAds::MrecDestroy() { AdsManager::Instance->DestroyMREC(); }
void TestAds::ShowInterstitial() { AdsManager::Instance->ShowInterstitial("TestAds"); }
void TestAds::ShowPrivacyPolicy() { AdsManager::Instance->VisitPrivacyPolicy(); }
void TestAds::ReloadScene() { Scenes().Load(Scenes().ActiveName()); }

void TestAds::ShowRewarded() {
  // The count rises when the ads manager runs this callback, not when the button is pressed.
  AdsManager::Instance->ShowRewarded([self = Ref(this)] { self->CountReward(); }, "TestAds_Count");
}

// The count is raised before it is printed, so the first reward reads 1.
void TestAds::CountReward() { RewardCounter->text = "Reward Count : " + std::to_string(++rewardCount); }

}  // namespace spruce
