#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

#include "monetization/ads_manager.h"
#include "monetization/helpers.h"
#include "shell/catalogue.h"
#include "shell/level_manager.h"
#include "shell/loading_ad.h"
#include "stages/common/catalogue.h"
#include "support/services_test.h"

namespace spruce {

/// The real boot scene and menu, with nothing but the chrome and the guide in each level.
class ShellTest : public ServicesTest {
 protected:
  void SetUp() override { Relaunch(); }

  void Relaunch() {
    Catalogue catalogue;
    RegisterShell(catalogue);
    RegisterStageCommon(catalogue);
    Launch(std::move(catalogue));
    for (const LevelEntry& level : kLevels) {
      Assets().AddDocument("scenes/" + std::string(level.scene), Chrome(level.scene));
    }
  }

  static std::string Chrome(std::string_view name) {
    return fmt::format("Level: {{template: level, with: {{name: {}, room: rooms/witch/room}}}}\n", name);
  }

  /// Loads a scene and starts it.
  void Open(std::string_view scene) {
    Scenes().Load(scene);
    Steps(2);
  }

  /// Goes through the splash to the menu, by when the ads are ready.
  void Boot() {
    AdConstants::AcceptPolicy();
    Open("Boot");
    Pass(8.5f);
  }

  void BootWithOrder(const std::string& order) {
    AdsManager::SetRemoteSettings({.levelOrder = order});
    Boot();
  }

  void Touch(std::string_view path) { TapOn(At(path)); }
  std::vector<std::pair<std::string, std::string>> Events() const { return services->trace.Progression(); }
  static LoadingAd& Overlay() { return *LoadingAd::_instance; }
};

}  // namespace spruce
