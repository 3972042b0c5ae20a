#include "flows/catalogue.h"

namespace spruce {

void RegisterFlows(Catalogue& /*catalogue*/) {}

}  // namespace spruce
