#pragma once

#include "assets/document.h"
#include "assets/product.h"

namespace spruce::assets {

/// A sprite file of the layer's visible pixels inside a transparent margin. Throws if there are none.
Product MakeSprite(const Layer& layer);

}  // namespace spruce::assets
