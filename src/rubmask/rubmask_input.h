#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/math.h"

namespace spruce::RubmaskAsset::Core {

/// Turns the mouse and the fingers into strokes, and each stroke into a hole or a line on every frame.
class RubmaskInput {
 public:
  static constexpr int MaxTouchCount = 10;

  /// Reads the pointer, or ends every stroke if it is not `enabled`.
  void Update(bool enabled);
  /// Hands this frame's piece of every stroke to the handlers.
  void Scratch() const;
  bool IsScratching() const;

  /// Turns a screen position into the scratch point, if there is one.
  std::function<std::optional<Vec2>(Vec2)> OnScratch;
  /// Once a frame, ahead of any hole or line, so that a finger that misses cannot undo another's hit.
  std::function<void()> OnScratchStart;
  std::function<void(Vec2)> OnScratchHole;
  std::function<void(Vec2, Vec2)> OnScratchLine;

 private:
  /// New points replace its two ends in turn, so that it follows the path by chords.
  struct Stroke {
    void Add(Vec2 point);

    Vec2 start{}, end{};
    bool isScratching = false, isStartPosition = true;
  };
  /// Slot 0 is the mouse, and the fingers follow it.
  using Strokes = std::array<Stroke, MaxTouchCount>;

  Stroke Continued(Stroke stroke, Vec2 screen) const;

  Strokes strokes_;
};

}  // namespace spruce::RubmaskAsset::Core
