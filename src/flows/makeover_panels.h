/*
 * Enters the five Makeover dress-up panels in the catalogue it is given.
 */
#pragma once

#include "engine/content/catalogue.h"

namespace spruce {

void RegisterMakeoverPanels(Catalogue& catalogue);

}  // namespace spruce
