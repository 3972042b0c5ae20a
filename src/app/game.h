#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "services/local/local_services.h"

namespace spruce {

struct GameOptions {
  /// Empty keeps everything in memory.
  std::string data_dir;
  std::uint64_t seed = 0;
  /// For the player, the services answer from threads; otherwise on the game's clock, so that a run repeats.
  bool threaded = false;
  /// Opens the ads test scene in place of the boot scene.
  bool ads_test = false;
};

/// One launch of the whole game, on any machine. Its first step loads the first scene.
class Game {
 public:
  Game(Backend& backend, const GameOptions& options);

  Engine engine;
  LocalServices services;
};

}  // namespace spruce
