/*
 * Pushes raw SDL events into the queue and compares what the reader makes of them, written out as
 * lines of text. Window pixels become design coordinates with the origin in the middle and y
 * upwards, and presses must be paired with exactly one release even when the system takes the
 * focus away.
 */
#include "backend/sdl/event_reader.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace spruce::sdl {
namespace {

using testing::ElementsAre;

/// A window whose design screen is at half scale, between bars 320 wide.
class EventReaderTest : public testing::Test {
 protected:
  EventReaderTest() {
    // The 720 by 1280 design screen shrinks to 360 by 640, which leaves 320 on either side. A
    // mouse pixel counts by its centre: x 320 gives (320.5 - 500) * 2 = -359.
    SDL_SetWindowSize(window_.handle(), 1000, 640);
    // Drops the events that making and resizing the window may have queued.
    reader_.Read();
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void Mouse(Uint32 type, int x, int y) {
    const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}});
  }
  static void Finger(Uint32 type, SDL_FingerID id) {
    Push({.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}});
  }
  static void Tell(Uint8 news) { Push({.window = {.type = SDL_WINDOWEVENT, .event = news}}); }

  std::vector<std::string> Read() {
    // Must keep the order of `MachineEvent::Kind`, whose value is the index.
    constexpr std::array kNames{"press", "move", "release", "wheel", "background", "foreground", "quit"};
    std::vector<std::string> lines;
    for (const auto& [kind, at, finger, wheel] : reader_.Read()) {
      const std::string where = fmt::format(" {} at {:.0f} {:.0f}", finger, at.x, at.y);
      lines.push_back(kNames[static_cast<int>(kind)] + (kind < MachineEvent::Kind::kWheel ? where : ""));
    }
    return lines;
  }

 private:
  Window window_{Window::Kind::kOffscreen};
  EventReader reader_{window_};
};

TEST_F(EventReaderTest, LosingFocusIsTheOneReleaseOfAPress) {
  Mouse(SDL_MOUSEBUTTONDOWN, 320, 0);
  Push({.motion = {.type = SDL_MOUSEMOTION, .x = -20, .y = 639}});
  Tell(SDL_WINDOWEVENT_FOCUS_LOST);
  Mouse(SDL_MOUSEBUTTONUP, 500, 320);
  EXPECT_THAT(Read(),
              ElementsAre("press -1 at -359 639", "move -1 at -1039 -639", "release -1 at -1039 -639"));
}

TEST_F(EventReaderTest, FingersTakeTheLowestFreeNumberAndLiftWhenMinimised) {
  Finger(SDL_FINGERDOWN, 70);
  Finger(SDL_FINGERDOWN, 71);
  Finger(SDL_FINGERUP, 70);
  Finger(SDL_FINGERDOWN, 72);
  EXPECT_THAT(Read(),
              ElementsAre("press 0 at 0 320", "press 1 at 0 320", "release 0 at 0 320", "press 0 at 0 320"));

  // Hiding and minimising together make one "background", after the lifts; the late finger-up adds
  // nothing.
  Tell(SDL_WINDOWEVENT_HIDDEN);
  Tell(SDL_WINDOWEVENT_MINIMIZED);
  Finger(SDL_FINGERUP, 71);
  Tell(SDL_WINDOWEVENT_RESTORED);
  EXPECT_THAT(Read(), ElementsAre("release 0 at 0 320", "release 1 at 0 320", "background", "foreground"));
}

}  // namespace
}  // namespace spruce::sdl
