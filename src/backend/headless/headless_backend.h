#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/backend.h"

namespace spruce {

/// A machine with no screen or speaker, whose player is a program. It runs the same game as fast as the CPU
/// allows.
class HeadlessBackend : public Backend {
 public:
  /// The next step will see the event.
  void Inject(MachineEvent event) { events_.push_back(event); }
  /// The mouse or, where touch is supported, the first finger.
  void Press(Vec2 screen) { Point(MachineEvent::Kind::kPress, screen); }
  void Move(Vec2 screen) { Point(MachineEvent::Kind::kMove, screen); }
  void Release(Vec2 screen) { Point(MachineEvent::Kind::kRelease, screen); }

  std::vector<MachineEvent> Poll() override { return std::exchange(events_, {}); }
  bool SupportsTouch() const override { return touch_supported; }
  void KeepScreenAwake() override { kept_awake = true; }
  void Keep(std::span<const Sprite> sprites) override { on_keep(sprites); }
  void Draw(const DrawList&) override {}
  Plane ReadAlpha(const SpriteAsset& sprite) override;
  Speaker& speaker() override { return speaker_; }

  bool touch_supported = false;
  bool kept_awake = false;
  /// For whoever draws the frames in its place.
  std::function<void(std::span<const Sprite>)> on_keep = [](auto) {};

 private:
  void Point(MachineEvent::Kind kind, Vec2 screen);

  std::vector<MachineEvent> events_;
  Speaker speaker_;
};

}  // namespace spruce
