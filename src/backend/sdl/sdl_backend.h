#pragma once

#include <string>

#include "backend/image/sprite_file.h"
#include "backend/sdl/event_reader.h"
#include "backend/sdl/mixer.h"
#include "backend/sdl/painter.h"
#include "backend/sdl/window.h"
#include "engine/backend.h"

namespace spruce {

/// The player's machine: a window, a mouse or touch screen, and a speaker. Making one throws
/// `std::runtime_error` if there is no display.
class SdlBackend : public Backend {
 public:
  std::vector<MachineEvent> Poll() override;
  bool SupportsTouch() const override { return SDL_GetNumTouchDevices() > 0; }
  void KeepScreenAwake() override { SDL_DisableScreenSaver(); }
  void OpenUrl(const std::string& url) override { SDL_OpenURL(url.c_str()); }
  void Keep(std::span<const Sprite> sprites) override { painter_.sprites.Keep(sprites); }
  void Draw(const DrawList& frame) override;
  Plane ReadAlpha(const SpriteAsset& sprite) override { return LoadAlpha(sprite.file); }
  Speaker& speaker() override { return mixer_; }

 private:
  sdl::Window window_{sdl::Window::Kind::kOnScreen};
  sdl::EventReader events_{window_};
  sdl::Painter painter_;
  sdl::Mixer mixer_;
};

/// The game's folder among the user's data, by the platform's convention; empty if it cannot be made.
std::string UserDataFolder();

}  // namespace spruce
