#pragma once

#include "backend/sdl/painter.h"
#include "backend/sdl/window.h"

namespace spruce {

/// Draws frames with no display, exactly as the player's window would:
/// `SavePng(photographer.Shoot(ComposeFrame()), file)`. It cannot live beside an `SdlBackend`.
class Photographer {
 public:
  /// `scale` is the size of the shots against the design screen.
  explicit Photographer(float scale = 1);

  /// Draws a frame and waits until it is finished.
  void Draw(const DrawList& frame);
  /// The same, and returns the picture. Lets go of the sprites that are not in it.
  Bitmap Shoot(const DrawList& frame);
  /// How many times over drawing the frame fills the screen.
  float Coverage(const DrawList& frame);

  sdl::SpriteStore& sprites() { return painter_.sprites; }

 private:
  sdl::Window window_{sdl::Window::Kind::kOffscreen};
  sdl::Letterbox fit_;
  sdl::Texture film_;
  sdl::Painter painter_;
};

}  // namespace spruce
