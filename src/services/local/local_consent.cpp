/*
 * Works out whether the player has to be asked for consent, and shows the forms that ask. Update
 * sets the status after a delay, and the form methods go by that status, so Update has to answer
 * before they can show anything. Both buttons of a form end in Decide, which stores the answer in
 * the preferences, where a later Update finds it.
 */
#include "services/local/local_consent.h"

#include <fmt/format.h>

#include "engine/storage/preferences.h"
#include "services/local/screens.h"

namespace spruce {

void LocalConsent::Update(const Request& request, Handler done) {
  world_.NoteCall(fmt::format("consent update underAge={} debugEea={} testDevices={}", request.under_age,
                              request.debug_eea, request.test_devices.size()));
  courier_.After(world_.mishaps.consent_seconds, [=, this] {
    if (!world_.facts.reachable) return courier_.Answer(done, "The server cannot be reached.");
    // The debug flag needs a test device beside it: with facts.eea false, debug_eea true and no
    // test devices, this is false and the status becomes kNotRequired.
    const bool in_eea = world_.facts.eea || (request.debug_eea && !request.test_devices.empty());
    if (!in_eea || request.under_age) {
      status_ = Status::kNotRequired;
    } else {
      // A declined answer counts as well, since the key is there either way.
      status_ = Prefs().HasKey(kTcfPurposeConsents) ? Status::kObtained : Status::kRequired;
    }
    courier_.Answer(done, std::nullopt);
  });
}

void LocalConsent::ShowFormIfRequired(Handler done) {
  if (status_ != Status::kRequired) return courier_.Answer(done, std::nullopt);
  ShowForm("consent-form", done);
}

void LocalConsent::ShowPrivacyOptionsForm(Handler done) {
  if (!PrivacyOptionsRequired()) return courier_.Answer(done, "No form is required here.");
  ShowForm("privacy-options", done);
}

void LocalConsent::ShowForm(const std::string& name, Handler done) {
  courier_.After(kLatency, [=, this] {
    if (!world_.facts.reachable || world_.mishaps.consent_forms_fail) {
      return courier_.Answer(done, "The form cannot be loaded.");
    }
    Object& form = Present(name);
    DismissOn(form, "Agree", [=, this] { Decide("11111111111", done); });
    DismissOn(form, "Decline", [=, this] { Decide("00000000000", done); });
  });
}

void LocalConsent::Decide(std::string_view purposes, const Handler& done) {
  Prefs().SetString(kTcfPurposeConsents, purposes);
  Prefs().SetInt(kTcfGdprApplies, 1);
  status_ = Status::kObtained;
  courier_.Answer(done, std::nullopt);
}

}  // namespace spruce
