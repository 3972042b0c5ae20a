#pragma once

#include <string>

namespace spruce::bench {

enum class Clock {
  kWall,
  /// The processor time of all threads together, which other programs disturb far less.
  kCpu
};

/// In milliseconds from no moment in particular.
double Now(Clock clock);

/// In MiB: what this process holds now, and the most that it has held since the last call of `TakePeak`.
double Resident();
double TakePeak();

/// What it took to run a program to its end.
struct Cost {
  double milliseconds, mebibytes;
};
Cost Run(const std::string& program, Clock clock);

}  // namespace spruce::bench
