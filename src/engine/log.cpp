/*
 * Sends log lines to the listener or to stderr, and words an exception as a fault that names its
 * object.
 */
#include "engine/log.h"

#include <fmt/core.h>

#include "engine/scene/object.h"

namespace spruce {

void Logger::Write(Level level, std::string_view text) {
  // Indexed by Level, so the order has to match the enum.
  static constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "fault: "};
  if (listener) {
    listener(level, text);
  } else if (enabled || level == Level::kFault) {
    std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], text).c_str(), stderr);
  }
}

void ReportFault(const Entity* culprit, const std::exception& error) {
  // A null culprit, or one that is neither component nor object, leaves `object` null, and only
  // the message is logged.
  const auto* component = dynamic_cast<const Component*>(culprit);
  const Object* object = component ? &component->object() : dynamic_cast<const Object*>(culprit);
  Log().Fault(object ? fmt::format("{}: {}", object->Path(), error.what()) : error.what());
}

}  // namespace spruce
