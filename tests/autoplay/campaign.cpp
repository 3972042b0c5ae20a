/*
 * Plays the levels still open in the manager's order, one after another, with the referee judging
 * each as it ends. A run that starts at the first level is then held to more: a rating must have
 * been asked for, and, if the order was whole and offers were taken, every listed label and every
 * catalogued stage type must have been met. Fresh or resumed, the run ends by pressing Play and
 * playing on until a step has ended. A failed expectation here is thrown as Stuck, which skips all
 * that follows.
 */
#include "autoplay/campaign.h"

#include <fmt/format.h>

#include <algorithm>

#include "shell/level_manager.h"
#include "stages/common/stage.h"

namespace spruce::autoplay {
namespace {

/// The steps that the stages report.
constexpr std::string_view kStageLabels[] = {"Beard",
                                             "BlushOn",
                                             "BlushOn_Next",
                                             "BlushOns",
                                             "CracksRemove",
                                             "DarkCircle",
                                             "Earings",
                                             "EyeBandage",
                                             "EyeBrow",
                                             "EyeDrops",
                                             "EyeFold",
                                             "EyeLashes",
                                             "EyeLashes_NextBtn",
                                             "EyeLiner",
                                             "EyeOnReward",
                                             "EyePatch",
                                             "EyeShadow_NextBtn",
                                             "EyeShadows",
                                             "EyeWax",
                                             "EyeWorm",
                                             "Eyebrows",
                                             "Eyebrows_Next",
                                             "FaceGlitter",
                                             "FacePaint",
                                             "FacePaint_Next",
                                             "FaceWash",
                                             "FeetWormsLayerClear",
                                             "Foundation",
                                             "HairCut",
                                             "HairPaint",
                                             "HairStyle",
                                             "HairWash",
                                             "LargePop",
                                             "Lens",
                                             "LiceSpray",
                                             "LipsScratch",
                                             "Lipstick_Next",
                                             "MaggotsClear",
                                             "Nose",
                                             "NosePins",
                                             "Payodine",
                                             "Ring_Cutting",
                                             "SkinInj",
                                             "SmallPop",
                                             "Spoolingbrows",
                                             "Stitches",
                                             "StudRemove",
                                             "Teeth"};

// Gathers every miss before throwing, so that one failure names them all, labels first and then
// stage types.
void CheckNothingMissed(const Referee& referee) {
  std::vector<std::string_view> missed;
  for (const std::string_view label : kStageLabels) {
    if (!referee.HasMet(label)) missed.push_back(label);
  }
  // Whether a type is a stage is found by making an instance and casting it: the cast gives null
  // for other types, and those are passed over. A stage type is looked up by its catalogue name,
  // in the same record of the referee as the labels.
  for (const Catalogue::Type& type : Engine::Current().catalogue.Types()) {
    if (dynamic_cast<Stage*>(type.make().get()) && !referee.HasMet(type.name)) missed.push_back(type.name);
  }
  if (!missed.empty()) throw Stuck(fmt::format("no level has played {}", fmt::join(missed, ", ")));
}

}  // namespace

void PlayCampaign(Player& player, Referee& referee) {
  // A copy, so that the span below keeps its list whatever happens to the manager's own during
  // play.
  const std::vector<std::string> order = LevelManager::Instance->levelNames;
  // The count of finished levels; the stored index starts again with Play.
  const int finished = std::clamp<int>(Prefs().GetInt("levelNumber"), 0, order.size());
  // The clamp keeps this offset within the list, as subspan requires: with 10 levels and a stored
  // 12, finished is 10 and the loop plays nothing.
  for (const std::string& level : std::span(order).subspan(finished)) {
    player.PlayLevel(level);
    referee.CheckOver(level, 1);
  }
  // A resumed run has played only the later levels, so what it did not meet proves nothing about
  // the whole game.
  if (finished == 0) {
    // Either trace is enough: RateUs at 1, or a RateStar key with any value.
    if (Prefs().GetInt("RateUs") != 1 && !Prefs().HasKey("RateStar")) throw Stuck("no rating was asked for");
    // A short order leaves some stages unplayed.
    const bool whole = std::ranges::all_of(
        kLevels, [&](const LevelEntry& level) { return std::ranges::count(order, level.scene) > 0; });
    // Whole means that each scene of kLevels occurs somewhere in the order; repeats and a
    // different sequence do no harm.
    if (whole && player.habits().offers == Offers::kTake) CheckNothingMissed(referee);
  }
  // Reached even when the loop had no level left to play.
  player.PressPlay();
  player.PlayUntil([&] { return referee.AnyStepEnded(); });
}

}  // namespace spruce::autoplay
