#pragma once

#include "engine/engine.h"
#include "rubmask/rubmask.h"

namespace spruce {

/// A shade that lifts as a card paints its layer on, such as the one on the neck and the ears beside a face
/// waiting for its foundation: from the first stroke it is no more seen than the share of the layer still
/// unpainted, so that the skin beside the face keeps up with it.
class Wane : public Component {
 public:
  void Describe(Schema& schema) override { schema.Field("with", with_); }
  void Start() override;

 private:
  Ref<RubmaskAsset::EraseProgress> with_;
  /// How far the shade was seen at the first stroke.
  float full_ = -1;
};

}  // namespace spruce
