/*
 * Runs coroutines in slices, one slice per step at most. A `co_await` stores its condition in the
 * promise, and `Scheduler::Step` tests that condition in later steps and resumes the routine once
 * it holds. Starting a task advances it at once, so its body runs up to the first wait before the
 * starting call returns. Clearing a task's owner ends it, and the sweep at the end of `Step` frees
 * it.
 */
#include "engine/time/routine.h"

#include "engine/engine.h"

namespace spruce {
namespace {

Wait After(const double& time, float seconds) {
  // Holds the clock's own field by reference, so that the test sees time move on. Only the moment
  // is fixed at the call.
  return {[&time, moment = time + seconds] { return Reached(time, moment); }};
}

Routine CallLater(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

Wait Seconds(float seconds) { return After(Time().now, seconds); }
Wait RealSeconds(float seconds) { return After(Time().real, seconds); }
Wait NextFrame() { return {}; }

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait next) {
  wait = std::move(next);
  // `Advance` refuses to resume in this same frame, which is what makes the empty wait of
  // `NextFrame` last one step.
  waiting_since = Time().frame;
  return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Tween& tween) {
  return await_transform(Until([running = Ref<Tween>(tween)] { return !running; }));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine inner) {
  // The inner routine starts at once. If it ends without waiting, the outer one goes on without a
  // pause.
  if (inner.Advance()) return {{}, true};
  // `std::function` needs something it can copy and a `Routine` can only be moved, hence the
  // shared pointer.
  return await_transform(
      Until([rest = std::make_shared<Routine>(std::move(inner))] { return rest->Advance(); }));
}

bool Routine::Advance() {
  promise_type& promise = handle_.promise();
  if (promise.waiting_since == Time().frame || (promise.wait.over && !promise.wait.over())) return false;
  handle_.resume();
  if (promise.error) std::rethrow_exception(promise.error);
  return handle_.done();
}

/// A task is over once it has no owner. Its routine is freed later, never while it runs.
struct Scheduler::Task {
  Ref<Entity> owner;
  Routine routine;
  bool stoppable;
};

void Scheduler::Run(Component& owner, Routine routine) {
  if (!owner.object().ActiveInHierarchy()) {
    throw std::logic_error("a routine cannot start on the inactive '" + owner.object().Path() + "'");
  }
  Start(owner, std::move(routine), true);
}

void Scheduler::Invoke(Ref<Entity> owner, float seconds, std::function<void()> call) {
  Start(owner, CallLater(seconds, std::move(call)), false);
}

void Scheduler::Start(Ref<Entity> owner, Routine routine, bool stoppable) {
  Advance(*tasks_.emplace_back(new Task{owner, std::move(routine), stoppable}));
}

void Scheduler::Advance(Task& task) {
  if (!task.owner) return;
  // Stays true if the routine throws, so a failed task is given up like a finished one.
  bool ended = true;
  Guarded(task.owner, [&] { ended = task.routine.Advance(); });
  if (ended) task.owner = {};
}

void Scheduler::StopRoutines(const Component& owner) {
  for (const auto& task : tasks_) {
    if (task->stoppable && task->owner.Get() == &owner) task->owner = {};
  }
}

void Scheduler::Step() {
  // Tasks may start others, which grows the vector: hence an index, and a count taken beforehand.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) Advance(*tasks_[i]);
  std::erase_if(tasks_, [](const auto& task) { return !task->owner; });
}

}  // namespace spruce
