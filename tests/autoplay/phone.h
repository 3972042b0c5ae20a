#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "backend/headless/headless_backend.h"

namespace spruce::autoplay {

/// Why a run cannot go on.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The whole game in a player's hand: it can be watched, touched and waited for, and nothing else.
class Phone {
  // Declared before the game, whose last hooks may still log.
  std::vector<std::string> errors_;

 public:
  explicit Phone(const GameOptions& options);

  /// Lets one step pass. An error in the log throws `Stuck`.
  void Step();
  void Wait(float seconds);
  /// The seconds since the launch, suspended or not.
  float Now() const { return static_cast<float>(steps_) * kStep; }

  Vec2 Finger() const { return finger_; }
  void Press(Vec2 screen);
  /// Moves for one step, no further than a hand would and not off the screen.
  void MoveTowards(Vec2 screen, float pixels_per_second = kHandSpeed);
  /// Moves at once, even off the screen.
  void Jump(Vec2 screen);
  void Release();
  void Tap(Vec2 screen);
  void Swipe(Vec2 from, Vec2 to, float pixels_per_second);

  static constexpr float kHandSpeed = 800;

  HeadlessBackend backend;
  Game game;
  /// Called after each step, and for each progression event. They may throw, to stop whoever is playing.
  std::vector<std::function<void()>> on_step;
  std::vector<std::function<void(const std::string& name, const std::string& step)>> on_progression;

 private:
  void AnnounceProgression();

  Vec2 finger_{};
  std::int64_t steps_ = 0;
  std::size_t reports_seen_ = 0, progressions_seen_ = 0;
};

}  // namespace spruce::autoplay
