#include "app/catalogue.h"

#include "rubmask/catalogue.h"

namespace spruce {

Catalogue GameCatalogue() {
  Catalogue catalogue;
  RegisterRubmask(catalogue);
  return catalogue;
}

}  // namespace spruce
