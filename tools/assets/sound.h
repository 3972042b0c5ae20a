#pragma once

#include <string>

#include "assets/product.h"

namespace spruce::assets {

/// Has sox follow a recipe (see docs/art.md), giving a WAV file and its length in seconds.
Product MakeSound(const std::string& recipe);

}  // namespace spruce::assets
