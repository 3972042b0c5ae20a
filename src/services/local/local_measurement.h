#pragma once

#include "services/local/stand_in.h"
#include "services/measurement.h"
#include "services/remote_config.h"

namespace spruce {

/// Stands in for the analytics platform: it files its events, and serves the local remote configuration.
class LocalAnalytics : public AnalyticsPlatform, private StandIn {
 public:
  using StandIn::StandIn;

  void SetLogLevel(LogLevel level) override;
  void CheckDependencies(std::function<void(bool)> done) override;
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void SetConsent(const std::vector<std::pair<ConsentType, bool>>& consent) override;
  void LogEvent(const std::string& name, const Parameters& parameters) override;

  void SetConfigDefaults(const std::map<std::string, std::string>& values,
                         std::function<void()> done) override;
  void FetchConfig(int cache_seconds, std::function<void(bool)> done) override;
  // Holds a default value until the first fetch has ended.
  FetchInfo LastFetch() const override { return last_fetch_; }
  void ActivateConfig(std::function<void()> done) override;
  std::string ConfigString(const std::string& key) const override;

 private:
  // Off at first, so events are dropped until SetCollectionEnabled turns it on.
  bool collecting_ = false;
  std::map<std::string, std::string> defaults_;
  // Both start as an empty JSON object and not as empty text, because a lookup parses them and
  // would throw on empty text.
  std::string fetched_ = "{}", active_ = "{}";
  FetchInfo last_fetch_;
};

/// Stands in for the separate remote-configuration service.
class LocalRemoteConfig : public RemoteConfigService, private StandIn {
 public:
  using StandIn::StandIn;

  // Keeps one handler: a second subscription replaces the first.
  void SubscribeFetchCompleted(std::function<void(Status)> handler) override {
    completed_ = std::move(handler);
  }
  void Fetch(const Attributes& user, const Attributes& app) override;
  std::string Json(const std::string& key, const std::string& fallback) const override;

 private:
  std::function<void(Status)> completed_;
  // Read by Json directly, so a successful fetch takes effect without an activation step.
  std::string fetched_ = "{}";
};

/// Stands in for the attribution SDK, by filing what it is told.
class LocalAttribution : public Attribution {
 public:
  explicit LocalAttribution(Surroundings& surroundings) : world_(surroundings) {}

  void TrackSharing(const std::vector<SharingOption>& options) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;

 private:
  // Not owned; the surroundings must outlive this object.
  Surroundings& world_;
};

/// Stands in for the app-metrics SDK, likewise.
class LocalAppMetrics : public AppMetrics {
 public:
  explicit LocalAppMetrics(Surroundings& surroundings) : world_(surroundings) {}

  void ReportEvent(const std::string& name, const std::string& parameter_text) override;
  void ReportError(const std::string& text, const std::string& exception) override;
  void ReportAdRevenue(const AdRevenue& revenue) override;

 private:
  Surroundings& world_;
};

}  // namespace spruce
