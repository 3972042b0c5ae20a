/*
 * Advances the game one step at a time and passes on what happened in it. Each touch and wait goes
 * through `Step`, which looks for logged errors first, then announces new progression events, then
 * calls the step hooks. An exception from any of these skips the rest and unwinds whoever is
 * playing.
 */
#include "autoplay/phone.h"

namespace spruce::autoplay {

Phone::Phone(const GameOptions& options) : game(backend, options) {
  Log().listener = [this](Logger::Level level, std::string_view text) {
    if (level >= Logger::Level::kError) errors_.emplace_back(text);
  };
}

void Phone::Step() {
  game.engine.Step();
  ++steps_;
  if (!errors_.empty()) throw Stuck("an error was logged: " + errors_.front());
  // The window shows no scene before it has started, and neither should a picture.
  if (Scenes().SceneStarted()) AnnounceProgression();
  for (const auto& watch : on_step) watch();
}

void Phone::AnnounceProgression() {
  const Trace& trace = game.services.trace;
  // The events are gathered anew only when the number of reports has changed since the last look.
  if (std::exchange(reports_seen_, trace.reports.size()) == trace.reports.size()) return;
  for (const auto events = trace.Progression(); progressions_seen_ < events.size(); ++progressions_seen_) {
    const auto& [name, step] = events[progressions_seen_];
    for (const auto& hear : on_progression) hear(name, step);
  }
}

void Phone::Wait(float seconds) {
  for (const float until = Now() + seconds; Now() < until;) Step();
}

void Phone::Press(Vec2 screen) {
  backend.Press(finger_ = screen);
  Step();
}

void Phone::MoveTowards(Vec2 screen, float pixels_per_second) {
  const Vec2 goal = clamp(screen, kScreen.min, kScreen.max);
  const float way = distance(finger_, goal), stride = pixels_per_second * kStep;
  // The last stride lands on the goal itself, which `Swipe` waits for, and a way of zero is never
  // divided by.
  Jump(way <= stride ? goal : mix(finger_, goal, stride / way));
}

void Phone::Jump(Vec2 screen) {
  backend.Move(finger_ = screen);
  Step();
}

void Phone::Release() {
  backend.Release(finger_);
  Step();
}

void Phone::Tap(Vec2 screen) {
  Press(screen);
  Wait(0.08f);
  Release();
}

void Phone::Swipe(Vec2 from, Vec2 to, float pixels_per_second) {
  Press(from);
  while (finger_ != clamp(to, kScreen.min, kScreen.max)) MoveTowards(to, pixels_per_second);
  Wait(0.2f);
  Release();
}

}  // namespace spruce::autoplay
