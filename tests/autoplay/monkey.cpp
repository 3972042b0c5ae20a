/*
 * Takes turns with the player on one phone: `Play` makes a few random pranks, lifts the finger and
 * lends the phone back until a step hook throws `Snatched`. That exception unwinds the player from
 * wherever it was, possibly with the finger still down, and the next pranks start from there.
 * `Stuck` is not caught here, so a dead end met during a loan or a prank ends the run.
 */
#include "autoplay/monkey.h"

#include <fmt/core.h>

#include "autoplay/eyes.h"
#include "shell/level_manager.h"

namespace spruce::autoplay {
namespace {

constexpr float kLongestLoan = 14, kWildSpeed = 6000;
constexpr int kMostPranks = 4;

}  // namespace

struct Monkey::Prank {
  std::string_view name;
  void (Monkey::*play)();
};

// The player's seed with its bits flipped gives the monkey dice of its own, while one `--seed`
// still repeats the whole run.
Monkey::Monkey(Phone& phone, Player& player) : phone_(phone), player_(player), dice_(~player.habits().seed) {
  phone.on_step.push_back([this] {
    if (lent_) Lurk();
  });
}

void Monkey::Play(const std::string& level, float seconds) {
  // The time is checked between rounds, so the last loan may run past it.
  for (const float until = phone_.Now() + seconds; phone_.Now() < until;) {
    for (int pranks = 1 + dice_.Index(kMostPranks); pranks > 0; --pranks) PlayPrank();
    // Some pranks leave the finger down, and the player expects to start with a fresh press.
    LetGo();
    Lend(level);
  }
  LetGo();
  phone_.game.services.facts = {};
}

void Monkey::Lend(const std::string& level) {
  lent_ = true;
  snatch_at_.reset();
  try {
    // A visit to another level leaves its marks on what the levels share.
    for (player_.ReachMenu();;)
      player_.PlayLevel(OneIn(6) ? std::string(kLevels[dice_.Index(kLevels.size())].scene) : level);
  } catch (const Snatched&) {
    // Cleared before `TapAgain`, whose steps would otherwise make `Lurk` throw again, outside this
    // `try`.
    lent_ = false;
    if (Pointer().Released()) TapAgain();
  }
}

// The clock starts at the loan's first press, and later presses do not move it. The upper bound is
// itself drawn: if it comes out as 6, the snatch falls within 6 seconds of that press.
void Monkey::Lurk() {
  // Most loans are short, so that many end in mid-drag.
  if (Pointer().Pressed() && !snatch_at_)
    snatch_at_ = phone_.Now() + dice_.Range(0, dice_.Range(0, kLongestLoan));
  if (snatch_at_ && (phone_.Now() >= *snatch_at_ || (Pointer().Released() && OneIn(4)))) throw Snatched();
}

void Monkey::PlayPrank() {
  static constexpr Prank kPranks[] = {{"tap", &Monkey::Tap},
                                      {"double tap", &Monkey::DoubleTap},
                                      {"hammer", &Monkey::Hammer},
                                      {"fidget", &Monkey::Fidget},
                                      {"drag off the window", &Monkey::DragOffWindow},
                                      {"let go", &Monkey::LetGo},
                                      {"minimise", &Monkey::Minimise},
                                      {"dawdle", &Monkey::Dawdle},
                                      {"upset the network", &Monkey::UpsetNetwork},
                                      {"upset the ads", &Monkey::UpsetAds}};
  // Going home is rare, or the late stages would never be reached.
  const Prank prank =
      OneIn(120) ? Prank{"go home", &Monkey::GoHome} : kPranks[dice_.Index(std::size(kPranks))];
  if (player_.habits().verbose) fmt::print("  {:6.1f} s  monkey: {}\n", phone_.Now(), prank.name);
  (this->*prank.play)();
}

void Monkey::Tap() { TapAt(Somewhere()); }

void Monkey::DoubleTap() {
  Tap();
  TapAgain();
}

void Monkey::TapAgain() {
  phone_.Wait(dice_.Range(0, 0.25f));
  TapAt(phone_.Finger());
}

/// Presses whatever comes up, as soon as it does.
void Monkey::Hammer() {
  for (int taps = 0; taps < 12; ++taps) {
    Tap();
    phone_.Wait(dice_.Range(0, 0.2f));
  }
}

/// Drops a tool, and catches it again on its way home.
void Monkey::Fidget() {
  for (int catches = 0; catches < 3; ++catches) {
    Grab();
    // The goal lies on the screen and `MoveTowards` ends exactly on it, so the comparison comes
    // true.
    for (const Vec2 goal = Anywhere(); phone_.Finger() != goal;) phone_.MoveTowards(goal, kWildSpeed);
    LetGo();
    phone_.Wait(dice_.Range(0, 0.3f));
  }
}

void Monkey::DragOffWindow() {
  Grab();
  const Vec2 way = Anywhere();
  // Stretches the random point to a distance of two screen diagonals from the origin, and leaves
  // the finger down out there.
  phone_.Jump(way * (2 * length(kScreen.Size()) / length(way)));
  phone_.Wait(dice_.Range(0, 0.5f));
}

// Releases through the backend, because `phone_.Release` would let a step pass before the game
// goes to the background.
void Monkey::Minimise() {
  // The window loses its focus in the same step.
  phone_.backend.Release(phone_.Finger());
  phone_.backend.Inject({MachineEvent::Kind::kBackground});
  phone_.Wait(dice_.Range(kStep, 2));
  phone_.backend.Inject({MachineEvent::Kind::kForeground});
  phone_.Step();
}

void Monkey::Dawdle() { phone_.Wait(dice_.Range(0, 6)); }

void Monkey::GoHome() {
  if (const Ref<Button> home = Named("HomeButton", VisibleButtons())) TapAt(home->Area().Centre());
}

void Monkey::UpsetNetwork() {
  Facts& facts = phone_.game.services.facts;
  facts.reachable = !OneIn(3);
  // 30 stands in the list twice, so it comes up half the time.
  facts.pingMs = std::array{-1, 30, 30, 2000}[dice_.Index(4)];
}

void Monkey::UpsetAds() { phone_.game.services.facts.fill = OneIn(2); }

void Monkey::LetGo() {
  if (Pointer().Held()) phone_.Release();
}

// A finger still down from a snatched drag is kept, so the prank goes on with the player's own
// tool.
void Monkey::Grab() {
  if (!Pointer().Held()) phone_.Press(Somewhere());
}

void Monkey::TapAt(Vec2 screen) {
  LetGo();
  phone_.Press(screen);
  phone_.Release();
}

Vec2 Monkey::Anywhere() { return kScreen.At({dice_.Range(0, 1), dice_.Range(0, 1)}); }

Vec2 Monkey::Somewhere() {
  std::vector<Vec2> places;
  for (const Ref<PointerTarget>& handle : Handles()) places.push_back(GripOf(*handle).centre);
  for (const Ref<Button>& button : VisibleButtons()) {
    // The buttons that lead out of the level are left to chance.
    if (const std::string& tag = button->object().tag; !tag.empty() && tag != "Home")
      places.push_back(button->Area().Centre());
  }
  // The test for an empty list also keeps `Index` from being asked to choose among none.
  return places.empty() || OneIn(4) ? Anywhere() : places[dice_.Index(places.size())];
}

}  // namespace spruce::autoplay
