#pragma once

#include <string_view>

#include "engine/content/data.h"
#include "engine/scene/object.h"

namespace spruce {

// Both build under an object that is not active in the hierarchy, and throw `ContentError`.

void BuildScene(const Data& document, Object& root);
Object& BuildTemplate(std::string_view path, Object& parent);

}  // namespace spruce
