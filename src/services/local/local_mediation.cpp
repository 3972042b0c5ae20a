/*
 * Runs the life of house ads: loading, showing, and telling the game through the handlers it
 * subscribed. Full-screen ads move from loading_ to ready_ and are used up by Show, while a banner
 * is a card that fills itself again on a timer. Each notice goes through Tell, which looks up the
 * handler for the format and notice and answers by way of the courier.
 */
#include "services/local/local_mediation.h"

#include <fmt/format.h>

#include <array>

namespace spruce {
namespace {

constexpr float kRefreshSeconds = 30;

double DollarsFor(Mediation::Format format) {
  // Dollars for one showing, indexed by Format. A reordered enum would pay the wrong sums without
  // any error.
  constexpr std::array kDollars{0.0005, 0.012, 0.02, 0.008};
  return kDollars.at(static_cast<std::size_t>(format));
}

AdPosition CardPosition(Mediation::Position position) {
  using enum AdPosition;
  // Translates by index, so the order must be that of Mediation::Position.
  constexpr std::array kPositions{Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center};
  return kPositions.at(static_cast<std::size_t>(position));
}

HouseAd HouseAdFor(Mediation::Format format) {
  if (format == Mediation::Format::kRewarded) return HouseAd::kRewarded;
  return format == Mediation::Format::kAppOpen ? HouseAd::kAppOpen : HouseAd::kInterstitial;
}

}  // namespace

void LocalMediation::SetUserConsent(bool consent) {
  world_.NoteCall(fmt::format("mediation consent {}", consent));
}

void LocalMediation::Start(const Setup& setup) {
  world_.NoteCall(fmt::format("mediation start ageRestricted={} testDevices={}", setup.age_restricted,
                              setup.test_devices.size()));
  courier_.After(kLatency, [this] { courier_.Answer(started_); });
}

void LocalMediation::Subscribe(Format format, Notice notice, Handler handler) {
  handlers_[{format, notice}] = std::move(handler);
}

void LocalMediation::CreateBanner(const std::string& unit, const BannerSetup& setup) {
  // A unit has one banner. Without this, the old card would lose its entry in the map and could
  // stay on the screen with no way to remove it.
  DestroyBanner(unit);
  const AdSize size{setup.width.value_or(kFullBanner.width), kFullBanner.height};
  // Starts hidden, so a banner that has filled stays off the screen, and unpaid, until ShowBanner.
  banners_[unit] = std::make_shared<HouseCard>(size, CardPosition(setup.position), false, setup.background);
  LoadBanner(unit, banners_[unit], kLatency, setup.auto_refresh);
}

void LocalMediation::LoadBanner(const std::string& unit, std::weak_ptr<HouseCard> banner, float delay,
                                bool refresh) {
  courier_.After(delay, [=, this] {
    // The timer holds the card weakly. Once the banner is destroyed or replaced the lock fails,
    // and the chain of refreshes ends here.
    const auto card = banner.lock();
    if (!card) return;
    const Ad ad{Format::kBanner, unit};
    const bool filled = world_.HasFill(unit);
    // Told before the card is filled, since filling a visible card reports its revenue at once.
    Tell(ad, filled ? Notice::kLoaded : Notice::kLoadFailed);
    if (filled) card->Fill([this, ad] { Tell(ad, Notice::kRevenuePaid); });
    if (refresh) LoadBanner(unit, banner, kRefreshSeconds, refresh);
  });
}

void LocalMediation::SetBannerVisible(const std::string& unit, bool visible) {
  if (const auto banner = banners_.find(unit); banner != banners_.end()) banner->second->SetVisible(visible);
}

void LocalMediation::DestroyBanner(const std::string& unit) {
  // Extracting drops the map's ownership too, which is what stops the refreshes.
  if (const auto banner = banners_.extract(unit)) banner.mapped()->Remove();
}

void LocalMediation::Load(Format format, const std::string& unit) {
  world_.NoteCall("mediation load " + unit);
  const Ad ad{format, unit};
  // The insert both tests and marks: a second Load of the same ad while one is under way, or when
  // one is ready, starts nothing and sends no notice.
  if (ready_.contains(ad) || !loading_.insert(ad).second) return;
  courier_.After(kLatency, [this, ad] {
    // Cleared before the outcome is known, so that a failed unit can be loaded again.
    loading_.erase(ad);
    if (!world_.HasFill(ad.second)) return Tell(ad, Notice::kLoadFailed);
    ready_.insert(ad);
    Tell(ad, Notice::kLoaded);
  });
}

void LocalMediation::Show(Format format, const std::string& unit) {
  const Ad ad{format, unit};
  // Uses the ad up, so each Show needs a Load of its own. Without a ready ad nothing is shown or
  // told.
  if (!ready_.erase(ad)) return;
  world_.NoteCall("mediation show " + unit);
  ShowHouseAd(
      HouseAdFor(format), courier_, [this, ad] { Tell(ad, Notice::kRewardReceived); },
      [this, ad] { Tell(ad, Notice::kHidden); });
  Tell(ad, Notice::kDisplayed);
  Tell(ad, Notice::kRevenuePaid);
}

void LocalMediation::Tell(const Ad& ad, Notice notice) {
  const auto& [format, unit] = ad;
  std::optional<AdInfo> info;
  // A failed load has no ad to describe, so its handler gets an empty info.
  if (notice != Notice::kLoadFailed) info = {DollarsFor(format), "House", unit};
  courier_.Answer(handlers_[{format, notice}], info);
}

}  // namespace spruce
