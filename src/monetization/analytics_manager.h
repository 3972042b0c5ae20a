#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/services.h"

namespace spruce {

enum class AnalyticsType { Extras, GameData };
enum class AdFormat { Banner, MREC, Interstitial, Rewarded, AppOpen, NativeAd, RewardedInt };
enum class AdNetwork { Admob, Applovin, ironSource };

/// Words the game's events and ad revenue for the three measurement services. Main thread only.
class AnalyticsManager {
 public:
  /// Sends nothing for an empty list.
  static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data);
  /// Nests the strings: A, B, C gives {"A":{"B":"C"}}.
  static std::string GetJsonFromParams(const std::vector<std::string>& data);
  static void ReportPlacementEvent(AdNetwork network, AdFormat format);
  static void ReportRevenue_Applovin(const std::optional<AdInfo>& adInfo, AdFormat format);
  static void ReportRevenue_Admob(const std::optional<AdValue>& adValue, AdFormat format,
                                  const std::string& adUnit);
  static AppMetrics::AdType GetAdType(AdFormat format);

  /// The placement of the last full-screen request.
  static std::string& PlacementName();

 private:
  /// Reused for the text of every event.
  static inline std::string stringBuilder;
};

}  // namespace spruce
