#include "backend/sdl/window.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <glm/common.hpp>
#include <stdexcept>
#include <string>

#ifdef __GLIBC__
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#endif

namespace spruce::sdl {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;

void Require(bool done) {
  if (!done) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNothing() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

/// Has every large buffer go back to the system when it is freed. Left to itself the allocator would come to
/// keep pictures in its heap, which would grow more ragged with each level.
void KeepPicturesOffTheHeap() {
#ifdef __GLIBC__
  constexpr int kLarge = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLarge);
  // The heap's top may be larger, or each frame would give back pages and ask for them again.
  mallopt(M_TRIM_THRESHOLD, 256 * kLarge);
#endif
}

/// Keeps the libraries that are loaded now until the process ends. A graphics driver never frees its tables,
/// so they would leak each time that SDL unloaded it.
void PinLibraries() {
#ifdef __GLIBC__
  for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
    dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

Vec2 OpeningSize() {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kScreenSize;
  const Vec2 room = Vec2(display.w, display.h) * kShareOfDisplay / kScreenSize;
  return glm::round(kScreenSize * std::min({room.x, room.y, 1.f}));
}

}  // namespace

void Quietly(const std::function<void()>& call) {
  const int saved = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
  call();
  dup2(saved, STDERR_FILENO);
  close(saved);
}

Letterbox::Letterbox(Vec2 surface) : size(surface) {
  const Vec2 room = surface / kScreenSize;
  const Vec2 fitted = glm::max(glm::round(kScreenSize * std::min(room.x, room.y)), 1.f);
  area.min = glm::floor((surface - fitted) / 2.f);
  area.max = area.min + fitted;
}

Vec2 Letterbox::ToScreen(Vec2 share) const {
  return (Vec2(share.x, 1 - share.y) * size - area.Centre()) * kScreenSize / area.Size();
}

Window::Video::Video(Kind kind) {
  KeepPicturesOffTheHeap();
  if (kind == Kind::kOffscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  bool found = false;
  Quietly([&] { found = SDL_Init(SDL_INIT_VIDEO) == 0 && !FellBackOnNothing(); });
  if (found) return;
  SDL_Quit();
  throw std::runtime_error("cannot open a window: no display was found");
}

Window::Window(Kind kind) : video_(kind) {
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  const Vec2 size = OpeningSize();
  window_.reset(SDL_CreateWindow("Spruce Up", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  Require(window_ != nullptr);
  SDL_SetWindowMinimumSize(handle(), kScreenSize.x / 4, kScreenSize.y / 4);
  context_.reset(SDL_GL_CreateContext(handle()));
  Require(context_ != nullptr);
  SDL_GL_SetSwapInterval(1);
  PinLibraries();
}

Vec2 Window::Size() const {
  int width, height;
  SDL_GetWindowSize(handle(), &width, &height);
  return {width, height};
}

Letterbox Window::Fit() const {
  int width, height;
  SDL_GL_GetDrawableSize(handle(), &width, &height);
  return Letterbox({width, height});
}

}  // namespace spruce::sdl
