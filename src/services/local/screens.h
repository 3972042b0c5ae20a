#pragma once

// What the stand-ins draw over the game, from the templates under "device/".

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "services/ads_sdk.h"
#include "services/local/courier.h"

namespace spruce {

inline constexpr AdSize kFullBanner{360, 50};

/// Puts a template on the screen, to stay across scene loads.
Object& Present(std::string_view name);
void Dismiss(Ref<Object> screen);
/// Has a button of the screen dismiss it, and then call `then`.
void DismissOn(Object& screen, std::string_view button, std::function<void()> then = {});

/// The house card of a banner or an MREC. It is on the screen while it both has an ad and is wanted.
class HouseCard {
 public:
  HouseCard(AdSize size, AdPosition position, bool visible, std::optional<Color> background = {})
      : size_(size), position_(position), visible_(visible), background_(background) {}

  /// Gives it a new ad, and calls `seen` when that is first on the screen.
  void Fill(std::function<void()> seen);
  void SetVisible(bool visible);
  void Remove() { Dismiss(card_); }

 private:
  void Build();

  AdSize size_;
  AdPosition position_;
  bool visible_;
  std::optional<Color> background_;
  Ref<Object> card_;
  std::function<void()> seen_;
};

enum class HouseAd { kInterstitial, kRewarded, kAppOpen };

/// Covers and suspends the game until the player closes the ad. A rewarded one calls `earned` when its
/// countdown ends, unless it has been closed by then.
void ShowHouseAd(HouseAd kind, Courier& courier, std::function<void()> earned, std::function<void()> closed);

}  // namespace spruce
