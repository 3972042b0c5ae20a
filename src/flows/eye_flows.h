/*
 * Adds the Eye set's flow objects to a catalogue by name.
 */
#pragma once

#include "engine/content/catalogue.h"

namespace spruce {

void RegisterEyeFlows(Catalogue& catalogue);

}  // namespace spruce
