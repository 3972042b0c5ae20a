/*
 * Plays the ends of levels: Next and Replay, the move to a second scene, the rating panel and the
 * finish screen. Three of the tests walk through kCases, which gives each level's second scene,
 * the key that Next unlocks, the flags it clears and the names in its events. End raises the whole
 * flag list before it taps; ExpectCleared then finds out which flags were lowered and resets them
 * for the next row. A tap lowers flags at once, while the scene changes only in the steps that
 * follow.
 */
#include "flows/flows_test.h"
#include "flows/level_ending.h"

namespace spruce {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The trailing space lets more names be appended. A level's cleared list must begin with exactly
// this string to count as one of the Makeover set, since the Next test checks
// starts_with(kMakeover).
const std::string kMakeover = "RLips RDress WNose WShirt FatEyeBrow LCNose LCShirt ";
const std::string kArmy = "AEyes A2Eyes ALips NosePlaster ";
const std::string kEye = "HerEyeDrops HerEyeWax HerLice ";
// A flag missing from this list is neither raised by End nor looked at by ExpectCleared, so
// clearing it would go unnoticed.
const std::string kEveryFlag =
    kMakeover + kArmy + kEye + "TribeLips AShirts AFemale2Shirt SovietShirt AFeShirt";

struct LevelCase {
  // The move is the flow method that leads to second_scene. Hand, Eye and Feet have no flow
  // object, so they are ended through LevelEnding and left out of the second-scene test.
  std::string level, flow, move, second_scene, unlock_key, cleared;
  /// The names in its events. The stored order is at Witch throughout.
  std::string moved, completed;
};

// clang-format off
const LevelCase kCases[] = {
    {"Witch", "WitchObj", "Scene2", "Witch2", "AlexaCharLock", kMakeover, "Her", "Witch"},
    {"RockStar", "RockStarObj", "Scene2", "RockStar2", "WitchCharLock", kMakeover, "Her", "Witch"},
    {"FatGirl", "FatObj", "Scene2", "FatGirl2", "LadyCharLock", kMakeover, "Her", "FatGirl"},
    {"LadyCharMakeover", "LadyCharObj", "Scene2", "LadyChar2Makeover", "ArmyCharLock", kMakeover, "Her", "Witch"},
    {"TribeGirl", "TribeGirlObj", "Scene2", "TribeGirl2", "E_RockStarCharLock", kMakeover + "TribeLips", "Her", "Witch"},
    {"Alexa", "MonaLisaObj", "Scene2", "Alexa2", "HandCharLock", "HerEyeDrops HerEyeWax", "Alexa", "Witch"},
    {"Tribe", "Eye_TribeGirlObj", "Scene2", "Tribe2", "LadyCharMakeoverCharLock", kEye, "Tribe", "Witch"},
    {"LadyChar", "Eye_LadyCharObj", "Scene2", "LadyChar2", "EyeCharLock", "HerEyeDrops", "LadyChar", "Witch"},
    {"E_RockStar", "Eye_RockStarObj", "Scene2", "E_RockStar2", "SovietSoldierLock", kEye, "E_RockStar", "Witch"},
    {"ArmyFemale2", "ArmyFemal2Obj", "AfterFoundation_next", "2.ArmyFemale2", "FeetCharLock",
     kArmy + "AFemale2Shirt", "ArmyFemale2", "ArmyFemale2"},
    {"ArmyChar", "ArmyChar1Obj", "AfterFoundation_next", "2.ArmyChar", "TribeLock",
     kArmy + "AShirts", "ArmyChar", "ArmyChar"},
    {"SovietSoldier", "SovietCharObj", "AfterFoundation_next", "2.SovietSoldier", "ArmyFemaleLock",
     kArmy + "SovietShirt", "SovietSoldier", "SovietSoldier"},
    {"ArmyFemaleAva", "ArmyFemalObj", "AfterBraces_Next", "2.ArmyFemaleAva", "",
     kArmy + "AFeShirt", "ArmyFemaleAva", "ArmyFemaleAva"},
    {"Hand", "", "", "", "FatCharLock", "", "", "Hand"},
    {"Eye", "", "", "", "ArmyFemale2Lock", "", "", "Eye"},
    {"Feet", "", "", "", "TribeCharLock", "", "", "Her"},
};
// clang-format on

class EndingTest : public FlowsTest {
 protected:
  /// Stands at a level's end with every flag raised, and taps Next or Replay.
  void End(const LevelCase& c, bool next) {
    Stage("End", {c.flow.empty() ? "WitchObj" : c.flow});
    for (const std::string& flag : Words(kEveryFlag)) RaiseFlag(flag);
    // Set back to 0 so that Next gives 1 and Replay leaves 0, whatever rows ran before.
    Prefs().SetInt("LevelNum", 0);
    if (!c.flow.empty()) return Call(next ? "Flow.NextBtn" : "Flow.ReplayBtn");
    next ? LevelEnding(c.level).Next() : LevelEnding(c.level).Replay();
  }

  void ExpectCleared(const std::string& flags) {
    std::vector<std::string> cleared = Words(kEveryFlag);
    // Takes out the flags that are still raised, so what remains is what the level cleared.
    // Comparing whole sets also catches a level that clears too many.
    std::erase_if(cleared, Flag);
    EXPECT_THAT(cleared, testing::UnorderedElementsAreArray(Words(flags)));
    for (const std::string& flag : Words(kEveryFlag)) Prefs().SetInt(flag, 0);
  }
};

TEST_F(EndingTest, NextUnlocksClearsAndReturnsToTheMenu) {
  for (const LevelCase& c : kCases) {
    SCOPED_TRACE(c.level);
    const int visible = Prefs().GetInt("VisibleLvlNum");
    // Can hold in each row because no two levels share a key.
    EXPECT_FALSE(Prefs().HasKey(c.unlock_key));
    End(c, true);
    Steps(3);
    EXPECT_EQ(Scenes().ActiveName(), kMenuScene);
    EXPECT_THAT(Events().back(), Pair(c.completed, "Completed"));
    EXPECT_EQ(Prefs().GetInt(c.unlock_key), !c.unlock_key.empty());
    EXPECT_EQ(Prefs().GetInt("LevelNum"), 1);
    // The right side is a bool: the number goes up by 1 for the Makeover set and by 0 for the
    // other levels.
    EXPECT_EQ(Prefs().GetInt("VisibleLvlNum") - visible, c.cleared.starts_with(kMakeover));
    // The menu clears the Makeover set's flags itself, so they are looked at before it loads.
    End(c, true);
    EXPECT_EQ(Prefs().GetInt("IsLevelComplete"), 1);
    ExpectCleared(c.cleared);
    Steps(3);
  }
}

TEST_F(EndingTest, ReplayClearsAndReloadsWithoutAdvancing) {
  for (const LevelCase& c : kCases) {
    SCOPED_TRACE(c.level);
    Assets().AddDocument("scenes/" + c.level, Chrome(c.level));
    End(c, false);
    ExpectCleared(c.cleared);
    Steps(3);
    EXPECT_EQ(Scenes().ActiveName(), c.level);
    EXPECT_THAT(Events().back(), Pair(c.level == "Feet" ? "Her" : c.level, "Replay"));
    EXPECT_EQ(Prefs().GetInt("LevelNum"), 0);
    EXPECT_FALSE(Prefs().HasKey(c.unlock_key));
  }
}

TEST_F(EndingTest, EachFlowObjectMovesToItsSecondScene) {
  for (const LevelCase& c : kCases) {
    if (c.flow.empty()) continue;
    SCOPED_TRACE(c.level);
    Assets().AddDocument("scenes/" + c.second_scene, Chrome(c.level));
    Stage(c.level, {c.flow});
    Call("Flow." + c.move);
    Pass(1.9f);
    // AfterBraces_Next is still in the level at 1.9 s and has moved by 2.1 s; the other moves are
    // through by 1.9 s.
    EXPECT_EQ(Scenes().ActiveName(), c.move == "AfterBraces_Next" ? c.level : c.second_scene);
    Pass(0.2f);
    EXPECT_EQ(Scenes().ActiveName(), c.second_scene);
    EXPECT_THAT(Events().back(), Pair(c.moved, "SecondScene"));
  }
}

TEST_F(EndingTest, OnlyTheFirstTapOnNextOrReplayActs) {
  Assets().AddDocument("scenes/Witch", Chrome("Witch"));
  Stage("Witch2", {"WitchObj"});
  // No step passes between the taps, so the second and third arrive before the scene has changed.
  for (const char* tap : {"Flow.NextBtn", "Flow.NextBtn", "Flow.ReplayBtn"}) Call(tap);
  Steps(3);
  EXPECT_EQ(Scenes().ActiveName(), kMenuScene);

  Stage("Witch2", {"WitchObj"});
  for (const char* tap : {"Flow.ReplayBtn", "Flow.ReplayBtn", "Flow.NextBtn"}) Call(tap);
  Steps(3);
  EXPECT_EQ(Scenes().ActiveName(), "Witch");
  // This 1 comes from the Next in the first half; neither Replay nor the ignored taps add to it.
  EXPECT_EQ(Prefs().GetInt("LevelNum"), 1);
  EXPECT_THAT(Events(), ElementsAre(Pair("Witch", "Completed"), Pair("Witch", "Replay")));
}

TEST_F(EndingTest, TheRateRuleAsksUntilAnsweredAndAgainAtTheSecondFinishAfterThreeStars) {
  Stage("Witch2", {"WitchObj"});
  const Ref<Object> panel = At("Level/RateUsPanel");
  const auto asks = [&] {
    panel->SetActive(false);
    Call("Flow.FinalCharacter_Show");
    return panel->ActiveSelf();
  };
  Prefs().SetInt("RateUs", 0);
  EXPECT_TRUE(asks());
  EXPECT_TRUE(asks());

  // Three stars buy one quiet finish: the first asks() is false, the second true, and RateStar is
  // back at 0. The second round shows that this repeats.
  for (int round = 0; round < 2; ++round) {
    Call("RateUsPanel.Rating(3)");
    AskForRating({});
    EXPECT_FALSE(asks());
    EXPECT_TRUE(asks());
    EXPECT_EQ(Prefs().GetInt("RateStar"), 0);
  }

  Call("RateUsPanel.Rating(3)");
  Call("RateUsPanel.Rating(2)");
  EXPECT_FALSE(asks());
  // With two stars given after the three, the quiet finish leaves RateCounter at 0.
  EXPECT_EQ(Prefs().GetInt("RateCounter"), 0);
}

TEST_F(EndingTest, EachFinishScreenFramesTheCharacterAndThenPopsButtonsBigEnoughToTap) {
  // The size and y match the Finish rows for the same scenes in DressUpTest, so new framing has to
  // be entered in both. The buttons pop after wait: 0.05 s before it the first still has scale 0,
  // and 0.5 s after it they all have the row's scale.
  const struct {
    std::string scene, flow;
    float size, y, wait, scale;
  } cases[] = {
      {"Witch2", "WitchObj", 12, 0, 2, 0.9f},
      {"2.ArmyChar", "ArmyChar1Obj", 12, 0, 2, 0.9f},
      {"Alexa2", "MonaLisaObj", 9.1f, 0, 2, 0.8f},
      {"LadyChar2", "Eye_LadyCharObj", 9.1f, 2, 2, 0.8f},
      {"Tribe2", "Eye_TribeGirlObj", 7.6f, 2, 1, 0.8f},
      {"E_RockStar2", "Eye_RockStarObj", 9.1f, 1.01f, 1, 0.8f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    Stage(c.scene, {c.flow});
    Call("Flow.FinalCharacter_Show");
    // LadyChar2 alone brings its finish in after a delay; the other scenes show it at once.
    EXPECT_EQ(Shown(), c.flow == "Eye_LadyCharObj" ? "" : "Finish");
    Pass(c.wait - 0.05f);
    EXPECT_EQ(Shown(), "Finish");
    EXPECT_THAT(View(), IsAt(c.size, c.y));
    const Ref<Object> buttons = At("Finish/BeforeImg/CompBtns");
    EXPECT_EQ(buttons->Child(0)->LocalScale().x, 0);
    Pass(0.55f);
    for (const auto& holder : buttons->Children()) {
      EXPECT_THAT(holder->LocalScale(), IsAt(c.scale, c.scale));
      EXPECT_GE(holder->Child(0)->Get<Button>()->Area().Size().x, 110);
    }
  }
}

}  // namespace
}  // namespace spruce
