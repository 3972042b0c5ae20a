/*
 * Passes buzzes on to the device's vibrator, asking the stored setting anew at each request, so a
 * change by the player counts from the next one.
 */
#include "shell/vibration.h"

#include <exception>

#include "engine/engine.h"
#include "services/services.h"

namespace spruce {
namespace {

bool SwitchedOn() { return Prefs().GetInt("Vib") == 1; }

}  // namespace

void Vibration::Vibrate() {
  if (SwitchedOn()) Outside().device.vibrator().Vibrate();
}

void Vibration::Vibrate(std::int64_t milliseconds) {
  if (!SwitchedOn()) return;
  try {
    Outside().device.vibrator().Vibrate(milliseconds);
  } catch (const std::exception&) {
    // The game plays just as well without the buzz.
  }
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  if (SwitchedOn()) Outside().device.vibrator().Vibrate(pattern, repeat);
}

// Not tied to the setting, so a repeating pattern can still be stopped after vibration is switched
// off.
void Vibration::Cancel() { Outside().device.vibrator().Cancel(); }

}  // namespace spruce
