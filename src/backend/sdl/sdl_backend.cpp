/*
 * Each poll tends the mixer before it reads the events, and each frame is painted to the window's
 * present fit, then swapped in.
 */
#include "backend/sdl/sdl_backend.h"

namespace spruce {

std::vector<MachineEvent> SdlBackend::Poll() {
  mixer_.Tend();
  return events_.Read();
}

void SdlBackend::Draw(const DrawList& frame) {
  painter_.Draw(frame, window_.Fit());
  SDL_GL_SwapWindow(window_.handle());
}

std::string UserDataFolder() {
  const sdl::Owned<char, SDL_free> folder(SDL_GetPrefPath(nullptr, "spruce-up"));
  return folder ? folder.get() : "";
}

}  // namespace spruce
