#include "game/rig.h"

#include <algorithm>
#include <utility>

#include "shell/level_manager.h"

namespace spruce::bench {
namespace {

/// The size of the largest mask that has changed since it was last drawn.
std::size_t PaintedTexels(const DrawList& frame) {
  std::size_t largest = 0;
  for (const Drawing& drawing : frame.drawings) {
    const Quad* quad = std::get_if<Quad>(&drawing.shape);
    if (!quad || !quad->mask) continue;
    const Mask::Rows rows = quad->mask->TakeChanged();
    quad->mask->MarkChanged(rows);
    if (rows.begin < rows.end) largest = std::max(largest, quad->mask->texels.size());
  }
  return largest;
}

}  // namespace

Rig::Rig() {
  for (const LevelEntry& level : kLevels) Prefs().SetInt(std::string(level.scene), 1);
  player_.ReachMenu();
}

Rig::Rig(Photographer& screen, Clock clock, int period) : Rig() {
  screen_ = &screen;
  clock_ = clock;
  period_ = period;
  phone_.backend.on_keep = [&screen](std::span<const Sprite> sprites) { screen.sprites().Keep(sprites); };
  phone_.game.engine.stepping.Connect(static_cast<Entity*>(this), [this] { step_began_ = Now(clock_); });
  phone_.on_step.push_back([this] { AfterStep(); });
}

Record Rig::Play(const std::string& level) {
  player_.PlayLevel(level);
  return std::exchange(record_, {});
}

void Rig::AfterStep() {
  const double step = Now(clock_) - step_began_;
  const bool follows_a_frame = std::exchange(drawn_, false);
  const double step_before = std::exchange(last_step_, step);
  if (!Scenes().SceneStarted()) {
    // A scene that is loaded in the background has been built a step earlier.
    loading_ += step_before + step;
  } else if (loading_ > 0) {
    record_.loads.push_back(std::exchange(loading_, 0) + step + TimeDrawing());
  } else if (const int phase = steps_++ % period_; phase < kBurst) {
    // A frame after skipped ones also does what they have left undone, so it is not timed.
    if (follows_a_frame) TimeFrame(step);
    if (phase == 0) record_.coverage = std::max<double>(record_.coverage, screen_->Coverage(ComposeFrame()));
    drawn_ = true;
  }
}

void Rig::TimeFrame(double step) {
  Frame frame{.step = step, .painted = PaintedTexels(ComposeFrame())};
  frame.draw = TimeDrawing();
  if (frame.painted > 0) frame.redraw = TimeDrawing();
  record_.frames.push_back(frame);
}

double Rig::TimeDrawing() {
  const double start = Now(clock_);
  screen_->Draw(ComposeFrame());
  drawn_ = true;
  return Now(clock_) - start;
}

}  // namespace spruce::bench
