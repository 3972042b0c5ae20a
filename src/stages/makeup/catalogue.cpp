#include "stages/makeup/catalogue.h"

namespace spruce {

void RegisterMakeup(Catalogue& /*catalogue*/) {}

}  // namespace spruce
