#pragma once

#include "engine/content/catalogue.h"

namespace spruce {

/// Adds the treatment stages and the controllers of the one-scene levels.
void RegisterTreatment(Catalogue& catalogue);

}  // namespace spruce
