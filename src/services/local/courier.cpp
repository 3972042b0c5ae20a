/*
 * Runs delayed work on the engine's steps and passes answers to the game, through a queue and a
 * worker thread if there is one. Step runs whatever has come due.
 */
#include "services/local/courier.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace spruce {

Courier::Courier(bool threaded) {
  Engine::Current().stepping.Connect(this, [this] { Step(); });
  if (threaded) thread_ = std::jthread(std::bind_front(&Courier::Serve, this));
}

void Courier::After(float seconds, std::function<void()> work) {
  // At least one step ahead, so work never runs inside this call, and work that schedules more
  // cannot keep Step looping.
  due_.emplace(step_ + std::max(std::lround(seconds / kStep), 1L), std::move(work));
}

void Courier::Step() {
  ++step_;
  while (!due_.empty() && due_.begin()->first <= step_) due_.extract(due_.begin()).mapped()();
}

void Courier::Deliver(std::function<void()> answer) {
  if (!thread_.joinable()) return answer();
  const std::scoped_lock hold(lock_);
  answers_.push_back(std::move(answer));
  posted_.notify_one();
}

void Courier::Serve(std::stop_token stop) {
  while (!stop.stop_requested()) {
    std::unique_lock hold(lock_);
    // False means that a stop was requested while the queue was empty.
    if (!posted_.wait(hold, stop, [this] { return !answers_.empty(); })) return;
    const std::function<void()> answer = std::move(answers_.front());
    answers_.pop_front();
    // The handler may wait for a lock that the main thread holds while it posts here.
    hold.unlock();
    answer();
  }
}

}  // namespace spruce
