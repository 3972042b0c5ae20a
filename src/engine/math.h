#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/geometric.hpp>

namespace spruce {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Stored as given; clamped only when drawn.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

/// An upright rectangle, edges included.
struct Rect {
  Vec2 min{}, max{};

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2.f; }
  /// The point at the given shares of the width and height.
  constexpr Vec2 At(Vec2 share) const { return min + Size() * share; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
};

/// Screen positions are design pixels from the middle of the screen, with y up.
inline constexpr Vec2 kScreenSize{720, 1280};
inline constexpr Rect kScreen = Rect::Around({0, 0}, kScreenSize);

/// The rotation by these degrees about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Where the matrix takes a point, perspective included.
Vec3 Apply(const Mat4& matrix, Vec3 point);
/// The smallest upright rectangle around the transformed one.
Rect Apply(const Mat4& matrix, const Rect& rect);

}  // namespace spruce
