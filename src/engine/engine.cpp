/*
 * Builds the one running engine, advances it step by step, and gives other code free functions
 * that reach its parts. A step sorts the backend's events, lets the input take its share, and then
 * runs either the short course for a suspended game or the full one. The free functions go through
 * `current` and throw while it is null, so it has to stay set for as long as hooks may run.
 */
#include "engine/engine.h"

#include <stdexcept>

namespace spruce {
namespace {

Engine* current = nullptr;
int launches = 0;

}  // namespace

Engine::Engine(Backend& backend, Catalogue catalogue, const EngineOptions& options)
    : backend(backend),
      catalogue(std::move(catalogue)),
      prefs(options.data_dir),
      library(options.content_dir, options.asset_dir),
      dice(options.seed),
      listener(backend.speaker()) {
  // The members are built by now. Throwing here means that the destructor does not run, so
  // `current` goes on naming the first engine.
  if (current) throw std::logic_error("an engine is already running");
  current = this;
  ++launches;
  input.touch_supported = backend.SupportsTouch();
}

Engine::~Engine() {
  // The hooks of dying objects may call `Time()` or `Scenes()`, so this has to come before
  // `current` is cleared.
  Shutdown();
  current = nullptr;
}

Engine& Engine::Current() { return current ? *current : throw std::logic_error("no engine is running"); }

void Engine::Shutdown() {
  world.Empty(*world.scene_);
  world.Empty(*world.kept_);
}

void Engine::Step() {
  for (const MachineEvent& event : backend.Poll()) Handle(event);
  input.Step();
  stepping.Raise();

  const bool still = suspended || in_background_;
  listener.Step(still);
  if (still) {
    world.StartPending();
    router_.Step(still);
    world.DestroyDoomed();
    return;
  }

  // The order matters: Update sees this step's contacts and presses, the animator overwrites a
  // tween of the same property, and LateUpdate sees both results.
  clock.Tick();
  world.StartPending();
  physics.Step();
  router_.Step(still);
  world.CallAll(&Component::Update);
  scheduler.Step();
  tweener.Step();
  world.CallAll(&Component::Animate);
  world.CallAll(&Component::LateUpdate);
  world.DestroyDoomed();
  world.LoadPending();
}

void Engine::Handle(const MachineEvent& event) {
  using enum MachineEvent::Kind;
  if (event.kind == kQuit) {
    quit_requested_ = true;
  } else if (event.kind != kBackground && event.kind != kForeground) {
    // Only a real change passes: a second kBackground in a row compares true with true and does
    // nothing.
    input.Queue(event);
  } else if (in_background_ != (event.kind == kBackground)) {
    in_background_ = !in_background_;
    background_changed.Raise(in_background_);
    prefs.SaveSoon();
  }
}

int LaunchNumber() { return launches; }
Logger& Log() { return Engine::Current().log; }
Preferences& Prefs() { return Engine::Current().prefs; }
Library& Assets() { return Engine::Current().library; }
Clock& Time() { return Engine::Current().clock; }
Dice& Random() { return Engine::Current().dice; }
Input& Pointer() { return Engine::Current().input; }
Listener& Audio() { return Engine::Current().listener; }
World& Scenes() { return Engine::Current().world; }

}  // namespace spruce
