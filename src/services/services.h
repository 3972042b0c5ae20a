#pragma once

#include "services/ads_sdk.h"
#include "services/consent_sdk.h"
#include "services/device.h"
#include "services/measurement.h"
#include "services/mediation.h"
#include "services/remote_config.h"

namespace spruce {

/// Everything outside the game that it talks to. Call them from the main thread; unless a call says
/// otherwise, they answer on threads of their own. Making one of these puts it behind `Outside()` while it
/// lives.
struct Services {
  class Registration {
   public:
    explicit Registration(Services& services);
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
  };

  Device& device;
  Mediation& mediation;
  AdsSdk& ads;
  ConsentSdk& consent;
  AnalyticsPlatform& analytics;
  RemoteConfigService& remote_config;
  Attribution& attribution;
  AppMetrics& app_metrics;
  Registration registration{*this};
};

/// Throws if this launch has no services.
Services& Outside();

}  // namespace spruce
