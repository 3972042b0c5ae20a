/*
 * Gathers the treatment stages into one call by running a register function for each group of
 * controllers. Each function adds its own classes to the same catalogue, which is passed through
 * by reference and not kept. A new group needs two entries here, a declaration and a call.
 */
#include "stages/treatment/catalogue.h"

namespace spruce {

// These stand in for headers, so the compiler cannot check them against the definitions. A
// definition has to be in namespace spruce, outside any unnamed namespace, and take the same
// parameter, or the call below will not link.
void RegisterCracks(Catalogue& catalogue);
void RegisterEyeClipper(Catalogue& catalogue);
void RegisterEyeDrop(Catalogue& catalogue);
void RegisterEyeInjection(Catalogue& catalogue);
void RegisterEyeLens(Catalogue& catalogue);
void RegisterEyeMakeUp(Catalogue& catalogue);
void RegisterEyeMouth(Catalogue& catalogue);
void RegisterEyePatch(Catalogue& catalogue);
void RegisterEyeRepair(Catalogue& catalogue);
void RegisterEyeWax(Catalogue& catalogue);
void RegisterEyeWorm(Catalogue& catalogue);
void RegisterFaceWash(Catalogue& catalogue);
void RegisterHairWash(Catalogue& catalogue);
void RegisterInjection(Catalogue& catalogue);
void RegisterLargePop(Catalogue& catalogue);
void RegisterLice(Catalogue& catalogue);
void RegisterLimbs(Catalogue& catalogue);
void RegisterLipsScratch(Catalogue& catalogue);
void RegisterMaggots(Catalogue& catalogue);
void RegisterPayodine(Catalogue& catalogue);
void RegisterSmallPop(Catalogue& catalogue);
void RegisterStitches(Catalogue& catalogue);
void RegisterTeethClean(Catalogue& catalogue);
void RegisterTube(Catalogue& catalogue);
void RegisterWash(Catalogue& catalogue);
void RegisterWormsLayer(Catalogue& catalogue);

// A declaration without a call here builds without complaint, yet its group is not added by this
// function. One call may add several classes: RegisterCracks adds the stage and the scripts of two
// tools.
void RegisterTreatment(Catalogue& catalogue) {
  RegisterCracks(catalogue);
  RegisterEyeClipper(catalogue);
  RegisterEyeDrop(catalogue);
  RegisterEyeInjection(catalogue);
  RegisterEyeLens(catalogue);
  RegisterEyeMakeUp(catalogue);
  RegisterEyeMouth(catalogue);
  RegisterEyePatch(catalogue);
  RegisterEyeRepair(catalogue);
  RegisterEyeWax(catalogue);
  RegisterEyeWorm(catalogue);
  RegisterFaceWash(catalogue);
  RegisterHairWash(catalogue);
  RegisterInjection(catalogue);
  RegisterLargePop(catalogue);
  RegisterLice(catalogue);
  RegisterLimbs(catalogue);
  RegisterLipsScratch(catalogue);
  RegisterMaggots(catalogue);
  RegisterPayodine(catalogue);
  RegisterSmallPop(catalogue);
  RegisterStitches(catalogue);
  RegisterTeethClean(catalogue);
  RegisterTube(catalogue);
  RegisterWash(catalogue);
  RegisterWormsLayer(catalogue);
}

}  // namespace spruce
