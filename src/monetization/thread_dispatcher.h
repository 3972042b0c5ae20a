#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <queue>

#include "engine/scene/component.h"

namespace spruce {

/// Carries the SDKs' callbacks to the main thread, where they run after the frame.
class ThreadDispatcher : public Component {
 public:
  /// Creates the dispatcher's lasting object, unless it exists.
  static void Initialize();
  /// From any thread. What a running action enqueues runs in the same pass.
  static void Enqueue(std::function<void()> action);

  void LateUpdate() override;
  void OnDisable() override { isInitialized = false; }

 private:
  static inline std::recursive_mutex lock_;
  static inline std::queue<std::function<void()>> adEventsQueue;
  /// Spares an idle frame the lock.
  static inline std::atomic<bool> adEventsQueueEmpty = true;
  static inline bool isInitialized = false;
};

/// A callback for an SDK to call on any thread. It has the dispatcher run `handler` with the same arguments,
/// unless `owner` is gone by then.
template <class Handler>
auto OnMainThread(Ref<Entity> owner, Handler handler) {
  return [owner, handler](auto... arguments) {
    ThreadDispatcher::Enqueue([=] {
      if (owner) handler(arguments...);
    });
  };
}

template <class Owner, class... Arguments>
auto OnMainThread(Owner* owner, void (Owner::*method)(Arguments...)) {
  return OnMainThread(owner, std::bind_front(method, owner));
}

}  // namespace spruce
