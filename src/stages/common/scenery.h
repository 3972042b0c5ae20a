#pragma once

// Small changes to a scene that stages and level flows both make.

#include <string>
#include <vector>

#include "engine/engine.h"

namespace spruce {

/// An object, given as itself or by one of its components.
struct AnyObject {
  AnyObject(Ref<Object> given) : object(given) {}
  template <std::derived_from<Component> T>
  AnyObject(const Ref<T>& component) : object(component->object()) {}

  Ref<Object> object;
};

/// Switches objects on, or off, in the order given.
template <class... Objects>
void Show(const Objects&... objects) {
  (AnyObject(objects).object->SetActive(true), ...);
}
template <class... Objects>
void Hide(const Objects&... objects) {
  (AnyObject(objects).object->SetActive(false), ...);
}

/// Whether an index that came from a scene lies within its choices. One that does not is logged.
template <class T>
bool Offers(const std::vector<T>& choices, int index) {
  if (index >= 0 && index < std::ssize(choices)) return true;
  Log().Error("There is no choice " + std::to_string(index) + " among " + std::to_string(choices.size()) +
              ".");
  return false;
}

}  // namespace spruce
