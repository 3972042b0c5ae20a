/*
 * Fills one catalogue by calling each set's registration function in turn. The functions are
 * declared again here instead of coming from their headers, so a changed parameter list must be
 * repeated here or the program will not link.
 */
#include "flows/catalogue.h"

namespace spruce {

void RegisterMakeoverFlows(Catalogue& catalogue);
void RegisterEyeFlows(Catalogue& catalogue);
void RegisterArmyFlows(Catalogue& catalogue);
void RegisterMakeoverPanels(Catalogue& catalogue);
void RegisterEyePanels(Catalogue& catalogue);
void RegisterArmyPanels(Catalogue& catalogue);
void RegisterOptions(Catalogue& catalogue);
void RegisterOptionPages(Catalogue& catalogue);

void RegisterFlows(Catalogue& catalogue) {
  RegisterMakeoverFlows(catalogue);
  RegisterEyeFlows(catalogue);
  RegisterArmyFlows(catalogue);
  RegisterMakeoverPanels(catalogue);
  RegisterEyePanels(catalogue);
  RegisterArmyPanels(catalogue);
  RegisterOptions(catalogue);
  RegisterOptionPages(catalogue);
}

}  // namespace spruce
