/*
 * Ties the names of component types in content to the functions that make them, and finds the name
 * again from a component. The constructor enters the engine's own types; further ones go through
 * the same `Add`.
 */
#include "engine/content/catalogue.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/relay.h"

namespace spruce {

Catalogue::Catalogue() {
  Add<Animator>("Animator");
  Add<AudioSource>("AudioSource");
  // The only name here that differs from its class.
  Add<Control>("Blocker");
  Add<BoxCollider>("BoxCollider");
  Add<Button>("Button");
  Add<Camera>("Camera");
  Add<Canvas>("Canvas");
  Add<CircleCollider>("CircleCollider");
  Add<Grid>("Grid");
  Add<Image>("Image");
  Add<LineRenderer>("LineRenderer");
  Add<MeshRenderer>("MeshRenderer");
  Add<ParticleSystem>("ParticleSystem");
  Add<Relay>("Relay");
  Add<ScrollView>("ScrollView");
  Add<SpriteRenderer>("SpriteRenderer");
  Add<Text>("Text");
}

void Catalogue::Add(std::string_view name, const std::type_info& id, std::unique_ptr<Component> (*make)()) {
  // Names must be unique, since `Find` returns the first match.
  if (Find(name)) throw std::logic_error("two component types are named " + std::string(name));
  types_.push_back({std::string(name), &id, make});
}

const Catalogue::Type* Catalogue::Find(std::string_view name) const {
  const auto found = std::ranges::find(types_, name, &Type::name);
  return found == types_.end() ? nullptr : &*found;
}

std::string_view Catalogue::NameOf(const Component& component) const {
  // `typeid` gives the component's actual class and must match exactly: a class derived from a
  // listed one, but not listed itself, gets an empty name.
  const auto found =
      std::ranges::find_if(types_, [&](const Type& type) { return *type.id == typeid(component); });
  return found == types_.end() ? std::string_view() : found->name;
}

}  // namespace spruce
