#include "backend/headless/headless_backend.h"

#include "backend/image/bitmap.h"

namespace spruce {

Plane HeadlessBackend::ReadAlpha(const SpriteAsset& sprite) { return LoadPng(sprite.file).Alpha(); }

void HeadlessBackend::Point(MachineEvent::Kind kind, Vec2 screen) {
  Inject({.kind = kind, .position = screen, .finger = touch_supported ? 0 : MachineEvent::kMouse});
}

}  // namespace spruce
