#pragma once

#include <functional>
#include <string>
#include <vector>

#include "autoplay/phone.h"
#include "autoplay/sight.h"

namespace spruce::autoplay {

enum class Offers { kTake, kSkip, kLate };

struct Habits {
  Offers offers = Offers::kTake;
  /// How long the overlay's Next button is left waiting.
  float seconds_at_next = 0;
  /// Whether a tool has to rest wholly in view. One that has been thrown about need only be within reach.
  bool tidy = true;
  /// Aims by the picture alone, rubs in plain strokes, and says how long each card took.
  bool blind = false;
  /// Says how long each tool was held.
  bool verbose = false;
  std::uint64_t seed = 0;
};

/// Plays as a person would, by looking and touching. Whatever it cannot get past throws `Stuck`.
class Player {
 public:
  Player(Phone& phone, const Habits& habits) : phone_(phone), habits_(habits), dice_(habits.seed) {}

  /// Plays on, and closes whatever is in the way, until the menu is there to be used.
  void ReachMenu();
  /// Opens the level panel, scrolls to the level's card and taps it.
  void OpenCard(const std::string& level);
  /// Plays a level from its card back to the menu.
  void PlayLevel(const std::string& level);
  /// Does whatever the screen asks for, until `done`.
  void PlayUntil(const std::function<bool()>& done);
  /// Taps the menu's Play, which may lie behind the level panel.
  void PressPlay();

  const Habits& habits() const { return habits_; }
  /// Throws `Stuck` if a stage took longer to rub than a player would.
  void CheckRubbing() const;

  /// If given, whatever is pressed has to be seen where it is pressed.
  Sight* sight = nullptr;
  /// Called at the moments that are worth a picture.
  std::function<void(const std::string& caption)> on_moment;

 private:
  /// Does one thing, and says whether there was anything to do.
  bool Act();
  /// Waits until nothing that can be touched is still moving.
  void Settle();
  Ref<Button> ChooseButton();
  void Click(Ref<Button> button);
  void UseTool(Ref<PointerTarget> handle);
  /// Presses, and moves as the work requires for as long as `worker` runs.
  void Work(Ref<Component> worker, Vec2 grip);
  void Trace(Ref<PointerTarget> line);
  void Moment(const std::string& caption);
  /// Presses something where it is seen within `reach` of a place; returns where.
  Vec2 PressOn(const Object& object, Vec2 screen, float reach, bool both = true);

  Phone& phone_;
  Habits habits_;
  Dice dice_;
  /// The seconds of strokes that each stage has taken, by sight alone.
  std::vector<std::pair<std::string, float>> rubbed_;
  /// The offers that have been taken, and the grids from which something has been chosen.
  std::vector<Ref<Object>> answered_;
  /// When the tool now in use was first offered, for telling how soon the hand showed it.
  float offered_ = 0;
};

}  // namespace spruce::autoplay
