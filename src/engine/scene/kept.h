#pragma once

#include "engine/scene/world.h"

namespace spruce {

/// Keeps a waking component's object across scene loads and remembers it in `first`. A later copy, from the
/// boot scene being loaded again, gives way: its object is destroyed and the answer is false.
template <class T>
bool KeepFirst(Ref<T>& first, T& waking) {
  if (first) {
    // Switched off at once, so that nothing on it acts in the rest of the frame.
    waking.object().SetActive(false);
    Destroy(waking.object());
    return false;
  }
  first = waking;
  Scenes().KeepAcrossLoads(waking.object());
  return true;
}

}  // namespace spruce
