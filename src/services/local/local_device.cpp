/*
 * Plays the phone: reports facts, notes what the game asks of the system, and draws toasts and the
 * Wi-Fi picker. Calls that can be refused go through ThrowIfFailing first, so a refused call
 * throws before it leaves a note or draws anything. Whatever takes time, such as a ping or the end
 * of a toast, is handed to the courier.
 */
#include "services/local/local_device.h"

#include <fmt/ranges.h>

#include <stdexcept>

#include "engine/engine.h"
#include "services/local/screens.h"

namespace spruce {
namespace {

constexpr float kWatchSeconds = 0.25f;
constexpr float kShortToastSeconds = 2, kLongToastSeconds = 3.5f;

struct LocalPing : Ping {
  bool IsDone() const override { return done; }
  std::optional<int> Milliseconds() const override { return reply; }

  bool done = false;
  std::optional<int> reply;
};

}  // namespace

LocalDevice::LocalDevice(Surroundings& surroundings) : StandIn(surroundings) { WatchFacts(); }

void LocalDevice::WatchFacts() {
  world_.RefreshFacts();
  // Each run queues the next, so one call from the constructor keeps the facts fresh four times a
  // second.
  courier_.After(kWatchSeconds, [this] { WatchFacts(); });
}

std::string LocalDevice::AppVersion() const { return SPRUCE_VERSION; }

std::shared_ptr<const Ping> LocalDevice::StartPing(const std::string& address) {
  world_.NoteCall("ping " + address);
  const auto ping = std::make_shared<LocalPing>();
  // With pingMs 80 the ping is done after 0.08 s and replies 80. Out of reach, -1 makes it done
  // with no reply.
  const int milliseconds = world_.facts.reachable ? world_.facts.pingMs : -1;
  // The callback shares ownership, so the ping outlives a caller that drops it early.
  courier_.After(static_cast<float>(milliseconds) / 1000, [ping, milliseconds] {
    ping->done = true;
    if (milliseconds >= 0) ping->reply = milliseconds;
  });
  return ping;
}

void LocalDevice::OpenUrl(const std::string& address) {
  world_.Note(&Trace::opened_addresses, address);
  Engine::Current().backend.OpenUrl(address);
}

void LocalDevice::ShowToast(const std::string& message, Toast length) {
  ThrowIfFailing();
  world_.Note(&Trace::toasts, message);
  Dismiss(toast_);
  toast_ = Present("toast");
  toast_->Find("Pill/Message")->Get<Text>()->text = message;
  const float seconds = length == Toast::LENGTH_LONG ? kLongToastSeconds : kShortToastSeconds;
  // Holds this toast instead of reading toast_ later, so the timer of a replaced toast cannot
  // close its successor.
  courier_.After(seconds, [toast = toast_] { Dismiss(toast); });
}

void LocalDevice::Start(WifiManager /*action*/) {
  SystemCall("pick Wi-Fi network");
  DismissOn(Present("wifi-picker"), "Close");
}

void LocalDevice::Vibrate(std::int64_t milliseconds) {
  ThrowIfFailing();
  world_.Note(&Trace::vibrations, milliseconds);
}

void LocalDevice::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  SystemCall(fmt::format("vibrator pattern {} repeat {}", pattern, repeat));
}

std::string LocalDevice::getAdvertisingId(Activity*) {
  ThrowIfFailing();
  return world_.Setting("advertisingId");
}

void LocalDevice::ThrowIfFailing() const {
  if (world_.mishaps.system_calls_fail) throw std::runtime_error("the system refused the call");
}

void LocalDevice::SystemCall(std::string call) {
  ThrowIfFailing();
  world_.NoteCall(std::move(call));
}

void LocalDevice::Write(std::string_view level, const std::string& message) {
  world_.Note(&Trace::log, message);
  Log().Info(fmt::format("{} {}: {}", world_.Setting("javaPackage"), level, message));
}

}  // namespace spruce
