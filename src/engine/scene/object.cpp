/*
 * Keeps the tree of objects: who owns whom, where each one stands and which are live. A parent
 * owns its children and each child points back through parent_, so moving one takes a Detach
 * followed by an Adopt. World placement is not stored but worked out by going up through the
 * parents, as far as a detached object. live_ remembers whether an object and all above it are
 * active; SetActive and SetParent update it through Refresh, which then has the affected
 * components call their hooks.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"

namespace spruce {

// Leaves out the root, except for the root itself: below a root "Scene", the child "A" gives "A"
// and its child "B" gives "A/B".
std::string Object::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name; }

Ref<Object> Object::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

Ref<Object> Object::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    // The first child with a matching name decides. If two are called "A" and only the second
    // holds "B", looking for "A/B" finds nothing.
    return slash == path.npos ? *child : child->Find(path.substr(slash + 1));
  }
  return {};
}

Object& Object::AddChild(std::string child_name) {
  Object& child = Adopt(std::make_unique<Object>(std::move(child_name)));
  child.live_ = live_;
  return child;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::SetParent(Ref<Object> parent) {
  // Putting an object below itself would cut the branch off from the tree in a ring that owns
  // itself.
  for (const Object* above = &*parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error("'" + Path() + "' cannot be put below itself");
  }
  // Read before the move, since all three depend on the old parent.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  parent->Adopt(Detach());
  if (!detached) {
    SetPosition(position);
    rotation_ = glm::inverse(parent->Rotation()) * rotation;
    // Keeps the size in the world: a world scale of 2 under a parent of scale 4 becomes 0.5. A
    // parent flattened on some axis cannot be divided by, so the local scale then stays.
    if (const Vec3 outer = parent->WorldScale(); outer.x * outer.y * outer.z != 0) scale_ = scale / outer;
  }
  Refresh();
}

void Object::SetActive(bool active) {
  active_ = active;
  Refresh();
}

void Object::Refresh() {
  std::vector<Ref<Component>> changed;
  Propagate(changed);
  // Hooks run only once the walk is over, because they may change the very children and components
  // that it goes through.
  for (const Ref<Component>& component : changed) component->Refresh();
}

void Object::Propagate(std::vector<Ref<Component>>& changed) {
  // If this object's state stays the same, so does that of everything below, and the walk stops.
  // Switching on a child of an inactive parent therefore calls no hooks yet.
  if (live_ == (active_ && (!parent_ || parent_->live_))) return;
  live_ = !live_;
  for (const auto& component : components_) {
    if (!live_) Engine::Current().scheduler.StopRoutines(*component);
    changed.push_back(*component);
  }
  for (const auto& child : children_) child->Propagate(changed);
}

Component& Object::Add(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.Refresh();
  return added;
}

float Object::LocalAngle() const {
  const Vec3 across = rotation_ * Vec3(1, 0, 0);
  return glm::degrees(std::atan2(across.y, across.x));
}

void Object::SetPosition(Vec3 position) {
  // Under a parent that is scaled to nothing, every place is the same.
  const Mat4 outer = ParentToWorld();
  // The anchor comes off because LocalToParent adds it again: under a plain parent at x = 10, with
  // an anchor of 1, a target of 15 stores 4.
  if (glm::determinant(outer) != 0) position_ = Apply(glm::inverse(outer), position) - Vec3(anchor, 0);
}

Quat Object::Rotation() const { return parent_ && !detached ? parent_->Rotation() * rotation_ : rotation_; }
Vec3 Object::WorldScale() const { return parent_ && !detached ? parent_->WorldScale() * scale_ : scale_; }

Mat4 Object::LocalToParent() const {
  Mat4 matrix = glm::mat4_cast(rotation_);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale_[axis];
  matrix[3] = {position_ + Vec3(anchor, 0), 1};
  return matrix;
}

Mat4 Object::ParentToWorld() const { return parent_ && !detached ? parent_->LocalToWorld() : Mat4(1); }
Mat4 Object::LocalToWorld() const { return ParentToWorld() * LocalToParent(); }
Vec3 Object::WorldToLocal(Vec3 point) const { return Apply(glm::inverse(LocalToWorld()), point); }

}  // namespace spruce
