#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace spruce {

class Camera;
class Graphic;
class Image;
class Object;

enum class Ease { kLinear, kOutQuad, kInBack, kOutBack, kOutBounce };

/// For `Tween::Yoyo`.
inline constexpr int kForever = -1;

/// A change of one property over game time. It reads its start value when it begins and dies with its target.
class Tween : public Entity {
 public:
  /// Sets these channels of the property for a share of the way, which some eases take beyond 0..1.
  using Motion = std::function<void(float share, unsigned channels)>;

  /// `begin` reads the start value. `channels` has a bit for each part of the target that the motion writes.
  Tween(Ref<Entity> target, unsigned channels, float seconds, std::function<Motion()> begin);

  Tween& Eased(Ease ease);
  Tween& Delayed(float seconds);
  /// Goes there and back, `legs` legs in all.
  Tween& Yoyo(int legs);
  /// Calls `done` at the end, unless `owner` is gone by then.
  Tween& Then(Ref<Entity> owner, std::function<void()> done);
  /// Stops where it is, without completing.
  void Kill() { target_ = {}; }

 private:
  friend class Tweener;
  /// Counts the time, and says whether the delay is over.
  bool Tick();
  void Apply();
  void Pose(float share) const;

  Ref<Entity> target_, owner_;
  unsigned channels_;
  float seconds_;
  std::function<Motion()> begin_;
  Motion motion_;
  std::function<void()> done_;
  Ease ease_ = Ease::kOutQuad;
  int legs_ = 1;
  double elapsed_ = 0;
  std::int64_t born_;
};

/// Runs the tweens. Of two on one property, the one that began later has it.
class Tweener {
 public:
  Tween& Add(std::unique_ptr<Tween> tween) { return *tweens_.emplace_back(std::move(tween)); }
  void Kill(Ref<Entity> target);
  void Step();

 private:
  void Begin(Tween& tween);

  std::vector<std::unique_ptr<Tween>> tweens_;
};

/// The height of a jump's parabola, and how long it takes.
struct Arc {
  float power;
  float seconds;
};

Tween& Move(Ref<Object> object, Vec3 to, float seconds);
Tween& MoveY(Ref<Object> object, float y, float seconds);
/// On a canvas, the local position is the anchored one.
Tween& MoveLocal(Ref<Object> object, Vec3 to, float seconds);
Tween& MoveLocalX(Ref<Object> object, float x, float seconds);
Tween& MoveLocalY(Ref<Object> object, float y, float seconds);
Tween& MoveAtSpeed(Ref<Object> object, Vec3 to, float units_per_second);
Tween& MoveLocalAtSpeed(Ref<Object> object, Vec3 to, float units_per_second);
Tween& Jump(Ref<Object> object, Vec3 to, Arc arc);
Tween& JumpLocal(Ref<Object> object, Vec3 to, Arc arc);
/// Turns the local rotation, the short way, to an angle about z.
Tween& Turn(Ref<Object> object, float degrees, float seconds);
Tween& Turn(Ref<Object> object, Vec3 degrees, float seconds);
Tween& Scale(Ref<Object> object, Vec3 to, float seconds);
Tween& Scale(Ref<Object> object, float to, float seconds);
Tween& ScaleY(Ref<Object> object, float y, float seconds);
Tween& Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween& Fill(Ref<Image> image, float amount, float seconds);
Tween& Zoom(Ref<Camera> camera, float size, float seconds);
/// Stops the tweens of an object's pose, or those of a component, without completing them.
void KillTweens(Ref<Entity> target);

}  // namespace spruce
