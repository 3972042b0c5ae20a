#pragma once

#include <vector>

#include "backend/image/bitmap.h"

namespace spruce {

/// A picture at one resolution, cut into cells of which only the visible ones are kept. A character is many
/// large and mostly empty layers, whose empty parts then cost neither memory nor fill.
struct Mosaic {
  /// Cells that stand side by side, in the picture and in the atlas alike.
  struct Strip {
    /// The share of the picture that it covers. The last row and column may reach beyond 1.
    Rect share;
    /// The share of the atlas that holds it, inside a gutter of its neighbours' texels.
    Rect source;
    int cells = 1;
  };

  Bitmap atlas;
  std::vector<Strip> strips;
};

/// Multiplies the colours by their alpha, so that filtering drags no dark fringe out of the clear pixels.
void Premultiply(Bitmap& bitmap);

/// A premultiplied picture at its full size, then at half of it, a quarter, and so on.
std::vector<Mosaic> MakeMosaics(Bitmap picture);

}  // namespace spruce
