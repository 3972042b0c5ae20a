/*
 * Builds rotations from angles and carries points and rectangles through matrices.
 */
#include "engine/math.h"

#include <glm/gtc/quaternion.hpp>
#include <initializer_list>

namespace spruce {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angle = glm::radians(degrees);
  // The rightmost rotation acts first, hence z, x, y.
  return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 Apply(const Mat4& matrix, Vec3 point) {
  const glm::vec4 result = matrix * glm::vec4(point, 1);
  return Vec3(result) / result.w;
}

Rect Apply(const Mat4& matrix, const Rect& rect) {
  const Vec2 first = Apply(matrix, Vec3(rect.min, 0));
  // Starts from a real corner, since starting from zero would always take in the origin.
  Rect around{first, first};
  for (const Vec2 share : {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 corner = Apply(matrix, Vec3(rect.At(share), 0));
    around = {glm::min(around.min, corner), glm::max(around.max, corner)};
  }
  return around;
}

}  // namespace spruce
