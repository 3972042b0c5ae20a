#include "flows/catalogue.h"

#include "flows/army_flows.h"
#include "flows/army_panels.h"
#include "flows/eye_flows.h"
#include "flows/eye_panels.h"
#include "flows/makeover_flows.h"
#include "flows/makeover_panels.h"
#include "flows/option_pages.h"
#include "flows/options.h"

namespace spruce {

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
