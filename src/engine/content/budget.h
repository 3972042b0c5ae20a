#pragma once

#include <cstddef>

#include "engine/content/data.h"

namespace spruce {

/// Bounds the data that one file may grow into. Aliases, nested `each` lists and parameters made of
/// parameters can each make a few lines endless.
class Budget {
 public:
  /// Counts bytes that are about to be made for `data`, which lies `depth` below the top of its tree.
  void Spend(const Data& data, std::size_t bytes, int depth = 0) {
    spent_ += bytes;
    if (depth > kMostDepth || spent_ > kMostBytes) data.Fail(data.key, "this is too deep or too large");
  }

  /// Counts a whole tree that is about to be copied.
  const Data& Afford(const Data& data, int depth = 0) {
    Spend(data, sizeof(Data) + data.key.size() + data.text.size(), depth);
    for (const Data& item : data.items) Afford(item, depth + 1);
    return data;
  }

 private:
  static constexpr int kMostDepth = 64;
  static constexpr std::size_t kMostBytes = 32 << 20;

  std::size_t spent_ = 0;
};

}  // namespace spruce
