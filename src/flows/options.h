/*
 * Declares the single function through which options reach the engine's catalogue.
 */
#pragma once

#include "engine/content/catalogue.h"

namespace spruce {

void RegisterOptions(Catalogue& catalogue);

}  // namespace spruce
