// Launches the game as a player does, and ends as soon as its first frame is on the screen.

#include <cstdlib>

#include "app/game.h"
#include "backend/sdl/sdl_backend.h"

int main() {
  spruce::SdlBackend backend;
  spruce::Game game(backend, {.threaded = true});
  do {
    game.engine.Step();
  } while (!game.engine.world.SceneStarted());
  game.engine.Draw();
  glFinish();
  std::_Exit(EXIT_SUCCESS);
}
