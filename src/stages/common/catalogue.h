#pragma once

#include "engine/content/catalogue.h"

namespace spruce {

/// Adds the components that any stage's scene may use.
void RegisterStageCommon(Catalogue& catalogue);

}  // namespace spruce
