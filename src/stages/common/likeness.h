#pragma once

#include <string>

#include "engine/engine.h"

namespace spruce {

/// A sprite that shows what another shows, in the same colour: a closed lid wears the make-up that is on
/// the open eye, whichever picture a grid has chosen and however far it has faded in. Without a `suffix` it
/// is the same picture, seen through the same mask. With one, it is the picture of that name followed by the
/// suffix, which shows once the other is unmasked. A `sized` one also takes the other's scale, as foam on a
/// shut lid swells and is rinsed away with the lather beside it. A `shade` takes the other's picture alone,
/// in a colour of its own and unmasked: under a layer still to be painted, it shows the whole of whichever
/// picture the grid has chosen, as stages/parts/shade does one picture.
class Likeness : public SpriteRenderer {
 public:
  void Describe(Schema& schema) override;
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

 private:
  Ref<SpriteRenderer> of;
  std::string suffix;
  bool sized = false;
  bool shade = false;
};

}  // namespace spruce
