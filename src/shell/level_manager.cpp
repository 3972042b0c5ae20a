/*
 * Turns the remote, comma-separated level order into levelNames and moves the stored index
 * LevelNum along it. The list is filled from Awake, and the card menu stores LevelNum by the same
 * indices, so dropping or moving an entry changes which level an index means.
 */
#include "shell/level_manager.h"

#include <algorithm>
#include <sstream>

#include "engine/scene/kept.h"
#include "monetization/ads_manager.h"

namespace spruce {
namespace {

std::string Trimmed(const std::string& text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kBlanks);
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// The card key is named after the level. The order comes from outside, and any other name would be some
/// other preference.
void OpenCard(const std::string& level) {
  if (IsLevel(level)) return Prefs().SetInt(level, 1);
  Log().Warning("The level order names '" + level + "', which is not a level; no card is opened.");
}

}  // namespace

void LevelManager::Awake() {
  if (KeepFirst(Instance, *this)) LoadRemoteSettings();
}

void LevelManager::LoadRemoteSettings() {
  const std::string order = AdsManager::RemoteSettings().levelOrder;
  if (order.empty()) {
    Log().Warning("Level order is empty, null, or AdsManager.RemoteSettings is not initialized.");
    levelNames = {"DefaultLevel1", "DefaultLevel2"};
    return;
  }
  Log().Info("Fetched Level Order: " + order);
  // The added comma keeps an empty last piece.
  std::istringstream pieces(order + ',');
  // An unknown or empty name keeps its place in the list, and only a repeated level is dropped:
  // "Witch, Eye,,Witch" gives Witch, Eye and an empty name.
  for (std::string piece; std::getline(pieces, piece, ',');) {
    std::string name = Trimmed(piece);
    // A level has one card, and so one place.
    if (IsLevel(name) && std::ranges::find(levelNames, name) != levelNames.end()) {
      Log().Warning("The level order names '" + name + "' again; it keeps its first place.");
      continue;
    }
    levelNames.push_back(std::move(name));
  }
  Log().Info("Number of levels loaded: " + std::to_string(levelNames.size()));
}

std::optional<std::string> LevelManager::GetNextLevel() const {
  const int index = Prefs().GetInt("LevelNum");
  if (InOrder(index)) return levelNames[index];
  Log().Info("No more levels to load!");
  return std::nullopt;
}

void LevelManager::NextLevel() {
  Prefs().Increase("levelNumber");
  // Read before the index moves on, so that nextScene gets the finished level. With five levels
  // and index 4, 5 is stored and no card is opened; a further call finds no level and only raises
  // levelNumber.
  const std::optional<std::string> finished = GetNextLevel();
  if (!finished) return;
  const int next = Prefs().GetInt("LevelNum") + 1;
  Prefs().SetInt("LevelNum", next);
  if (InOrder(next)) OpenCard(levelNames[next]);
  Log().Info("current level no is " + std::to_string(next));
  nextScene = *finished;
  Log().Info("Scene to Load is " + nextScene);
}

}  // namespace spruce
