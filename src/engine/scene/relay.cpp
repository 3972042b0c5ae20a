#include "engine/scene/relay.h"

#include "engine/content/schema.h"

namespace spruce {

void Relay::Describe(Schema& schema) {
  schema.Field("delay", delay_);
  schema.Field("onStart", on_start_);
  schema.Field("onEnable", on_enable_);
  schema.Field("onSwitchedOff", on_switched_off_);
  schema.Field("onFire", on_fire_);
  schema.Method("Fire", &Relay::Fire);
}

void Relay::OnDisable() {
  // Being destroyed disables a component too, but leaves its object active.
  if (!object().ActiveInHierarchy()) Send(on_switched_off_);
}

void Relay::Send(const Event& event) {
  if (delay_ > 0) {
    Invoke(delay_, [&event] { event.Raise(); });
  } else {
    event.Raise();
  }
}

}  // namespace spruce
