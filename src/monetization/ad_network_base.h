#pragma once

#include "engine/scene/component.h"

namespace spruce {

/// What the wrappers of both ad networks have in common.
class AdNetworkBase : public Component {
 public:
  virtual void Initialize() = 0;
  /// Whether one is ready. If not, `doRequest` starts a load, provided that the SDK has started.
  virtual bool HasInterstitial(bool doRequest) = 0;
  virtual bool HasRewarded(bool doRequest) = 0;

  /// The SDK has reported that it has started.
  bool isInitialized = false;

 protected:
  /// The width of a `Half` banner, in points.
  static constexpr int kHalfBannerWidth = 320;
};

}  // namespace spruce
