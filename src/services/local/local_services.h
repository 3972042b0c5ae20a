#pragma once

#include <memory>

#include "services/local/surroundings.h"

namespace spruce {

/// A local stand-in for every outside service, behind `Outside()` while this lives. None opens a network
/// connection. Make it after the engine and before the first scene.
class LocalServices : public Surroundings {
 public:
  explicit LocalServices(LocalOptions options);
  /// Shuts the engine down first, since the game's last hooks still call the services.
  ~LocalServices();

 private:
  struct StandIns;
  std::unique_ptr<StandIns> stand_ins_;
};

}  // namespace spruce
