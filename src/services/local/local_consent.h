#pragma once

#include "services/consent_sdk.h"
#include "services/local/stand_in.h"

namespace spruce {

/// Stands in for the consent SDK. It asks an adult in the EEA once, and keeps the answer as TCF values in the
/// preferences.
class LocalConsent : public ConsentSdk, private StandIn {
 public:
  using StandIn::StandIn;

  void Update(const Request& request, Handler done) override;
  Status status() const override { return status_; }
  bool CanRequestAds() const override {
    return status_ == Status::kNotRequired || status_ == Status::kObtained;
  }
  bool PrivacyOptionsRequired() const override {
    return status_ == Status::kRequired || status_ == Status::kObtained;
  }
  void ShowFormIfRequired(Handler done) override;
  void ShowPrivacyOptionsForm(Handler done) override;

 private:
  void ShowForm(const std::string& name, Handler done);
  void Decide(std::string_view purposes, const Handler& done);

  Status status_ = Status::kUnknown;
};

}  // namespace spruce
