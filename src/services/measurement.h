#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace spruce {

/// The analytics platform, which also has a remote configuration of its own.
class AnalyticsPlatform {
 public:
  enum class LogLevel { kInfo, kError };
  enum class ConsentType { kAdStorage, kAnalyticsStorage, kAdUserData, kAdPersonalization };
  enum class FetchStatus { kSuccess, kFailure, kPending };
  using Parameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

  struct FetchInfo {
    FetchStatus status = FetchStatus::kPending;
    std::string time;
  };

  virtual ~AnalyticsPlatform() = default;

  virtual void SetLogLevel(LogLevel level) = 0;
  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  /// True grants and false denies.
  virtual void SetConsent(const std::vector<std::pair<ConsentType, bool>>& consent) = 0;
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;

  virtual void SetConfigDefaults(const std::map<std::string, std::string>& values,
                                 std::function<void()> done) = 0;
  /// Asks the server, unless the values fetched last are younger than `cache_seconds`.
  virtual void FetchConfig(int cache_seconds, std::function<void(bool completed)> done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  /// Makes the fetched values the ones that `ConfigString` reads.
  virtual void ActivateConfig(std::function<void()> done) = 0;
  virtual std::string ConfigString(const std::string& key) const = 0;
};

/// The attribution SDK.
class Attribution {
 public:
  struct SharingOption {
    std::string partner, key, value;
  };
  struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::optional<std::string> network, unit;
  };

  virtual ~Attribution() = default;

  /// Leaves sharing as a whole unspecified.
  virtual void TrackSharing(const std::vector<SharingOption>& options) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

/// The app-metrics SDK.
class AppMetrics {
 public:
  enum class AdType { kBanner, kMrec, kInterstitial, kRewarded, kNative, kOther };

  struct AdRevenue {
    double revenue = 0;
    std::string currency;
    AdType type = AdType::kOther;
    std::string network, unit;
    std::optional<std::string> placement;
  };

  virtual ~AppMetrics() = default;

  virtual void ReportEvent(const std::string& name, const std::string& parameter_text) = 0;
  virtual void ReportError(const std::string& text, const std::string& exception) = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace spruce
