#pragma once

#include <string>

#include "autoplay/player.h"
#include "backend/sdl/photographer.h"
#include "game/meters.h"
#include "game/record.h"

namespace spruce::bench {

/// A launch of the game with every card open, played by the automatic player. The same calls give the same
/// play, step for step.
class Rig : private Entity {
 public:
  /// How many frames in a row are drawn.
  static constexpr int kBurst = 4;

  /// Draws nothing.
  Rig();
  /// Draws and times every scene load, and a burst of frames once in `period` steps.
  Rig(Photographer& screen, Clock clock, int period);

  Record Play(const std::string& level);
  float GameSeconds() const { return phone_.Now(); }

 private:
  void AfterStep();
  void TimeFrame(double step);
  double TimeDrawing();

  autoplay::Phone phone_{{}};
  autoplay::Player player_{phone_, {}};
  Photographer* screen_ = nullptr;
  Clock clock_ = Clock::kWall;
  int period_ = kBurst, steps_ = 0;
  bool drawn_ = false;
  double step_began_ = 0, last_step_ = 0, loading_ = 0;
  Record record_;
};

}  // namespace spruce::bench
