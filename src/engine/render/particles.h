#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace spruce {

/// Throws small sprites from its object, which then fly on in world space and fade.
class ParticleSystem : public Graphic {
 public:
  /// Does nothing while it is emitting.
  void Play();
  /// Stops emitting; what has been thrown lives on.
  void Stop() { emitting_ = false; }
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  /// Throws, while it plays, what its rate gives for some seconds: one that is `fed` throws nothing else.
  void Feed(float seconds);

  void Describe(Schema& schema) override;
  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;
  void Draw(const Pen& pen) const override;

 private:
  struct Particle {
    const Sprite* sprite;
    Vec2 position, velocity;
    float size, angle, spin, life, age = 0;
  };
  void Throw(int count);

  std::vector<Sprite> sprites_;
  bool play_on_enable_ = false, fed_ = false;
  /// Particles a second, and how many more come at the start.
  float rate_ = 20;
  int burst_ = 0;
  /// How long it emits; 0 is until it is stopped.
  float seconds_ = 0;
  /// The lowest and highest of each, drawn at random.
  Vec2 life_{0.6f, 1}, speed_{1, 2}, size_{1, 1}, spin_{0, 0};
  /// The size at the end of a life, as a share of the first.
  float growth_ = 1;
  /// In degrees from the object's x axis, and how far to either side of that.
  float direction_ = 90, spread_ = 180;
  float gravity_ = 0;
  /// The box about the object from which they come.
  Vec2 area_{};

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0, owed_ = 0;
};

}  // namespace spruce
