/*
 * Gathers the component types of the whole game: one empty catalogue passes by reference through
 * the registration of each module, and is then returned for the engine to be built with.
 */
#include "app/catalogue.h"

#include "flows/catalogue.h"
#include "monetization/catalogue.h"
#include "rubmask/catalogue.h"
#include "shell/catalogue.h"
#include "stages/common/catalogue.h"
#include "stages/makeup/catalogue.h"
#include "stages/treatment/catalogue.h"

namespace spruce {

Catalogue GameCatalogue() {
  Catalogue catalogue;
  RegisterMonetization(catalogue);
  RegisterRubmask(catalogue);
  RegisterShell(catalogue);
  RegisterStageCommon(catalogue);
  RegisterFlows(catalogue);
  RegisterMakeup(catalogue);
  RegisterTreatment(catalogue);
  return catalogue;
}

}  // namespace spruce
