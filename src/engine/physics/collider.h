#pragma once

#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace spruce {

/// A shape that takes the pointer and meets triggers.
class Collider : public Component {
 public:
  /// A collider in world space: a box with two half-axes, or a circle.
  struct Shape {
    Vec2 centre{}, half_x{}, half_y{};
    float radius = 0;

    bool Overlaps(const Shape& other) const;
    bool Contains(Vec2 point) const { return Overlaps({point}); }
    /// The point of its box that is nearest to `point`.
    Vec2 Nearest(Vec2 point) const;
    Rect Bounds() const;
  };

  virtual Shape WorldShape() const = 0;
  void Describe(Schema& schema) override;
  void OnEnable() override;
  void OnDisable() override;

  /// A trigger reports entries into every other collider, to the components of both objects.
  bool trigger = false;
  Vec2 offset{};
};

class BoxCollider : public Collider {
 public:
  Shape WorldShape() const override;
  void Describe(Schema& schema) override;
  /// A box without a size covers its object's sprite.
  void Loaded() override;

  Vec2 size{};
};

class CircleCollider : public Collider {
 public:
  Shape WorldShape() const override;
  void Describe(Schema& schema) override;

  float radius = 0.5f;
};

/// Finds the trigger entries of each step.
class Physics {
 public:
  void Step();

 private:
  friend class Collider;
  using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

  std::vector<Ref<Collider>> colliders_;
  std::vector<Contact> contacts_;
};

}  // namespace spruce
