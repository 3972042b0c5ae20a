#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace spruce {

inline constexpr std::string_view kMenuScene = "MainSelection";

/// Every level's first scene, in the order of the menu's card handlers.
inline constexpr std::array<std::string_view, 16> kLevels = {
    "RockStar",    "Witch",    "TribeGirl",     "FatGirl",      "LadyCharMakeover", "Feet",
    "Hand",        "Eye",      "Alexa",         "LadyChar",     "E_RockStar",       "Tribe",
    "ArmyFemale2", "ArmyChar", "SovietSoldier", "ArmyFemaleAva"};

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
