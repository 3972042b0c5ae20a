/*
 * Declares mediation with house ads, keyed by format and unit for full-screen ads and by unit
 * alone for banners. An ad is in at most one of loading_ and ready_, and is ready from a
 * successful Load until Show takes it.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "services/local/screens.h"
#include "services/local/stand_in.h"
#include "services/mediation.h"

namespace spruce {

/// Stands in for the mediation SDK, with house ads.
class LocalMediation : public Mediation, private StandIn {
 public:
  using StandIn::StandIn;

  void SetUserConsent(bool consent) override;
  void Start(const Setup& setup) override;
  void SubscribeStarted(std::function<void()> handler) override { started_ = std::move(handler); }
  void Subscribe(Format format, Notice notice, Handler handler) override;

  void CreateBanner(const std::string& unit, const BannerSetup& setup) override;
  // Does nothing for a unit that has no banner, so CreateBanner has to come first.
  void ShowBanner(const std::string& unit) override { SetBannerVisible(unit, true); }
  void HideBanner(const std::string& unit) override { SetBannerVisible(unit, false); }
  void DestroyBanner(const std::string& unit) override;

  void Load(Format format, const std::string& unit) override;
  bool IsReady(Format format, const std::string& unit) const override {
    return ready_.contains({format, unit});
  }
  void Show(Format format, const std::string& unit) override;

 private:
  using Ad = std::pair<Format, std::string>;

  void SetBannerVisible(const std::string& unit, bool visible);
  void LoadBanner(const std::string& unit, std::weak_ptr<HouseCard> banner, float delay, bool refresh);
  void Tell(const Ad& ad, Notice notice);

  std::function<void()> started_;
  // One handler for each pair of format and notice; subscribing again replaces it.
  std::map<std::pair<Format, Notice>, Handler> handlers_;
  // The lasting owner of the cards. Timers keep weak references, so erasing an entry ends its
  // refreshes.
  std::map<std::string, std::shared_ptr<HouseCard>> banners_;
  std::set<Ad> loading_, ready_;
};

}  // namespace spruce
