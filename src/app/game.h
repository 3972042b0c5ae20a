#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"

namespace spruce {

struct GameOptions {
  /// Empty keeps everything in memory.
  std::string data_dir;
  std::uint64_t seed = 0;
};

/// One launch of the whole game, on any machine. Its first step loads the first scene.
class Game {
 public:
  Game(Backend& backend, const GameOptions& options);

  Engine engine;
};

}  // namespace spruce
