/*
 * Checks that a `Pacer` makes a steady count of steps from uneven display times, and drops most of
 * a stall.
 */
#include "app/loop.h"

#include <gtest/gtest.h>

namespace spruce {
namespace {

using namespace std::chrono_literals;

TEST(PacerTest, KeepsSixtyStepsASecondOnAnyDisplay) {
  for (const int hertz : {20, 30, 50, 60, 144}) {
    Pacer pacer({});
    const auto refresh = std::chrono::nanoseconds(1s) / hertz;
    int steps = 0;
    // Each turn comes at the next refresh or when the pacer is due, whichever is later.
    for (Pacer::Moment now; now < Pacer::Moment(10s); now = std::max(now + refresh, pacer.Due())) {
      steps += pacer.TakeSteps(now);
    }
    EXPECT_NEAR(steps, 600, 4) << hertz;
  }
}

TEST(PacerTest, GivesUpMostOfAStall) {
  Pacer pacer({});
  const Pacer::Moment later(1min);
  EXPECT_EQ(pacer.TakeSteps(later), Pacer::kMostSteps);
  // The backlog is gone, so one period later owes one step.
  EXPECT_EQ(pacer.TakeSteps(later + Pacer::kPeriod), 1);
}

}  // namespace
}  // namespace spruce
