#pragma once

#include <gtest/gtest.h>

#include "engine/random.h"

namespace spruce {

/// Seeded once a process, so that a single run is always the same and each repeat of a test is new.
inline Dice& LastingDice() {
  static Dice dice(GTEST_FLAG_GET(random_seed));
  return dice;
}

}  // namespace spruce
