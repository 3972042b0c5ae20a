/*
 * Starts the analytics platform as a chain of callbacks: dependency check, consent, configuration
 * defaults, fetch, activation and parsing. Each asynchronous step is handed its successor through
 * Then, and a failed step simply ends the chain. Two shared flags tell the rest of the program how
 * far it got: hasInitialized opens consent updates and impression logging, and isConfigReady
 * follows activation.
 */
#include "monetization/analytics_platform.h"

#include "monetization/ads_manager.h"
#include "monetization/helpers.h"
#include "monetization/thread_dispatcher.h"

namespace spruce {
namespace {

AnalyticsPlatform& Platform() { return Outside().analytics; }

/// The next step of the platform's start, which ends with the facade that began it.
template <class Step>
auto Then(Step step) {
  return OnMainThread(AdsManager::Instance, step);
}

}  // namespace

void FirebaseManager::Initialize() {
  using enum AnalyticsPlatform::LogLevel;
  Platform().SetLogLevel(AdConstants::UseLogs() ? kInfo : kError);
  MonetizationLogger::Log("Initializing Firebase...");
  // Cleared before the check begins, so that a repeated start holds back consent and impressions
  // until it passes again.
  hasInitialized = false;
  Platform().CheckDependencies(Then(OnDependenciesChecked));
}

void FirebaseManager::OnDependenciesChecked(bool available) {
  if (!available) return;
  // Has to be set before UpdateConsentStatus below, which returns at once while it is false.
  hasInitialized = true;
  Platform().SetCollectionEnabled(true);
  InitRemoteConfig();
  UpdateConsentStatus();
}

void FirebaseManager::UpdateConsentStatus() {
  if (!hasInitialized) return;
  using enum AnalyticsPlatform::ConsentType;
  const bool granted = AdmobConsentController::isPersonalized();
  Platform().SetConsent({{kAdStorage, granted},
                         {kAnalyticsStorage, granted},
                         {kAdUserData, granted},
                         {kAdPersonalization, granted}});
}

void FirebaseManager::InitRemoteConfig() { Platform().SetConfigDefaults({}, Then(FetchDataAsync)); }

void FirebaseManager::FetchDataAsync() {
  Log().Info("RemoteConfig Fetching remote data...");
  Platform().FetchConfig(0, Then(FetchComplete));
}

void FirebaseManager::FetchComplete(bool completed) {
  // Completed means only that the fetch has ended; whether it succeeded is asked of LastFetch
  // below.
  if (!completed) return Log().Error("RemoteConfig Retrieval hasn't finished.");
  using enum AnalyticsPlatform::FetchStatus;
  const auto status = Platform().LastFetch().status;
  // Fetched values take effect only on activation, so ParseData has to wait for OnActivated.
  if (status == kSuccess) return Platform().ActivateConfig(Then(OnActivated));
  Log().Error(std::string("RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : ") +
              (status == kFailure ? "Failure" : "Pending"));
}

void FirebaseManager::OnActivated() {
  isConfigReady = true;
  Log().Info("RemoteConfig data loaded and ready for use. Last fetch time " + Platform().LastFetch().time +
             ".");
  ParseData(Platform().ConfigString(kAdsSettingsKey));
}

void FirebaseManager::ParseData(std::string_view text) {
  // Text without settings is dropped here, before FetchAdsRemoteSettings sees it.
  if (!HoldsSettings(text)) return;
  Log().Info("ParseData");
  FetchAdsRemoteSettings::ParseData(text);
}

}  // namespace spruce
