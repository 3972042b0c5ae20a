/*
 * Passes work from any thread to the main one through a static queue under a lock, drained once
 * the frame is done. A throwing action is reported and the rest still run.
 */
#include "monetization/thread_dispatcher.h"

#include <exception>

#include "engine/scene/world.h"
#include "monetization/helpers.h"
#include "services/services.h"

namespace spruce {
namespace {

/// What is reported for a throw of anything else, such as a number.
struct ForeignException : std::exception {
  const char* what() const noexcept override { return "a throw that is not a std::exception"; }
};

void Report(const std::exception& exception) {
  if (AdConstants::UseLogs()) {
    MonetizationLogger::LogException(std::string("Dispatcher : Message = ") + exception.what(), exception);
  } else {
    Outside().app_metrics.ReportError("Dispatcher", exception.what());
  }
}

}  // namespace

void ThreadDispatcher::Initialize() {
  if (isInitialized) return;
  isInitialized = true;
  Object& holder = Scenes().Root().AddChild("Thread Dispatcher");
  holder.Add<ThreadDispatcher>();
  Scenes().KeepAcrossLoads(holder);
}

void ThreadDispatcher::Enqueue(std::function<void()> action) {
  const std::scoped_lock hold(lock_);
  adEventsQueue.push(std::move(action));
  adEventsQueueEmpty = false;
}

void ThreadDispatcher::LateUpdate() {
  // An action that arrives just after this look waits for the next frame.
  if (adEventsQueueEmpty) return;
  // The lock is held while actions run, so it must be recursive for one of them to enqueue
  // another.
  const std::scoped_lock hold(lock_);
  while (!adEventsQueue.empty()) {
    const std::function<void()> action = std::move(adEventsQueue.front());
    // Removed before it runs, so a throw cannot leave it queued to run again.
    adEventsQueue.pop();
    try {
      if (action) action();
    } catch (const std::exception& exception) {
      Report(exception);
    } catch (...) {
      Report(ForeignException());
    }
    adEventsQueueEmpty = true;
  }
}

}  // namespace spruce
