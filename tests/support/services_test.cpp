/*
 * Runs the engine fixture with local services beside it, and works the ads by tapping their
 * objects on the screen. A test launches first and boots the ads afterwards, since booting loads a
 * scene into the running engine.
 */
#include "support/services_test.h"

#include "monetization/catalogue.h"
#include "monetization/helpers.h"

namespace spruce {

void ServicesTest::Launch(Catalogue catalogue) {
  // Services of an earlier launch go before the engine that they ran beside is replaced.
  services.reset();
  RegisterMonetization(catalogue);
  EngineOptions options = Options();
  options.data_dir = data_dir;
  EngineTest::Launch(std::move(catalogue), options);
  services = std::make_unique<LocalServices>(LocalOptions{options.content_dir, data_dir, threaded});
}

void ServicesTest::TearDown() {
  services.reset();
  EngineTest::TearDown();
}

void ServicesTest::BootAds() {
  AdConstants::AcceptPolicy();
  BootIdleAds();
}

void ServicesTest::BootIdleAds() {
  Load("{Monetization: {template: monetization, with: {onAccepted: Splash}}, Splash: {active: false}}",
       "AdsBoot");
  Steps();
}

Ref<Object> ServicesTest::Kept(std::string_view path) {
  const std::string_view top = path.substr(0, path.find('/'));
  for (const auto& object : Scenes().Roots().back()->Children()) {
    if (object->name != top || !object->ActiveSelf()) continue;
    // For "interstitial/Close", the first part picks the child and "Close" is looked up below it.
    return top == path ? Ref(object.get()) : object->Find(path.substr(top.size() + 1));
  }
  return {};
}

void ServicesTest::CloseAd() {
  for (const char* path : {"interstitial/Close", "rewarded/Close", "app-open/Close"}) {
    if (!Kept(path)) continue;
    TapOn(Kept(path));
    return Steps();
  }
  ADD_FAILURE() << "no full-screen ad is showing";
}

}  // namespace spruce
