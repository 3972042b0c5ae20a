#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace spruce {

struct Ray {
  Vec3 origin, direction;
};

/// Looks along its object's z axis.
class Camera : public Component {
 public:
  /// The camera that is enabled; empty if the scene has none.
  static Ref<Camera> Main() { return main_; }

  Mat4 WorldToScreen() const;
  /// The point at depth 0: in the camera's own plane.
  Vec3 ScreenToWorld(Vec2 screen) const { return ScreenToRay(screen).origin; }
  Ray ScreenToRay(Vec2 screen) const;

  void Describe(Schema& schema) override;
  void OnEnable() override { main_ = this; }
  void OnDisable() override;

  /// Half the visible height.
  float size = 7.6f;
  bool orthographic = true;
  /// The visible height in degrees, in perspective.
  float field_of_view = 60;
  Color background;

 private:
  /// Pixels to a world unit; in perspective, at a depth of one.
  float Magnification() const;

  static inline Ref<Camera> main_;
};

}  // namespace spruce
