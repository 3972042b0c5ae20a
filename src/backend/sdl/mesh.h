#pragma once

#include <array>
#include <span>
#include <vector>

#include "backend/image/mosaic.h"

namespace spruce::sdl {

/// Where a part of a picture goes on the surface.
struct Placement {
  /// In pixels, for the bottom-left, bottom-right, top-right and top-left of `part`.
  std::array<Vec2, 4> corners;
  Rect part{{0, 0}, {1, 1}};

  Vec2 PixelAt(Vec2 share) const;
  /// How many pixels the whole picture would span along each of its own axes.
  Vec2 Span() const;
  /// Whether its edges run along the surface's.
  bool Upright() const;
};

struct Vertex {
  /// On the surface, in the atlas, and in the picture.
  Vec2 position, source, share;
};

/// The triangles that show the visible cells of a placed picture.
std::vector<Vertex> Triangulate(std::span<const Mosaic::Strip> strips, const Placement& placement);

}  // namespace spruce::sdl
