#include "stages/treatment/catalogue.h"

namespace spruce {

void RegisterFaceWash(Catalogue& catalogue);
void RegisterHairWash(Catalogue& catalogue);
void RegisterInjection(Catalogue& catalogue);
void RegisterLargePop(Catalogue& catalogue);
void RegisterLipsScratch(Catalogue& catalogue);
void RegisterMaggots(Catalogue& catalogue);
void RegisterPayodine(Catalogue& catalogue);
void RegisterSmallPop(Catalogue& catalogue);
void RegisterStitches(Catalogue& catalogue);
void RegisterTeethClean(Catalogue& catalogue);
void RegisterTube(Catalogue& catalogue);
void RegisterWash(Catalogue& catalogue);

void RegisterTreatment(Catalogue& catalogue) {
  RegisterFaceWash(catalogue);
  RegisterHairWash(catalogue);
  RegisterInjection(catalogue);
  RegisterLargePop(catalogue);
  RegisterLipsScratch(catalogue);
  RegisterMaggots(catalogue);
  RegisterPayodine(catalogue);
  RegisterSmallPop(catalogue);
  RegisterStitches(catalogue);
  RegisterTeethClean(catalogue);
  RegisterTube(catalogue);
  RegisterWash(catalogue);
}

}  // namespace spruce
