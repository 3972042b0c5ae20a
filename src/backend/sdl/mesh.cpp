/*
 * Turns a picture's strips into triangles on the surface. Triangulate cuts each strip to the part
 * shown, then finds every corner twice: through the placement for its pixel, and through the strip
 * for its place in the atlas.
 */
#include "backend/sdl/mesh.h"

#include <glm/common.hpp>

namespace spruce::sdl {

Vec2 Placement::PixelAt(Vec2 share) const {
  // A part with min above max still works: `t` runs from 0 at `min` to 1 at `max`, which mirrors
  // the picture.
  const Vec2 t = (share - part.min) / part.Size();
  const Vec2 bottom = corners[0] + (corners[1] - corners[0]) * t.x;
  const Vec2 top = corners[3] + (corners[2] - corners[3]) * t.x;
  return bottom + (top - bottom) * t.y;
}

Vec2 Placement::Span() const {
  // If half a picture's width covers 100 pixels, the whole would span 100 / 0.5 = 200.
  return Vec2(glm::distance(corners[0], corners[1]), glm::distance(corners[0], corners[3])) /
         glm::abs(part.Size());
}

bool Placement::Upright() const { return corners[0].y == corners[1].y && corners[0].x == corners[3].x; }

std::vector<Vertex> Triangulate(std::span<const Mosaic::Strip> strips, const Placement& placement) {
  const Rect shown{glm::min(placement.part.min, placement.part.max),
                   glm::max(placement.part.min, placement.part.max)};
  // Rounding would open pinholes along slanted seams, so those overlap by a hair. The depth test keeps a
  // picture from being drawn over itself.
  const Vec2 overlap = placement.Upright() ? Vec2(0) : 0.02f / placement.Span();
  std::vector<Vertex> vertices;
  for (const Mosaic::Strip& strip : strips) {
    // Cut after widening, so that the overlap never reaches beyond the part shown.
    const Vec2 min = glm::max(strip.share.min - overlap, shown.min);
    const Vec2 max = glm::min(strip.share.max + overlap, shown.max);
    if (min.x >= max.x || min.y >= max.y) continue;
    // Two triangles that share the diagonal from `min` to `max`.
    for (const Vec2 share : {min, {max.x, min.y}, max, min, max, {min.x, max.y}}) {
      const Vec2 source = strip.source.At((share - strip.share.min) / strip.share.Size());
      vertices.push_back({placement.PixelAt(share), source, share});
    }
  }
  return vertices;
}

}  // namespace spruce::sdl
