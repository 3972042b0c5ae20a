#include "shell/menu.h"

#include <algorithm>

#include "monetization/ads_manager.h"
#include "shell/level_manager.h"
#include "shell/loading_ad.h"

namespace spruce {
namespace {

constexpr const char* kFallbackLevel = "Witch";

/// The first real level from the stored index on, whose own index is then stored. The order comes from
/// outside, so it may name anything.
std::string ChooseLevel(const LevelManager& manager) {
  const std::vector<std::string>& order = manager.levelNames;
  if (!manager.InOrder(Prefs().GetInt("LevelNum"))) Prefs().SetInt("LevelNum", 0);
  for (int index = Prefs().GetInt("LevelNum"); manager.InOrder(index); ++index) {
    if (IsLevel(order[index])) {
      Prefs().SetInt("LevelNum", index);
      return order[index];
    }
    Log().Warning("The level order names '" + order[index] + "', which is not a level.");
  }
  const auto place = std::ranges::find(order, kFallbackLevel);
  if (place != order.end()) Prefs().SetInt("LevelNum", static_cast<int>(place - order.begin()));
  return kFallbackLevel;
}

}  // namespace

void MainSelection::Describe(Schema& schema) {
  schema.Field("SceneNames", SceneNames);
  schema.Field("LevelSelection", LevelSelection);
  schema.Field("Content", Content);
  schema.Field("Level_Content_pos", Level_Content_pos);
  schema.Method("PlayClick", &MainSelection::PlayClick);
  schema.Method("SceneChange", &MainSelection::SceneChange);
}

void MainSelection::Start() {
  AdsManager::Instance->ShowBanner();
  for (const char* flag :
       {"RLips", "RDress", "WNose", "WShirt", "FatEyeBrow", "TribeLips", "LCNose", "LCShirt"}) {
    Prefs().SetInt(flag, 0);
  }
  if (Prefs().GetInt("IsLevelComplete") != 1) return;
  LevelSelection->SetActive(true);
  // The cards that the order leaves out follow it, so an index past its end is a slot too.
  const int slots = static_cast<int>(Level_Content_pos.size());
  const int nearest = std::max(0, std::min(Prefs().GetInt("LevelNum"), slots - 1));
  MoveLocalY(Content, Level_Content_pos.at(nearest), 1);
}

void MainSelection::PlayClick() {
  SceneName = ChooseLevel(*LevelManager::Instance);
  Scenes().Load(SceneName);
  ReportProgression(SceneName, "Start");
}

}  // namespace spruce
