// The least that a game could do: opens a window of the design size, shows one blank frame, and ends.

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdlib>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 720, 1280, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  glFinish();
  std::_Exit(EXIT_SUCCESS);
}
