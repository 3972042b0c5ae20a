#pragma once

#include "engine/content/catalogue.h"

namespace spruce {

/// Adds the levels' flow objects, dress-up panels and options.
void RegisterFlows(Catalogue& catalogue);

}  // namespace spruce
