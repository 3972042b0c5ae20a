/*
 * Gathers the small services that the other monetization code leans on: logging, toasts, stored
 * yes-or-no flags and the sample ad units. They hold almost no state of their own; calls pass to
 * the device, the ads SDK or the preferences, and only the logger is remembered between them.
 */
#include "monetization/helpers.h"

#include <typeinfo>

#include "engine/storage/preferences.h"

namespace spruce {
namespace {

constexpr std::string_view kPolicyKey = "PrivacyPolicy";
constexpr std::string_view kLogsKey = "UseLogs";

void SwitchOnAndSave(std::string_view key) {
  Prefs().SetInt(key, 1);
  // Saved at once, so that the flag is kept even if the app is killed soon afterwards.
  Prefs().Save();
}

}  // namespace

VIRavevezadeze& MonetizationLogger::Logger() {
  // Looked up on first use, and only its address is kept, so the device's logger has to outlive
  // the calls made here.
  if (!m_logger) m_logger = &Outside().device.maker_class();
  return **m_logger;
}

void MonetizationLogger::Log(const std::string& message) { Logger().logMessage(message); }
void MonetizationLogger::LogWarning(const std::string& message) { Logger().logWarning(message); }
void MonetizationLogger::LogError(const std::string& message) { Logger().logError(message); }

void MonetizationLogger::LogException(const std::string& message, const std::exception& exception) {
  LogError(message);
  // An exception carries no stack trace, so its type is all that tells where it came from.
  LogError(typeid(exception).name());
}

void MobileToast::Show(const std::string& message, bool isLong) {
  const Toast length = isLong ? Toast::LENGTH_LONG : Toast::LENGTH_SHORT;
  try {
    // Without a current activity the message is silently dropped, so nothing important should rest
    // on a toast alone.
    if (Activity* activity = Outside().device.CurrentActivity()) activity->ShowToast(message, length);
  } catch (const std::exception&) {
    // Nothing depends on a toast.
  }
}

bool AdConstants::InternetAvailable() { return Outside().device.Reachable(); }
bool AdConstants::PolicyAccepted() { return Prefs().GetInt(kPolicyKey) == 1; }
bool AdConstants::UseLogs() { return Prefs().GetInt(kLogsKey) == 1; }
void AdConstants::AcceptPolicy() { SwitchOnAndSave(kPolicyKey); }

void AdConstants::EnableLogs() {
  MobileToast::Show("Logs Enabled", false);
  SwitchOnAndSave(kLogsKey);
}

std::optional<std::string> AdConstants::GetAdmobTestID(AdFormat format) {
  const AdsSdk& sdk = Outside().ads;
  switch (format) {
    case AdFormat::Banner:
    case AdFormat::MREC:
      return sdk.SampleUnit(AdsSdk::Format::kBanner);
    case AdFormat::Interstitial:
      return sdk.SampleUnit(AdsSdk::Format::kInterstitial);
    case AdFormat::Rewarded:
      return sdk.SampleUnit(AdsSdk::Format::kRewarded);
    case AdFormat::AppOpen:
      return sdk.SampleUnit(AdsSdk::Format::kAppOpen);
    case AdFormat::NativeAd:
      return sdk.SampleUnit(AdsSdk::Format::kNative);
    // RewardedInt ends up here, so callers have to be ready for an empty result. Banner and MREC,
    // by contrast, share one sample unit.
    default:
      return std::nullopt;
  }
}

}  // namespace spruce
