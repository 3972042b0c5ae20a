#pragma once

#include <SDL.h>

#include <map>
#include <utility>
#include <vector>

#include "backend/sdl/window.h"
#include "engine/backend.h"

namespace spruce::sdl {

/// Turns SDL's events into the engine's, and sees to it that every press has its one release.
class EventReader {
 public:
  explicit EventReader(const Window& window) : window_(window) {}

  std::vector<MachineEvent> Read();

 private:
  using Kind = MachineEvent::Kind;

  void Translate(const SDL_Event& event);
  void OnWindow(const SDL_WindowEvent& event);
  void OnMouse(Kind kind, int x, int y);
  void OnFinger(Kind kind, const SDL_TouchFingerEvent& event);
  void Point(Kind kind, int finger, Vec2 position);
  void ReleaseAll();
  void SetBackground(bool background);

  const Window& window_;
  std::vector<MachineEvent> events_;
  /// Where the mouse and each finger are, while they are down.
  std::map<int, Vec2> held_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
  Vec2 mouse_{};
  bool background_ = false;
};

}  // namespace spruce::sdl
