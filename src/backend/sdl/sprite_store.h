#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "backend/sdl/gl.h"

namespace spruce::sdl {

/// The sprites' pictures, decoded on worker threads. It knows them by file and holds no `Sprite`, which would
/// keep it from being collected.
class SpriteStore {
 public:
  SpriteStore();

  /// Starts decoding these, and releases every other.
  void Keep(std::span<const Sprite> sprites);
  /// Takes in what has been decoded, and says whether that was all.
  bool Collect();
  /// If it is not ready, waits for all that are kept: one stall at the load, and none later.
  const Picture& Get(const SpriteAsset& sprite);

 private:
  using Decoding = std::packaged_task<std::vector<Mosaic>()>;
  struct Job {
    std::string file;
    Decoding decode;
  };
  struct Order {
    std::string file;
    std::future<std::vector<Mosaic>> result;
  };

  void Request(const std::string& file);
  void TakeOldest();
  void Work(std::stop_token stop);

  std::map<std::string, Picture> pictures_;
  std::deque<Order> orders_;

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> jobs_;
  std::vector<std::jthread> workers_;
};

}  // namespace spruce::sdl
