/*
 * Enters the five Makeover flow objects in the catalogue it is given.
 */
#pragma once

#include "engine/content/catalogue.h"

namespace spruce {

void RegisterMakeoverFlows(Catalogue& catalogue);

}  // namespace spruce
