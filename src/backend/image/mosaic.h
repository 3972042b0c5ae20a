#pragma once

#include <vector>

#include "backend/image/bitmap.h"

namespace spruce {

/// A picture at one resolution, cut into cells of which only the visible ones are kept. A character is many
/// large and mostly empty layers, whose empty parts then cost neither memory nor fill.
struct Mosaic {
  /// Cells of a kind that stand side by side, in the picture and in the atlas alike.
  struct Strip {
    /// The share of the picture that it covers. The last row and column may reach beyond 1.
    Rect share;
    /// The share of the atlas that holds it, inside a gutter of its neighbours' texels.
    Rect source;
  };

  Bitmap atlas;
  /// The strips that hide all that is behind them, and the others.
  std::vector<Strip> solid, sheer;
};

/// The levels of a picture are its full size, half of it, a quarter, and so on.
int CountLevels(int width, int height);

/// The picture's colours have to be multiplied by their alpha, so that filtering drags no dark fringe out of
/// its clear pixels.
Mosaic MakeMosaic(Bitmap picture, int level);

}  // namespace spruce
