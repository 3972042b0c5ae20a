#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

#include "engine/math.h"

namespace spruce::sdl {

/// Owns something of SDL's, which `kFree` releases.
template <auto kFree>
struct Freer {
  void operator()(auto* thing) const { kFree(thing); }
};
template <class T, auto kFree>
using Owned = std::unique_ptr<T, Freer<kFree>>;

/// Makes a call with stderr shut. The system's libraries write pages there while SDL tries their devices.
void Quietly(const std::function<void()>& call);

/// Where the design screen lies on a surface: as large as fits, in the middle, on whole pixels.
struct Letterbox {
  explicit Letterbox(Vec2 surface);

  /// From a place on the surface, given as shares of its size from the top left.
  Vec2 ToScreen(Vec2 share) const;
  /// To pixels from the surface's bottom left.
  Vec2 ToPixels(Vec2 screen) const { return area.At(screen / kScreenSize + 0.5f); }
  float Scale() const { return area.Size().y / kScreenSize.y; }

  Vec2 size;
  Rect area;
};

/// A window whose OpenGL context is current. There is one at a time.
class Window {
 public:
  enum class Kind { kOnScreen, kOffscreen };

  /// Throws `std::runtime_error`, with a line for the player, if there is no display to open it on.
  explicit Window(Kind kind);

  SDL_Window* handle() const { return window_.get(); }
  /// In the units of the mouse, which on a dense display are larger than pixels.
  Vec2 Size() const;
  Letterbox Fit() const;

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video() { SDL_Quit(); }
  };

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<void, SDL_GL_DeleteContext> context_;
};

}  // namespace spruce::sdl
