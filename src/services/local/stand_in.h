#pragma once

#include "services/local/courier.h"
#include "services/local/surroundings.h"

namespace spruce {

/// What each stand-in that answers later has: the shared surroundings, and a courier of its own.
class StandIn {
 public:
  explicit StandIn(Surroundings& surroundings)
      : world_(surroundings), courier_(surroundings.options.threaded) {}

 protected:
  /// How long an SDK takes to start, or a server to answer.
  static constexpr float kLatency = 0.3f;

  Surroundings& world_;
  Courier courier_;
};

}  // namespace spruce
