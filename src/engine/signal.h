#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/log.h"
#include "engine/ref.h"

namespace spruce {

/// A list of listeners, called in order. It is a value: a copy can be raised after its stage is gone.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  /// A copy has listeners of its own: disconnecting from one signal leaves the other alone.
  Signal(const Signal& other) {
    for (const auto& listener : other.listeners_) Connect(listener->target, listener->call);
  }
  Signal& operator=(Signal other) {
    listeners_.swap(other.listeners_);
    return *this;
  }

  /// Adds a listener that is skipped once `target` is gone.
  void Connect(Ref<Entity> target, std::function<void(Args...)> call) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->target; });
    listeners_.push_back(std::make_shared<Listener>(Listener{target, std::move(call)}));
  }

  /// Removes the target's listeners, even while the signal is being raised.
  void Disconnect(Ref<Entity> target) {
    for (const auto& listener : listeners_) {
      if (listener->target == target) listener->target = {};
    }
  }

  bool HasListeners() const {
    for (const auto& listener : listeners_) {
      if (listener->target) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    // A listener may change the list, or end the signal itself.
    for (const auto& listener : std::vector(listeners_)) {
      if (listener->target) Guarded(listener->target, [&] { listener->call(args...); });
    }
  }

 private:
  struct Listener {
    Ref<Entity> target;
    std::function<void(Args...)> call;
  };
  std::vector<std::shared_ptr<Listener>> listeners_;
};

using Event = Signal<>;

}  // namespace spruce
