#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/ref.h"

namespace spruce {

/// The engine's log, written to stderr.
class Logger {
 public:
  /// A fault is a bug or broken content, and is written whatever the switch.
  enum class Level { kInfo, kWarning, kError, kFault };

  void Info(std::string_view text) { Write(Level::kInfo, text); }
  void Warning(std::string_view text) { Write(Level::kWarning, text); }
  void Error(std::string_view text) { Write(Level::kError, text); }
  void Fault(std::string_view text) { Write(Level::kFault, text); }

  /// The switch for the whole log.
  bool enabled = true;
  /// When set, hears every line in place of stderr, whatever the switch.
  std::function<void(Level, std::string_view)> listener;

 private:
  void Write(Level level, std::string_view text);
};

Logger& Log();

/// Logs an exception as a fault, with the path of the object that it came from.
void ReportFault(const Entity* culprit, const std::exception& error);

/// Runs game code so that an exception ends only that call.
template <class Call>
void Guarded(Ref<Entity> culprit, const Call& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportFault(culprit.Get(), error);
  }
}

}  // namespace spruce
