#pragma once

#include <map>
#include <span>
#include <string>

#include "backend/sdl/gl.h"

namespace spruce::sdl {

/// The pictures of the sprites that have been drawn. It knows them by file and holds no `Sprite`, which would
/// keep it from being collected.
class SpriteStore {
 public:
  Picture& Get(const SpriteAsset& sprite);
  /// Releases all but these.
  void Keep(std::span<const Sprite> sprites);

 private:
  std::map<std::string, Picture> pictures_;
};

}  // namespace spruce::sdl
