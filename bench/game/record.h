#pragma once

#include <cstddef>
#include <vector>

namespace spruce::bench {

/// One step and the drawing of its frame, in milliseconds.
struct Frame {
  double step = 0, draw = 0;
  /// The texels of the mask that the step painted on, if it did, and the time to draw the frame once more.
  std::size_t painted = 0;
  double redraw = 0;
};

/// What a level has cost, from the menu and back to it.
struct Record {
  /// Keeps the shorter of each pair of times. The other has to be the record of the very same play.
  void KeepBest(const Record& other);

  double MedianFrame() const;
  double StepAgainstDraw() const;
  double SlowFrameAgainstMedian() const;
  double LongestLoadInFrames() const;
  /// On the largest mask that was painted; 0 if there was none.
  double PaintingAgainstRest() const;

  std::vector<Frame> frames;
  /// From the step that loads a scene to the end of its first frame, in milliseconds.
  std::vector<double> loads;
  double coverage = 0;
};

}  // namespace spruce::bench
