/*
 * Enters the card, its progress meter and their manager in the catalogue under their bare class
 * names.
 */
#include "rubmask/catalogue.h"

#include "rubmask/rubmask_manager.h"

namespace spruce {

void RegisterRubmask(Catalogue& catalogue) {
  catalogue.Add<RubmaskAsset::Rubmask>("Rubmask");
  catalogue.Add<RubmaskAsset::EraseProgress>("EraseProgress");
  catalogue.Add<RubmaskAsset::RubmaskManager>("RubmaskManager");
}

}  // namespace spruce
