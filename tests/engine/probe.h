#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/engine_test.h"

namespace spruce {

/// Writes each of its hooks into a journal, and runs whatever a test has hung on it.
class Probe : public PointerTarget {
 public:
  static inline Static<std::vector<std::string>> journal;

  void Describe(Schema& schema) override {
    schema.Field("number", number);
    schema.Optional("other", other);
    schema.Field("others", others);
    schema.Field("event", event);
    schema.Method("Note", &Probe::Note);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Act("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnPress() override { Note("OnPress"); }
  void OnDrag() override { Note("OnDrag"); }
  void OnRelease() override { Note("OnRelease"); }
  void OnTriggerEnter(Object& entered) override { Note("Enter " + entered.name); }

  void Note(std::string what) {
    journal->push_back(object().name + " " + what);
    Act(what);
  }

  float number = 0;
  Ref<Object> other;
  std::vector<Ref<Object>> others;
  Event event;
  std::map<std::string, std::function<void()>> hooks;

 private:
  void Act(const std::string& what) {
    if (hooks.contains(what)) hooks[what]();
  }
};

/// An engine whose scenes may hold probes.
class ProbeTest : public EngineTest {
 protected:
  void SetUp() override {
    Catalogue catalogue;
    catalogue.Add<Probe>("Probe");
    Launch(catalogue);
  }

  /// What the probes have written since the last call.
  static std::vector<std::string> Journal() { return std::exchange(*Probe::journal, {}); }
};

}  // namespace spruce
