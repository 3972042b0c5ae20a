/*
 * Plays the part of the ads SDK with house ads drawn by the game itself. Calls are noted in the
 * world object, loads are answered after a delay according to whether the world has fill for the
 * unit, and the handlers are called through the courier. Banners live in View and full-screen ads
 * in Ad, and both report earnings through Pay.
 */
#include "services/local/local_ads_sdk.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/engine.h"
#include "services/local/screens.h"

namespace spruce {
namespace {

// In millionths, so a filled banner pays 0.0004 and a full-screen ad 0.01 of the currency.
constexpr std::int64_t kViewMicros = 400, kFullScreenMicros = 10000;

}  // namespace

/// A banner or an MREC. Once destroyed it says no more.
class LocalAdsSdk::View : public BannerView, public std::enable_shared_from_this<View> {
 public:
  View(LocalAdsSdk& sdk, std::string unit, AdSize size, AdPosition position)
      : sdk_(sdk), unit_(std::move(unit)), card_(size, position, true) {}

  void Load(const AdRequest& request, Handlers handlers) override {
    // The reply holds a shared pointer, so the view outlives the wait even if its owner lets go.
    // This needs a view that a shared_ptr owns, as CreateView makes it.
    sdk_.Request(unit_, request, [self = shared_from_this(), handlers](bool filled) {
      // Destroy may come while the request is under way; the reply is then dropped, and neither
      // handler hears of it.
      if (!self->destroyed_) self->Receive(filled, handlers);
    });
  }
  void Show() override { card_.SetVisible(true); }
  void Hide() override { card_.SetVisible(false); }
  void Destroy() override {
    destroyed_ = true;
    card_.Remove();
  }

 private:
  void Receive(bool filled, const Handlers& handlers) {
    // The load is answered before the card is filled, so that loaded is queued ahead of any
    // payment.
    sdk_.courier_.Answer(filled ? handlers.loaded : handlers.load_failed);
    if (filled) card_.Fill([this, paid = handlers.paid] { sdk_.Pay(paid, kViewMicros); });
  }

  LocalAdsSdk& sdk_;
  std::string unit_;
  HouseCard card_;
  bool destroyed_ = false;
};

/// A loaded interstitial or rewarded ad.
class LocalAdsSdk::Ad : public FullScreenAd {
 public:
  Ad(LocalAdsSdk& sdk, std::string unit, HouseAd kind) : sdk_(sdk), unit_(std::move(unit)), kind_(kind) {}

  void Subscribe(Handlers handlers) override { handlers_ = std::move(handlers); }
  bool CanShow() const override { return unused_; }
  void Destroy() override { unused_ = false; }

  void Show(std::function<void()> earned) override {
    // Showing uses the ad up. A second call, or one after Destroy, returns here without a note, a
    // payment or any handler.
    if (!std::exchange(unused_, false)) return;
    sdk_.world_.NoteCall("ads show " + unit_);
    Courier& courier = sdk_.courier_;
    // The callbacks take copies of the handlers and not the ad itself, so the ad may be released
    // while it is on screen. Subscribe must therefore come before Show: a closed handler set later
    // is not the one called.
    ShowHouseAd(
        kind_, courier, [&courier, earned] { courier.Answer(earned); },
        [&courier, closed = handlers_.closed] { courier.Answer(closed); });
    courier.Answer(handlers_.impression);
    sdk_.Pay(handlers_.paid, kFullScreenMicros);
  }

 private:
  LocalAdsSdk& sdk_;
  std::string unit_;
  HouseAd kind_;
  Handlers handlers_;
  bool unused_ = true;
};

void LocalAdsSdk::SetUnderAgeOfConsent(bool under_age) {
  world_.NoteCall(fmt::format("ads underAge {}", under_age));
}
void LocalAdsSdk::SetMainThreadDelivery(bool on) {
  world_.NoteCall(fmt::format("ads mainThreadDelivery {}", on));
}

void LocalAdsSdk::Start(std::function<void()> completed) {
  world_.NoteCall("ads start");
  courier_.After(kLatency, [this, completed] { courier_.Answer(completed); });
}

void LocalAdsSdk::SubscribeAppState(std::function<void(AppState)> handler) {
  Engine::Current().background_changed.Connect(courier_, [this, handler](bool in_background) {
    courier_.Answer(handler, in_background ? AppState::kBackground : AppState::kForeground);
  });
}

std::string LocalAdsSdk::SampleUnit(Format format) const {
  // In the order of Format, whose value is the index; a new format needs its setting at the same
  // place.
  constexpr std::array kSettings{"sampleBanner", "sampleInterstitial", "sampleRewarded", "sampleAppOpen",
                                 "sampleNative"};
  return world_.Setting(kSettings.at(static_cast<std::size_t>(format)));
}

// Only the width follows the request, with kFullWidth standing for the full banner's; the height
// is the same for every width.
AdSize LocalAdsSdk::AdaptiveBannerSize(int width) const {
  return {width == kFullWidth ? kFullBanner.width : width, kFullBanner.height};
}

std::shared_ptr<BannerView> LocalAdsSdk::CreateView(const std::string& unit, AdSize size,
                                                    AdPosition position) {
  return std::make_shared<View>(*this, unit, size, position);
}

void LocalAdsSdk::Load(Format format, const std::string& unit, const AdRequest& request, LoadHandler done) {
  // Every format but the rewarded one is shown as an interstitial, app-open ads included.
  const HouseAd kind = format == Format::kRewarded ? HouseAd::kRewarded : HouseAd::kInterstitial;
  Request(unit, request, [=, this](bool filled) {
    // Without fill the handler gets a null pointer, which is how LoadHandler reports a failed
    // load.
    courier_.Answer(done, filled ? std::make_shared<Ad>(*this, unit, kind) : nullptr);
  });
}

std::string LocalAdsSdk::StoredString(std::string_view key) const { return Prefs().GetString(key); }
int LocalAdsSdk::StoredInt(std::string_view key) const { return Prefs().GetInt(key); }

void LocalAdsSdk::Request(const std::string& unit, const AdRequest& request, std::function<void(bool)> then) {
  std::string call = "ads load " + unit;
  // The map is sorted by key, so equal extras always give the same note, such as "ads load unit
  // a=1 b=2".
  for (const auto& [key, value] : request.extras) call += fmt::format(" {}={}", key, value);
  world_.NoteCall(call);
  // Fill is looked up when the delay ends and not when the request is made, so a change in between
  // decides the outcome.
  courier_.After(kLatency, [this, unit, then] { then(world_.HasFill(unit)); });
}

void LocalAdsSdk::Pay(const PaidHandler& handler, std::int64_t micros) {
  courier_.Answer(handler, AdValue{micros, world_.facts.eea ? "EUR" : "USD"});
}

}  // namespace spruce
