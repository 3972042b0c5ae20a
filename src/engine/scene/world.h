#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/signal.h"

namespace spruce {

/// Every object there is: the active scene, and the objects that are kept across scene loads.
class World {
 public:
  World();

  /// Replaces the scene at the end of this step. An unknown or broken scene is logged and the present one
  /// stays.
  void Load(std::string_view name);
  void Load(int build_index);
  /// The same, but the present scene goes on for one more step after the new one has been built.
  void LoadInBackground(std::string_view name);
  const std::string& ActiveName() const { return scene_->name; }
  /// Raised after a new scene has woken, before it starts.
  Event loaded;
  /// False from a load until the next step, when the scene has yet to set itself up and is not fit to be
  /// seen.
  bool SceneStarted() const { return scene_started_; }

  /// The root of the active scene: `Root().AddChild(name)` makes an object.
  Object& Root() { return *scene_; }
  /// Adds a stored template to the scene and wakes it.
  Object& Instantiate(std::string_view resource_path);
  void KeepAcrossLoads(Ref<Object> object) { object->SetParent(*kept_); }

  /// The running components of a type, in tree order with the kept objects last.
  template <class T>
  std::vector<Ref<T>> All() const {
    std::vector<Ref<T>> found;
    for (const Object* root : Roots()) root->Collect(found);
    return found;
  }
  std::array<const Object*, 2> Roots() const { return {scene_.get(), kept_.get()}; }

 private:
  friend class Component;
  friend class Engine;
  friend void Destroy(Ref<Object>);
  friend void Destroy(Ref<Component>);

  void StartPending();
  void CallAll(void (Component::*hook)());
  void Doom(Component& component);
  void Doom(Object& object);
  bool RetireDoomed();
  void DestroyDoomed();
  void LoadPending();
  void BuildRequested();
  /// Destroys everything under a root, with its hooks.
  void Empty(Object& root);

  std::unique_ptr<Object> scene_, kept_, next_;
  std::optional<std::string> requested_;
  bool in_background_ = false, scene_started_ = true;
  std::vector<Ref<Component>> starting_, started_, doomed_components_;
  std::vector<Ref<Object>> doomed_objects_;
};

World& Scenes();

}  // namespace spruce
