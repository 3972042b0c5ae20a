#include "app/catalogue.h"

#include "monetization/catalogue.h"
#include "rubmask/catalogue.h"

namespace spruce {

Catalogue GameCatalogue() {
  Catalogue catalogue;
  RegisterMonetization(catalogue);
  RegisterRubmask(catalogue);
  return catalogue;
}

}  // namespace spruce
