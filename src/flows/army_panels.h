/*
 * Adds the Army set's dress-up panels to a catalogue by name.
 */
#pragma once

#include "engine/content/catalogue.h"

namespace spruce {

void RegisterArmyPanels(Catalogue& catalogue);

}  // namespace spruce
