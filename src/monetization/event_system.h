#pragma once

#include "engine/engine.h"

namespace spruce {

/// Claims the UI's events for a scene or a popup. The engine routes presses by itself, so this only marks who
/// holds the claim.
class EventSystem : public Component {};

/// The source of an event system's input; likewise only a mark.
class StandaloneInputModule : public Component {};

/// Switches a popup's own event system on only where the scene has none.
class EventSystemEnabler : public Component {
 public:
  void Describe(Schema& schema) override {
    schema.Field("m_EventSystem", m_EventSystem);
    schema.Field("m_InputModule", m_InputModule);
  }

  void OnEnable() override {
    m_EventSystem->SetEnabled(false);
    const bool needed = Scenes().All<EventSystem>().empty();
    m_EventSystem->SetEnabled(needed);
    m_InputModule->SetEnabled(needed);
  }

 private:
  Ref<EventSystem> m_EventSystem;
  Ref<StandaloneInputModule> m_InputModule;
};

}  // namespace spruce
