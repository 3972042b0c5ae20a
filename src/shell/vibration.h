#pragma once

#include <cstdint>
#include <vector>

namespace spruce {

/// The device's vibrator, silent unless the player has vibration switched on.
struct Vibration {
  static void Vibrate();
  static bool isAndroid() { return true; }
  /// Never throws: a missing vibrator must not interrupt a stage.
  static void Vibrate(std::int64_t milliseconds);
  static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
  static bool HasVibrator() { return true; }
  static void Cancel();
};

using Eye_Vibration = Vibration;
using _ArmyVibration = Vibration;

}  // namespace spruce
