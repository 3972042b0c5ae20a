/*
 * Keeps one settings record in memory, backed by its JSON text in the preferences. The first read
 * fills memory from the stored text, after storing the defaults if there is none. A successful
 * fetch is carried to the main thread, parsed, and replaces both copies; a text that is refused
 * leaves both as they were.
 */
#include "monetization/remote_settings.h"

#include "monetization/ads_manager.h"
#include "monetization/thread_dispatcher.h"
#include "services/json.h"

namespace spruce {
namespace {

constexpr std::string_view kCacheKey = "RemoteValues";

// Reading and writing share this table, so a member left out of it is neither loaded nor saved.
// The entries point into the record, which must outlive them.
JsonFields FieldsOf(AdsRemoteSettings& record) {
  return {{"ShowMediationOn2GB", &record.ShowMediationOn2GB},
          {"ShowInternetPopup", &record.ShowInternetPopup},
          {"UseInAppReviewSDK", &record.UseInAppReviewSDK},
          {"ShowFakeRatingPanel", &record.ShowFakeRatingPanel},
          {"UseAdmobSDK", &record.UseAdmobSDK},
          {"UseAdmobAppopen", &record.UseAdmobAppopen},
          {"UseAdmobCollapsible", &record.UseAdmobCollapsible},
          {"NextInterstitialDelay", &record.NextInterstitialDelay},
          {"BannerRefreshRate", &record.BannerRefreshRate},
          {"MRecRefreshRate", &record.MRecRefreshRate},
          {"AdDelay", &record.AdDelay},
          {"AdDelayAfterFour", &record.AdDelayAfterFour},
          {"levelOrder", &record.levelOrder}};
}

}  // namespace

std::optional<AdsRemoteSettings> AdsRemoteSettings::FromJson(std::string_view text) {
  AdsRemoteSettings record;
  // The length is tested first, so an overlong text is never parsed. A record that fails halfway
  // is dropped whole.
  if (text.size() > kMostRemoteBytes || !ReadJson(text, FieldsOf(record))) return std::nullopt;
  return record;
}

std::string AdsRemoteSettings::ToJson() const {
  // The table needs pointers it can write through, which a const record cannot give, hence the
  // copy.
  AdsRemoteSettings record = *this;
  return WriteJson(FieldsOf(record));
}

const AdsRemoteSettings& AdsManager::RemoteSettings() {
  std::optional<AdsRemoteSettings>& record = *m_Remote;
  if (record) return *record;
  if (!Prefs().HasKey(kCacheKey)) Prefs().SetString(kCacheKey, AdsRemoteSettings().ToJson());
  const std::string text = Prefs().GetString(kCacheKey);
  // A stored text that cannot be read gives the defaults in memory, but stays in the preferences
  // until new settings are set.
  record = AdsRemoteSettings::FromJson(text).value_or(AdsRemoteSettings());
  Log().Info("Local RemoteValues : " + text);
  return *record;
}

void AdsManager::SetRemoteSettings(const AdsRemoteSettings& settings) {
  *m_Remote = settings;
  const std::string text = settings.ToJson();
  Prefs().SetString(kCacheKey, text);
  Log().Info("Cloud RemoteValues : " + text);
}

void FetchAdsRemoteSettings::Initialize() {
  hasInitialized = true;
  RemoteConfigService& service = Outside().remote_config;
  // Subscribing comes before fetching, so that a quick answer still finds its handler.
  service.SubscribeFetchCompleted(OnMainThread(this, &FetchAdsRemoteSettings::OnFetchCompleted));
  service.Fetch({}, {});
}

void FetchAdsRemoteSettings::OnFetchCompleted(RemoteConfigService::Status response) {
  if (response != RemoteConfigService::Status::kSuccess) return;
  ParseData(Outside().remote_config.Json(kAdsSettingsKey, "{}"));
}

void FetchAdsRemoteSettings::ParseData(std::string_view text) {
  // The fallback "{}" is 2 bytes long and stops here. Parsed, it would give a record of defaults
  // and overwrite the settings in force.
  if (!HoldsSettings(text)) return;
  // FromJson refuses such a text too, but silently; this test is what gets it logged.
  if (text.size() > kMostRemoteBytes) {
    return Log().Error("The remote settings are " + std::to_string(text.size()) +
                       " bytes long, more than any real record, and are ignored.");
  }
  if (const auto record = AdsRemoteSettings::FromJson(text)) AdsManager::SetRemoteSettings(*record);
}

void FetchAdsRemoteSettings::OnDestroy() {
  // An instance that never subscribed leaves the service's handler alone.
  if (hasInitialized) Outside().remote_config.SubscribeFetchCompleted({});
}

}  // namespace spruce
