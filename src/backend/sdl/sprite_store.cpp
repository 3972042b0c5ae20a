#include "backend/sdl/sprite_store.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "backend/image/sprite_file.h"

namespace spruce::sdl {

Picture& SpriteStore::Get(const SpriteAsset& sprite) {
  if (const auto found = pictures_.find(sprite.file); found != pictures_.end()) return found->second;
  Picture picture(sprite.width, sprite.height, std::bind_front(LoadMosaic, sprite.file));
  return pictures_.emplace(sprite.file, std::move(picture)).first->second;
}

void SpriteStore::Keep(std::span<const Sprite> sprites) {
  std::erase_if(pictures_, [&](const auto& entry) {
    return std::ranges::find(sprites, entry.first, &SpriteAsset::file) == sprites.end();
  });
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace spruce::sdl
