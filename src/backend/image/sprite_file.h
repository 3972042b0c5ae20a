#pragma once

// A sprite as the asset build stores it: its opacity, and a mosaic for each level. Each is compressed by
// itself, so that the game unpacks only what it shows, and fast enough to do so as it first draws it.

#include <string>

#include "backend/image/mosaic.h"

namespace spruce {

/// The bytes of the file for a premultiplied picture.
std::string PackSprite(const Bitmap& picture);

/// Both throw `std::runtime_error` if the file is missing or damaged.
Plane LoadAlpha(const std::string& file);
Mosaic LoadMosaic(const std::string& file, int level);

}  // namespace spruce
