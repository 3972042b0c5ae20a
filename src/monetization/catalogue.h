#pragma once

#include "engine/content/catalogue.h"

namespace spruce {

/// Lets scenes name the monetization components.
void RegisterMonetization(Catalogue& catalogue);

}  // namespace spruce
