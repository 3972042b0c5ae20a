#pragma once

#include <chrono>

#include "engine/engine.h"

namespace spruce {

/// Keeps the game's fixed steps in time with a real clock.
class Pacer {
 public:
  using Moment = std::chrono::steady_clock::time_point;
  static constexpr std::chrono::nanoseconds kPeriod{1'000'000'000 / 60};
  static constexpr int kMostSteps = 5;

  explicit Pacer(Moment start) : due_(start) {}

  /// When the next frame should begin.
  Moment Due() const { return due_; }
  /// How many steps the frame that begins now should run. Time beyond `kMostSteps` is given up.
  int TakeSteps(Moment now);

 private:
  Moment due_;
};

/// Steps and draws in real time until the player quits.
void RunUntilQuit(Engine& engine);

}  // namespace spruce
