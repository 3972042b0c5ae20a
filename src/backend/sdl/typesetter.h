#pragma once

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "backend/image/bitmap.h"
#include "backend/sdl/window.h"
#include "engine/render/draw_list.h"

namespace spruce::sdl {

/// Turns labels into pictures, in the game's font.
class Typesetter {
 public:
  struct Lettering {
    /// Premultiplied.
    Bitmap bitmap;
    /// Where the label's origin lies, in whole pixels from the bottom left.
    Vec2 origin;
  };

  Typesetter();

  /// `scale` is the number of pixels to one of the label's own. The lines break alike at every scale.
  Lettering Set(const Label& label, Color fill, float scale);

 private:
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };
  using Font = Owned<TTF_Font, TTF_CloseFont>;

  static Font Open();
  std::vector<std::string> Wrap(const Label& label) const;
  /// The lines' coverage, inside a clear margin.
  Plane Print(const std::vector<std::string>& lines, Label::Align align, int margin) const;

  Library library_;
  /// The ruler stays at one size; the pen takes each label's.
  Font ruler_ = Open(), pen_ = Open();
};

}  // namespace spruce::sdl
