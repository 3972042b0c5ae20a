/*
 * Words ad revenue and game events for the analytics platform, the attribution service and
 * AppMetrics. A paid ad from either network becomes one Earning, which then goes to the three
 * services in turn. The placement is shared state: the facade sets it when a full-screen ad is
 * requested, and the reports read it afterwards. Event text is built in one shared buffer, so
 * calls must not overlap.
 */
#include "monetization/analytics_manager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "monetization/analytics_platform.h"
#include "services/json.h"

namespace spruce {
namespace {

std::string NameOf(AdFormat format) {
  // The order has to follow AdFormat, whose value is the index: RewardedInt is 6 and takes the
  // seventh name. A format added without a name makes at() throw.
  constexpr std::array kNames{"Banner",  "MREC",     "Interstitial", "Rewarded",
                              "AppOpen", "NativeAd", "RewardedInt"};
  return kNames.at(static_cast<std::size_t>(format));
}

std::string LowerCase(std::string text) {
  // The letter is taken as unsigned because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

/// What one ad earned, whichever network showed it.
struct Earning {
  AdFormat format;
  double value;
  std::string currency, network, unit;

  std::string UnitName() const { return NameOf(format) + "_" + unit; }
};

void LogImpression(const Earning& earning, const std::string& platform, const std::string& format_prefix) {
  // Only this service waits for its start; the callers still report the same earning to the other
  // two.
  if (!FirebaseManager::hasInitialized) return;
  Outside().analytics.LogEvent("ad_impression", {{"ad_platform", platform},
                                                 {"ad_source", earning.network},
                                                 {"ad_unit_name", earning.UnitName()},
                                                 {"ad_format", format_prefix + NameOf(earning.format)},
                                                 {"value", earning.value},
                                                 {"currency", earning.currency}});
}

void ReportToAppMetrics(const Earning& earning) {
  AppMetrics::AdRevenue revenue{.revenue = earning.value,
                                .currency = earning.currency,
                                .type = AnalyticsManager::GetAdType(earning.format),
                                .network = earning.network,
                                .unit = earning.unit};
  // The placement belongs to full-screen requests, so a banner's revenue goes without one.
  // RewardedInt counts here too, since GetAdType maps it to kInterstitial, but AppOpen becomes
  // kOther and does not.
  if (revenue.type == AppMetrics::AdType::kInterstitial || revenue.type == AppMetrics::AdType::kRewarded) {
    revenue.placement = LowerCase(AnalyticsManager::PlacementName());
  }
  Outside().app_metrics.ReportAdRevenue(revenue);
}

}  // namespace

std::string& AnalyticsManager::PlacementName() {
  struct Placement {
    std::string name = "none";
  };
  static Static<Placement> placement;
  return placement->name;
}

void AnalyticsManager::ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data) {
  if (data.empty()) return;
  Outside().app_metrics.ReportEvent(type == AnalyticsType::Extras ? "Extras" : "GameData",
                                    GetJsonFromParams(data));
}

std::string AnalyticsManager::GetJsonFromParams(const std::vector<std::string>& data) {
  if (data.empty()) return {};
  // For A, B, C the depth is 2: the loop writes {"A":{"B": and then come "C" and two closing
  // braces. A single string has depth 0 and comes out as a bare quoted string.
  const std::size_t depth = data.size() - 1;
  stringBuilder.clear();
  for (std::size_t i = 0; i < depth; ++i) stringBuilder += '{' + JsonQuoted(data[i]) + ':';
  stringBuilder += JsonQuoted(data.back());
  // The result is a copy, so the next call may clear the buffer without harming it.
  return stringBuilder.append(depth, '}');
}

void AnalyticsManager::ReportPlacementEvent(AdNetwork /*network*/, AdFormat format) {
  Outside().app_metrics.ReportEvent("Placements", GetJsonFromParams({NameOf(format), PlacementName()}));
}

void AnalyticsManager::ReportRevenue_Applovin(const std::optional<AdInfo>& adInfo, AdFormat format) {
  if (!adInfo) return;
  // The currency is filled in here, as nothing in adInfo is read for it.
  const Earning earning{format, adInfo->revenue, "USD", adInfo->network, adInfo->unit};
  LogImpression(earning, "AppLovin", "Applovin_");
  Outside().attribution.TrackAdRevenue(
      {"applovin_max_sdk", earning.value, earning.currency, earning.network, earning.UnitName()});
  ReportToAppMetrics(earning);
}

void AnalyticsManager::ReportRevenue_Admob(const std::optional<AdValue>& adValue, AdFormat format,
                                           const std::string& adUnit) {
  if (!adValue) return;
  // AdMob counts in millionths of the currency unit, so 2500000 micros become 2.5.
  const float value = static_cast<float>(adValue->micros) / 1000000.f;
  const Earning earning{format, value, adValue->currency, "Admob_Native", adUnit};
  LogImpression(earning, "Admob", "Admob_");
  Outside().attribution.TrackAdRevenue({"admob_sdk", earning.value, earning.currency});
  ReportToAppMetrics(earning);
}

AppMetrics::AdType AnalyticsManager::GetAdType(AdFormat format) {
  using enum AppMetrics::AdType;
  switch (format) {
    case AdFormat::Banner:
      return kBanner;
    case AdFormat::MREC:
      return kMrec;
    case AdFormat::Interstitial:
    case AdFormat::RewardedInt:
      return kInterstitial;
    case AdFormat::Rewarded:
      return kRewarded;
    case AdFormat::NativeAd:
      return kNative;
    // AppOpen ends here, as does any format added without a case of its own.
    default:
      return kOther;
  }
}

}  // namespace spruce
