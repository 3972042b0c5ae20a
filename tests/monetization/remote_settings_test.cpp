/*
 * Checks how the remote ad settings are read, replaced and cached in the "RemoteValues"
 * preference. A launch takes the cached record, or the defaults if that cannot be used. Fetched
 * text then passes through one of two ParseData functions, and a record that is accepted becomes
 * both the settings in force and the new cache. A refused one must leave both as they were, so the
 * tests compare the two together.
 */
#include "monetization/analytics_platform.h"
#include "monetization/monetization_test.h"
#include "services/json.h"

namespace spruce {
namespace {

using RemoteSettingsTest = MonetizationTest;

TEST_F(RemoteSettingsTest, TheFirstReadCachesTheDefaultsInDeclaredOrder) {
  // The result is dropped because the read is wanted for its side effect, which is to write the
  // cache.
  AdsManager::RemoteSettings();
  EXPECT_EQ(
      Prefs().GetString("RemoteValues"),
      R"({"ShowMediationOn2GB":true,"ShowInternetPopup":true,"UseInAppReviewSDK":true,)"
      R"("ShowFakeRatingPanel":true,"UseAdmobSDK":true,"UseAdmobAppopen":true,"UseAdmobCollapsible":true,)"
      R"("NextInterstitialDelay":10,"BannerRefreshRate":10,"MRecRefreshRate":10,"AdDelay":30,)"
      R"("AdDelayAfterFour":30,"levelOrder":"Witch,RockStar,Alexa,Hand,FatGirl,Tribe,Eye,ArmyFemale2,Feet,)"
      R"(LadyChar,LadyCharMakeover,ArmyChar,TribeGirl,E_RockStar,SovietSoldier,ArmyFemaleAva"})");
}

TEST_F(RemoteSettingsTest, ALaunchBeginsWithTheCacheUnlessItIsUnreadable) {
  // The second text lacks its closing brace, so AdDelay falls back to the default 30.
  for (const auto& [cache, delay] : {std::pair{R"({"AdDelay":7})", 7}, {R"({"AdDelay":7)", 30}}) {
    Launch();
    Prefs().SetString("RemoteValues", cache);
    EXPECT_EQ(AdsManager::RemoteSettings().AdDelay, delay) << cache;
  }
}

TEST_F(RemoteSettingsTest, OnlyAWellFormedRecordReplacesTheOneInForce) {
  // 7 differs from the default 30, so a fall back to the defaults would show as well.
  FetchAdsRemoteSettings::ParseData(R"({"AdDelay":7})");
  const std::string cache = Prefs().GetString("RemoteValues");
  // One bad field spoils the whole record: the valid AdDelay of 9 is dropped because
  // ShowInternetPopup is a number. 2147483648 is one more than a 32-bit int can hold.
  for (const char* text : {"", "{}", "[1]", "null", "{oops", R"({"AdDelay":"9"})", R"({"AdDelay":1.5})",
                           R"({"AdDelay":2147483648})", R"({"AdDelay":18446744073709551615})",
                           R"({"AdDelay":9,"ShowInternetPopup":1})", R"({"levelOrder":null})"}) {
    FetchAdsRemoteSettings::ParseData(text);
    FirebaseManager::ParseData(text);
    EXPECT_EQ(AdsManager::RemoteSettings().AdDelay, 7) << text;
    EXPECT_EQ(Prefs().GetString("RemoteValues"), cache) << text;
  }
  FetchAdsRemoteSettings::ParseData(R"({"levelOrder":"Eye","Unknown":[]})");
  EXPECT_EQ(AdsManager::RemoteSettings().levelOrder, "Eye");
  // The record is replaced, not merged: a field it leaves out returns to its default instead of
  // keeping 7.
  EXPECT_EQ(AdsManager::RemoteSettings().AdDelay, 30);
}

TEST_F(RemoteSettingsTest, BottomlessJsonIsSurvived) {
  // 60,000 bytes of brackets stay below the limit of 65,536, so it is the depth that is tested and
  // not the length.
  const std::string pit = std::string(30'000, '[') + std::string(30'000, ']');
  const std::string record = R"({"Deep":)" + pit + R"(,"AdDelay":7})";
  services->remote = R"({"AdsSettings":)" + record + "}";
  EXPECT_FALSE(services->FetchRemote());
  EXPECT_EQ(AdsRemoteSettings::FromJson(record)->AdDelay, 7);
  // The harmless second value under the same key must not hide the deep one.
  services->remote = R"({"Hidden":)" + pit + R"(,"Hidden":1})";
  EXPECT_FALSE(services->FetchRemote());
}

TEST_F(RemoteSettingsTest, ARecordLongerThanAnyRealOneIsRefusedWholeAndNothingOfItIsCached) {
  const std::string cache = AdsManager::RemoteSettings().ToJson();
  const std::string record = R"({"AdDelay":7,"levelOrder":")" + std::string(kMostRemoteBytes, 'x') + R"("})";
  services->remote = R"({"AdsSettings":)" + record + "}";
  EXPECT_FALSE(services->FetchRemote());
  FetchAdsRemoteSettings::ParseData(record);
  FirebaseManager::ParseData(record);
  EXPECT_EQ(AdsManager::RemoteSettings().AdDelay, 30);
  EXPECT_EQ(Prefs().GetString("RemoteValues"), cache);
  EXPECT_FALSE(AdsRemoteSettings::FromJson(record));
  // Four attempts leave three errors, the first of them about the file itself.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("remote.json is longer than 65536 bytes"),
                          HasSubstr("more than any real record"), HasSubstr("more than any real record")));
}

TEST_F(RemoteSettingsTest, TheLaterOfTheTwoAnswersWins) {
  services->remote = R"({"AdsSettings":{"AdDelay":1}})";
  BootAds();
  Pass(1);
  EXPECT_EQ(AdsManager::RemoteSettings().AdDelay, 1);
  services->remote = R"({"AdsSettings":{"AdDelay":2}})";
  Pass(3);
  EXPECT_EQ(AdsManager::RemoteSettings().AdDelay, 2);
  // The comma keeps a value such as 20 from matching.
  EXPECT_THAT(Prefs().GetString("RemoteValues"), HasSubstr(R"("AdDelay":2,)"));
}

TEST_F(RemoteSettingsTest, FailedFetchesChangeNothing) {
  // Stored before the boot and unlike the default, so it shows that the cache outlives the failed
  // fetch.
  Prefs().SetString("RemoteValues", R"({"AdDelay":7})");
  services->remote = "not JSON";
  BootUntilReady();
  EXPECT_EQ(AdsManager::RemoteSettings().AdDelay, 7);
  EXPECT_FALSE(FirebaseManager::isConfigReady);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : Failure"));
}

}  // namespace
}  // namespace spruce
