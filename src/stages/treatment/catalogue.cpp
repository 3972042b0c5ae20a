#include "stages/treatment/catalogue.h"

namespace spruce {

void RegisterTreatment(Catalogue& /*catalogue*/) {}

}  // namespace spruce
