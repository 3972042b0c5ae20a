#include "stages/common/likeness.h"

namespace spruce {

void Likeness::Describe(Schema& schema) {
  Graphic::Describe(schema);
  schema.Field("of", of);
  schema.Optional("suffix", suffix);
  schema.Optional("sized", sized);
  schema.Optional("shade", shade);
}

void Likeness::LateUpdate() {
  // The other may go with its stage, as the lather does.
  if (!of || !of->sprite || !of->Running()) {
    sprite = nullptr;
    return;
  }
  if (shade) {
    sprite = of->sprite;
    return;
  }
  color = of->color;
  if (sized) object().SetLocalScale(of->object().LocalScale());
  if (suffix.empty()) {
    sprite = of->sprite;
    material = of->material;
    return;
  }
  const std::string name = of->sprite->name + suffix;
  if (!sprite || sprite->name != name) sprite = Assets().FindSprite(name);
  // A picture of another shape cannot be seen through the other's mask, so it waits for the painting to end.
  if (of->material && of->material->mask) color.a = 0;
}

}  // namespace spruce
