// The facade's life, start-up and timers. Its routing is in ads_routing.cpp.

#include "monetization/ads_manager.h"

#include <array>

#include "engine/scene/kept.h"
#include "monetization/analytics_platform.h"
#include "monetization/helpers.h"
#include "monetization/thread_dispatcher.h"

namespace spruce {
namespace {

/// The real seconds between the steps of the start-up.
constexpr float kStartUpPause = 1;
constexpr int kLowMemoryMb = 2048;

float Now() { return static_cast<float>(Time().now); }

std::string TrueOrFalse(bool value) { return value ? "True" : "False"; }
std::string OneOrZero(bool value) { return value ? "1" : "0"; }

// The status is used as an index, so the names have to follow the order of its values. A value
// past the last name makes at() throw.
std::string ConsentStatusName() {
  constexpr std::array kNames{"Unknown", "NotRequired", "Required", "Obtained"};
  return kNames.at(static_cast<std::size_t>(Outside().consent.status()));
}

void LogConsentResult(const ConsentSdk::Error& error) {
  // An error is logged in place of the status and goes no further; the start-up does not depend on
  // it.
  if (error) return MonetizationLogger::LogError(*error);
  MonetizationLogger::Log("Consent is gathered with status : " + ConsentStatusName());
}

void ChoosePosition(Schema& schema, std::string_view name, AdPosition& position) {
  schema.Choice(name, position,
                {"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"});
}

}  // namespace

// Only settings are listed. State that belongs to a run, such as Initialized, the banner wishes
// and the timers, is left out.
void AdsManager::Describe(Schema& schema) {
  schema.Field("SkipFirstAppopen", SkipFirstAppopen);
  schema.Field("IsForFamily", IsForFamily);
  schema.Field("TestAds", TestAds);
  schema.Field("Admob", Admob);
  schema.Field("Applovin", Applovin);
  schema.Field("ConsentSettings", ConsentSettings);
  schema.Field("InternetPanel", InternetPanel);
  schema.Field("RemoteConfig", RemoteConfig);
  schema.Field("AppID", AppID);
  schema.Field("BannerID", BannerID);
  schema.Field("MrecID", MrecID);
  schema.Field("InterstitialID", InterstitialID);
  schema.Field("RewardedID", RewardedID);
  schema.Field("MaxSDKKey", MaxSDKKey);
  schema.Field("MaxBanner", MaxBanner);
  schema.Field("MaxInterstitial", MaxInterstitial);
  schema.Field("MaxRewarded", MaxRewarded);
  schema.Field("MaxAppopen", MaxAppopen);
  schema.Field("BannerBgColor", BannerBgColor);
  schema.Choice("BannerSize", BannerSize, {"Full", "Half"});
  ChoosePosition(schema, "BannerPos", BannerPos);
  ChoosePosition(schema, "MrecPos", MrecPos);
  schema.Field("PrivacyPolicy", PrivacyPolicy);
  schema.Field("NextAppOpenDelay", NextAppOpenDelay);
}

void AdsManager::Awake() {
  // Only the facade that KeepFirst accepts sets up the log; a second one leaves it alone.
  if (KeepFirst(Instance, *this)) Log().enabled = AdConstants::UseLogs();
}

void AdsManager::Start() {
  Engine::Current().backend.KeepScreenAwake();
  ThreadDispatcher::Initialize();
}

void AdsManager::Initialize_AdNetworks() {
  if (Initialized) return MonetizationLogger::LogError("Ads v" + Version + " already Initialized");
  // Set before the routine runs, so a second call is refused even while the start-up is still
  // waiting for the internet or for consent.
  Initialized = true;
  InternetPanel->Initialize();
  Run(StartUp());
  MonetizationLogger::Log("Initializing Ads v" + Version);
}

// Starts the services one at a time. It waits for a connection as long as it takes, then for
// consent, and only then starts the networks. Counted from the consent step, mediation starts
// after at least 1 real second, Firebase after 2, the ads SDK after 3, and the analytics report
// follows after 4. The pauses are kept even when mediation is skipped.
Routine AdsManager::StartUp() {
  while (!AdConstants::InternetAvailable()) co_await RealSeconds(kStartUpPause);
  // This comes before MaxShouldInitialize, which reads the remote settings.
  RemoteConfig->Initialize();
  ConsentSettings->GatherConsent(TestAds, IsForFamily, OnMainThread(this, LogConsentResult));
  // If ads are already allowed, the form is not waited for.
  if (!AdmobConsentController::CanInitializeAds()) co_await ConsentSettings->WaitForConsentForm();
  // The choice has to reach the SDKs before any network starts, so that their first loads already
  // follow it.
  ApplyConsentSettings();
  co_await RealSeconds(kStartUpPause);
  if (MaxShouldInitialize()) Applovin->Initialize();
  co_await RealSeconds(kStartUpPause);
  FirebaseManager::Initialize();
  co_await RealSeconds(kStartUpPause);
  Admob->Initialize();
  co_await RealSeconds(kStartUpPause);
  ReportAnalytics();
}

// Decides, and on a yes also installs the banner handlers, which must be in place before Applovin
// starts. A device with 2048 MB is turned down unless the remote settings allow it; one with 3072
// MB always passes. After a no, Applovin is never marked as started, so its Has methods keep
// returning false.
bool AdsManager::MaxShouldInitialize() {
  if (Outside().device.MemoryMb() <= kLowMemoryMb && !RemoteSettings().ShowMediationOn2GB) return false;
  OnMaxBannerLoaded = [this] { TakeMediationBanner(); };
  OnMaxBannerFailed = [this] { FallBackFromMediationBanner(); };
  return true;
}

void AdsManager::ApplyConsentSettings() {
  const bool eea = AdmobConsentController::isEurArea();
  const bool personalized = AdmobConsentController::isPersonalized();
  const std::string partner = "google_dma";
  // One answer serves for both personalization and user data. A player in the area who declined is
  // sent as eea "1" and the other two "0".
  Outside().attribution.TrackSharing({{partner, "eea", OneOrZero(eea)},
                                      {partner, "ad_personalization", OneOrZero(personalized)},
                                      {partner, "ad_user_data", OneOrZero(personalized)}});
  FirebaseManager::UpdateConsentStatus();
  Outside().mediation.SetUserConsent(personalized);
  MonetizationLogger::Log("Applying Consent Settings.");
}

void AdsManager::ReportAnalytics() {
  const std::string personalized = TrueOrFalse(AdmobConsentController::isPersonalized());
  MonetizationLogger::Log("isPersonalized = " + personalized +
                          ", isEurArea = " + TrueOrFalse(AdmobConsentController::isEurArea()));
  AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras,
                                      {"Monetization", "PersonalizedAds", personalized, ConsentStatusName()});
  const std::string app_version = Outside().device.AppVersion();
  // The version event goes out once for each app version, while the consent event above goes out
  // on every start-up. The stored value is the app's version, but the one reported is that of this
  // ads code.
  if (Prefs().GetString("AppVersion") == app_version) return;
  Prefs().SetString("AppVersion", app_version);
  AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", "Version", Version});
}

Activity* AdsManager::GetAndroidContext() { return Outside().device.CurrentActivity(); }

std::optional<std::string> AdsManager::GetAdvertisingID() {
  try {
    return Outside().device.maker_class().getAdvertisingId(GetAndroidContext());
  } catch (const std::exception&) {
    // A failed lookup becomes an empty result, so callers need no handler of their own.
    return std::nullopt;
  }
}

void AdsManager::ExtendInterstitialTime() {
  // The delay is read at each call, so newly fetched settings count from the next extension. At
  // game time 100 with a delay of 30, the next interstitial may show once the clock is past 130.
  InterstitialTimer = Now() + static_cast<float>(RemoteSettings().NextInterstitialDelay);
}

// This delay is a field of the facade, not a remote setting. With the default of 5, a call at 100
// blocks app-open ads up to and including 105.
void AdsManager::ExtendAppOpenTime() { AppOpenTimer = Now() + static_cast<float>(NextAppOpenDelay); }

void AdsManager::ExtendAdsTime() {
  ExtendAppOpenTime();
  ExtendInterstitialTime();
}

// A timer of 0, as at launch or after ResetInterstitialTime, holds nothing back once the game
// clock has moved on from zero.
bool AdsManager::ReadyForNextInterstitial() const { return Now() > InterstitialTimer; }
bool AdsManager::ReadyForNextAppOpen() const { return Now() > AppOpenTimer; }

}  // namespace spruce
