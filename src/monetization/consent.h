#pragma once

#include <string>

#include "engine/engine.h"
#include "services/consent_sdk.h"

namespace spruce {

/// Gathers the user's consent once a launch, within a time limit, and keeps the decision in the preferences.
class AdmobConsentController : public Component {
 public:
  /// A consent step has ended, in this launch or an earlier one.
  static bool CanInitializeAds();
  static bool isPersonalized();
  static bool isEurArea();
  static bool PrivacyOptionsRequired();

  /// `onComplete` runs at the time-out, and again if the SDK answers after it.
  void GatherConsent(bool debugConsent, bool targetUnderAge, ConsentSdk::Handler onComplete);
  /// Lasts until the step has ended, and ends it when the time is up.
  Routine WaitForConsentForm();
  void ShowPrivacyOptionsForm(ConsentSdk::Handler onComplete);

  void Describe(Schema& schema) override { schema.Field("TestDeviceID", TestDeviceID); }

 private:
  void OnConsentUpdated(const ConsentSdk::Error& error);
  void OnFormDismissed(const ConsentSdk::Error& error);

  std::string TestDeviceID;
  /// The real seconds waited so far, and their limit.
  float timeout = 0, duration = 5;
  bool isLoading = false;
  ConsentSdk::Handler m_OnComplete;
};

/// The privacy-options button of a settings screen, which shows only where the user has to be offered it.
class ConsentPreferences : public Component {
 public:
  void OpenSettings();

  void Describe(Schema& schema) override;
  void Start() override { UpdateButton(); }

 private:
  void UpdateButton();
  void Restore();

  Ref<Object> LoadingPanel;
  Ref<Button> SettingsBtn;
};

}  // namespace spruce
