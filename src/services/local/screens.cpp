#include "services/local/screens.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/engine.h"

namespace spruce {
namespace {

constexpr float kPixelsPerPoint = kScreenSize.x / kFullBanner.width;
constexpr int kRewardSeconds = 3;

/// Where a box of that size has its centre when it stands at a position.
Vec2 CentreAt(AdPosition position, Vec2 size) {
  // In the order of AdPosition, with the origin in the middle of the screen. On a screen 1000
  // high, a box 100 high at the top has its centre at 450, so its upper edge is at 500.
  constexpr std::array<Vec2, 7> kDirections{{{0, 1}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}, {0, 0}}};
  return kDirections.at(static_cast<std::size_t>(position)) * (kScreenSize - size) / 2.f;
}

void CountDown(Ref<Object> ad, int seconds, Courier& courier, std::function<void()> earned) {
  // Stops the chain once the ad is closed, so an early close earns nothing.
  if (!ad || !ad->ActiveSelf()) return;
  ad->Find("Countdown")->Get<Text>()->text =
      seconds > 0 ? fmt::format("Reward in {}", seconds) : "Reward earned!";
  if (seconds == 0) return earned();
  // Starting from 3, the text shows 3, 2 and 1, and the reward comes with 0, after three seconds.
  courier.After(1, [=, &courier] { CountDown(ad, seconds - 1, courier, earned); });
}

/// Marks a full-screen ad, so that the game stays suspended until the last one is closed.
class Cover : public Component {};

}  // namespace

Object& Present(std::string_view name) {
  Object& screen = Scenes().Instantiate("device/" + std::string(name));
  Scenes().KeepAcrossLoads(screen);
  return screen;
}

void Dismiss(Ref<Object> screen) {
  // Makes ActiveSelf false at once, which CountDown looks at.
  if (screen) screen->SetActive(false);
  Destroy(screen);
}

void DismissOn(Object& screen, std::string_view button, std::function<void()> then) {
  screen.Find(button)->Get<Button>()->on_click.Connect(screen, [&screen, then = std::move(then)] {
    Dismiss(screen);
    if (then) then();
  });
}

void HouseCard::Fill(std::function<void()> seen) {
  // Later ads reuse the card.
  if (!card_) Build();
  seen_ = std::move(seen);
  SetVisible(visible_);
}

void HouseCard::SetVisible(bool visible) {
  visible_ = visible;
  // Before the first ad there is nothing to show, so the wish is just remembered for Fill to
  // apply.
  if (!card_) return;
  card_->SetActive(visible);
  // Empties seen_ before calling it, so that hiding and showing the same ad again does not report
  // it twice.
  if (visible && seen_) std::exchange(seen_, {})();
}

void HouseCard::Build() {
  // A height of 250 takes the MREC template, and one of 50 the banner.
  card_ = Present(size_.height > kFullBanner.height ? "mrec" : "banner");
  const Vec2 size = Vec2(size_.width, size_.height) * kPixelsPerPoint;
  const Ref<Object> frame = card_->Find("Frame");
  frame->SetLocalPosition({CentreAt(position_, size), 0});
  frame->Get<Image>()->size = size;
  if (background_) frame->Get<Image>()->color = *background_;
}

void ShowHouseAd(HouseAd kind, Courier& courier, std::function<void()> earned, std::function<void()> closed) {
  constexpr std::array kTemplates{"interstitial", "rewarded", "app-open"};
  Object& ad = Present(kTemplates.at(static_cast<std::size_t>(kind)));
  ad.Add<Cover>();
  Engine::Current().suspended = true;
  DismissOn(ad, "Close", [closed = std::move(closed)] {
    // Two ads can be open at once: closing one must not resume the game under the other.
    Engine::Current().suspended = !Scenes().All<Cover>().empty();
    closed();
  });
  if (kind == HouseAd::kRewarded) CountDown(ad, kRewardSeconds, courier, std::move(earned));
}

}  // namespace spruce
