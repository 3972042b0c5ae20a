#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ref.h"

namespace spruce {

class Component;
class Tween;

/// What a routine waits for. It goes on in the first later step in which this holds.
struct Wait {
  std::function<bool()> over;
};

Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
inline Wait Until(std::function<bool()> condition) { return {std::move(condition)}; }

/// A timed sequence, started with `Component::Run`. It can `co_await` a wait, a tween or another routine.
/// Take parameters by value: a reference would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;
    std::int64_t waiting_since = -1;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Awaiter : std::suspend_always {
      bool ready = false;
      bool await_ready() const { return ready; }
    };
    Awaiter await_transform(Wait next);
    Awaiter await_transform(Tween& tween);
    Awaiter await_transform(Routine inner);
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Goes on to the next wait if the present one is over, and says whether the routine has ended.
  bool Advance();

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Runs the routines and delayed calls, in the order in which they were started.
class Scheduler {
 public:
  void Run(Component& owner, Routine routine);
  void Invoke(Ref<Entity> owner, float seconds, std::function<void()> call);
  /// Ends the owner's routines, and leaves its delayed calls.
  void StopRoutines(const Component& owner);
  void Step();

 private:
  struct Task;
  void Start(Ref<Entity> owner, Routine routine, bool stoppable);
  static void Advance(Task& task);

  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace spruce
