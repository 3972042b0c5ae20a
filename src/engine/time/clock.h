#pragma once

#include <cstdint>

namespace spruce {

/// The game advances in fixed steps of this many seconds.
inline constexpr float kStep = 1.f / 60;

/// Game time follows `scale`; real time does not. Both stand still while the game is suspended.
struct Clock {
  float scale = 1;
  /// The game time that this step covers.
  float delta = 0;
  double now = 0;
  double real = 0;
  std::int64_t frame = 0;

  void Tick() {
    delta = kStep * scale;
    now += scale / 60.0;
    real += 1 / 60.0;
    ++frame;
  }
};

/// Whether `time` has come to `moment`, forgiving the rounding of a wait that is a whole number of steps.
constexpr bool Reached(double time, double moment) { return time + 1e-5 >= moment; }

Clock& Time();

}  // namespace spruce
