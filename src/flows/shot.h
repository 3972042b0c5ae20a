#pragma once

#include "engine/engine.h"

namespace spruce {

/// A camera's size and height, and the time that it takes to reach them.
struct Shot {
  float size;
  float y = 0;
  float seconds = 0.4f;
};

/// Zooms, and moves the camera up or down.
inline void Frame(Ref<Camera> camera, Shot shot) {
  Zoom(camera, shot.size, shot.seconds);
  MoveLocalY(camera->object(), shot.y, shot.seconds);
}

/// Zooms, and brings the camera back to the middle from a close-up. Returns the move.
inline Tween& Centre(Ref<Camera> camera, Shot shot) {
  Zoom(camera, shot.size, shot.seconds);
  return MoveLocal(camera->object(), {0, shot.y, -10}, shot.seconds);
}

}  // namespace spruce
