/*
 * Changes properties of objects, graphics, images and cameras over game time. The free functions
 * pack a reader and a writer into a `Tween` and hand it to the engine's `Tweener`. Each `Step`
 * counts the time, reads the start value once the delay is over, takes the channels from earlier
 * tweens on the same target, and writes a pose. A cleared target marks a tween as finished or
 * killed, and it is erased only when the loop is through.
 */
#include "engine/time/tween.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"

namespace spruce {
namespace {

/// The parts of a target that a tween can write.
enum Channel : unsigned {
  // The bits of x, y and z must stay next to each other in this order, since `Vector` finds an
  // axis by shifting the bit of x.
  kX = 1 << 0,
  kY = 1 << 1,
  kZ = 1 << 2,
  kPosition = kX | kY | kZ,
  kScaleX = 1 << 3,
  kScaleY = 1 << 4,
  kScaleZ = 1 << 5,
  kScale = kScaleX | kScaleY | kScaleZ,
  kRotation = 1 << 6,
  kAlpha = 1 << 7,
  kAmount = 1 << 8,
};

// Dips below 0 before it rises to 1: at t = 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.09. It
// crosses 0 near t = 0.63.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }

// Four pieces of one parabola, which meet at height 1. At t = 1 / 2.75 the first gives 1, and so
// does the second: 0.25 + 0.75.
float Bounce(float t) {
  const auto hop = [t](float middle, float height) { return 7.5625f * (t - middle) * (t - middle) + height; };
  if (t < 1 / 2.75f) return hop(0, 0);
  if (t < 2 / 2.75f) return hop(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return hop(2.25f / 2.75f, 0.9375f);
  return hop(2.625f / 2.75f, 0.984375f);
}

float Shape(Ease ease, float t) {
  switch (ease) {
    case Ease::kOutQuad:
      return t * (2 - t);
    case Ease::kInBack:
      return Back(t);
    case Ease::kOutBack:
      // `Back` turned about its middle, so it overshoots the end instead: about 1.09 at t = 0.5.
      return 1 - Back(1 - t);
    case Ease::kOutBounce:
      return Bounce(t);
    case Ease::kLinear:
      break;
  }
  return t;
}

/// A tween that gives `write` the target, the value that `read` found at the beginning, the share of the
/// way and the channels that are still its own.
template <class T, class Reader, class Writer>
Tween& Start(Ref<T> target, unsigned channels, float seconds, Reader read, Writer write) {
  // Two stages: the outer call reads the start value, and the function it returns writes. Both
  // hold a plain reference to the target, so they may run only while it lives; `Step` checks that
  // first.
  const auto begin = [&subject = *target, read, write] {
    return [&subject, from = std::invoke(read, subject), write](float t, unsigned owned) {
      write(subject, from, t, owned);
    };
  };
  return Engine::Current().tweener.Add(std::make_unique<Tween>(target, channels, seconds, begin));
}

/// One of an object's vectors.
struct Property {
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3);
  /// The channel of its x, which those of y and z follow.
  Channel x;
};
// World and local position share their channels, so a tween of one overrules a tween of the other.
constexpr Property kWorld{&Object::Position, &Object::SetPosition, kX};
constexpr Property kLocal{&Object::LocalPosition, &Object::SetLocalPosition, kX};
constexpr Property kSize{&Object::LocalScale, &Object::SetLocalScale, kScaleX};

Tween& Vector(Ref<Object> object, Property property, unsigned channels, Vec3 to, Arc arc) {
  return Start(object, channels, arc.seconds, property.get,
               [=](Object& subject, Vec3 from, float t, unsigned owned) {
                 // The arc is added to the straight way and is 0 at both ends. With a power of 2
                 // it adds 1.5 at t = 0.25 and 2 at the middle.
                 const Vec3 next = glm::mix(from, to, t) + Vec3(0, 4 * arc.power * t * (1 - t), 0);
                 // Starts from the present value, so that axes this tween does not own keep what
                 // others have written.
                 Vec3 value = (subject.*property.get)();
                 for (int axis = 0; axis < 3; ++axis) {
                   // The shift binds before the `&`: for axis 1 of a position this tests `kY`.
                   if (owned & property.x << axis) value[axis] = next[axis];
                 }
                 (subject.*property.set)(value);
               });
}

/// `field` gives a reference to the number.
template <class T, class Field>
Tween& Number(Ref<T> target, unsigned channel, Field field, float to, float seconds) {
  return Start(target, channel, seconds, field, [=](T& subject, float from, float t, unsigned) {
    std::invoke(field, subject) = glm::mix(from, to, t);
  });
}

}  // namespace

Tween::Tween(Ref<Entity> target, unsigned channels, float seconds, std::function<Motion()> begin)
    : target_(target),
      channels_(channels),
      seconds_(seconds),
      begin_(std::move(begin)),
      born_(Time().frame) {}

Tween& Tween::Eased(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::Delayed(float seconds) {
  // The delay is time below zero. `Tick` holds the tween back until the count has risen above 0.
  elapsed_ = -seconds;
  return *this;
}

Tween& Tween::Yoyo(int legs) {
  legs_ = legs;
  return *this;
}

Tween& Tween::Then(Ref<Entity> owner, std::function<void()> done) {
  owner_ = owner;
  done_ = std::move(done);
  return *this;
}

bool Tween::Tick() {
  // A tween of no length would otherwise end in the very step in which it was made.
  if (seconds_ <= 0 && born_ == Time().frame) return false;
  elapsed_ += Time().delta;
  return elapsed_ > 0;
}

void Tween::Apply() {
  // `kForever` is tested first, because its -1 would give an end that has already passed. A length
  // of 0 goes straight to the end and never reaches the division below.
  if (seconds_ > 0 && (legs_ == kForever || !Reached(elapsed_, double{seconds_} * legs_))) {
    // Two legs make one round, and the second runs the curve backwards. With 0.4 seconds a leg,
    // 0.5 elapsed gives phase 1.25 and so a share of 0.75.
    const auto phase = static_cast<float>(std::fmod(elapsed_ / seconds_, 2));
    Pose(Shape(ease_, phase <= 1 ? phase : 2 - phase));
    return;
  }
  // Sets the exact end, which the last step may have missed. An even number of legs ends where it
  // began.
  Pose(legs_ % 2 == 0 ? 0 : 1);
  // Comes before the callback, so that whoever tests this tween from there finds it over.
  Kill();
  if (owner_) Guarded(owner_, done_);
}

void Tween::Pose(float share) const {
  if (channels_ != 0) motion_(share, channels_);
}

void Tweener::Kill(Ref<Entity> target) {
  // Only marks them. A callback may call this in the middle of `Step`, where erasing would shift
  // the entries being walked.
  for (const auto& tween : tweens_) {
    if (tween->target_ == target) tween->Kill();
  }
}

void Tweener::Begin(Tween& tween) {
  // An overruled tween still runs its course, since something may be waiting for its end.
  for (const auto& earlier : tweens_) {
    // Only tweens that have begun lose channels; one still in its delay will take them when its
    // turn comes. A `MoveY` over a running `Move` leaves it x and z.
    if (earlier->motion_ && earlier->target_ == tween.target_) earlier->channels_ &= ~tween.channels_;
  }
  // Has to follow the loop: with its motion set, the tween would match itself there and lose its
  // own channels.
  tween.motion_ = tween.begin_();
}

void Tweener::Step() {
  // A callback may add tweens, so the count is fixed first and the new ones wait for the next
  // step.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (!tween.target_ || !tween.Tick()) continue;
    if (!tween.motion_) Begin(tween);
    tween.Apply();
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->target_; });
}

Tween& Jump(Ref<Object> object, Vec3 to, Arc arc) { return Vector(object, kWorld, kPosition, to, arc); }
Tween& JumpLocal(Ref<Object> object, Vec3 to, Arc arc) { return Vector(object, kLocal, kPosition, to, arc); }
Tween& Move(Ref<Object> object, Vec3 to, float seconds) { return Jump(object, to, {0, seconds}); }
Tween& MoveLocal(Ref<Object> object, Vec3 to, float seconds) { return JumpLocal(object, to, {0, seconds}); }
Tween& MoveY(Ref<Object> object, float y, float seconds) {
  // The number fills all three axes, but only y is written.
  return Vector(object, kWorld, kY, Vec3(y), {0, seconds});
}
Tween& MoveLocalX(Ref<Object> object, float x, float seconds) {
  return Vector(object, kLocal, kX, Vec3(x), {0, seconds});
}
Tween& MoveLocalY(Ref<Object> object, float y, float seconds) {
  return Vector(object, kLocal, kY, Vec3(y), {0, seconds});
}

Tween& MoveAtSpeed(Ref<Object> object, Vec3 to, float units_per_second) {
  // The length is worked out now, not when the tween begins: 6 units at 3 a second take 2 seconds,
  // even if a delay lets the object move meanwhile.
  return Move(object, to, glm::distance(object->Position(), to) / units_per_second);
}

Tween& MoveLocalAtSpeed(Ref<Object> object, Vec3 to, float units_per_second) {
  return MoveLocal(object, to, glm::distance(object->LocalPosition(), to) / units_per_second);
}

Tween& Turn(Ref<Object> object, float degrees, float seconds) {
  return Turn(object, {0, 0, degrees}, seconds);
}

Tween& Turn(Ref<Object> object, Vec3 degrees, float seconds) {
  return Start(object, kRotation, seconds, &Object::LocalRotation,
               [to = FromEuler(degrees)](Object& subject, Quat from, float t, unsigned) {
                 subject.SetLocalRotation(glm::normalize(glm::slerp(from, to, t)));
               });
}

Tween& Scale(Ref<Object> object, Vec3 to, float seconds) {
  return Vector(object, kSize, kScale, to, {0, seconds});
}
Tween& Scale(Ref<Object> object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
Tween& ScaleY(Ref<Object> object, float y, float seconds) {
  return Vector(object, kSize, kScaleY, Vec3(y), {0, seconds});
}

Tween& Fade(Ref<Graphic> graphic, float alpha, float seconds) {
  // Alpha lies inside `color`, where a single member pointer cannot reach, so a function hands out
  // the reference.
  return Number(
      graphic, kAlpha, [](Graphic& subject) -> float& { return subject.color.a; }, alpha, seconds);
}

Tween& Fill(Ref<Image> image, float amount, float seconds) {
  return Number(image, kAmount, &Image::fill_amount, amount, seconds);
}

Tween& Zoom(Ref<Camera> camera, float size, float seconds) {
  return Number(camera, kAmount, &Camera::size, size, seconds);
}

void KillTweens(Ref<Entity> target) { Engine::Current().tweener.Kill(target); }

}  // namespace spruce
