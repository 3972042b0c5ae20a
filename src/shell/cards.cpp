/*
 * Drives the level menu: lays out and numbers the cards, locks them, lifts a lock after a rewarded
 * ad and opens the tapped level. The number on a card ties these together, for it is one more than
 * the level's index in LevelManager's order, and the tap handler reads it back to store that index
 * as LevelNum. Awake must have saved the card positions before OnEnable arranges the cards.
 */
#include "shell/cards.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "monetization/ads_manager.h"
#include "shell/level_manager.h"
#include "shell/loading_ad.h"

namespace spruce {
namespace {

constexpr std::string_view kLabelPrefix = "Level ";

std::string LabelAt(std::size_t index) { return std::string(kLabelPrefix) + std::to_string(index + 1); }

// All that follows the prefix must be one number: "Level 12" and "12" give 12, while "Level 12a",
// an empty label or a number too large for an int gives nothing.
std::optional<int> NumberIn(std::string_view label) {
  if (label.starts_with(kLabelPrefix)) label.remove_prefix(kLabelPrefix.size());
  int number = 0;
  const char* const end = label.data() + label.size();
  const auto [stop, error] = std::from_chars(label.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

void SetLocked(Object& card, bool locked) {
  card.Child(2)->SetActive(locked);
  card.Get<Button>()->interactable = !locked;
}

}  // namespace

void CardsArrangement::Describe(Schema& schema) {
  schema.Field("SelectionCards", SelectionCards);
  schema.Field("levelNo", levelNo);
}

void CardsArrangement::Awake() {
  for (const Ref<Object>& card : SelectionCards) CardsPosition.push_back(card->LocalPosition());
}

void CardsArrangement::OnEnable() {
  const std::vector<std::string>& order = LevelManager::Instance->levelNames;
  if (order.empty() || levelNo.empty()) {
    Log().Warning("No level names available in LevelManager.");
  } else if (CardsPosition.size() < SelectionCards.size()) {
    Log().Warning("Not enough card positions defined for the SelectionCards.");
    return;
  } else {
    Arrange(order);
  }
  ApplyLocks();
}

// Places each card once, so `slot` never passes the number of cards, which OnEnable has checked
// against CardsPosition. A name without a card uses up a number but no slot: with cards A, B, C
// and the order B, X, A, card B gets slot 0 and "Level 1", A gets slot 1 and "Level 3", and C gets
// slot 2 and "Level 4".
void CardsArrangement::Arrange(const std::vector<std::string>& order) {
  const std::size_t labels = std::min(levelNo.size(), SelectionCards.size());
  std::vector<bool> placed(SelectionCards.size());
  std::size_t slot = 0;
  const auto place = [&](std::size_t card, std::size_t number) {
    SelectionCards[card]->SetLocalPosition(CardsPosition[slot++]);
    placed[card] = true;
    if (card < labels) levelNo[card]->text = LabelAt(number);
  };
  for (std::size_t i = 0; i < order.size() && slot < SelectionCards.size(); ++i) {
    const auto card =
        std::ranges::find(SelectionCards, order[i], [](const auto& each) { return each->name; });
    if (card == SelectionCards.end()) {
      Log().Warning("Card with name " + order[i] + " not found!");
    } else if (const std::size_t index = card - SelectionCards.begin(); !placed[index]) {
      place(index, i);
    }
  }
  // Those that the order leaves out follow in the scene's order, so that none hides under another.
  for (std::size_t card = 0, number = order.size(); card < SelectionCards.size(); ++card) {
    if (!placed[card]) place(card, number++);
  }
}

void CardsArrangement::ApplyLocks() {
  for (const Ref<Object>& card : SelectionCards) {
    // The first card in the scene's list is open whatever is stored. A later card whose preference
    // is 1 is left as it is.
    if (card == SelectionCards.front()) {
      SetLocked(*card, false);
    } else if (Prefs().GetInt(card->name) != 1) {
      SetLocked(*card, true);
    }
  }
}

void RewardedAdAdapter::Describe(Schema& schema) {
  schema.Field("PlacementName", PlacementName);
  schema.Field("OnRewardComplete", OnRewardComplete);
  schema.Method("CallRewardedAd", &RewardedAdAdapter::CallRewardedAd);
}

void RewardedAdAdapter::Start() {
  CurrBtn = object().Parent()->Get<Button>();
  if (Prefs().GetInt(object().name) == 1) {
    Lift();
  } else {
    CurrBtn->interactable = false;
  }
}

void RewardedAdAdapter::CallRewardedAd() {
  // The reward runs as a callback, so it holds a Ref instead of a bare `this` and does nothing if
  // that Ref is empty by then.
  const auto reward = [lock = Ref(this)] {
    if (lock) lock->OnComp();
  };
  AdsManager::Instance->ShowRewarded(reward, "characterUnlock");
}

void RewardedAdAdapter::OnComp() {
  Lift();
  LoadingAd::_instance->timer = 0;
  LoadingAd::_instance->ADShow = false;
}

void RewardedAdAdapter::Lift() {
  CurrBtn->interactable = true;
  object().SetActive(false);
}

namespace Makeover {

void LevelSelection::Describe(Schema& schema) {
  for (const LevelEntry& level : kLevels) {
    const std::string scene(level.scene);
    schema.Method<Ref<Text>>(std::string(level.card_handler),
                             [this, scene](const Ref<Text>& label) { Open(scene, label->text); });
  }
}

void LevelSelection::Open(const std::string& scene, const std::string& label) {
  const std::optional<int> number = NumberIn(label);
  // A label that cannot be read counts as 0, so LevelNum becomes -1, which LevelManager takes as
  // outside the order. "Level 3" stores 2.
  levelNumber = number.value_or(0);
  if (number) {
    Log().Info("Extracted Level Number: " + std::to_string(levelNumber));
  } else {
    Log().Error("Button text does not contain a valid level number!");
  }
  Prefs().SetInt("LevelNum", levelNumber - 1);
  Log().Info("Current Level Number: " + std::to_string(levelNumber - 1));
  LevelManager::Instance->nextScene = scene;
  Scenes().Load(scene);
  ReportProgression("CharacterSelection", scene);
}

}  // namespace Makeover
}  // namespace spruce
