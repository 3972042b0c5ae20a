/*
 * Runs the consent step at launch and stores its outcome as preferences, which the static getters
 * read back. GatherConsent asks the SDK for an update; OnConsentUpdated then either finishes or
 * opens a form, and OnFormDismissed turns the answers into a decision. WaitForConsentForm runs
 * beside this as the time limit, and has to start after GatherConsent because it loops on
 * isLoading. Every ending goes through m_OnComplete.
 */
#include "monetization/consent.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "monetization/ads_manager.h"
#include "monetization/helpers.h"
#include "monetization/thread_dispatcher.h"

namespace spruce {
namespace {

constexpr std::string_view kEndedKey = "UMP_initializeAds";
constexpr std::string_view kPersonalizedKey = "UMP_isPersonalized";
constexpr std::string_view kEurAreaKey = "UMP_isEurArea";

/// The time limit once a form has to be answered.
constexpr float kFormSeconds = 10;
/// The TCF purposes, counted from 1, that personalised ads need.
constexpr std::array<std::size_t, 7> kNeededPurposes{1, 2, 3, 4, 7, 9, 10};

void StoreDecision(bool eur_area, bool personalized) {
  Prefs().SetInt(kEurAreaKey, eur_area);
  Prefs().SetInt(kPersonalizedKey, personalized);
}

void CheckPurposes() {
  const std::string purposes = Outside().ads.StoredString(kTcfPurposeConsents);
  const int gdpr_applies = Outside().ads.StoredInt(kTcfGdprApplies);
  MonetizationLogger::Log("PurposeConsents = " + purposes +
                          ", gdprApplies = " + std::to_string(gdpr_applies));
  const auto granted = [&](std::size_t purpose) {
    // Purpose 10 is the character at index 9. A string too short for a purpose counts as a
    // refusal: "1111" grants 1 to 4 but lacks 7, so the ads are not personalised.
    return purpose <= purposes.size() && purposes[purpose - 1] == '1';
  };
  StoreDecision(gdpr_applies == 1, std::ranges::all_of(kNeededPurposes, granted));
}

std::string TimeoutMessage(float seconds) {
  std::ostringstream message;
  message << "Consent Timeout : Failed to get consent info within " << seconds << " seconds.";
  return message.str();
}

}  // namespace

bool AdmobConsentController::CanInitializeAds() { return Prefs().GetInt(kEndedKey) == 1; }
// Until a decision has been stored, the answer is true.
bool AdmobConsentController::isPersonalized() { return Prefs().GetInt(kPersonalizedKey, 1) == 1; }
bool AdmobConsentController::isEurArea() { return Prefs().GetInt(kEurAreaKey) == 1; }
bool AdmobConsentController::PrivacyOptionsRequired() { return Outside().consent.PrivacyOptionsRequired(); }

void AdmobConsentController::GatherConsent(bool debugConsent, bool targetUnderAge,
                                           ConsentSdk::Handler onComplete) {
  m_OnComplete = [this, onComplete = std::move(onComplete)](const ConsentSdk::Error& error) {
    // The caller's handler runs first, so while it runs CanInitializeAds still gives the answer it
    // had before this ending.
    if (onComplete) onComplete(error);
    isLoading = false;
    Prefs().SetInt(kEndedKey, 1);
  };
  isLoading = true;
  ConsentSdk::Request request{.under_age = targetUnderAge, .debug_eea = debugConsent};
  if (debugConsent) request.test_devices = {TestDeviceID};
  Outside().consent.Update(request, OnMainThread(this, &AdmobConsentController::OnConsentUpdated));
}

void AdmobConsentController::OnConsentUpdated(const ConsentSdk::Error& error) {
  // Neither this ending nor the next one stores a decision, so the one from an earlier launch
  // stays in force.
  if (error) return m_OnComplete("Consent UpdateError : " + *error);
  if (Outside().consent.CanRequestAds()) return m_OnComplete(std::nullopt);
  // The clock starts afresh for the form, with 10 seconds in place of the 5 for the update. Time
  // already spent on the update does not count against the user.
  timeout = 0;
  duration = kFormSeconds;
  // Comes before the form, over which an app-open ad could otherwise show as soon as it had
  // loaded.
  AdsManager::Instance->SetAppOpenAutoShow(false);
  Outside().consent.ShowFormIfRequired(OnMainThread(this, &AdmobConsentController::OnFormDismissed));
}

void AdmobConsentController::OnFormDismissed(const ConsentSdk::Error& error) {
  if (error) return m_OnComplete("Consent ShowError : " + *error);
  // The decision has to be stored before m_OnComplete, so that the handler reads the new one.
  CheckPurposes();
  m_OnComplete(std::nullopt);
}

Routine AdmobConsentController::WaitForConsentForm() {
  while (isLoading) {
    timeout += kStep;
    if (timeout > duration) {
      // Running out of time counts as no personalisation. If the form is answered later,
      // OnFormDismissed overwrites this and completes again.
      StoreDecision(false, false);
      m_OnComplete(TimeoutMessage(duration));
      co_return;
    }
    co_await NextFrame();
  }
}

void AdmobConsentController::ShowPrivacyOptionsForm(ConsentSdk::Handler onComplete) {
  Outside().consent.ShowPrivacyOptionsForm(OnMainThread(this, [onComplete](const ConsentSdk::Error& error) {
    // An error leaves the stored decision alone. Otherwise it is renewed before the handler runs,
    // since OpenSettings applies it from there.
    if (!error) CheckPurposes();
    if (onComplete) onComplete(error);
  }));
}

void ConsentPreferences::Describe(Schema& schema) {
  schema.Field("LoadingPanel", LoadingPanel);
  schema.Field("SettingsBtn", SettingsBtn);
  schema.Method("OpenSettings", &ConsentPreferences::OpenSettings);
}

void ConsentPreferences::UpdateButton() {
  SettingsBtn->object().SetActive(AdmobConsentController::PrivacyOptionsRequired());
}

void ConsentPreferences::OpenSettings() {
  LoadingPanel->SetActive(true);
  // The facade owns the answer, so that the user's choice is applied even if this screen has gone meanwhile.
  const auto closed = [self = Ref(this)](const ConsentSdk::Error& error) {
    if (self) self->Restore();
    // After an error there is no new choice, so the settings are not applied again.
    if (error) return MonetizationLogger::LogError("Failed to show privacy options with error : " + *error);
    AdsManager::ApplyConsentSettings();
  };
  AdsManager::Instance->ConsentSettings->ShowPrivacyOptionsForm(OnMainThread(AdsManager::Instance, closed));
}

void ConsentPreferences::Restore() {
  LoadingPanel->SetActive(false);
  UpdateButton();
}

}  // namespace spruce
