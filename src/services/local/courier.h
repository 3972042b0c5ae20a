#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "engine/ref.h"

namespace spruce {

/// A stand-in's clock and its thread. The stand-in's own work stays on the main thread, so its state needs no
/// lock; only its answers leave, in order. What is still under way when the courier ends is dropped.
class Courier : public Entity {
 public:
  /// Without a thread, answers are given inside the call.
  explicit Courier(bool threaded);

  /// Does some work on the main thread later, even while the game is frozen or suspended.
  void After(float seconds, std::function<void()> work);

  /// Calls one of the game's handlers, unless it is empty.
  template <class Handler, class... Arguments>
  void Answer(Handler handler, Arguments... arguments) {
    if (handler) Deliver([=] { handler(arguments...); });
  }

 private:
  void Step();
  void Deliver(std::function<void()> answer);
  void Serve(std::stop_token stop);

  std::int64_t step_ = 0;
  std::multimap<std::int64_t, std::function<void()>> due_;

  std::mutex lock_;
  std::condition_variable_any posted_;
  std::deque<std::function<void()>> answers_;
  std::jthread thread_;
};

}  // namespace spruce
