/*
 * Keeps the active scene and the kept objects as two trees, and puts off loads, starts and
 * destruction to set points. Load only notes a name; LoadPending builds that scene, empties the
 * present one and wakes the new tree. Destroy only marks and lists; DestroyDoomed later runs the
 * hooks, then frees components before objects.
 */
#include "engine/scene/world.h"

#include "engine/content/builder.h"
#include "engine/engine.h"

namespace spruce {

World::World() : scene_(new Object("")), kept_(new Object("")) { scene_->live_ = kept_->live_ = true; }

void World::Load(std::string_view name) {
  requested_ = name;
  in_background_ = false;
}

void World::Load(int build_index) {
  const std::vector<std::string> names = Assets().SceneNames();
  const bool listed = build_index >= 0 && build_index < std::ssize(names);
  Load(listed ? names[build_index] : "#" + std::to_string(build_index));
}

void World::LoadInBackground(std::string_view name) {
  requested_ = name;
  in_background_ = true;
}

void World::BuildRequested() {
  // The request is taken out before the build, so that a scene that fails is not tried again at
  // the next call.
  const std::string name = *std::exchange(requested_, std::nullopt);
  const Data* document = Assets().FindScene(name);
  if (!document) return Log().Error("There is no scene named \"" + name + "\".");
  auto root = std::make_unique<Object>(name);
  BuildScene(*document, *root);
  next_ = std::move(root);
}

void World::LoadPending() {
  if (requested_) {
    Guarded({}, [this] { BuildRequested(); });
    // The built scene waits in `next_` for a later call, which swaps it in unless another
    // background request has come.
    if (in_background_) return;
  }
  if (!next_) return;
  // The old hooks run while their own scene is still the active one.
  Empty(*scene_);
  scene_ = std::move(next_);
  scene_started_ = false;
  Assets().CollectGarbage();
  scene_->Refresh();
  loaded.Raise();
  Prefs().SaveSoon();
}

Object& World::Instantiate(std::string_view resource_path) {
  // It is built under an inactive holder, so that nothing wakes before every field is set.
  Object& holder = scene_->AddChild("");
  holder.SetActive(false);
  // Listed before the build, so that the holder goes even if the build throws. By the time
  // DestroyDoomed looks beneath it, the instance has moved out.
  doomed_objects_.push_back(holder);
  Object& instance = BuildTemplate(resource_path, holder);
  instance.SetParent(*scene_);
  return instance;
}

void World::StartPending() {
  // What a start switches on starts in the same pass.
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    // An index stays good when a start makes the list grow. `started_` is set only for a running
    // component, so one listed twice starts once.
    Component* component = starting_[i].Get();
    if (!component || !component->Running() || std::exchange(component->started_, true)) continue;
    started_.push_back(component);
    component->Call(&Component::Start);
  }
  starting_.clear();
  scene_started_ = true;
}

void World::CallAll(void (Component::*hook)()) {
  for (const Ref<Component>& component : started_) {
    if (component->Running()) component->Call(hook);
  }
}

void World::Doom(Component& component) {
  if (!std::exchange(component.doomed_, true)) doomed_components_.push_back(component);
}

void World::Doom(Object& object) {
  for (const auto& component : object.components_) Doom(*component);
  for (const auto& child : object.children_) Doom(*child);
}

void World::DestroyDoomed() {
  if (doomed_objects_.empty() && doomed_components_.empty()) return;
  // Every hook runs before anything is freed, and each may doom more.
  do {
    for (const Ref<Object>& object : doomed_objects_) Doom(*object);
  } while (RetireDoomed());
  // Components go while their objects still exist, since each is found through its object's list.
  for (const Ref<Component>& component : std::exchange(doomed_components_, {})) {
    std::erase_if(component->object().components_,
                  [dead = &*component](auto& held) { return held.get() == dead; });
  }
  for (const Ref<Object>& object : std::exchange(doomed_objects_, {})) {
    // If a parent is listed before its child, freeing the parent has already emptied the child's
    // reference.
    if (object) object->Detach();
  }
  // CallAll uses these references without testing them, so dead ones must not stay.
  std::erase_if(started_, [](const auto& component) { return !component; });
}

bool World::RetireDoomed() {
  bool any = false;
  for (std::size_t i = 0; i < doomed_components_.size(); ++i) any |= doomed_components_[i]->Retire();
  return any;
}

void World::Empty(Object& root) {
  while (root.ChildCount() > 0) {
    for (const auto& child : root.children_) Destroy(*child);
    DestroyDoomed();
  }
}

void Destroy(Ref<Object> object) {
  if (!object) return;
  if (!object->Parent()) throw std::logic_error("a scene's root cannot be destroyed");
  Scenes().doomed_objects_.push_back(object);
  // Marking the components now makes Object::Get pass over them for the rest of the step.
  Scenes().Doom(*object);
}

void Destroy(Ref<Component> component) {
  if (component) Scenes().Doom(*component);
}

void Destroy(Ref<Object> object, float seconds) {
  Engine::Current().scheduler.Invoke(object, seconds, [object] { Destroy(object); });
}

}  // namespace spruce
