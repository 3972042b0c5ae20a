/*
 * Gathers the registration of the make-up and hair stages behind one call. The functions are
 * declared here by hand instead of through headers, so each definition must keep this exact
 * signature within the spruce namespace, or the program will not link. A new group of stages needs
 * both a declaration and a call, since a declaration alone adds nothing to the catalogue.
 */
#include "stages/makeup/catalogue.h"

namespace spruce {

void RegisterBlush(Catalogue& catalogue);
void RegisterConcealer(Catalogue& catalogue);
void RegisterEyeBrows(Catalogue& catalogue);
void RegisterEyeLashes(Catalogue& catalogue);
void RegisterEyeShadow(Catalogue& catalogue);
void RegisterFaceMask(Catalogue& catalogue);
void RegisterFacePaint(Catalogue& catalogue);
void RegisterFoundation(Catalogue& catalogue);
void RegisterHairDressing(Catalogue& catalogue);
void RegisterHairPaint(Catalogue& catalogue);
void RegisterLipstick(Catalogue& catalogue);
void RegisterNeckTattoo(Catalogue& catalogue);
void RegisterOldHair(Catalogue& catalogue);
void RegisterRemoval(Catalogue& catalogue);
void RegisterSpooling(Catalogue& catalogue);

void RegisterMakeup(Catalogue& catalogue) {
  RegisterBlush(catalogue);
  RegisterConcealer(catalogue);
  RegisterEyeBrows(catalogue);
  RegisterEyeLashes(catalogue);
  RegisterEyeShadow(catalogue);
  RegisterFaceMask(catalogue);
  RegisterFacePaint(catalogue);
  RegisterFoundation(catalogue);
  RegisterHairDressing(catalogue);
  RegisterHairPaint(catalogue);
  RegisterLipstick(catalogue);
  RegisterNeckTattoo(catalogue);
  RegisterOldHair(catalogue);
  RegisterRemoval(catalogue);
  RegisterSpooling(catalogue);
}

}  // namespace spruce
