/*
 * Takes the player out of a level's scene: to its second scene, back to its start, or to the menu
 * once it is finished. A table row for each level gives the scenes, the lock to open, the flags to
 * clear and the names for progression events. Next and Replay clear the flags before they leave,
 * while MoveToSecondScene keeps them so that the second scene can see what was done in the first.
 * All three go through the local Leave, which passes the load to HandOverScene. The question about
 * rating is also decided here, from stored counters.
 */
#include "flows/level_ending.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "flows/flags.h"
#include "shell/level_manager.h"
#include "shell/loading_ad.h"

namespace spruce {

/// One level: where it leads, and what it leaves behind.
struct LevelRow {
  // The set decides which shared flags are cleared, how a level's own flags are keyed and whose
  // name the second scene's event carries. A kOneScene level has no shared flags and no second
  // scene.
  enum class Set { kMakeover, kEye, kArmy, kOneScene };
  /// Whose name a progression event carries: the level's own, the scene's character's, or that of the level
  /// which the stored order says was just finished.
  enum class Naming { kByLevel, kByCharacter, kByOrder };
  enum class Loading { kAtOnce, kInBackground };

  std::string_view name;
  Set set;
  std::string_view second_scene, unlock_key;
  // Replay reads this too, but there kByOrder counts as kByLevel.
  Naming completed;
  /// Cleared along with those of its set.
  std::array<std::string_view, 3> own_flags{};
  Loading replay = Loading::kInBackground, menu = Loading::kAtOnce;
};

namespace {

using enum LevelRow::Set;
using enum LevelRow::Naming;
using enum LevelRow::Loading;

// clang-format off
constexpr LevelRow kLevelTable[] = {
    {"Witch",            kMakeover, "Witch2",            "AlexaCharLock",      kByOrder},
    {"RockStar",         kMakeover, "RockStar2",         "WitchCharLock",      kByOrder},
    {"FatGirl",          kMakeover, "FatGirl2",          "LadyCharLock",       kByLevel},
    {"LadyCharMakeover", kMakeover, "LadyChar2Makeover", "ArmyCharLock",       kByOrder},
    {"TribeGirl",        kMakeover, "TribeGirl2",        "E_RockStarCharLock", kByOrder, {"TribeLips"}},

    {"Alexa",      kEye, "Alexa2",      "HandCharLock",             kByOrder, {"EyeDrops", "EyeWax"}},
    {"Tribe",      kEye, "Tribe2",      "LadyCharMakeoverCharLock", kByOrder, {"Lice", "EyeWax", "EyeDrops"}},
    {"LadyChar",   kEye, "LadyChar2",   "EyeCharLock",              kByOrder, {"EyeDrops"}},
    {"E_RockStar", kEye, "E_RockStar2", "SovietSoldierLock",        kByOrder, {"Lice", "EyeWax", "EyeDrops"}},

    {"ArmyFemale2",   kArmy, "2.ArmyFemale2",   "FeetCharLock",   kByLevel, {"AFemale2Shirt"}},
    {"ArmyChar",      kArmy, "2.ArmyChar",      "TribeLock",      kByLevel, {"AShirts"},     kAtOnce},
    {"SovietSoldier", kArmy, "2.SovietSoldier", "ArmyFemaleLock", kByLevel, {"SovietShirt"}, kAtOnce,
                                                                                             kInBackground},
    {"ArmyFemaleAva", kArmy, "2.ArmyFemaleAva", "",               kByLevel, {"AFeShirt"}},

    {"Hand", kOneScene, "", "FatCharLock",     kByLevel},
    {"Eye",  kOneScene, "", "ArmyFemale2Lock", kByLevel},
    {"Feet", kOneScene, "", "TribeCharLock",   kByCharacter},
};
// clang-format on

constexpr std::string_view kMakeoverFlags[] = {"RLips",      "RDress", "WNose",  "WShirt",
                                               "FatEyeBrow", "LCNose", "LCShirt"};
constexpr std::string_view kArmyFlags[] = {"AEyes", "A2Eyes", "ALips", "NosePlaster"};

// An unknown name throws, so a flow object with a misspelt level fails on construction. The
// reference returned points into the constant table and does not expire.
const LevelRow& FindLevel(std::string_view name) {
  const auto* row = std::ranges::find(kLevelTable, name, &LevelRow::name);
  if (row == std::end(kLevelTable)) throw std::invalid_argument("there is no level " + std::string(name));
  return *row;
}

void ClearFlags(const LevelRow& level) {
  if (level.set == kMakeover) {
    for (std::string_view flag : kMakeoverFlags) Prefs().SetInt(flag, 0);
  } else if (level.set == kArmy) {
    for (std::string_view flag : kArmyFlags) Prefs().SetInt(flag, 0);
    GameManager::_instance->SecondTimeInj = false;
  }
  for (std::string_view flag : level.own_flags) {
    // Unused slots are empty and skipped. An Eye flag is stored under the character's name, so
    // with CharName "Alexa" the key for "EyeDrops" is "AlexaEyeDrops", and CharName must still be
    // this level's when the flags are cleared. The key is a temporary that lasts until the end of
    // this statement, so it must not be kept as a view.
    if (!flag.empty()) Prefs().SetInt(level.set == kEye ? EyeFlagKey(flag) : flag, 0);
  }
}

std::string EventName(const LevelRow& level, bool by_character) {
  return by_character ? GameManager::_instance->CharName : std::string(level.name);
}

void Leave(std::string_view scene, LevelRow::Loading loading, std::string name, std::string step) {
  // The lambda owns a copy of the scene's name, so it stays valid if the load runs after the
  // caller's view has gone.
  const auto load = [scene = std::string(scene), loading] {
    loading == kAtOnce ? Scenes().Load(scene) : Scenes().LoadInBackground(scene);
  };
  HandOverScene(load, std::move(name), std::move(step));
}

}  // namespace

LevelEnding::LevelEnding(std::string_view level) : level_(FindLevel(level)) {}

void LevelEnding::Next() {
  // Next and Replay share this mark, so the first press wins and a second press of either does
  // nothing.
  if (std::exchange(over_, true)) return;
  Prefs().SetInt("IsLevelComplete", 1);
  if (!level_.unlock_key.empty()) Prefs().SetInt(level_.unlock_key, 1);
  ClearFlags(level_);
  LevelManager::Instance->NextLevel();
  // Read after NextLevel, because a kByOrder level reports this value as its event's name.
  // FatGirl, being kByLevel, reports "FatGirl", and Feet reports the character's name.
  SceneName = LevelManager::Instance->nextScene;
  if (level_.set == kMakeover) Prefs().Increase("VisibleLvlNum");
  Leave(kMenuScene, level_.menu,
        level_.completed == kByOrder ? SceneName : EventName(level_, level_.completed == kByCharacter),
        "Completed");
}

void LevelEnding::Replay() {
  if (std::exchange(over_, true)) return;
  ClearFlags(level_);
  // A level's name is also that of its first scene, so it can be loaded directly.
  SceneName = level_.name;
  Leave(SceneName, level_.replay, EventName(level_, level_.completed == kByCharacter), "Replay");
}

void MoveToSecondScene(std::string_view level) {
  const LevelRow& row = FindLevel(level);
  Leave(row.second_scene, kAtOnce, EventName(row, row.set == kMakeover), "SecondScene");
}

void AskForRating(Ref<Object> RateUsPanel) {
  if (Prefs().GetInt("RateUs") != 0 || !RateUsPanel) return;
  // With RateStar at 3 and the counter at 0, the first call only counts to 1, and the second
  // reaches 2, resets both values and shows the panel. A scene without a panel has returned above
  // and does not count.
  if (Prefs().GetInt("RateStar") == 3) {
    Prefs().Increase("RateCounter");
    if (Prefs().GetInt("RateCounter") != 2) return;
    Prefs().SetInt("RateCounter", 0);
    Prefs().SetInt("RateStar", 0);
  }
  RateUsPanel->SetActive(true);
}

}  // namespace spruce
