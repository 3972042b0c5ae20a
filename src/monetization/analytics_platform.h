#pragma once

#include <string_view>

#include "engine/static.h"

namespace spruce {

/// Starts the analytics platform, keeps it told of the user's consent, and fetches its copy of the remote
/// settings.
class FirebaseManager {
 public:
  static void Initialize();
  /// Does nothing until the platform has started.
  static void UpdateConsentStatus();
  static void ParseData(std::string_view text);

  /// The platform has passed its dependency check.
  static inline Static<bool> hasInitialized;
  /// Its remote configuration has been activated.
  static inline Static<bool> isConfigReady;

 private:
  static void OnDependenciesChecked(bool available);
  static void InitRemoteConfig();
  static void FetchDataAsync();
  static void FetchComplete(bool completed);
  static void OnActivated();
};

}  // namespace spruce
