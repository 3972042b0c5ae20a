/*
 * Checks the exact reports that the analytics calls leave in the services' trace. The first two
 * tests call the reporting functions directly, while the last shows a real banner with the
 * analytics platform unavailable.
 */
#include "monetization/monetization_test.h"

namespace spruce {
namespace {

using AnalyticsTest = MonetizationTest;

TEST_F(AnalyticsTest, CustomEventsNestAndEscapeTheirStrings) {
  // An empty list reports nothing, so four lists give three reports. A single word is sent as a
  // bare string; in a longer list each word wraps the next and the last is the value.
  const std::vector<std::string> lists[] = {{}, {"X"}, {"Progression", "Witch", "Beard"}, {"a\"b\\", "\né"}};
  for (const auto& data : lists) AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, data);
  EXPECT_THAT(Reported("GameData"),
              ElementsAre(R"("X")", R"({"Progression":{"Witch":"Beard"}})", R"({"a\"b\\":"\né"})"));
  // Of the four lists, just the three-word one counts as progression, through its last two words.
  EXPECT_THAT(trace().Progression(), ElementsAre(testing::Pair("Witch", "Beard")));
}

TEST_F(AnalyticsTest, RevenueGoesToAllThreeServicesInItsOwnCurrency) {
  BootUntilReady();
  // Drops what the start-up reported, so it has to follow the boot.
  trace() = {};
  AnalyticsManager::PlacementName() = "LevelComplete";
  AnalyticsManager::ReportRevenue_Applovin(AdInfo{0.25, "Net", "u1"}, AdFormat::Interstitial);
  // Admob gives millionths of the currency: 1500000 arrives as 1.5.
  AnalyticsManager::ReportRevenue_Admob(AdValue{1500000, "EUR"}, AdFormat::MREC, "u2");
  // Without a value nothing is sent, so the two valued calls account for all six expected reports.
  AnalyticsManager::ReportRevenue_Applovin(std::nullopt, AdFormat::Banner);
  AnalyticsManager::ReportRevenue_Admob(std::nullopt, AdFormat::Banner, "u2");
  const std::vector<Report> expected{
      {"analytics", "ad_impression",
       R"({"ad_platform":"AppLovin","ad_source":"Net","ad_unit_name":"Interstitial_u1",)"
       R"("ad_format":"Applovin_Interstitial","value":0.25,"currency":"USD"})"},
      {"attribution", "ad_revenue",
       R"({"source":"applovin_max_sdk","revenue":0.25,"currency":"USD","network":"Net","unit":"Interstitial_u1"})"},
      {"app-metrics", "ad_revenue",
       R"({"revenue":0.25,"currency":"USD","type":"Interstitial","network":"Net","unit":"u1",)"
       R"("placement":"levelcomplete"})"},
      {"analytics", "ad_impression",
       R"({"ad_platform":"Admob","ad_source":"Admob_Native","ad_unit_name":"MREC_u2","ad_format":"Admob_MREC",)"
       R"("value":1.5,"currency":"EUR"})"},
      {"attribution", "ad_revenue", R"({"source":"admob_sdk","revenue":1.5,"currency":"EUR"})"},
      {"app-metrics", "ad_revenue",
       R"({"revenue":1.5,"currency":"EUR","type":"Mrec","network":"Admob_Native","unit":"u2"})"}};
  EXPECT_EQ(trace().reports, expected);
}

TEST_F(AnalyticsTest, WithoutThePlatformOnlyItsOwnReportsAreMissing) {
  // Set before the boot, because the start-up already uses the platform.
  services->mishaps.analytics_unavailable = true;
  BootUntilReady();
  Ads().ShowBanner();
  Steps();
  // One banner impression still reaches the attribution and app-metrics services, hence two.
  EXPECT_EQ(Reported("ad_revenue").size(), 2);
  EXPECT_THAT(Reported("ad_impression"), IsEmpty());
  EXPECT_THAT(Reported("consent"), IsEmpty());
  EXPECT_THAT(Calls("analytics fetch"), IsEmpty());
}

}  // namespace
}  // namespace spruce
