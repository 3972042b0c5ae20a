#pragma once

#include <functional>

#include "engine/ref.h"
#include "engine/time/routine.h"

namespace spruce {

class Object;
class Schema;

/// A behaviour on an object. The engine calls its hooks, and logs and survives an exception from any of them.
class Component : public Entity {
 public:
  Object& object() const { return *object_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object, and not about to be destroyed.
  bool Running() const { return running_ && !doomed_; }

  /// Starts a routine, whose first step runs inside this call. It ends when this component is destroyed or
  /// its object is switched off.
  void Run(Routine routine);
  /// Makes a call after some game time, unless this component is gone by then.
  void Invoke(float seconds, std::function<void()> call);

  /// Declares the fields that scenes set and the methods that they may bind.
  virtual void Describe(Schema&) {}
  /// Once the whole scene's fields are set and before anything wakes, even on an inactive object.
  virtual void Loaded() {}
  /// When the object is first active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Before the first frame while enabled.
  virtual void Start() {}
  /// A collider of this object has begun to overlap one of `other`, and one of the two is a trigger.
  virtual void OnTriggerEnter(Object& /*other*/) {}
  virtual void Update() {}
  /// After the routines and tweens of each step: for animators and particles.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only if it has woken.
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class World;

  /// Calls the hooks that a change of state is due.
  void Refresh();
  /// Calls the last hooks, and says whether there were any left to call.
  bool Retire();
  void Call(void (Component::*hook)());

  Object* object_ = nullptr;
  bool enabled_ = true, awake_ = false, running_ = false, started_ = false, doomed_ = false;
};

/// A component that takes the pointer through a collider on its object.
class PointerTarget : public Component {
 public:
  virtual void OnPress() {}
  /// On every later step of a press that this component saw.
  virtual void OnDrag() {}
  virtual void OnRelease() {}
};

/// Gives a class a static `_instance`, set when its object wakes: `class Foo : public Instanced<Foo, Base>`.
template <class Self, class Base = Component>
class Instanced : public Base {
 public:
  using Base::Base;
  static inline Ref<Self> _instance;

  void Awake() override {
    _instance = static_cast<Self*>(this);
    Base::Awake();
  }
};

}  // namespace spruce
