#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/static.h"
#include "monetization/analytics_manager.h"

namespace spruce {

/// Hands every line to the maker's Java class, whatever the log switch.
class MonetizationLogger {
 public:
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  static void LogException(const std::string& message, const std::exception& exception);

 private:
  static VIRavevezadeze& Logger();

  static inline Static<VIRavevezadeze*> m_logger;
};

/// The operating system's toast.
class MobileToast {
 public:
  /// Shows nothing, and says nothing, if the system cannot.
  static void Show(const std::string& message, bool isLong);
};

/// The facts and stored switches that the monetization services share.
class AdConstants {
 public:
  static bool InternetAvailable();
  static bool PolicyAccepted();
  static bool UseLogs();
  static void AcceptPolicy();
  static void EnableLogs();
  /// The ads SDK's sample unit for a format, if it has one.
  static std::optional<std::string> GetAdmobTestID(AdFormat format);
};

}  // namespace spruce
