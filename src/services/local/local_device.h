/*
 * Declares one object that is both the device and the system objects reached through it. The
 * accessors return the object itself as one of its private bases, a conversion that works only
 * inside the class, and callers then reach the private overrides through that interface. Facts are
 * read from the shared world at each call, so a refreshed fact shows at the next question.
 */
#pragma once

#include "engine/scene/object.h"
#include "services/device.h"
#include "services/local/stand_in.h"

namespace spruce {

/// Stands in for a phone. It answers from the facts, draws its toasts itself, and sends nothing over a
/// network.
class LocalDevice : public Device,
                    private Activity,
                    private Vibrator,
                    private VIRavevezadeze,
                    private HangDrain,
                    private StandIn {
 public:
  explicit LocalDevice(Surroundings& surroundings);

  bool Reachable() const override { return world_.facts.reachable; }
  int MemoryMb() const override { return world_.facts.memoryMb; }
  std::string Language() const override { return world_.facts.language; }
  std::string AppVersion() const override;
  std::string StoreAddress() const override { return world_.Setting("storeAddress"); }
  std::shared_ptr<const Ping> StartPing(const std::string& address) override;
  void OpenUrl(const std::string& address) override;

  // Points into this device, so it must not be deleted or kept beyond the device's life.
  Activity* CurrentActivity() override { return this; }
  Vibrator& vibrator() override { return *this; }
  VIRavevezadeze& maker_class() override { return *this; }
  HangDrain& hang_drain() override { return *this; }

 private:
  void ShowToast(const std::string& message, Toast length) override;
  void Start(WifiManager action) override;

  void Vibrate() override { SystemCall("vibrator vibrate"); }
  void Vibrate(std::int64_t milliseconds) override;
  void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
  void Cancel() override { SystemCall("vibrator cancel"); }

  // The level goes to the engine's log; the trace keeps the bare message.
  void logMessage(const std::string& message) override { Write("message", message); }
  void logWarning(const std::string& message) override { Write("warning", message); }
  void logError(const std::string& message) override { Write("error", message); }
  std::string getAdvertisingId(Activity* activity) override;

  void create() override { world_.NoteCall("HangDrain create"); }
  void start() override { world_.NoteCall("HangDrain start"); }

  void WatchFacts();
  void ThrowIfFailing() const;
  // Throws when system calls are set to fail, and otherwise notes the call.
  void SystemCall(std::string call);
  void Write(std::string_view level, const std::string& message);

  // The latest toast, kept so that the next one can replace it. Its timer does not clear this.
  Ref<Object> toast_;
};

}  // namespace spruce
