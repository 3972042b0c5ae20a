#pragma once

#include <optional>
#include <string>

#include "autoplay/sight.h"
#include "engine/engine.h"

namespace spruce::autoplay {

/// What is wrong with where a tool waits to be taken, if anything: it is drawn partly off the screen or under
/// the banner, or it hides an eye, a place that a tool still has to work, or paint still to be put on or
/// taken off a card that its stage watches.
std::optional<std::string> Obstruction(Sight& sight, const Object& tool);

}  // namespace spruce::autoplay
