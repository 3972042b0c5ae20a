/*
 * Converts between world and screen for a camera, and keeps track of the main one. WorldToScreen
 * and ScreenToRay undo each other and share Magnification, so a change to the projection in one
 * must be matched in the other. The camera enabled last is main until it is disabled and another
 * takes its place.
 */
#include "engine/render/camera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"

namespace spruce {

float Camera::Magnification() const {
  return kScreen.max.y / (orthographic ? size : std::tan(glm::radians(field_of_view / 2)));
}

Mat4 Camera::WorldToScreen() const {
  Mat4 projection(1);
  projection[0][0] = projection[1][1] = Magnification();
  if (!orthographic) {
    // Copies the depth into w, so that dividing by w makes far things small: a point at depth 2
    // lands half as far from the centre as it would at depth 1.
    projection[2][3] = 1;
    projection[3][3] = 0;
  }
  return projection * glm::inverse(object().LocalToWorld());
}

Ray Camera::ScreenToRay(Vec2 screen) const {
  const Vec2 aside = screen / Magnification();
  const Quat facing = object().Rotation();
  if (orthographic) return {object().Position() + facing * Vec3(aside, 0), facing * Vec3(0, 0, 1)};
  return {object().Position(), facing * normalize(Vec3(aside, 1))};
}

void Camera::Describe(Schema& schema) {
  schema.Field("size", size);
  schema.Field("orthographic", orthographic);
  schema.Field("fieldOfView", field_of_view);
  schema.Field("background", background);
  schema.Method<float>("ZoomTo", [this](float to) { Zoom(this, to, 0.5f); });
  schema.Method<Vec2>("PanTo", [this](Vec2 to) {
    MoveLocal(object(), {to, object().LocalPosition().z}, 0.5f);
  });
}

void Camera::OnDisable() {
  if (main_ != this) return;
  const std::vector<Ref<Camera>> others = Scenes().All<Camera>();
  main_ = others.empty() ? Ref<Camera>() : others.back();
}

}  // namespace spruce
