/*
 * Caches the typeset picture of each label, so that an unchanged label is set once and then
 * reused. Get stamps an entry with the current frame, and EndFrame drops those whose stamp is too
 * old.
 */
#include "backend/sdl/label_store.h"

namespace spruce::sdl {
namespace {

/// Long enough for blinking text, short enough that resizing the window does not pile pictures up.
constexpr int kFramesKept = 60;

}  // namespace

LabelStore::Entry& LabelStore::Get(const Label& label, Color fill, float scale) {
  const Color edge = label.outline_color;
  Key key{label.text,
          label.align,
          {label.size, label.width, label.outline, scale, fill.r, fill.g, fill.b, edge.r, edge.g, edge.b,
           edge.a}};
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    const auto [bitmap, origin] = typesetter_.Set(label, fill, scale);
    // Shifts the bitmap so that the label's origin lies at zero.
    const Rect rect{-origin, Vec2(bitmap.width, bitmap.height) - origin};
    found = entries_.emplace(std::move(key), Entry{Picture(bitmap), rect}).first;
  }
  found->second.last_drawn = frame_;
  return found->second;
}

void LabelStore::EndFrame() {
  ++frame_;
  // A label last drawn in frame 10 survives until the count reaches 71, since 71 - 10 is more than
  // 60.
  std::erase_if(entries_,
                [this](const auto& entry) { return frame_ - entry.second.last_drawn > kFramesKept; });
}

}  // namespace spruce::sdl
