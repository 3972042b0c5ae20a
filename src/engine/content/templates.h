#pragma once

#include "engine/content/data.h"

namespace spruce {

/// An object as written, with its templates placed and its `each` lists unrolled, all the way down.
Data ExpandObject(Data object);

}  // namespace spruce
