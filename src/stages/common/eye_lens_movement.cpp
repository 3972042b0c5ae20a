#include "stages/common/eye_lens_movement.h"

namespace spruce {

void EyeLensMovement::Update() {
  if (Pointer().Held()) {
    // The pointer's world point is taken as a local one: scenes keep a lens's parent near the origin.
    Vec3 look = Vec3(Vec2(_cam->ScreenToWorld(Pointer().Position())), 0) - object().LocalPosition();
    if (dot(look, look) > 0.0016f) look = normalize(look) * 0.04f;
    object().SetLocalPosition(lensOriginalPlace + look);
  }
  if (Pointer().Released()) object().SetLocalPosition(lensOriginalPlace);
}

}  // namespace spruce
