/*
 * Shows a grid of choices and puts the chosen picture on the right and left painted sprites.
 */
#include "stages/makeup/colour_grid.h"

#include "stages/common/scenery.h"

namespace spruce {

void ColourGrid::Describe(Schema& schema) {
  schema.Field(fields_.canvas, canvas_);
  // Without a slide target Open does not move the grid, so the scene may leave it out.
  slide_to_ ? schema.Field("_Grid", _Grid) : schema.Optional("_Grid", _Grid);
  DescribeSides(schema, fields_.painted, painted_);
  DescribeSides(schema, fields_.variants, variants_);
  schema.Method<int>("EyeShadowBtn_Click", [this](int i) { EyeShadowBtn_Click(i); });
}

void ColourGrid::Open() const {
  Show(canvas_);
  if (slide_to_) MoveLocalY(_Grid, *slide_to_, 0.3f);
}

void ColourGrid::EyeShadowBtn_Click(int i) const {
  // Both sides are tested before either sprite changes, so a bad index leaves the pair matching.
  if (!Offers(variants_[0], i) || !Offers(LeftVariants(), i)) return;
  const auto& [right, left] = painted_;
  right->sprite = variants_[0][i];
  if (left) left->sprite = LeftVariants()[i];
}

void ColourGrid::MatchLeft() const {
  Show(painted_[1]);
  if (Offers(LeftVariants(), 0)) painted_[1]->sprite = LeftVariants().front();
}

}  // namespace spruce
