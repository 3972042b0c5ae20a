#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace spruce {

/// The device's vibration motor. Any call may throw.
class Vibrator {
 public:
  virtual ~Vibrator() = default;

  virtual void Vibrate() = 0;
  virtual void Vibrate(std::int64_t milliseconds) = 0;
  /// Milliseconds off and on in turn, repeated from the index `repeat` unless that is -1.
  virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
  virtual void Cancel() = 0;
};

/// The system's Wi-Fi screens, by the actions that open them.
enum class WifiManager { ACTION_PICK_WIFI_NETWORK };
/// How long a toast stays.
enum class Toast { LENGTH_SHORT, LENGTH_LONG };

/// The game's window, as the operating system knows it. Any call may throw.
class Activity {
 public:
  virtual ~Activity() = default;

  virtual void ShowToast(const std::string& message, Toast length) = 0;
  virtual void Start(WifiManager action) = 0;
};

/// The maker's Java class that owns the monetization log and finds the advertising id.
class VIRavevezadeze {
 public:
  virtual ~VIRavevezadeze() = default;

  virtual void logMessage(const std::string& message) = 0;
  virtual void logWarning(const std::string& message) = 0;
  virtual void logError(const std::string& message) = 0;
  /// Throws if there is none to be had.
  virtual std::string getAdvertisingId(Activity* activity) = 0;
};

/// The Java class that guards against the app not responding.
class HangDrain {
 public:
  virtual ~HangDrain() = default;

  virtual void create() = 0;
  virtual void start() = 0;
};

/// One echo request, under way or ended.
class Ping {
 public:
  virtual ~Ping() = default;

  virtual bool IsDone() const = 0;
  /// The reply time; nothing until a reply has come, and so never for a ping that failed.
  virtual std::optional<int> Milliseconds() const = 0;
};

/// The machine that the game runs on, and its operating system.
class Device {
 public:
  virtual ~Device() = default;

  /// Whether there is a network; nothing is sent to find out.
  virtual bool Reachable() const = 0;
  virtual int MemoryMb() const = 0;
  /// The system language's English name.
  virtual std::string Language() const = 0;
  virtual std::string AppVersion() const = 0;
  /// The address of the game's page in this device's store.
  virtual std::string StoreAddress() const = 0;

  virtual std::shared_ptr<const Ping> StartPing(const std::string& address) = 0;
  virtual void OpenUrl(const std::string& address) = 0;

  /// Null if there is none.
  virtual Activity* CurrentActivity() = 0;
  virtual Vibrator& vibrator() = 0;
  virtual VIRavevezadeze& maker_class() = 0;
  virtual HangDrain& hang_drain() = 0;
};

}  // namespace spruce
