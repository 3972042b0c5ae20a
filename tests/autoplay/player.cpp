/*
 * Plays by looking at what is on the screen and doing one thing at a time. `PlayUntil` repeats
 * `Act` until its condition holds, and `Act` works a finger or a tool, traces a line or clicks a
 * button, in that order of preference. Reaching the menu is such a condition, so `ReachMenu` also
 * plays an open level to its end. Checks are made along the way, and a failed one throws `Stuck`.
 * Choices and offers already answered are remembered, so they are not pressed twice.
 */
#include "autoplay/player.h"

#include <fmt/core.h>

#include <algorithm>

#include "autoplay/aim.h"
#include "autoplay/changes.h"
#include "autoplay/clearance.h"
#include "autoplay/eyes.h"
#include "shell/loading_ad.h"
#include "stages/common/tool_drag.h"

namespace spruce::autoplay {
namespace {

// In seconds: the longest without an act, with one tool, and in one call of `PlayUntil`.
constexpr float kPatience = 20, kLongestHold = 45, kLongestLevel = 900;
/// Half the width of a fingertip: it touches what is seen this near to where it presses.
constexpr float kFingertip = 20;
/// The longest that a player's strokes over what is marked may take to finish a stage.
constexpr float kLongestRubbing = 10;
/// How often, in steps, a player who looks sees what a tool at work has done.
constexpr int kStepsPerGlance = 15;
/// How long one who sees only the picture watches the hints before taking a tool.
constexpr float kWatching = 2;

/// Where everything that can be touched is.
std::vector<Vec2> Layout() {
  std::vector<Vec2> places;
  for (const Ref<Button>& button : VisibleButtons()) places.push_back(button->Area().max);
  for (const Ref<PointerTarget>& handle : Handles()) places.push_back(GripOf(*handle).Bounds().max);
  return places;
}

// Searches covered and scrolled-away buttons too, unlike a search among `VisibleButtons`.
Ref<Button> RunningButton(std::string_view name) { return Named(name, Scenes().All<Button>()); }

/// Whether a screen still counts down to the reward that it promises, which closing it now would forfeit.
bool RewardPending(const Object& screen) {
  std::vector<Ref<Text>> lines;
  screen.Collect(lines);
  return std::ranges::any_of(lines,
                             [](const Ref<Text>& line) { return line->text.starts_with("Reward in"); });
}

}  // namespace

void Player::ReachMenu() {
  PlayUntil([this] {
    if (!AtMenu()) return false;
    // The menu's buttons may still be moving when its scene comes up.
    Settle();
    return Named("OpenLevels", VisibleButtons()) || Named("Back", VisibleButtons());
  });
}

void Player::PlayLevel(const std::string& level) {
  OpenCard(level);
  ReachMenu();
}

void Player::PressPlay() {
  if (const Ref<Button> back = RunningButton("Back")) Click(back);
  Click(RunningButton("Play"));
  if (AtMenu()) throw Stuck("Play opens no level");
}

void Player::OpenCard(const std::string& level) {
  if (!RunningButton(level)) Click(RunningButton("OpenLevels"));
  Settle();
  const Ref<Button> card = RunningButton(level);
  if (!card) throw Stuck("the menu has no card for " + level);
  const Rect list = card->object().GetAbove<ScrollView>()->Area();
  // The awning hangs over the top of the list; a locked card shows its lock, which is its own button.
  const auto shown = [&] {
    const Rect area = card->Area();
    Button* const top = dynamic_cast<Button*>(ControlAt(area.At({0.5f, 0.9f})).Get());
    return list.Contains(area.min) && list.Contains(area.max) && top &&
                   IsWithin(top->object(), card->object())
               ? Ref<Button>(top)
               : Ref<Button>();
  };
  for (int swipes = 0; !shown(); ++swipes) {
    if (swipes == 20) throw Stuck("the card of " + level + " cannot be scrolled into view");
    // Half the way to the middle of the list, at most 300: a card 1000 below the centre gives a
    // swipe of 600 upwards, from 300 below to 300 above.
    const Vec2 half{0, std::clamp(list.Centre().y - card->Area().Centre().y, -600.f, 600.f) / 2};
    phone_.Swipe(list.Centre() - half, list.Centre() + half, 2 * Phone::kHandSpeed);
    Settle();
  }
  if (const Ref<Button> lock = shown(); lock != card) {
    // Its ad lifts the lock.
    Click(lock);
    // Plays through the ad until the card itself answers at the probed place.
    PlayUntil([&] { return shown() == card; });
  }
  Click(card);
  if (Scenes().ActiveName() != level) throw Stuck("the card of " + level + " does not open it");
}

void Player::PlayUntil(const std::function<bool()>& done) {
  const float start = phone_.Now();
  // The condition is tested before the first act, so nothing is touched if it holds already. The
  // idle clock restarts when an act ends, so long work with a tool does not count as idling.
  for (float last_act = start; !done(); phone_.Wait(0.25f)) {
    if (Act()) last_act = phone_.Now();
    if (phone_.Now() - last_act > kPatience) throw Stuck("there is nothing to do");
    if (phone_.Now() - start > kLongestLevel) throw Stuck("the play goes round in circles");
  }
}

// Does at most one thing and tells whether it did. A control at the origin is taken to lie in
// front of the work, so a button is then looked for instead.
bool Player::Act() {
  for (const Ref<FollowPointer>& finger : Scenes().All<FollowPointer>()) {
    if (!UnfinishedCard(finger->object()) || ControlAt({})) continue;
    offered_ = phone_.Now();
    Work(finger, {});
    return true;
  }
  if (Handles().empty() && !ChooseButton()) return false;
  // Noted before `Settle`, so the time until a hint is seen includes the settling.
  offered_ = phone_.Now();
  Settle();
  // Both are read again, because what was there before may have gone or changed while things
  // settled.
  const std::vector<Ref<PointerTarget>> handles = Handles();
  const Ref<Button> button = ChooseButton();
  if (!handles.empty() && !ControlAt({})) {
    CheckReachable(*handles.front(), habits_.tidy);
    // A tool waits clear of its work, and of the eyes.
    if (sight && habits_.tidy) {
      for (const Ref<PointerTarget>& handle : handles) {
        if (!dynamic_cast<ToolDrag*>(handle.Get())) continue;
        if (const auto fault = Obstruction(*sight, handle->object())) throw Stuck(*fault);
      }
    }
    dynamic_cast<ToolDrag*>(handles.front().Get()) ? UseTool(handles.front()) : Trace(handles.front());
    return true;
  }
  if (button) Click(button);
  return bool{button};
}

void Player::Settle() {
  // At most ten glances, or 4 seconds; after that the player goes on even if something still
  // moves.
  for (int glances = 0; glances < 10; ++glances) {
    const std::vector<Vec2> before = Layout();
    phone_.Wait(0.4f);
    if (Layout() == before) return;
  }
}

// The overlay's Next comes first, then choices, then the tags in the order of the loop below.
// `kTake` accepts both kinds of offer, `kLate` just the last one and `kSkip` neither.
Ref<Button> Player::ChooseButton() {
  const std::vector<Ref<Button>> visible = VisibleButtons();
  const auto tagged = [&](std::string_view tag) {
    std::vector<Ref<Button>> found;
    std::ranges::copy_if(visible, back_inserter(found), [&](const Ref<Button>& button) {
      const Ref<Object> object = button->object();
      // A choice is remembered by its parent, so one answer settles the whole group, while an
      // offer is remembered by itself.
      return object->tag == tag && !(tag == "Close" && RewardPending(*object->Parent())) &&
             std::ranges::count(answered_, tag == "Choice" ? object->Parent() : object) == 0;
    });
    return found;
  };
  // While the overlay waits for its Next, the step that is still on the screen is over.
  for (const Ref<Button>& button : visible) {
    if (LoadingAd::_instance && LoadingAd::_instance->NextBtn == button->object()) return button;
  }
  if (const auto choices = tagged("Choice"); !choices.empty()) return choices[dice_.Index(choices.size())];
  for (const std::string_view tag : {"Offer", "LastOffer", "Close", "Next"}) {
    if (tag == "Offer" && habits_.offers != Offers::kTake) continue;
    if (tag == "LastOffer" && habits_.offers == Offers::kSkip) continue;
    if (const auto found = tagged(tag); !found.empty()) return found.front();
  }
  return {};
}

void Player::Click(Ref<Button> button) {
  // Kept apart from the button, since the press may destroy both; the reference then tests as
  // empty below.
  const Ref<Object> object = button->object();
  CheckReachable(*button);
  if (LoadingAd::_instance && LoadingAd::_instance->NextBtn == object) phone_.Wait(habits_.seconds_at_next);
  // Called before the press, so a picture shows the button as it was offered.
  Moment(StepOf(*object) + "-" + object->name);
  if (habits_.verbose) fmt::print("  {:6.1f} s  tap {}\n", phone_.Now(), object->Path());
  PressOn(*object, button->Area().Centre(), kFingertip);
  phone_.Wait(0.08f);
  phone_.Release();
  if (!object) return;
  if (object->tag == "Choice") answered_.push_back(object->Parent());
  if (object->tag.ends_with("Offer")) answered_.push_back(object);
}

void Player::UseTool(Ref<PointerTarget> handle) {
  const Object& tool = handle->object();
  const ToolJob& job = tool.Get<ToolDrag>()->Job();
  // A tool that starts within reach of its target would prove nothing about dragging it there. A
  // job without targets passes.
  for (const Vec3 target : job.targets ? job.targets() : std::vector<Vec3>()) {
    if (distance(tool.Position(), target) < job.reach)
      throw Stuck(tool.Path() + " rests within reach of its target");
  }
  Work(handle, GripOf(*handle).centre);
}

// Holds one worker from press to release, for tools and for fingers that have no `ToolDrag`.
// `drag` is empty for the latter, whose grip is pressed as given.
void Player::Work(Ref<Component> worker, Vec2 grip) {
  const Ref<Object> tool = worker->object();
  const Ref<ToolDrag> drag = tool->Get<ToolDrag>();
  const std::string caption = StepOf(*tool) + "-" + tool->name;
  Moment(caption);
  const float start = phone_.Now();
  bool shown = false;
  if (habits_.blind && !sight) throw Stuck("a blind player has to see");
  Aim aim = habits_.blind ? Aim(tool, dice_, *sight) : Aim(tool, dice_);
  if (habits_.blind) {
    std::optional<float> seen;
    // Watching ends early once `Watch` returns true. The steps run with no finger down.
    for (float watched = 0; watched < kWatching && !aim.Watch(); watched += kStep) {
      if (!seen && aim.HandSeen()) seen = watched;
      phone_.Step();
    }
    // If the tool was offered at 10.0, watching began at 11.5 and the hand was seen 0.5 later,
    // this prints 2.00 and 0.50.
    if (habits_.verbose && seen)
      fmt::print("  {:6.1f} s  hand on {} {:.2f} s after it was offered ({:.2f} s still)\n", start, caption,
                 start - offered_ + *seen, *seen);
  }
  aim.Look();
  std::optional<WorkSeen> seen_work;
  if (sight) seen_work.emplace(*sight);
  if (drag) {
    const Collider::Shape box = GripOf(*drag);
    // The press may shift by up to the box's shorter half side, and the grip becomes the place
    // actually pressed.
    grip = PressOn(*tool, grip, std::min(length(box.half_x), length(box.half_y)), false);
  } else {
    phone_.Press(grip);
  }
  // One who aims by sight sees what the press brings up before moving.
  if (habits_.blind) phone_.Wait(0.2f);
  // Ends when the worker is gone or switched off, when the tool stops following the finger, or
  // when `Aim` has no further move.
  for (; worker && worker->Running() && (!drag || drag->Follows());) {
    const std::optional<Aim::Move> move = aim.Next();
    if (!move) break;
    phone_.MoveTowards(phone_.Finger() + move->way, move->pixels_per_second);
    if (seen_work && Time().frame % kStepsPerGlance == 0) seen_work->Glance();
    // One picture, taken 1.4 seconds in. Shorter work gets its picture after the release, at the
    // end of this method.
    if (phone_.Now() - start > 1.4f && !std::exchange(shown, true)) Moment(caption + "-at-work");
    if (phone_.Now() - start > kLongestHold) throw Stuck("working with " + caption + " leads nowhere");
  }
  // A worker that has gone, with its scene, was not left idle.
  if (phone_.Now() - start < 1.5f * kStep && worker && worker->Running())
    throw Stuck("there is nothing to do with " + caption);
  if (seen_work && tool) seen_work->Check(*tool);
  if (aim.Stroked() > 0) {
    const std::string stage = StepOf(*tool);
    // Strokes in a row at one stage add up: 4 and 3 seconds become one entry of 7. Coming back
    // after rubbing at another stage opens a new entry.
    if (rubbed_.empty() || rubbed_.back().first != stage) rubbed_.emplace_back(stage, 0);
    // The sum is updated inside this argument, so `CheckRubbing` depends on the print staying.
    fmt::print("Rubbed {} {:.1f}\n", stage, rubbed_.back().second += aim.Stroked());
  }
  if (habits_.verbose)
    fmt::print("  {:6.1f} s  held {} for {:.1f} s\n", start, caption, phone_.Now() - start);
  phone_.Release();
  if (shown) return;
  // The tool has met its target and goes on by itself.
  phone_.Wait(1);
  Moment(caption + "-at-work");
}

void Player::Trace(Ref<PointerTarget> line) {
  const Collider::Shape box = GripOf(*line);
  // Follows the longer axis and stays a fifth short of each end: half sides of 200 and 30 give a
  // stroke from -160 to 160.
  const Vec2 half = 0.8f * (length(box.half_x) > length(box.half_y) ? box.half_x : box.half_y);
  const std::string caption = StepOf(line->object());
  Moment(caption);
  PressOn(line->object(), box.centre - half, std::min(length(box.half_x), length(box.half_y)), false);
  while (phone_.Finger() != box.centre + half) phone_.MoveTowards(box.centre + half, Phone::kHandSpeed / 2);
  Moment(caption + "-at-work");
  phone_.Release();
  // A line that has gone or stopped running counts as finished.
  if (line && line->Running()) throw Stuck("a stroke along " + line->object().Path() + " does not finish it");
}

// Meant for the end of a run, as it judges the totals gathered by every `Work` so far, including
// those during a monkey's loans.
void Player::CheckRubbing() const {
  for (const auto& [stage, seconds] : rubbed_) {
    if (seconds > kLongestRubbing)
      throw Stuck(
          fmt::format("{} took {:.1f} s of strokes, more than {:.0f}", stage, seconds, kLongestRubbing));
  }
}

// With a `Sight`, the place pressed is the one that `CheckSeen` returns, which callers need if
// they go on from there; without one, it is the place asked for.
Vec2 Player::PressOn(const Object& object, Vec2 screen, float reach, bool both) {
  if (sight) screen = sight->CheckSeen(object, screen, reach, both);
  phone_.Press(screen);
  return screen;
}

void Player::Moment(const std::string& caption) {
  if (on_moment) on_moment(caption);
}

}  // namespace spruce::autoplay
