/*
 * Plays the menu the way a player does: the tests boot the shell, open the level panel, tap cards,
 * and read back the active scene, the stored preferences and the recorded events. The helpers look
 * a card up by its level's scene name, so they need the menu scene to be loaded. LevelNum and
 * IsLevelComplete carry a finished level over to the next menu visit, and some tests write them
 * directly to start from a chosen point. A level order has to be given before the first boot of a
 * launch, so tests that try several orders relaunch for each.
 */
#include <span>

#include "shell/cards.h"
#include "shell/shell_test.h"
#include "support/temp_folder.h"

namespace spruce {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class MenuTest : public ShellTest {
 protected:
  static Ref<Object> Content() { return At("LevelPanel/Page/List/Rows/Content"); }
  static Ref<Object> Card(std::string_view level) { return Content()->Find(level); }
  static std::string& LabelOf(std::string_view level) {
    return Card(level)->Find("Frame/Number")->Get<Text>()->text;
  }
  // Reads the state from the button and also checks that the card's third child is active exactly
  // when the button is not interactable, so every test that asks about a card checks its look too.
  static bool IsOpen(std::string_view level) {
    const bool open = Card(level)->Get<Button>()->interactable;
    EXPECT_NE(open, Card(level)->Child(2)->ActiveSelf()) << level << " does not look as it acts";
    return open;
  }
  // The result follows kLevels, not the play order, so expectations on it must list the scenes in
  // the order of that table.
  static std::vector<std::string_view> OpenCards() {
    std::vector<std::string_view> open;
    for (const LevelEntry& level : kLevels) {
      if (IsOpen(level.scene)) open.push_back(level.scene);
    }
    return open;
  }

  void ShowCards() {
    Touch("Front/OpenLevels");
    Pass(0.4f);
  }

  /// What a finish screen's Next does, up to the menu's scroll.
  void Finish() {
    // Set anew for every finish, as a boot leaves it at 0 by the time the menu shows.
    Prefs().SetInt("IsLevelComplete", 1);
    LevelManager::Instance->NextLevel();
    Open("MainSelection");
    Pass(1.1f);
  }

  /// Outlives the launch, which saves into it as it ends.
  TempFolder folder;
};

TEST_F(MenuTest, EachFinishedLevelBringsTheNextCardIntoViewAndOpensIt) {
  Boot();
  EXPECT_FALSE(At("LevelPanel")->ActiveSelf());
  ShowCards();
  const std::vector<std::string> order = LevelManager::Instance->levelNames;
  // The loop and the literal 16 and 17 further down all rest on this count.
  ASSERT_EQ(order.size(), 16u);
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(OpenCards().size(), i + 1);
    // Taken before the tap, since the tap leaves the menu and the card with it.
    const Rect area = Card(order[i])->Get<Button>()->Area();
    EXPECT_TRUE(area.min.y >= -540 && area.max.y <= 490) << order[i] << " is not wholly in view";
    TapOn(Card(order[i]));
    ASSERT_EQ(Scenes().ActiveName(), order[i]);
    EXPECT_THAT(Events().back(), Pair("CharacterSelection", order[i]));
    Finish();
    EXPECT_EQ(LevelManager::Instance->nextScene, order[i]);
  }
  // LevelNum is a zero-based index, so after the sixteenth finish it is 16, one past the last
  // card, and the menu must still keep that last card on screen.
  EXPECT_EQ(Prefs().GetInt("LevelNum"), 16);
  EXPECT_TRUE(kScreen.Contains(Card(order.back())->Position()));

  // Past the end, a finish is only counted, and Play starts over.
  Finish();
  EXPECT_THAT(lines, Contains("No more levels to load!"));
  EXPECT_EQ(Prefs().GetInt("levelNumber"), 17);
  EXPECT_EQ(Prefs().GetInt("LevelNum"), 16);
  Touch("LevelPanel/Page/Back");
  Touch("Front/Play");
  EXPECT_EQ(Scenes().ActiveName(), "Witch");
  EXPECT_EQ(Prefs().GetInt("LevelNum"), 0);
}

TEST_F(MenuTest, TheDoubleTapThatLeavesALevelOpensNoCard) {
  Boot();
  // Has to come after Boot, which would clear it. The tap then falls 0.25 s into the visit, well
  // before the 1.1 s that Finish allows.
  Prefs().SetInt("IsLevelComplete", 1);
  Open("MainSelection");
  Pass(0.25f);
  TapOn(Card("Witch"));
  EXPECT_EQ(Scenes().ActiveName(), "MainSelection");
}

// The keys stay set from one round to the next, so the open cards add up: the first key opens
// index 1 and makes two open cards, the fifteenth opens index 15 and makes sixteen.
TEST_F(MenuTest, TheKeyThatALevelWritesLiftsTheLockOfTheCardAfterIt) {
  Boot();
  int card = 0;
  // As written by the levels, in the default order.
  for (const char* key :
       {"AlexaCharLock", "WitchCharLock", "HandCharLock", "FatCharLock", "LadyCharLock",
        "LadyCharMakeoverCharLock", "ArmyFemale2Lock", "FeetCharLock", "TribeCharLock", "EyeCharLock",
        "ArmyCharLock", "TribeLock", "E_RockStarCharLock", "SovietSoldierLock", "ArmyFemaleLock"}) {
    Prefs().SetInt(key, 1);
    Open("MainSelection");
    ShowCards();
    EXPECT_TRUE(IsOpen(LevelManager::Instance->levelNames[++card])) << key;
    EXPECT_EQ(std::ssize(OpenCards()), card + 1);
  }
}

TEST_F(MenuTest, ARewardedAdOpensACardForThisVisitAndRestartsThePacing) {
  Boot();
  ShowCards();
  TapOn(Card("Alexa"));
  // The ad is closed after 1 s here and after 10 s below; the early close must earn nothing.
  Pass(1);
  CloseAd();
  Pass(2);
  EXPECT_FALSE(IsOpen("Alexa")) << "the ad was left early";

  // Raised by hand so that the check after the ad can tell that earning the reward lowered it.
  Overlay().ADShow = true;
  TapOn(Card("Alexa"));
  Pass(10);
  CloseAd();
  Pass(1);
  EXPECT_FALSE(Overlay().ADShow);
  Touch("LevelPanel/Page/Back");
  ShowCards();
  EXPECT_THAT(OpenCards(), ElementsAre("Witch", "Alexa"));

  // Leaving and reopening the panel kept the card open, but loading the menu scene again locks it,
  // so the reward is not a lasting unlock.
  Open("MainSelection");
  ShowCards();
  EXPECT_THAT(OpenCards(), ElementsAre("Witch"));
}

TEST_F(MenuTest, AFetchedOrderTakesEffectAtTheNextLaunch) {
  // SetUp has already launched without this folder, so it takes another launch to pick it up. The
  // one after that runs on the same folder and finds what the first one fetched.
  data_dir = folder.path;
  folder.Write("remote.json", R"({"AdsSettings": {"levelOrder": "RockStar, Witch"}})");
  Relaunch();
  Boot();
  ShowCards();
  EXPECT_EQ(LabelOf("Witch"), "Level 1");
  const Vec3 first_slot = Card("Witch")->Position();

  Relaunch();
  Boot();
  ShowCards();
  EXPECT_EQ(Card("RockStar")->Position(), first_slot);
  EXPECT_EQ(LabelOf("RockStar"), "Level 1");
  EXPECT_EQ(LabelOf("Feet"), "Level 9");
  // Witch is now second in the order, so the index stored is 1.
  TapOn(Card("Witch"));
  EXPECT_EQ(Prefs().GetInt("LevelNum"), 1);
}

// Repeated, empty and unknown names must take no slot: "Witch,Witch,Hand,Witch" fills two slots by
// name, and the remaining cards close up behind them.
TEST_F(MenuTest, EveryCardHasASlotOfItsOwnAndTheOrderComesFirst) {
  const struct {
    std::string order;
    std::vector<std::string_view> first;
  } cases[] = {
      {"Hand,Witch", {"Hand", "Witch"}},
      {"Witch,Witch,Hand,Witch", {"Witch", "Hand"}},
      {"Eye,,Nobody,Feet", {"Eye", "Feet"}},
  };
  for (const auto& [order, first] : cases) {
    SCOPED_TRACE(order);
    Relaunch();
    // Opens all the cards so that each can be tapped below. It goes between the relaunch and the
    // boot, so that the menu finds the values when it loads.
    for (const LevelEntry& level : kLevels) Prefs().SetInt(level.scene, 1);
    BootWithOrder(order);
    ShowCards();
    const Ref<CardsArrangement> arrangement = At<CardsArrangement>("LevelPanel");
    const std::vector<Vec3>& slots = arrangement->CardsPosition;
    // An empty entry marks a slot that no card has claimed yet, which is how two cards in one slot
    // are caught.
    std::vector<std::string_view> by_slot(slots.size());
    for (const LevelEntry& level : kLevels) {
      const auto slot = std::ranges::find(slots, Card(level.scene)->LocalPosition());
      ASSERT_NE(slot, slots.end()) << level.scene << " is not in a slot";
      ASSERT_TRUE(by_slot[slot - slots.begin()].empty()) << level.scene << " covers another card";
      by_slot[slot - slots.begin()] = level.scene;
    }
    EXPECT_TRUE(std::ranges::equal(first, std::span(by_slot).first(first.size())));
    // The others follow in the scene's order.
    std::vector<std::string_view> rest(by_slot.begin() + std::ssize(first), by_slot.end());
    EXPECT_TRUE(std::ranges::is_sorted(rest, {}, [&](std::string_view level) {
      return std::ranges::find(arrangement->SelectionCards, Card(level)) -
             arrangement->SelectionCards.begin();
    }));

    // Each is tapped where the menu scrolls for its index.
    const std::vector<std::string>& names = LevelManager::Instance->levelNames;
    Prefs().SetInt("IsLevelComplete", 1);
    for (int slot = 0; slot < std::ssize(by_slot); ++slot) {
      Prefs().SetInt("LevelNum", slot);
      Open("MainSelection");
      Pass(1.1f);
      TapOn(Card(by_slot[slot]));
      ASSERT_EQ(Scenes().ActiveName(), by_slot[slot]);
      // The stored index is the first place of the name in the order as given, gaps and repeats
      // included. For "Eye,,Nobody,Feet" the Feet card sits in slot 1 but stores 3. Cards the
      // order does not name are left out of this check.
      if (const auto place = std::ranges::find(names, by_slot[slot]); place != names.end()) {
        EXPECT_EQ(Prefs().GetInt("LevelNum"), place - names.begin()) << by_slot[slot];
      }
    }
  }
}

// Empty entries are kept, even the one after the last comma, so an index still counts the commas
// before it.
TEST_F(MenuTest, TheOrderIsSplitAtCommasAndTrimmed) {
  BootWithOrder(" Hand ,,Eye\t,");
  EXPECT_THAT(LevelManager::Instance->levelNames, ElementsAre("Hand", "", "Eye", ""));
}

TEST_F(MenuTest, AnOrderThatNamesAnotherPreferenceCannotSetIt) {
  const struct {
    std::string order;
    int finished;
    std::string key, next;
  } cases[] = {
      {"Witch,UMP_isPersonalized,RockStar", 0, "UMP_isPersonalized", "RockStar"},
      {"Witch,Hand,LevelNum,Eye,Feet", 1, "LevelNum", "Eye"},
  };
  for (const auto& [order, finished, key, next] : cases) {
    SCOPED_TRACE(order);
    Relaunch();
    BootWithOrder(order);
    Prefs().SetInt("LevelNum", finished);
    Finish();
    EXPECT_EQ(Prefs().GetInt("LevelNum"), finished + 1);
    // A level's card is opened by a 1 under its name. In the second case such a write would throw
    // LevelNum back from 2 to 1.
    EXPECT_NE(Prefs().GetInt(key), 1);
    EXPECT_THAT(lines, Contains(HasSubstr("names '" + key + "', which is not a level")));
    Touch("LevelPanel/Page/Back");
    Touch("Front/Play");
    EXPECT_EQ(Scenes().ActiveName(), next);
  }
}

// Play searches on from the stored index. In the third case it passes the entries at 1, 2 and 3
// and stops at Feet, index 4. In the fourth nothing playable is left from index 2 on, and Witch is
// expected under its own index 1, not the first entry.
TEST_F(MenuTest, PlayNeverLoadsWhatIsNotALevel) {
  const struct {
    std::string order;
    int stored;
    std::string level;
    int index;
  } cases[] = {
      {"Hand,Eye,Feet", 1, "Eye", 1},
      {"Hand,Eye", -1, "Hand", 0},
      {"Hand,,../x,Boot,Feet", 1, "Feet", 4},
      {"Hand,Witch,DefaultLevel1", 2, "Witch", 1},
      {"", 0, "Witch", 0},
  };
  for (const auto& [order, stored, level, index] : cases) {
    SCOPED_TRACE(order);
    Relaunch();
    BootWithOrder(order);
    Prefs().SetInt("LevelNum", stored);
    Touch("Front/Play");
    EXPECT_EQ(Scenes().ActiveName(), level);
    EXPECT_EQ(Prefs().GetInt("LevelNum"), index);
    // Exactly one event, so the entries passed over must not be recorded as started.
    EXPECT_THAT(Events(), ElementsAre(Pair(level, "Start")));
  }
  EXPECT_THAT(lines, Contains(HasSubstr("'../x'")));
}

TEST_F(MenuTest, ALabelWithNoNumberStoresNoIndexAndTheMenuStillOpens) {
  Boot();
  ShowCards();
  LabelOf("Witch") = "Level one";
  TapOn(Card("Witch"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Button text does not contain a valid level number!"));
  Prefs().SetInt("WNose", 1);
  Finish();
  // Finish adds one to a valid index, but here it must leave -1, and the menu that opens on it
  // stays unscrolled.
  EXPECT_EQ(Prefs().GetInt("LevelNum"), -1);
  EXPECT_EQ(Prefs().GetInt("WNose"), 0);
  EXPECT_THAT(Content()->LocalPosition(), IsAt(0, 0));
}

}  // namespace
}  // namespace spruce
