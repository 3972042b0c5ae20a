/*
 * Merges the records of repeated plays and boils their frames down to a few ratios. Dividing by
 * the median frame or by the drawing time makes the figures comparable between machines of
 * different speed. The percentiles sort a copy, so the frames keep the order of play that merging
 * relies on.
 */
#include "game/record.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace spruce::bench {
namespace {

double Whole(const Frame& frame) { return frame.step + frame.draw; }

template <class Measure>
double Percentile(int percent, const std::vector<Frame>& frames, Measure measure) {
  std::vector<double> values(frames.size());
  std::ranges::transform(frames, values.begin(), measure);
  std::ranges::sort(values);
  // Rounds the index down: 99 percent of 200 values picks index 198, the second largest. With no
  // values, at throws.
  return values.at(values.size() * percent / 100);
}

}  // namespace

void Record::KeepBest(const Record& other) {
  if (frames.size() != other.frames.size() || loads.size() != other.loads.size())
    throw std::runtime_error("the same seed has given a different play");
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Each time is kept on its own, so a frame may take its step from one round and its drawing
    // from another.
    for (const auto time : {&Frame::step, &Frame::draw, &Frame::redraw})
      frames[i].*time = std::min(frames[i].*time, other.frames[i].*time);
  }
  std::ranges::transform(loads, other.loads, loads.begin(), std::ranges::min);
}

double Record::MedianFrame() const { return Percentile(50, frames, Whole); }

double Record::StepAgainstDraw() const {
  // The ratio is taken within each frame before sorting, so a slow step is held against its own
  // drawing.
  return Percentile(99, frames, [](const Frame& frame) { return frame.step / frame.draw; });
}

double Record::SlowFrameAgainstMedian() const { return Percentile(99, frames, Whole) / MedianFrame(); }

double Record::LongestLoadInFrames() const { return std::ranges::max(loads) / MedianFrame(); }

double Record::PaintingAgainstRest() const {
  const std::size_t largest = std::ranges::max(frames, {}, &Frame::painted).painted;
  if (largest == 0) return 0;
  std::vector<Frame> painting;
  std::ranges::copy_if(frames, back_inserter(painting),
                       [&](const Frame& frame) { return frame.painted == largest; });
  // The step at rest is counted as nothing, which errs against the game.
  return Percentile(50, painting, [](const Frame& frame) { return Whole(frame) / frame.redraw; });
}

}  // namespace spruce::bench
