#include "backend/sdl/sprite_store.h"

#include <algorithm>
#include <set>

#include "engine/log.h"

namespace spruce::sdl {
namespace {

/// Each one holds a whole picture while it works, so more would raise the peak of memory.
constexpr unsigned kMostWorkers = 4;

std::vector<Mosaic> Decode(const std::string& file) {
  Bitmap bitmap = LoadPng(file);
  Premultiply(bitmap);
  return MakeMosaics(std::move(bitmap));
}

}  // namespace

SpriteStore::SpriteStore() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
  while (workers_.size() < count) workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
}

void SpriteStore::Keep(std::span<const Sprite> sprites) {
  std::set<std::string> files;
  for (const Sprite& sprite : sprites) files.insert(sprite->file);
  const auto unwanted = [&](const auto& entry) {
    const auto& [file, work] = entry;
    return !files.contains(file);
  };
  std::erase_if(pictures_, unwanted);
  std::erase_if(orders_, unwanted);
  {
    const std::lock_guard lock(mutex_);
    std::erase_if(jobs_, unwanted);
  }
  // The largest go first, while there is still room for the buffers that decoding them takes.
  std::vector<Sprite> by_size(sprites.begin(), sprites.end());
  std::ranges::sort(by_size, std::greater(),
                    [](const Sprite& sprite) { return sprite->width * sprite->height; });
  for (const Sprite& sprite : by_size) Request(sprite->file);
}

bool SpriteStore::Collect() {
  const auto done = [](const Order& order) {
    return order.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  while (!orders_.empty() && done(orders_.front())) TakeOldest();
  return orders_.empty();
}

const Picture& SpriteStore::Get(const SpriteAsset& sprite) {
  if (const auto found = pictures_.find(sprite.file); found != pictures_.end()) return found->second;
  Request(sprite.file);
  while (!orders_.empty()) TakeOldest();
  return pictures_.at(sprite.file);
}

void SpriteStore::Request(const std::string& file) {
  if (pictures_.contains(file) || std::ranges::count(orders_, file, &Order::file)) return;
  Decoding decode([file] { return Decode(file); });
  orders_.push_back({file, decode.get_future()});
  const std::lock_guard lock(mutex_);
  jobs_.push_back({file, std::move(decode)});
  wake_.notify_one();
}

void SpriteStore::TakeOldest() {
  Order order = std::move(orders_.front());
  orders_.pop_front();
  try {
    pictures_.emplace(order.file, order.result.get());
  } catch (const std::runtime_error& error) {
    Log().Fault(error.what());
    pictures_.emplace(order.file, MakeMosaics(Bitmap(1, 1)));
  }
}

void SpriteStore::Work(std::stop_token stop) {
  for (;;) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, stop, [this] { return !jobs_.empty(); });
    if (stop.stop_requested()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job.decode();
  }
}

}  // namespace spruce::sdl
