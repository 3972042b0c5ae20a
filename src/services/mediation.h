#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace spruce {

/// What the mediation SDK tells of an ad.
struct AdInfo {
  /// In US dollars.
  double revenue = 0;
  std::string network;
  std::string unit;
};

/// The ad-mediation SDK. It holds the ads itself, and knows them by their unit ids.
class Mediation {
 public:
  enum class Format { kBanner, kInterstitial, kRewarded, kAppOpen };
  enum class Notice { kLoaded, kLoadFailed, kDisplayed, kHidden, kRevenuePaid, kRewardReceived };
  enum class Position { kTopCentre, kBottomCentre, kTopLeft, kTopRight, kBottomLeft, kBottomRight, kCentred };
  using Handler = std::function<void(std::optional<AdInfo>)>;

  struct Setup {
    std::vector<std::string> test_devices;
    std::vector<std::string> units;
    bool verbose = false;
    bool age_restricted = false;
    std::string key;
  };
  struct BannerSetup {
    Position position = Position::kBottomCentre;
    bool auto_refresh = false;
    std::map<std::string, std::string> extras;
    Color background;
    /// In points; the screen's without one.
    std::optional<int> width;
  };

  virtual ~Mediation() = default;

  virtual void SetUserConsent(bool consent) = 0;
  virtual void Start(const Setup& setup) = 0;
  /// Each notice has one handler, and an empty one unsubscribes.
  virtual void SubscribeStarted(std::function<void()> handler) = 0;
  virtual void Subscribe(Format format, Notice notice, Handler handler) = 0;

  /// The banner starts loading at once, and stays hidden until it is shown.
  virtual void CreateBanner(const std::string& unit, const BannerSetup& setup) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;
  virtual void DestroyBanner(const std::string& unit) = 0;

  // The full-screen formats. Showing one that is not ready does nothing.
  virtual void Load(Format format, const std::string& unit) = 0;
  virtual bool IsReady(Format format, const std::string& unit) const = 0;
  virtual void Show(Format format, const std::string& unit) = 0;
};

}  // namespace spruce
