#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace spruce {

struct LevelRow;

/// What a finish screen's Next and Replay do, for any level. Only the first tap on either of them acts.
class LevelEnding {
 public:
  /// A level is named like its first scene.
  explicit LevelEnding(std::string_view level);

  /// Marks the level complete, unlocks another, clears the option flags and returns to the menu.
  void Next();
  /// Clears the option flags and starts the level again.
  void Replay();
  /// Whether Next or Replay has been tapped.
  bool Over() const { return over_; }

  /// The level just finished after Next, and the one to load after Replay.
  std::string SceneName;

 private:
  const LevelRow& level_;
  bool over_ = false;
};

/// Hands over from a level's treatment scene to its dress-up scene.
void MoveToSecondScene(std::string_view level);

/// The rate rule: shows the panel, if there is one, at every finish screen until the player answers, and
/// again at the second one after an answer of three stars.
void AskForRating(Ref<Object> RateUsPanel);

}  // namespace spruce
