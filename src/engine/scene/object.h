#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace spruce {

/// A named place in the scene's tree, with a pose, children and components.
class Object final : public Entity {
 public:
  explicit Object(std::string name) : name(std::move(name)) {}

  std::string name;
  std::string tag = "Untagged";
  /// The point of the parent from which the local position is measured: on a canvas, an edge or corner.
  Vec2 anchor{};
  /// Whether the pose ignores the parent's, as a canvas's does.
  bool detached = false;

  /// The names from the top of the scene down to here.
  std::string Path() const;
  /// An object at the top of a scene has the scene's root for its parent.
  Ref<Object> Parent() const { return parent_; }
  /// Becomes the parent's last child, and keeps its world pose.
  void SetParent(Ref<Object> parent);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Empty if there is no such child.
  Ref<Object> Child(int index) const;
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  Object& AddChild(std::string child_name);
  /// The object at a path of child names such as "Kit/Brush"; empty if there is none.
  Ref<Object> Find(std::string_view path);

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const { return live_; }
  void SetActive(bool active);

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position) { position_ = position; }
  Quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation) { rotation_ = rotation; }
  /// The local rotation about z, in degrees.
  float LocalAngle() const;
  void SetLocalAngle(float degrees) { rotation_ = FromEuler({0, 0, degrees}); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale) { scale_ = scale; }
  Vec3 Position() const { return LocalToWorld()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  Vec3 WorldScale() const;
  Mat4 LocalToParent() const;
  Mat4 LocalToWorld() const;
  Vec3 WorldToLocal(Vec3 point) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// Adds a component, which wakes at once if this object is active.
  Component& Add(std::unique_ptr<Component> component);
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The first component of a type that is not about to be destroyed; empty if there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && !component->doomed_) return match;
    }
    return {};
  }
  /// The same, here or on the nearest ancestor that has one.
  template <class T>
  Ref<T> GetAbove() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetAbove<T>();
  }
  /// Appends the running components of a type, here and below, in tree order.
  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    if (!live_) return;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && match->Running()) found.push_back(match);
    }
    for (const auto& child : children_) child->Collect(found);
  }

 private:
  friend class World;

  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  Mat4 ParentToWorld() const;
  /// Brings `live_` up to date here and below, then calls the hooks that are due.
  void Refresh();
  void Propagate(std::vector<Ref<Component>>& changed);

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{}, scale_{1};
  Quat rotation_{1, 0, 0, 0};
  bool active_ = true, live_ = false;
};

/// Destroying takes effect at the end of the step. Twice, or an empty reference, is harmless.
void Destroy(Ref<Object> object);
void Destroy(Ref<Component> component);
/// The same after some game time.
void Destroy(Ref<Object> object, float seconds);

}  // namespace spruce
