#pragma once

#include "services/ads_sdk.h"
#include "services/local/stand_in.h"

namespace spruce {

/// Stands in for the ads SDK, with house ads. It pays in euros in the EEA, and in dollars elsewhere.
class LocalAdsSdk : public AdsSdk, private StandIn {
 public:
  using StandIn::StandIn;

  void SetUnderAgeOfConsent(bool under_age) override;
  void SetMainThreadDelivery(bool on) override;
  void DestroyMainThreadExecutor() override { world_.NoteCall("ads destroy executor"); }
  void Start(std::function<void()> completed) override;
  void SubscribeAppState(std::function<void(AppState)> handler) override;
  std::string SampleUnit(Format format) const override;

  AdSize AdaptiveBannerSize(int width) const override;
  std::shared_ptr<BannerView> CreateView(const std::string& unit, AdSize size, AdPosition position) override;
  void Load(Format format, const std::string& unit, const AdRequest& request, LoadHandler done) override;

  std::string StoredString(std::string_view key) const override;
  int StoredInt(std::string_view key) const override;

 private:
  class View;
  class Ad;

  /// Says after a while whether the unit has an ad.
  void Request(const std::string& unit, const AdRequest& request, std::function<void(bool filled)> then);
  void Pay(const PaidHandler& handler, std::int64_t micros);
};

}  // namespace spruce
