/*
 * Makes a picture at the first request for a file and reuses it until a `Keep` leaves that file
 * out.
 */
#include "backend/sdl/sprite_store.h"

#include <algorithm>

#include "backend/image/sprite_file.h"

namespace spruce::sdl {

// The reference outlasts later insertions into the map, but not a `Keep` that drops its entry.
Picture& SpriteStore::Get(const SpriteAsset& sprite) {
  if (const auto found = pictures_.find(sprite.file); found != pictures_.end()) return found->second;
  Picture picture(sprite.width, sprite.height, std::bind_front(LoadMosaic, sprite.file));
  return pictures_.emplace(sprite.file, std::move(picture)).first->second;
}

void SpriteStore::Keep(std::span<const Sprite> sprites) {
  std::erase_if(pictures_, [&](const auto& entry) {
    return std::ranges::find(sprites, entry.first, &SpriteAsset::file) == sprites.end();
  });
}

}  // namespace spruce::sdl
