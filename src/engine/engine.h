#pragma once

// The one header that game code needs.

#include <cstdint>
#include <string>

#include "engine/audio/audio.h"
#include "engine/content/catalogue.h"
#include "engine/content/library.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/input/router.h"
#include "engine/random.h"
#include "engine/render/animator.h"
#include "engine/render/particles.h"
#include "engine/scene/world.h"
#include "engine/static.h"
#include "engine/storage/preferences.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"

namespace spruce {

struct EngineOptions {
  std::string content_dir;
  std::string asset_dir;
  /// Empty keeps the preferences in memory.
  std::string data_dir;
  std::uint64_t seed = 0;
};

/// One launch of the game. There is one at a time, and `Time()`, `Scenes()`, `Prefs()` and the like reach
/// into it.
class Engine {
 public:
  /// Starts with an empty scene.
  Engine(Backend& backend, Catalogue catalogue, const EngineOptions& options);
  ~Engine();
  static Engine& Current();

  /// Advances the game by `kStep`.
  void Step();
  void Draw() { backend.Draw(ComposeFrame()); }
  /// Destroys every object, with its hooks. Ending the engine does it too; call it sooner if the hooks need
  /// something that will not last that long.
  void Shutdown();

  /// While suspended, or in the background, the clocks and sound stand still and no per-frame hook runs; the
  /// UI still takes presses.
  bool suspended = false;
  bool InBackground() const { return in_background_; }
  bool QuitRequested() const { return quit_requested_; }
  /// Raised with true on going to the background, and with false on coming back.
  Signal<bool> background_changed;
  /// Raised at the start of every step, suspended or not: for what lives outside the game.
  Event stepping;

  Backend& backend;
  const Catalogue catalogue;
  Logger log;
  Preferences prefs;
  Library library;
  Clock clock;
  Dice dice;
  Input input;
  Listener listener;
  Physics physics;
  World world;
  Scheduler scheduler;
  Tweener tweener;

 private:
  void Handle(const MachineEvent& event);

  Router router_;
  bool in_background_ = false, quit_requested_ = false;
};

}  // namespace spruce
