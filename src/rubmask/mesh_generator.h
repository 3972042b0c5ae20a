#pragma once

#include <vector>

#include "engine/math.h"

namespace spruce::RubmaskAsset::Tools {

/// The centres of a brush's stamps, in pixels of the surface's image.
using StampMesh = std::vector<Vec2>;

/// Lays out the stamps of a hole or a line, leaving out those that do not land on the image.
class MeshGenerator {
 public:
  MeshGenerator(Vec2 brush_size, Vec2 image_size)
      : brush_size_(brush_size), localBounds{{0, 0}, image_size} {}

  void Hole(Vec2 point, StampMesh& mesh) const;
  /// One stamp to every `spacing` pixels, from `start` up to but not at `end`.
  void Line(Vec2 start, Vec2 end, int spacing, StampMesh& mesh) const;

 private:
  bool Lands(Vec2 centre) const;

  Vec2 brush_size_;
  Rect localBounds;
};

}  // namespace spruce::RubmaskAsset::Tools
