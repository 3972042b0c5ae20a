#include "stages/treatment/catalogue.h"

namespace spruce {

void RegisterLargePop(Catalogue& catalogue);
void RegisterLipsScratch(Catalogue& catalogue);
void RegisterMaggots(Catalogue& catalogue);
void RegisterSmallPop(Catalogue& catalogue);
void RegisterStitches(Catalogue& catalogue);
void RegisterTube(Catalogue& catalogue);

void RegisterTreatment(Catalogue& catalogue) {
  RegisterLargePop(catalogue);
  RegisterLipsScratch(catalogue);
  RegisterMaggots(catalogue);
  RegisterSmallPop(catalogue);
  RegisterStitches(catalogue);
  RegisterTube(catalogue);
}

}  // namespace spruce
