#pragma once

#include "engine/content/catalogue.h"

namespace spruce {

/// Every component type that the game's scenes may name.
Catalogue GameCatalogue();

}  // namespace spruce
