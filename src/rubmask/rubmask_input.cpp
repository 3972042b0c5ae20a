/*
 * Turns pointer positions into strokes that last from frame to frame. Update rebuilds the strokes
 * from the previous set, so a slot that gets no point ends, and Scratch then passes each live one
 * to the handlers. These must all be set first, as calling an empty std::function throws.
 */
#include "rubmask/rubmask_input.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace spruce::RubmaskAsset::Core {
namespace {

constexpr float kStillSquared = 1e-10f;

}  // namespace

void RubmaskInput::Update(bool enabled) {
  // Every stroke that is not carried over below has ended.
  const Strokes before = std::exchange(strokes_, {});
  if (!enabled) return;
  const Input& pointer = Pointer();
  if (pointer.touch_supported && !pointer.Touches().empty()) {
    for (const Touch& touch : pointer.Touches()) {
      const int slot = touch.finger + 1;
      const bool down = touch.phase == Touch::Phase::kMoved || touch.phase == Touch::Phase::kStationary;
      // Fingers 0 to 8 take slots 1 to 9, and a higher one is ignored.
      if (down && slot < MaxTouchCount) strokes_[slot] = Continued(before[slot], touch.position);
    }
  } else if (pointer.Held()) {
    // A fresh press starts from an empty stroke, so no line joins two clicks.
    strokes_[0] = Continued(pointer.Pressed() ? Stroke{} : before[0], pointer.Position());
  }
}

void RubmaskInput::Scratch() const {
  OnScratchStart();
  for (const Stroke& stroke : strokes_) {
    if (!stroke.isScratching) continue;
    const Vec2 span = stroke.end - stroke.start;
    if (glm::dot(span, span) < kStillSquared) {
      OnScratchHole(stroke.start);
    } else {
      OnScratchLine(stroke.start, stroke.end);
    }
  }
}

bool RubmaskInput::IsScratching() const { return std::ranges::any_of(strokes_, &Stroke::isScratching); }

RubmaskInput::Stroke RubmaskInput::Continued(Stroke stroke, Vec2 screen) const {
  const std::optional<Vec2> point = OnScratch(screen);
  // A miss ends the stroke, so the next hit makes a hole and not a line across the gap.
  if (!point) return {};
  stroke.Add(*point);
  return stroke;
}

// The first point becomes both ends. Points A, B, C and D in turn give a hole at A, then the lines
// A to B, C to A and C to D.
void RubmaskInput::Stroke::Add(Vec2 point) {
  end = isStartPosition ? std::exchange(start, point) : point;
  isStartPosition = !isStartPosition;
  if (!std::exchange(isScratching, true)) end = start;
}

}  // namespace spruce::RubmaskAsset::Core
