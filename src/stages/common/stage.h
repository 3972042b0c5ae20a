#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/game_manager.h"
#include "shell/sound_manager.h"
#include "shell/vibration.h"
#include "stages/common/scenery.h"
#include "stages/common/tool_drag.h"

namespace spruce {

/// When a finished stage's object is destroyed.
struct Exit {
  enum class From { kNever, kCallback, kHandOver };

  From from = From::kNever;
  float seconds = 0;
};

inline constexpr Exit kStays;
constexpr Exit AfterCallback(float seconds) { return {Exit::From::kCallback, seconds}; }
/// Counted from the start of the hand-over, so the stage may be gone before its callback runs.
constexpr Exit AfterHandOver(float seconds) { return {Exit::From::kHandOver, seconds}; }

/// How a stage frames the camera when it opens. Each set names the scene fields that it has for this; without
/// a field the size is fixed, or the camera does not move.
struct Framing {
  float size = 7.6f;
  std::string_view size_field;
  std::string_view y_field;
  std::string_view position_field;
  /// Whether the position is a world one; it is local otherwise.
  bool in_world = false;
  float y = 0;
  Vec3 position{};
};

/// A stage's camera, `_cam`, with its framing.
class StageCamera {
 public:
  explicit StageCamera(const Framing& framing) : framing(framing) {}

  void Describe(Schema& schema);
  void Frame(float seconds = 0.5f) const;

  Framing framing;
  Ref<Camera> _cam;
};

/// The base of the stage controllers. A kind of stage is written once, and each level set's member of it is
/// `class FooController : public Instanced<FooController, FooStage>` with a table of that set's constants.
class Stage : public Component {
 public:
  void Describe(Schema& schema) override;

 protected:
  /// Starts the stage hand-over. Its callback hides `cards` and raises `done`.
  void Finish(std::string label, const Event& done, Exit exit, std::vector<Ref<Object>> cards = {});
  /// The same with a callback of the stage's own, which may run when the stage is gone.
  void Finish(std::string label, std::function<void()> callback, Exit exit);
  /// Raises `HandingOver` before the hand-over, for a stage whose work is done while a tool still goes home.
  void WorkDone();

 private:
  /// Raised once, as the work is done: as the hand-over starts, whose callback may wait for Next, or earlier.
  /// What marks the work as still to do goes here rather than with the completion event.
  Event HandingOver;
  bool work_done_ = false;
};

inline SoundManagerObj& Sounds() { return *SoundManagerObj::instance; }
inline GameManager& Level() { return *GameManager::_instance; }

/// Switches a tool on and jumps it to its place.
Tween& BringIn(Ref<Object> tool, Vec3 place, Arc arc);
/// Jumps a tool to the local position of a parking spot.
Tween& Park(Ref<Object> tool, Ref<Object> spot, Arc arc);
/// Runs an animator for a time.
Routine PlayFor(Ref<Animator> animator, float seconds);
/// If a tube still has its cap: unscrews it, and throws it to a local position.
Routine OpenCap(Ref<Object> cap, Vec3 thrown_to, Arc arc);
/// Plays a source unless it is playing.
void KeepPlaying(Ref<AudioSource> source);
/// Makes a sprite white, with its alpha changed by `step`.
void StepAlpha(Ref<SpriteRenderer> sprite, float step);

}  // namespace spruce
