/*
 * Files what the game reports to its measurement services as records in the surroundings, and
 * serves remote configuration from the same place. Events become JSON trees that File writes as
 * text, except for app-metrics events, whose text arrives ready made. Both configuration services
 * fetch through the world and look keys up with ValueIn, but the analytics one keeps a fetched
 * configuration apart until ActivateConfig, while the other serves it at once.
 */
#include "services/local/local_measurement.h"

#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/time/clock.h"
#include "services/json.h"

namespace spruce {
namespace {

using Tree = nlohmann::ordered_json;

constexpr const char* kAnalytics = "analytics";
constexpr const char* kAttribution = "attribution";
constexpr const char* kAppMetrics = "app-metrics";

void File(Surroundings& world, const char* service, const std::string& name, const Tree& params) {
  // The -1 gives compact text on one line, with keys in the order they were added. The replace
  // handler turns invalid UTF-8 into a replacement character, where the default handler would
  // throw.
  const std::string text = params.dump(-1, ' ', false, Tree::error_handler_t::replace);
  world.Record({service, name, text}, text);
}

/// A key's value in a remote configuration: a string as it is, and anything else as JSON.
std::string ValueIn(const std::string& configuration, const std::string& key, const std::string& fallback) {
  // Parses anew at each lookup, and throws if the configuration is not valid JSON. A number 5
  // comes back as the text 5.
  const Tree values = Tree::parse(configuration);
  if (!values.contains(key)) return fallback;
  return values[key].is_string() ? values[key].get<std::string>() : values[key].dump();
}

}  // namespace

void LocalAnalytics::SetLogLevel(LogLevel level) {
  world_.NoteCall(level == LogLevel::kInfo ? "analytics log info" : "analytics log errors");
}

void LocalAnalytics::CheckDependencies(std::function<void(bool)> done) {
  world_.NoteCall("analytics start");
  courier_.After(kLatency, [this, done] { courier_.Answer(done, !world_.mishaps.analytics_unavailable); });
}

void LocalAnalytics::SetConsent(const std::vector<std::pair<ConsentType, bool>>& consent) {
  // Indexed by ConsentType, so the order must follow that enum. A value past the fourth makes at()
  // throw.
  constexpr std::array kNames{"ad_storage", "analytics_storage", "ad_user_data", "ad_personalization"};
  Tree params = Tree::object();
  for (const auto& [type, granted] : consent) {
    params[kNames.at(static_cast<std::size_t>(type))] = granted ? "granted" : "denied";
  }
  File(world_, kAnalytics, "consent", params);
}

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
  // Events logged while collection is off are dropped, not kept for later. Consent is filed either
  // way.
  if (!collecting_) return;
  Tree params = Tree::object();
  for (const auto& [key, value] : parameters) {
    // Keeps the kind of the held value, so that a number is filed as a JSON number and not as a
    // string.
    params[key] = std::visit([](const auto& held) { return Tree(held); }, value);
  }
  File(world_, kAnalytics, name, params);
}

void LocalAnalytics::SetConfigDefaults(const std::map<std::string, std::string>& values,
                                       std::function<void()> done) {
  defaults_ = values;
  courier_.Answer(done);
}

void LocalAnalytics::FetchConfig(int cache_seconds, std::function<void(bool)> done) {
  world_.NoteCall(fmt::format("analytics fetch cache={}", cache_seconds));
  courier_.After(kLatency, [this, done] {
    const std::optional<std::string> served = world_.FetchRemote();
    // A failed fetch leaves the configuration of the last good one in place.
    if (served) fetched_ = *served;
    last_fetch_ = {served ? FetchStatus::kSuccess : FetchStatus::kFailure,
                   fmt::format("{:.1f} s after launch", Time().real)};
    // Answers true even after a failure; the outcome is in LastFetch, which is set before the
    // answer goes out.
    courier_.Answer(done, true);
  });
}

void LocalAnalytics::ActivateConfig(std::function<void()> done) {
  // Until this runs, ConfigString goes on reading the configuration activated before, so values do
  // not change under the game when a fetch ends.
  active_ = fetched_;
  courier_.Answer(done);
}

std::string LocalAnalytics::ConfigString(const std::string& key) const {
  // Looks in the active configuration first, then in the defaults, and gives an empty string when
  // neither has the key.
  return ValueIn(active_, key, defaults_.contains(key) ? defaults_.at(key) : "");
}

void LocalRemoteConfig::Fetch(const Attributes& /*user*/, const Attributes& /*app*/) {
  world_.NoteCall("remote-config fetch");
  courier_.After(kLatency, [this] {
    const std::optional<std::string> served = world_.FetchRemote();
    if (served) fetched_ = *served;
    // The handler is read when the fetch ends, so one subscribed during the wait still hears of
    // it.
    courier_.Answer(completed_, served ? Status::kSuccess : Status::kFailed);
  });
}

std::string LocalRemoteConfig::Json(const std::string& key, const std::string& fallback) const {
  return ValueIn(fetched_, key, fallback);
}

void LocalAttribution::TrackSharing(const std::vector<SharingOption>& options) {
  Tree params = Tree::object();
  // Options of one partner gather under one object: keys a and b for partner p give p two entries.
  // A repeated key keeps its last value.
  for (const SharingOption& option : options) params[option.partner][option.key] = option.value;
  File(world_, kAttribution, "sharing", params);
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  Tree params{{"source", revenue.source}, {"revenue", revenue.revenue}, {"currency", revenue.currency}};
  // A missing network or unit leaves its key out, instead of filing a null.
  if (revenue.network) params["network"] = *revenue.network;
  if (revenue.unit) params["unit"] = *revenue.unit;
  File(world_, kAttribution, "ad_revenue", params);
}

void LocalAppMetrics::ReportEvent(const std::string& name, const std::string& parameter_text) {
  // The text is recorded as it came, without being parsed; its quoted form goes along as the
  // second argument.
  world_.Record({kAppMetrics, name, parameter_text}, JsonQuoted(parameter_text));
}

void LocalAppMetrics::ReportError(const std::string& text, const std::string& exception) {
  Log().Error(text + ": " + exception);
  File(world_, kAppMetrics, "error", {{"text", text}, {"exception", exception}});
}

void LocalAppMetrics::ReportAdRevenue(const AdRevenue& revenue) {
  // Follows the order of the revenue type enum, which indexes it.
  constexpr std::array kTypes{"Banner", "Mrec", "Interstitial", "Rewarded", "Native", "Other"};
  Tree params{{"revenue", revenue.revenue},
              {"currency", revenue.currency},
              {"type", kTypes.at(static_cast<std::size_t>(revenue.type))},
              {"network", revenue.network},
              {"unit", revenue.unit}};
  if (revenue.placement) params["placement"] = *revenue.placement;
  File(world_, kAppMetrics, "ad_revenue", params);
}

}  // namespace spruce
