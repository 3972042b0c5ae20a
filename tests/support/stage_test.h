#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "flows/catalogue.h"
#include "monetization/helpers.h"
#include "rubmask/catalogue.h"
#include "shell/catalogue.h"
#include "shell/loading_ad.h"
#include "stages/common/catalogue.h"
#include "stages/makeup/catalogue.h"
#include "stages/treatment/catalogue.h"
#include "support/services_test.h"

namespace spruce {

/// The real shell, booted, for trying a stage in a level scene of its own.
class StageTest : public ServicesTest {
 protected:
  void SetUp() override {
    Catalogue catalogue;
    for (const auto add : {RegisterRubmask, RegisterShell, RegisterStageCommon, RegisterFlows, RegisterMakeup,
                           RegisterTreatment})
      add(catalogue);
    Launch(std::move(catalogue));
    AdConstants::AcceptPolicy();
    Scenes().Load("Boot");
    Pass(8.5f);
  }

  /// Starts a scene of the level template, these objects and an inactive `Done`, with no ad due.
  void Open(std::string_view objects, const std::string& name = "Fixture") {
    Load(fmt::format("Level: {{template: level, with: {{name: Witch, room: rooms/witch/room}}}}\n"
                     "Done: {{active: false}}\n{}",
                     objects),
         name);
    LoadingAd::_instance->ADShow = false;
    LoadingAd::_instance->timer = 0;
    Steps();
  }

  static bool Done() { return At("Done")->ActiveSelf(); }
  /// Has the next hand-over wait at the overlay's Next button.
  static void MakeAdDue() { LoadingAd::_instance->ADShow = true; }
  /// The stage label of the last hand-over.
  std::string LastLabel() const { return services->trace.Progression().back().second; }

  /// Presses the middle of a tool's collider.
  void Grab(std::string_view tool) {
    const Vec3 middle(At<Collider>(tool)->WorldShape().centre, 0);
    grip_ = middle - At(tool)->Position();
    Press(OnScreen(middle));
  }
  /// Brings the grabbed tool's origin to a place.
  void DragTo(Vec3 world) {
    MoveTo(OnScreen(world + grip_));
    Steps();
  }

 private:
  Vec3 grip_{};
};

}  // namespace spruce
