/*
 * Drains SDL's queue into a list of engine events, which the caller takes away whole with each
 * Read. Mouse and finger input both end in Point, which checks presses and releases against
 * `held_`. Window events release whatever is held and report changes between background and
 * foreground.
 */
#include "backend/sdl/event_reader.h"

namespace spruce::sdl {

std::vector<MachineEvent> EventReader::Read() {
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
  return std::exchange(events_, {});
}

void EventReader::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // SDL sends this for SIGINT and SIGTERM too.
      return events_.push_back({Kind::kQuit});
    case SDL_WINDOWEVENT:
      return OnWindow(event.window);
    case SDL_MOUSEMOTION:
      return OnMouse(Kind::kMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return OnMouse(event.button.state == SDL_PRESSED ? Kind::kPress : Kind::kRelease, event.button.x,
                     event.button.y);
    case SDL_MOUSEWHEEL:
      // SDL's wheel event is placed where the mouse was last seen.
      return events_.push_back({.kind = Kind::kWheel, .position = mouse_, .wheel = event.wheel.preciseY});
    case SDL_FINGERDOWN:
      return OnFinger(Kind::kPress, event.tfinger);
    case SDL_FINGERMOTION:
      return OnFinger(Kind::kMove, event.tfinger);
    case SDL_FINGERUP:
      return OnFinger(Kind::kRelease, event.tfinger);
  }
}

void EventReader::OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return ReleaseAll();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      ReleaseAll();
      return SetBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return SetBackground(false);
  }
}

void EventReader::OnMouse(Kind kind, int x, int y) {
  // The half aims at the pixel's centre: in a window 200 wide, x = 0 becomes 0.0025 and x = 199
  // becomes 0.9975.
  mouse_ = window_.Fit().ToScreen((Vec2(x, y) + 0.5f) / window_.Size());
  Point(kind, MachineEvent::kMouse, mouse_);
}

void EventReader::OnFinger(Kind kind, const SDL_TouchFingerEvent& event) {
  // A touchpad's fingers move the mouse; they are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  const std::pair id(event.touchId, event.fingerId);
  if (kind == Kind::kPress) {
    // Takes the lowest number that is not held: with 0 and 2 down, a new finger becomes 1. Point
    // then marks it as held, or the next finger would get the same number.
    int free = 0;
    while (held_.contains(free)) ++free;
    fingers_.emplace(id, free);
  }
  const auto finger = fingers_.find(id);
  // A finger whose press was not seen, or was forgotten by ReleaseAll, is ignored until it presses
  // again.
  if (finger == fingers_.end()) return;
  Point(kind, finger->second, window_.Fit().ToScreen({event.x, event.y}));
  // Erased only after Point, which still reads the number through this iterator.
  if (kind == Kind::kRelease) fingers_.erase(finger);
}

void EventReader::Point(Kind kind, int finger, Vec2 position) {
  if (kind == Kind::kPress) {
    if (!held_.emplace(finger, position).second) return;
  } else if (kind == Kind::kRelease) {
    // Drops the late release of something that ReleaseAll has already let go.
    if (!held_.erase(finger)) return;
  } else if (held_.contains(finger)) {
    held_[finger] = position;
  }
  // Moves get here even when nothing is held, so a hovering mouse is reported too.
  events_.push_back({kind, position, finger});
}

void EventReader::ReleaseAll() {
  for (const auto& [finger, position] : held_) events_.push_back({Kind::kRelease, position, finger});
  held_.clear();
  fingers_.clear();
}

void EventReader::SetBackground(bool background) {
  // Minimizing may bring both a minimized and a hidden event; only the first of them is passed on.
  if (std::exchange(background_, background) == background) return;
  events_.push_back({background ? Kind::kBackground : Kind::kForeground});
}

}  // namespace spruce::sdl
