#pragma once

#include <optional>
#include <string>

#include "autoplay/player.h"

namespace spruce::autoplay {

/// Snatches the phone from the player at random moments, even in mid-drag, plays a few pranks and hands it
/// back. The player always gets a touch in between, so the level moves on and a dead end is still noticed.
class Monkey {
 public:
  Monkey(Phone& phone, Player& player);

  /// Enters the level again, or now and then another, whenever the menu comes up. It leaves the network and
  /// the ads in working order.
  void Play(const std::string& level, float seconds);

 private:
  struct Prank;
  struct Snatched {};

  /// Lets the player play until a while after their next touch.
  void Lend(const std::string& level);
  /// Throws `Snatched` when the time has come, and now and then as a tap ends, to make it a double one.
  void Lurk();
  void PlayPrank();

  void Tap();
  void DoubleTap();
  void TapAgain();
  void Hammer();
  void Fidget();
  void DragOffWindow();
  void Minimise();
  void Dawdle();
  void GoHome();
  void UpsetNetwork();
  void UpsetAds();

  /// Lifts the finger, which is also how the game sees a loss of focus.
  void LetGo();
  /// Takes hold of something, unless the finger is down already.
  void Grab();
  void TapAt(Vec2 screen);
  Vec2 Anywhere();
  /// Mostly a place where there is something to touch.
  Vec2 Somewhere();
  bool OneIn(std::size_t count) { return dice_.Index(count) == 0; }

  Phone& phone_;
  Player& player_;
  Dice dice_;
  bool lent_ = false;
  std::optional<float> snatch_at_;
};

}  // namespace spruce::autoplay
