#pragma once

#include "engine/math.h"

namespace spruce::RubmaskAsset::Core::Data {

/// Three corners of a surface with their texture coordinates, from which those of any point in its plane
/// follow.
struct Triangle {
  /// The areas are signed, so a point outside the triangle is placed as truly as one inside it.
  Vec2 UvAt(Vec3 point) const {
    const auto area = [](Vec3 a, Vec3 b, Vec3 c) { return glm::cross(b - a, c - a).z; };
    return (uv0 * area(point, v1, v2) + uv1 * area(v0, point, v2) + uv2 * area(v0, v1, point)) /
           area(v0, v1, v2);
  }

  Vec3 v0, v1, v2;
  Vec2 uv0, uv1, uv2;
};

}  // namespace spruce::RubmaskAsset::Core::Data
