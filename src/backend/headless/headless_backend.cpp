/*
 * Reads a sprite's alpha from its file, and queues pointer events as finger 0 or as the mouse.
 */
#include "backend/headless/headless_backend.h"

#include "backend/image/sprite_file.h"

namespace spruce {

Plane HeadlessBackend::ReadAlpha(const SpriteAsset& sprite) { return LoadAlpha(sprite.file); }

void HeadlessBackend::Point(MachineEvent::Kind kind, Vec2 screen) {
  Inject({.kind = kind, .position = screen, .finger = touch_supported ? 0 : MachineEvent::kMouse});
}

}  // namespace spruce
