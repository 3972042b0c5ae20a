#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace spruce::assets {

struct Folders {
  /// Holds `art` and `sounds`.
  std::filesystem::path content;
  std::filesystem::path output;
  /// Every asset made so far, under the hash of its source. Any number of builds may share it at once.
  std::filesystem::path cache;
};

struct Report {
  /// How many assets were not in the cache.
  int made = 0;
  std::vector<std::string> errors;
};

/// Brings the output up to date with the content. A fault in one source does not hold back the others.
Report Build(const Folders& folders);

}  // namespace spruce::assets
