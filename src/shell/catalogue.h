#pragma once

#include "engine/content/catalogue.h"

namespace spruce {

/// Adds the components of the boot scene, the menu and the levels' chrome.
void RegisterShell(Catalogue& catalogue);

}  // namespace spruce
