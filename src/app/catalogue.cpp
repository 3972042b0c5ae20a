#include "app/catalogue.h"

#include "monetization/catalogue.h"
#include "rubmask/catalogue.h"
#include "shell/catalogue.h"

namespace spruce {

Catalogue GameCatalogue() {
  Catalogue catalogue;
  RegisterMonetization(catalogue);
  RegisterRubmask(catalogue);
  RegisterShell(catalogue);
  return catalogue;
}

}  // namespace spruce
