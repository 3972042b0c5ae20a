#include "services/local/local_services.h"

#include "engine/engine.h"
#include "services/local/local_ads_sdk.h"
#include "services/local/local_consent.h"
#include "services/local/local_device.h"
#include "services/local/local_measurement.h"
#include "services/local/local_mediation.h"
#include "services/services.h"

namespace spruce {

// Members are built in this order and destroyed in reverse. Services takes the others, so it has
// to stay last.
struct LocalServices::StandIns {
  Surroundings& world;
  LocalDevice device{world};
  LocalMediation mediation{world};
  LocalAdsSdk ads{world};
  LocalConsent consent{world};
  LocalAnalytics analytics{world};
  LocalRemoteConfig remote_config{world};
  LocalAttribution attribution{world};
  LocalAppMetrics app_metrics{world};
  Services services{device, mediation, ads, consent, analytics, remote_config, attribution, app_metrics};
};

LocalServices::LocalServices(LocalOptions given)
    : Surroundings(std::move(given)), stand_ins_(std::make_unique<StandIns>(*this)) {}

LocalServices::~LocalServices() { Engine::Current().Shutdown(); }

}  // namespace spruce
