#include "stages/makeup/catalogue.h"

namespace spruce {

void RegisterBlush(Catalogue& catalogue);
void RegisterEyeBrows(Catalogue& catalogue);
void RegisterEyeLashes(Catalogue& catalogue);
void RegisterEyeShadow(Catalogue& catalogue);
void RegisterFacePaint(Catalogue& catalogue);
void RegisterHairPaint(Catalogue& catalogue);
void RegisterLipstick(Catalogue& catalogue);
void RegisterNeckTattoo(Catalogue& catalogue);
void RegisterSpooling(Catalogue& catalogue);

void RegisterMakeup(Catalogue& catalogue) {
  RegisterBlush(catalogue);
  RegisterEyeBrows(catalogue);
  RegisterEyeLashes(catalogue);
  RegisterEyeShadow(catalogue);
  RegisterFacePaint(catalogue);
  RegisterHairPaint(catalogue);
  RegisterLipstick(catalogue);
  RegisterNeckTattoo(catalogue);
  RegisterSpooling(catalogue);
void RegisterConcealer(Catalogue& catalogue);
void RegisterFaceMask(Catalogue& catalogue);
void RegisterFoundation(Catalogue& catalogue);
void RegisterHairDressing(Catalogue& catalogue);
void RegisterOldHair(Catalogue& catalogue);
void RegisterRemoval(Catalogue& catalogue);

void RegisterMakeup(Catalogue& catalogue) {
  RegisterConcealer(catalogue);
  RegisterFaceMask(catalogue);
  RegisterFoundation(catalogue);
  RegisterHairDressing(catalogue);
  RegisterOldHair(catalogue);
  RegisterRemoval(catalogue);
}

}  // namespace spruce
