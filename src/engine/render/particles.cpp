/*
 * Emits particles, moves them and draws them fading out. Play throws the burst and starts
 * emission; each Animate then moves and ages the particles, removes the spent ones and, unless the
 * system is fed from outside, calls Feed for new ones. Throw fixes a particle's place, speed and
 * size in world units, so later movement of the object does not carry it along, and Draw needs no
 * object matrix.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/engine.h"

namespace spruce {
namespace {

float Within(Vec2 range) { return Random().Range(range.x, range.y); }

}  // namespace

void ParticleSystem::Describe(Schema& schema) {
  Graphic::Describe(schema);
  schema.Field("sprites", sprites_);
  schema.Field("playOnEnable", play_on_enable_);
  schema.Field("fed", fed_);
  schema.Field("rate", rate_);
  schema.Field("burst", burst_);
  schema.Field("seconds", seconds_);
  schema.Field("life", life_);
  schema.Field("speed", speed_);
  schema.Field("size", size_);
  schema.Field("spin", spin_);
  schema.Field("growth", growth_);
  schema.Field("direction", direction_);
  schema.Field("spread", spread_);
  schema.Field("gravity", gravity_);
  schema.Field("area", area_);
  schema.Method("Play", &ParticleSystem::Play);
  schema.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  // OnEnable can call this because the component already counts as running when that hook is
  // called.
  if (emitting_ || !Running()) return;
  emitting_ = true;
  elapsed_ = owed_ = 0;
  Throw(burst_);
}

void ParticleSystem::Feed(float seconds) {
  if (!emitting_) return;
  owed_ += rate_ * seconds;
  Throw(static_cast<int>(owed_));
  // Keeps the fraction for the next call, so that a slow rate is not rounded away. At 20 a second
  // and steps of 0.02 seconds, 0.4 is owed each time: the third step reaches 1.2, throws one and
  // keeps 0.2.
  owed_ -= std::floor(owed_);
}

void ParticleSystem::OnEnable() {
  if (play_on_enable_) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  particles_.clear();
}

void ParticleSystem::Throw(int count) {
  if (sprites_.empty() || count == 0) return;
  const Mat4 to_world = object().LocalToWorld();
  for (int i = 0; i < count; ++i) {
    const float heading = glm::radians(direction_ + Random().Range(-spread_, spread_));
    const Vec2 spot{Random().Range(-0.5f, 0.5f), Random().Range(-0.5f, 0.5f)};
    // The particle points into sprites_, so that vector must not change while particles live. The
    // velocity is transformed with a w of 0, which applies the object's rotation and scale but not
    // its position.
    particles_.push_back({
        .sprite = &sprites_[Random().Index(sprites_.size())],
        .position = Apply(to_world, Vec3(spot * area_, 0)),
        .velocity = to_world * glm::vec4(std::cos(heading), std::sin(heading), 0, 0) * Within(speed_),
        .size = Within(size_) * length(Vec2(to_world[0])),
        .angle = spin_ == Vec2() ? 0 : Random().Range(0, 360),
        .spin = Within(spin_),
        .life = Within(life_),
    });
  }
}

void ParticleSystem::Animate() {
  const float delta = Time().delta;
  for (Particle& particle : particles_) {
    particle.velocity.y -= gravity_ * delta;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
    particle.age += delta;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting_) return;
  // Comes after the old particles have moved, so those thrown here are first drawn where they
  // start.
  if (!fed_) Feed(delta);
  elapsed_ += delta;
  emitting_ = seconds_ == 0 || elapsed_ < seconds_;
}

void ParticleSystem::Draw(const Pen& pen) const {
  constexpr float kFadingShare = 0.35f;
  for (const Particle& particle : particles_) {
    const float spent = particle.age / particle.life;
    Mat4 pose = glm::translate(Mat4(1), Vec3(particle.position, 0));
    pose = glm::rotate(pose, glm::radians(particle.angle), {0, 0, 1});
    pose = glm::scale(pose, Vec3(particle.size * glm::mix(1.f, growth_, spent)));
    // Full strength until the last 35% of a life, then a straight fade: with 0.175 of the life
    // left, the alpha is 0.5.
    Emit(pen, pose, (*particle.sprite)->rect, {*particle.sprite},
         White(std::min((1 - spent) / kFadingShare, 1.f)));
  }
}

}  // namespace spruce
