#pragma once

#include <string>

#include "engine/engine.h"

namespace spruce {

/// `Instanced` for a member that also stands in the one-scene levels, and tells them by their scenes' names.
template <class Self, class Base>
class SceneAware : public Instanced<Self, Base> {
 public:
  using Instanced<Self, Base>::Instanced;

  void Awake() override {
    Instanced<Self, Base>::Awake();
    scene = Scenes().ActiveName();
  }

 protected:
  std::string scene;
};

}  // namespace spruce
