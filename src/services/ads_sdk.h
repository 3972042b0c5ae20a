#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace spruce {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class AppState { kBackground, kForeground };

/// In points, the screen being 360 wide.
struct AdSize {
  int width = 0, height = 0;
};

struct AdRequest {
  std::map<std::string, std::string> extras;
};

/// What an ad earned, in millionths of its currency.
struct AdValue {
  std::int64_t micros = 0;
  std::string currency;
};
using PaidHandler = std::function<void(std::optional<AdValue>)>;

/// A place on the screen for a banner or an MREC. Unless it has been hidden, it shows as soon as it loads.
class BannerView {
 public:
  struct Handlers {
    std::function<void()> loaded, load_failed;
    PaidHandler paid;
  };

  virtual ~BannerView() = default;

  virtual void Load(const AdRequest& request, Handlers handlers) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

/// A loaded interstitial or rewarded ad, which can be shown once.
class FullScreenAd {
 public:
  struct Handlers {
    PaidHandler paid;
    std::function<void()> impression, closed;
  };

  virtual ~FullScreenAd() = default;

  virtual void Subscribe(Handlers handlers) = 0;
  virtual bool CanShow() const = 0;
  /// Only a rewarded ad calls `earned`.
  virtual void Show(std::function<void()> earned) = 0;
  virtual void Destroy() = 0;
};

/// The ads SDK. It hands each ad over as an object.
class AdsSdk {
 public:
  enum class Format { kBanner, kInterstitial, kRewarded, kAppOpen, kNative };
  /// Given null when the load failed.
  using LoadHandler = std::function<void(std::shared_ptr<FullScreenAd>)>;
  static constexpr int kFullWidth = -1;

  virtual ~AdsSdk() = default;

  virtual void SetUnderAgeOfConsent(bool under_age) = 0;
  /// Whether the SDK carries its own events to the main thread, which it does through an executor object.
  virtual void SetMainThreadDelivery(bool on) = 0;
  /// Harmless if there is none.
  virtual void DestroyMainThreadExecutor() = 0;
  virtual void Start(std::function<void()> completed) = 0;
  virtual void SubscribeAppState(std::function<void(AppState)> handler) = 0;
  /// The unit that serves sample ads of a format.
  virtual std::string SampleUnit(Format format) const = 0;

  /// The size of an anchored banner of that width in the current orientation.
  virtual AdSize AdaptiveBannerSize(int width) const = 0;
  virtual std::shared_ptr<BannerView> CreateView(const std::string& unit, AdSize size,
                                                 AdPosition position) = 0;
  virtual void Load(Format format, const std::string& unit, const AdRequest& request, LoadHandler done) = 0;

  // The app's default preferences, where the consent SDK keeps the TCF values.
  virtual std::string StoredString(std::string_view key) const = 0;
  virtual int StoredInt(std::string_view key) const = 0;
};

}  // namespace spruce
