/*
 * Turns a hole or a stroke into stamp centres, replacing what the list held.
 */
#include "rubmask/mesh_generator.h"

namespace spruce::RubmaskAsset::Tools {

void MeshGenerator::Hole(Vec2 point, StampMesh& mesh) const {
  mesh.clear();
  if (Lands(point)) mesh.push_back(point);
}

void MeshGenerator::Line(Vec2 start, Vec2 end, int spacing, StampMesh& mesh) const {
  mesh.clear();
  // A length of 10.7 at spacing 4 is cut to 10 and gives 2 stamps, at the start and halfway. A
  // stroke shorter than the spacing gives none, and the spacing must not be 0.
  const int stamps = static_cast<int>(glm::distance(start, end)) / spacing;
  for (int i = 0; i < stamps; ++i) {
    const Vec2 centre = start + (end - start) * static_cast<float>(i) / static_cast<float>(stamps);
    if (Lands(centre)) mesh.push_back(centre);
  }
}

bool MeshGenerator::Lands(Vec2 centre) const {
  // A stamp that swallows the image whole is left out, like one that misses it.
  const Rect stamp = Rect::Around(centre, brush_size_);
  // Both comparisons are strict, so a stamp exactly as large as the image still lands.
  const auto below = [](Vec2 low, Vec2 high) { return low.x < high.x && low.y < high.y; };
  return stamp.Overlaps(localBounds) &&
         !(below(stamp.min, localBounds.min) && below(localBounds.max, stamp.max));
}

}  // namespace spruce::RubmaskAsset::Tools
