/*
 * Declares the call that enters the rubbing components in a catalogue.
 */
#pragma once

#include "engine/content/catalogue.h"

namespace spruce {

void RegisterRubmask(Catalogue& catalogue);

}  // namespace spruce
