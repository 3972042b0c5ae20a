#pragma once

#include "engine/content/catalogue.h"

namespace spruce {

/// Adds the make-up and hair stages.
void RegisterMakeup(Catalogue& catalogue);

}  // namespace spruce
