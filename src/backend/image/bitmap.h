#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/assets.h"

namespace spruce {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A picture in memory, in rows from the bottom up.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
  Plane Alpha() const;

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

/// Throws `std::runtime_error` when it fails.
void SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace spruce
