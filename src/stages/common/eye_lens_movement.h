#pragma once

#include "engine/engine.h"

namespace spruce {

/// Makes a lens look at the player's finger: it shifts a little towards the pointer while that is held.
class EyeLensMovement : public Component {
 public:
  void OnEnable() override { lensOriginalPlace = object().LocalPosition(); }
  void Start() override { _cam = Camera::Main(); }
  void Update() override;

 private:
  Ref<Camera> _cam;
  Vec3 lensOriginalPlace{};
};

}  // namespace spruce
