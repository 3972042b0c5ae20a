#pragma once

#include <optional>
#include <string>

#include "autoplay/sight.h"
#include "engine/engine.h"

namespace spruce::autoplay {

/// What is wrong with where a tool waits to be taken, if anything: it is drawn partly off the screen or under
/// the banner, or it hides an eye or a place that a tool still has to be brought to.
std::optional<std::string> Obstruction(Sight& sight, const Object& tool);

}  // namespace spruce::autoplay
