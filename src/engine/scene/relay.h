#pragma once

#include "engine/scene/component.h"
#include "engine/signal.h"

namespace spruce {

/// Glue for scenes: turns its object's life, or a call of `Fire`, into an event.
class Relay : public Component {
 public:
  void Describe(Schema& schema) override;
  void Start() override { Send(on_start_); }
  void OnEnable() override { Send(on_enable_); }
  void OnDisable() override;

 private:
  void Fire() { Send(on_fire_); }
  void Send(const Event& event);

  /// Game seconds between the cause and the event.
  float delay_ = 0;
  Event on_start_, on_enable_, on_switched_off_, on_fire_;
};

}  // namespace spruce
