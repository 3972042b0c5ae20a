#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace spruce::assets {

/// A finished asset: the bytes of its file, and what its folder's index says about it.
struct Product {
  std::string bytes;
  nlohmann::json entry;
};

}  // namespace spruce::assets
