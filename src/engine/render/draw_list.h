#pragma once

#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/mask.h"

namespace spruce {

class Graphic;

/// A picture, or a plain colour, on four corners of the screen.
struct Quad {
  /// Null for a plain colour.
  Sprite sprite;
  std::shared_ptr<Mask> mask;
  /// Where the bottom-left, bottom-right, top-right and top-left of `part` go.
  std::array<Vec2, 4> corners{};
  /// The share of the picture that is shown, with y up.
  Rect part{{0, 0}, {1, 1}};
};

/// Text in the game's font.
struct Label {
  enum class Align { kCentre, kLeft, kRight };

  std::string text;
  /// The height of the font, in pixels.
  float size = 36;
  /// Lines wrap at this width; 0 never wraps.
  float width = 0;
  /// Which part of the text stands at its origin. It is always centred from top to bottom.
  Align align = Align::kCentre;
  float outline = 0;
  Color outline_color;
  Mat4 to_screen{1};
};

struct Drawing {
  std::variant<Quad, Label> shape;
  /// Multiplies a picture, or fills the letters; its alpha fades their outline too. Each part is in 0..1.
  Color color;
  Rect clip = kScreen;
  int order = 0;
  /// What drew it, for those who ask what is seen of something.
  const Graphic* source = nullptr;
};

/// A whole frame, from back to front.
struct DrawList {
  Color background;
  std::vector<Drawing> drawings;
};

}  // namespace spruce
