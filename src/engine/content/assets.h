#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace spruce {

/// One cropped layer of an art document.
struct SpriteAsset {
  std::string name;
  std::string file;
  /// What the picture covers, in world units from its pivot.
  Rect rect;
  /// Where the pivot lies in its document, in world units.
  Vec2 pivot{};
  int width = 0, height = 0;
};

struct ClipAsset {
  std::string name;
  std::string file;
  float seconds = 0;
};

using Sprite = std::shared_ptr<const SpriteAsset>;
using Clip = std::shared_ptr<const ClipAsset>;

/// One byte a texel, in rows from the bottom up.
struct Plane {
  int width = 0, height = 0;
  std::vector<std::uint8_t> texels;

  std::uint8_t& At(int x, int y) { return texels[y * width + x]; }
  std::uint8_t At(int x, int y) const { return texels[y * width + x]; }
};

}  // namespace spruce
