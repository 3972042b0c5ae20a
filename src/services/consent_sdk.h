#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spruce {

// Where the consent forms leave the user's answer.
inline constexpr std::string_view kTcfPurposeConsents = "IABTCF_PurposeConsents";
inline constexpr std::string_view kTcfGdprApplies = "IABTCF_gdprApplies";

/// The user-consent SDK, with its two forms.
class ConsentSdk {
 public:
  enum class Status { kUnknown, kNotRequired, kRequired, kObtained };
  /// A message, or nothing for success.
  using Error = std::optional<std::string>;
  using Handler = std::function<void(Error)>;

  struct Request {
    bool under_age = false;
    /// Treats the test devices as if they were in the EEA.
    bool debug_eea = false;
    std::vector<std::string> test_devices;
  };

  virtual ~ConsentSdk() = default;

  virtual void Update(const Request& request, Handler done) = 0;
  virtual Status status() const = 0;
  virtual bool CanRequestAds() const = 0;
  virtual bool PrivacyOptionsRequired() const = 0;
  /// Each form answers when it is dismissed.
  virtual void ShowFormIfRequired(Handler done) = 0;
  virtual void ShowPrivacyOptionsForm(Handler done) = 0;
};

}  // namespace spruce
