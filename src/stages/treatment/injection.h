#pragma once

#include "engine/engine.h"

namespace spruce::Makeover {

/// Raised in place of the injection's completion event when the Eye level is to go straight on to the teeth.
/// That level's mouth controller connects to it when it starts.
inline Static<Event> OnStartWorkingOnTeeth;

}  // namespace spruce::Makeover
