#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace spruce {

inline constexpr std::string_view kMenuScene = "MainSelection";

/// A level's first scene, and the method that its card in the menu calls.
struct LevelEntry {
  std::string_view scene, card_handler;
};

inline constexpr auto kLevels = std::to_array<LevelEntry>({
    {"RockStar", "Char1_Click"},
    {"Witch", "Char2_Click"},
    {"TribeGirl", "Char3_Click"},
    {"FatGirl", "Char4_Click"},
    {"LadyCharMakeover", "Char5_Click"},
    {"Feet", "Char6_Click"},
    {"Hand", "Char7_Click"},
    {"Eye", "Char8_Click"},
    {"Alexa", "Char9_Click"},
    {"LadyChar", "Char10_Click"},
    {"E_RockStar", "Char11_Click"},
    {"Tribe", "Char12_Click"},
    {"ArmyFemale2", "Char13_Click"},
    {"ArmyChar", "Char14_Click"},
    {"SovietSoldier", "Char15_Click"},
    {"ArmyFemaleAva", "Char16_Click"},
});

/// Whether a name from the level order is one of the game's levels.
inline bool IsLevel(std::string_view name) {
  return std::ranges::count(kLevels, name, &LevelEntry::scene) > 0;
}

/// Holds the order of the levels and moves the player along it. It is kept across scenes and reads the order
/// once, so an order fetched later takes effect at the next launch.
class LevelManager : public Component {
 public:
  /// Counts a finished level, advances the stored index and opens the next level's card.
  void NextLevel();
  /// The level at the stored index, if there is one.
  std::optional<std::string> GetNextLevel() const;
  bool InOrder(int index) const { return index >= 0 && index < std::ssize(levelNames); }

  void Awake() override;

  std::vector<std::string> levelNames;
  /// The level just finished, or just opened from its card.
  std::string nextScene;
  static inline Ref<LevelManager> Instance;

 private:
  void LoadRemoteSettings();
};

}  // namespace spruce
