#include "app/loop.h"

#include <algorithm>
#include <thread>

namespace spruce {

int Pacer::TakeSteps(Moment now) {
  // Catching up waits for half a step more than it must. At the very threshold, the jitter of a 60 Hz display
  // would make frames run two steps and then wait, by turns.
  const auto missed = std::max<std::int64_t>((now - due_ - kPeriod / 2) / kPeriod, 0);
  due_ += (1 + missed) * kPeriod;
  return static_cast<int>(std::min<std::int64_t>(1 + missed, kMostSteps));
}

void RunUntilQuit(Engine& engine) {
  Pacer pacer(std::chrono::steady_clock::now());
  while (!engine.QuitRequested()) {
    std::this_thread::sleep_until(pacer.Due());
    for (int steps = pacer.TakeSteps(std::chrono::steady_clock::now()); steps > 0; --steps) engine.Step();
    if (!engine.InBackground() && engine.world.SceneStarted()) engine.Draw();
  }
}

}  // namespace spruce
