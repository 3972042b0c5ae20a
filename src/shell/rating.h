#pragma once

#include <vector>

#include "engine/engine.h"

namespace spruce {

/// Opens the game's own listing in the device's store.
void OpenStorePage();

/// Asks for one to five stars. Three ask again later, any other answer ends the asking, and four or five open
/// the store page.
class RatingPanel : public Component {
 public:
  /// Below 1 is no rating.
  void Rating(int num);

  void Describe(Schema& schema) override;
  void Start() override;

  std::vector<Ref<Button>> starButton;
  /// The close button.
  Ref<Object> Nothanks;

 private:
  void ShowCloseButton() { Nothanks->SetActive(true); }
  void closePanel() { object().SetActive(false); }
};

}  // namespace spruce
