#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace spruce {

/// Each time the level panel opens, lays its cards out in the order of the levels, numbers them, and locks
/// those that the player has not reached.
class CardsArrangement : public Component {
 public:
  void Describe(Schema& schema) override;
  void Awake() override;
  void OnEnable() override;

  /// Each is named after its level and carries a button; its third child is its lock overlay.
  std::vector<Ref<Object>> SelectionCards;
  /// The slots: where the scene put the cards.
  std::vector<Vec3> CardsPosition;
  /// The cards' labels.
  std::vector<Ref<Text>> levelNo;

 private:
  void Arrange(const std::vector<std::string>& order);
  void ApplyLocks();
};

/// The lock on a card. It lifts for good when the preference named after its object is 1, and for this visit
/// of the menu after a rewarded ad.
class RewardedAdAdapter : public Component {
 public:
  void CallRewardedAd();
  /// The reward. The player has just watched an ad, so the pacing of interstitials starts again.
  void OnComp();

  void Describe(Schema& schema) override;
  void Start() override;

  std::string PlacementName;
  Event OnRewardComplete;
  /// The card's button.
  Ref<Button> CurrBtn;

 private:
  void Lift();
};

/// Holds a scene's list of locks.
class LockerObj : public Component {
 public:
  void Describe(Schema& schema) override { schema.Field("LockerName", LockerName); }

  std::vector<Ref<Object>> LockerName;
};

namespace Makeover {

/// Opens the level of a tapped card. Each card calls its handler in `kLevels`
/// and passes its label, whose number is the level's place in the order.
class LevelSelection : public Component {
 public:
  void Describe(Schema& schema) override;

  /// The number last read from a label.
  int levelNumber = 0;

 private:
  void Open(const std::string& scene, const std::string& label);
};

}  // namespace Makeover
}  // namespace spruce
