// Whatever the data folder holds, the real game can be played from its launch to the end of a level.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

#include "autoplay/player.h"
#include "services/json.h"
#include "shell/level_manager.h"
#include "support/temp_folder.h"

namespace spruce::autoplay {
namespace {

/// Each value is JSON text.
using Stored = std::map<std::string, std::string>;

// clang-format off
constexpr const char* kKeys[] = {
    "IsLevelComplete", "LevelNum", "levelNumber", "VisibleLvlNum", "RateUs", "RateStar", "RateCounter", "Sound", "Vib",
    "WitchCharLock", "AlexaCharLock", "HandCharLock", "FatCharLock", "LadyCharLock", "EyeCharLock", "ArmyFemale2Lock",
    "FeetCharLock", "TribeCharLock", "LadyCharMakeoverCharLock", "ArmyCharLock", "TribeLock", "E_RockStarCharLock",
    "SovietSoldierLock", "ArmyFemaleLock",
    "LCNose", "LCShirt", "WNose", "WShirt", "FatEyeBrow", "RLips", "RDress", "TribeLips", "ALips", "AShirts", "AEyes",
    "A2Eyes", "AFeShirt", "AFemale2Shirt", "NosePlaster", "SovietShirt", "FaceLockBtn2",
    "PrivacyPolicy", "UseLogs", "FirstLaunch", "AppVersion", "RemoteValues", "UMP_initializeAds", "UMP_isPersonalized",
    "UMP_isEurArea", "IABTCF_PurposeConsents", "IABTCF_gdprApplies"};
// clang-format on
constexpr const char* kLargest = "2147483647";

// Gives four keys to each level besides the listed ones: a scene named Hand gets Hand,
// HandEyeDrops, HandEyeWax and HandLice.
Stored EveryKey(const std::string& value) {
  Stored stored;
  for (const char* key : kKeys) stored[key] = value;
  for (const LevelEntry& level : kLevels) {
    for (const char* flag : {"", "EyeDrops", "EyeWax", "Lice"})
      stored[std::string(level.scene) + flag] = value;
  }
  return stored;
}

// Quoted twice, because the record is itself kept as a JSON string. Hand first becomes
// {"levelOrder":"Hand"}, and that whole text is then quoted and escaped.
std::string OrderOf(std::string_view names) {
  return JsonQuoted(R"({"levelOrder":)" + JsonQuoted(names) + "}");
}

class BadDataTest : public testing::Test {
 protected:
  // Replaces the whole file. Values go in unquoted, so a text value must bring its own quotes; the
  // key Sound with -1 gives {"Sound":-1}.
  void Store(const Stored& stored) const {
    std::vector<std::string> entries;
    for (const auto& [key, value] : stored) entries.push_back(JsonQuoted(key) + ":" + value);
    folder.Write("prefs.json", fmt::format("{{{}}}", fmt::join(entries, ",")));
  }

  /// Launches the game, presses Play, and leaves the level by its finish. Gives the level's name.
  std::string LaunchAndPlay() const {
    // The phone lives only as long as this call, so calling again is a new launch on what this one
    // saved.
    Phone phone({.data_dir = folder.path, .seed = 1});
    Player player(phone, {});
    player.ReachMenu();
    player.PressPlay();
    // Read before the way back to the menu, which plays the level out and leaves its scene.
    const std::string level = Scenes().ActiveName();
    player.ReachMenu();
    EXPECT_EQ(Prefs().GetInt("IsLevelComplete"), 1) << level;
    return level;
  }

  TempFolder folder;
};

TEST_F(BadDataTest, NegativeAndWrongTypedPreferences) {
  // A negative, the smallest int, a number too large for an int, a text and a list. With each of
  // them the game must open on its first level.
  for (const char* value : {"-1", "-2147483648", "1e99", R"("1")", "[1]"}) {
    Store(EveryKey(value));
    EXPECT_EQ(LaunchAndPlay(), "Witch") << value;
  }
}

TEST_F(BadDataTest, CountersStopAtTheLargestNumber) {
  Stored stored = EveryKey(kLargest);
  // So that the finish screen counts towards asking again.
  stored["RateUs"] = "0";
  stored["RateStar"] = "3";
  Store(stored);
  LaunchAndPlay();
  // Reads the file afresh after the game has ended, so this checks what was saved and not what was
  // in memory. A counter that went past the largest int would come back as another number.
  const Preferences prefs(folder.path);
  for (const char* key : {"levelNumber", "VisibleLvlNum", "RateCounter"})
    EXPECT_EQ(std::to_string(prefs.GetInt(key)), kLargest) << key;
}

TEST_F(BadDataTest, OddOrders) {
  // The level of the first launch, then that of the second, which goes on from the first. Repeated
  // names count once, names that are no level are dropped, and spaces around a name are ignored.
  // An order with nothing usable left gives Witch both times.
  const struct {
    const char *order, *first, *second;
  } cases[] = {
      {"", "Witch", "Witch"},
      {", ,", "Witch", "Witch"},
      {"Hand,Hand,Hand", "Hand", "Hand"},
      {"Nobody,Boot,MainSelection,Witch2,../Hand", "Witch", "Witch"},
      {"Nobody, Feet ,PrivacyPolicy,Hand", "Feet", "Hand"},
  };
  for (const auto& [order, first, second] : cases) {
    Store({{"RemoteValues", OrderOf(order)}});
    // The served record carries the same order as the stored one, so fetching it cannot change
    // which level is due.
    folder.Write("remote.json", R"({"AdsSettings":)" + OrderOf(order) + "}");
    EXPECT_EQ(LaunchAndPlay(), first) << order;
    EXPECT_EQ(LaunchAndPlay(), second) << order;
  }
}

class StaleFlagsTest : public BadDataTest, public testing::WithParamInterface<std::size_t> {};

// 1 is what a game that was killed in the middle of the level leaves; the other is neither on nor off.
TEST_P(StaleFlagsTest, LeaveTheLevelPlayable) {
  const std::string_view level = kLevels[GetParam()].scene;
  for (const char* value : {"1", kLargest}) {
    Stored stored = EveryKey(value);
    // Replaces the flag value that EveryKey put here; with a single level in the order, Play can
    // only open that one.
    stored["RemoteValues"] = OrderOf(level);
    Store(stored);
    EXPECT_EQ(LaunchAndPlay(), level) << value;
  }
}

// Runs over the whole table, so a level added to it is tested too. The scene names become test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Levels, StaleFlagsTest, testing::Range<std::size_t>(0, kLevels.size()),
                         [](const auto& info) { return std::string(kLevels[info.param].scene); });

}  // namespace
}  // namespace spruce::autoplay
