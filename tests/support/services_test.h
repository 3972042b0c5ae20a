#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/local/local_services.h"
#include "support/engine_test.h"

namespace spruce {

/// A headless engine with the local services, which answer on the game's clock, and the monetization
/// components. `services->facts` changes the device, and `services->trace` holds all that has left the game.
class ServicesTest : public EngineTest {
 protected:
  /// Ends any earlier launch, and starts one with an empty scene. Two launches with the same `data_dir` share
  /// their preferences.
  void Launch(Catalogue catalogue = {});
  void TearDown() override;

  /// Puts the ads facade in place, behind a policy that has been accepted, so its start-up begins. Scenes
  /// loaded afterwards find `AdsManager::Instance`.
  void BootAds();
  /// The same with the policy as it is: until that is accepted, the facade only remembers what it is asked.
  void BootIdleAds();
  /// Long enough after `BootAds` for both networks to hold every format.
  static constexpr float kAdsReadySeconds = 8;

  /// An active object that is kept across loads, by its path: "interstitial/Close". Empty if there is none.
  static Ref<Object> Kept(std::string_view path);
  void TapOn(Ref<Object> button) { Tap(button->Get<Button>()->Area().Centre()); }
  /// Taps the close button of the full-screen ad that is showing, and lets its callbacks run.
  void CloseAd();

  std::string data_dir;
  /// Has the next launch's services answer from threads, and keep no trace.
  bool threaded = false;
  std::unique_ptr<LocalServices> services;
};

}  // namespace spruce
