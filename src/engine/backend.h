#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace spruce {

/// Something that the player or the machine did.
struct MachineEvent {
  /// Losing focus and a cancelled touch arrive as releases.
  enum class Kind { kPress, kMove, kRelease, kWheel, kBackground, kForeground, kQuit };
  static constexpr int kMouse = -1;

  Kind kind;
  /// On the design screen; it may lie beyond the edges.
  Vec2 position{};
  /// The lowest number from 0 that was free when the finger came down.
  int finger = kMouse;
  /// Notches away from the player.
  float wheel = 0;
};

/// Where sound comes out. The engine itself keeps track of what is playing; this one is silent.
class Speaker {
 public:
  virtual ~Speaker() = default;

  /// Starts a clip as `voice`, a number that is never used twice.
  virtual void Play(int /*voice*/, const Clip&, float /*volume*/, bool /*loop*/) {}
  virtual void SetVolume(int /*voice*/, float /*volume*/) {}
  /// Harmless for a voice that has ended.
  virtual void Stop(int /*voice*/) {}
  virtual void SetMaster(float /*volume*/, bool /*paused*/) {}
};

/// All that the engine asks of a machine.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::vector<MachineEvent> Poll() = 0;
  virtual bool SupportsTouch() const = 0;
  virtual void KeepScreenAwake() = 0;
  /// Shows a page in the player's browser, where there is one.
  virtual void OpenUrl(const std::string& /*url*/) {}

  /// Releases the pixels of every sprite but these.
  virtual void Keep(std::span<const Sprite> sprites) = 0;
  virtual void Draw(const DrawList& frame) = 0;
  /// The sprite's opacity, pixel by pixel.
  virtual Plane ReadAlpha(const SpriteAsset& sprite) = 0;

  virtual Speaker& speaker() = 0;
};

}  // namespace spruce
