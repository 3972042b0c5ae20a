#pragma once

#include <functional>
#include <map>
#include <string>

namespace spruce {

/// The remote-configuration service that stands apart from the analytics platform.
class RemoteConfigService {
 public:
  enum class Status { kNone, kFailed, kSuccess, kPending };
  using Attributes = std::map<std::string, std::string>;

  virtual ~RemoteConfigService() = default;

  /// There is one handler, and an empty one unsubscribes.
  virtual void SubscribeFetchCompleted(std::function<void(Status)> handler) = 0;
  virtual void Fetch(const Attributes& user, const Attributes& app) = 0;
  /// The JSON text of a key of the fetched configuration.
  virtual std::string Json(const std::string& key, const std::string& fallback) const = 0;
};

}  // namespace spruce
