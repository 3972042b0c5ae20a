/*
 * Gives colliders their shapes in world space and finds the moments when a trigger starts to touch
 * another collider. Enabled colliders list themselves with Physics, which compares the shapes on
 * each step and reports only the pairs that did not touch on the step before. Boxes and circles
 * share one Shape, so a single overlap test serves them both, and points too.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/engine.h"

namespace spruce {
namespace {

Vec2 Across(Vec2 v) { return {-v.y, v.x}; }

void Report(const Collider& collider, Object& other) {
  const auto& components = collider.object().Components();
  // The count is taken before the first hook runs, so components that a hook adds do not hear of
  // this entry.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component.Running()) Guarded(component, [&] { component.OnTriggerEnter(other); });
  }
}

}  // namespace

// Goes along each half-axis by the point's share of it, held to -1 to 1. With half-axes (2, 0) and
// (0, 1) around the origin, the point (5, 0.5) has shares 2.5 and 0.5, which gives (2, 0.5). Zero
// half-axes are skipped to avoid dividing by zero, so a circle gives its centre.
Vec2 Collider::Shape::Nearest(Vec2 point) const {
  Vec2 nearest = centre;
  for (const Vec2 half : {half_x, half_y}) {
    if (half != Vec2()) nearest += half * std::clamp(dot(point - centre, half) / dot(half, half), -1.f, 1.f);
  }
  return nearest;
}

bool Collider::Shape::Overlaps(const Shape& other) const {
  // Two convex shapes are apart only if some axis parts them: a side's normal, or the way to a circle's
  // centre.
  const Vec2 axes[] = {Across(half_x),
                       Across(half_y),
                       Across(other.half_x),
                       Across(other.half_y),
                       other.centre - Nearest(other.centre),
                       centre - other.Nearest(centre)};
  // The axes need not have length 1, as both sides grow with it. Two circles of radius 1 that are
  // 3 apart compare 9 with 3 + 3 and are parted; at 2 apart, 4 is not more than 2 + 2, so touching
  // counts as overlap. A zero axis compares 0 with 0 and parts nothing.
  return std::ranges::none_of(axes, [&](Vec2 axis) {
    const auto reach = [axis](const Shape& shape) {
      return std::abs(dot(shape.half_x, axis)) + std::abs(dot(shape.half_y, axis)) +
             shape.radius * length(axis);
    };
    return std::abs(dot(other.centre - centre, axis)) > reach(*this) + reach(other);
  });
}

Rect Collider::Shape::Bounds() const {
  // The absolute values give a turned box's reach: half-axes (1, 1) and (-1, 1) make a square of
  // side 4.
  return Rect::Around(centre, 2.f * (abs(half_x) + abs(half_y) + radius));
}

void Collider::Describe(Schema& schema) {
  schema.Field("trigger", trigger);
  schema.Field("offset", offset);
}

void Collider::OnEnable() { Engine::Current().physics.colliders_.push_back(this); }
// Physics uses the listed colliders unchecked, and an empty reference would throw, so each has to
// leave the list before it dies.
void Collider::OnDisable() { std::erase(Engine::Current().physics.colliders_, Ref<Collider>(this)); }

Collider::Shape BoxCollider::WorldShape() const {
  const Mat4 to_world = object().LocalToWorld();
  // The first two columns of the matrix are the object's own x and y axes in the world, so the box
  // turns and scales with it.
  return {Apply(to_world, Vec3(offset, 0)), Vec2(to_world[0]) * size.x / 2.f,
          Vec2(to_world[1]) * size.y / 2.f};
}

void BoxCollider::Describe(Schema& schema) {
  Collider::Describe(schema);
  schema.Field("size", size);
}

namespace {

/// Widens a box, in some object's space, to hold the sprites of an object and of its children that are on.
void Hold(Rect& box, const Object& object, const Mat4& to_space) {
  if (const Ref<SpriteRenderer> sprite = object.Get<SpriteRenderer>(); sprite && sprite->sprite) {
    const Rect drawn = sprite->LocalBounds();
    for (const Vec2 corner :
         {drawn.min, drawn.max, Vec2(drawn.min.x, drawn.max.y), Vec2(drawn.max.x, drawn.min.y)}) {
      const Vec2 point(Apply(to_space, Vec3(corner, 0)));
      box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
  }
  for (const auto& child : object.Children()) {
    // The product takes the child's space to that of the box, however deep the child is.
    if (child->ActiveSelf()) Hold(box, *child, to_space * child->LocalToParent());
  }
}

}  // namespace

void BoxCollider::Loaded() {
  // One non-zero side is enough to count as a size, and the offset then stays as written.
  if (size != Vec2()) return;
  const Ref<Renderer> renderer = object().Get<Renderer>();
  if (!renderer) throw std::logic_error("a box collider needs a size or a sprite");
  Rect box = renderer->LocalBounds();
  // What is pressed is a tool's whole picture, whatever its parts; what a trigger touches is its own.
  if (!trigger) Hold(box, object(), Mat4(1));
  size = box.Size();
  offset = box.Centre();
}

Collider::Shape CircleCollider::WorldShape() const {
  const Mat4 to_world = object().LocalToWorld();
  // A circle stays a circle under uneven scale and takes the larger one: radius 0.5 at scale (2,
  // 3) becomes 1.5.
  const float scale = std::max(length(Vec2(to_world[0])), length(Vec2(to_world[1])));
  return {.centre = Apply(to_world, Vec3(offset, 0)), .radius = radius * scale};
}

void CircleCollider::Describe(Schema& schema) {
  Collider::Describe(schema);
  schema.Field("radius", radius);
}

void Physics::Step() {
  std::vector<Contact> touching;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    if (!colliders_[i]->trigger) continue;
    const Collider::Shape shape = colliders_[i]->WorldShape();
    for (std::size_t j = 0; j < colliders_.size(); ++j) {
      const Collider& other = *colliders_[j];
      // Two triggers would find each other twice, so only the pair with the lower index first is
      // kept. An object's own colliders never meet.
      if ((other.trigger && j < i) || &other.object() == &colliders_[i]->object()) continue;
      if (shape.Overlaps(other.WorldShape())) touching.emplace_back(colliders_[i], colliders_[j]);
    }
  }
  // The new contacts are complete before any hook runs, so hooks that switch colliders on or off
  // do not disturb the search.
  const std::vector<Contact> before = std::exchange(contacts_, std::move(touching));
  for (const Contact& contact : contacts_) {
    const auto& [trigger, other] = contact;
    // A pair has to part for a step before it can enter again. Running is asked here because an
    // earlier report may have stopped either one.
    if (std::ranges::count(before, contact) > 0 || !trigger->Running() || !other->Running()) continue;
    Report(*trigger, other->object());
    Report(*other, trigger->object());
  }
}

}  // namespace spruce
