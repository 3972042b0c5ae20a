#include "backend/image/mosaic.h"

#include <algorithm>
#include <bit>
#include <glm/common.hpp>
#include <glm/ext/vector_int2.hpp>
#include <span>
#include <utility>

namespace spruce {
namespace {

using Texels = glm::ivec2;

constexpr int kCell = 32;
/// The reach of a bilinear filter.
constexpr int kGutter = 1;
/// A picture with more than this share of its cells visible is cheaper in one piece.
constexpr float kDense = 0.8f;
constexpr int kSmallest = 8;

/// Visible cells in a row: where they are in the picture, and where they go in the atlas.
struct Run {
  Texels from, size, to{};
};

/// Averages four pixels, two channels at a time.
Pixel Average(Pixel a, Pixel b, Pixel c, Pixel d) {
  constexpr std::uint32_t kAlternate = 0x00ff00ff, kRounding = 0x00020002;
  const auto mean = [&](int shift) {
    const auto pair = [&](Pixel p) { return std::bit_cast<std::uint32_t>(p) >> shift & kAlternate; };
    return ((pair(a) + pair(b) + pair(c) + pair(d) + kRounding) >> 2 & kAlternate) << shift;
  };
  return std::bit_cast<Pixel>(mean(0) | mean(8));
}

Bitmap Halve(const Bitmap& whole) {
  Bitmap half((whole.width + 1) / 2, (whole.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* low = &whole.At(0, 2 * y);
    const Pixel* high = &whole.At(0, std::min(2 * y + 1, whole.height - 1));
    Pixel* out = &half.At(0, y);
    for (int left = 0, last = whole.width - 1; left <= last; left += 2) {
      const int right = std::min(left + 1, last);
      *out++ = Average(low[left], low[right], high[left], high[right]);
    }
  }
  return half;
}

bool IsVisible(const Bitmap& picture, Texels cell) {
  const int left = std::max(cell.x - kGutter, 0), right = std::min(cell.x + kCell + kGutter, picture.width);
  const int top = std::min(cell.y + kCell + kGutter, picture.height);
  for (int y = std::max(cell.y - kGutter, 0); y < top; ++y) {
    if (std::ranges::any_of(std::span(&picture.At(left, y), right - left), &Pixel::a)) return true;
  }
  return false;
}

/// Finds the visible cells and gives them places on shelves as wide as the picture.
std::vector<Run> ShelveVisibleCells(const Bitmap& picture) {
  const int shelf = picture.width + kCell + 2 * kGutter;
  std::vector<Run> runs;
  Texels free{kGutter};
  for (Texels cell{}; cell.y < picture.height; cell.y += kCell) {
    bool joined = false;
    for (cell.x = 0; cell.x < picture.width; cell.x += kCell) {
      if (!IsVisible(picture, cell)) {
        if (std::exchange(joined, false)) free.x += 2 * kGutter;
        continue;
      }
      if (free.x + kCell + kGutter > shelf) {
        free = {kGutter, free.y + kCell + 2 * kGutter};
        joined = false;
      }
      if (!std::exchange(joined, true)) runs.push_back({cell, {0, kCell}, free});
      runs.back().size.x += kCell;
      free.x += kCell;
    }
    if (joined) free.x += 2 * kGutter;
  }
  return runs;
}

std::vector<Run> LayOut(const Bitmap& picture) {
  const std::vector<Run> runs = ShelveVisibleCells(picture);
  float visible = 0;
  for (const Run& run : runs) visible += run.size.x * run.size.y;
  if (visible < kDense * picture.pixels.size()) return runs;
  return {{.from = {}, .size = {picture.width, picture.height}, .to = Texels{kGutter}}};
}

/// Copies a run with its gutter. Beyond its edges the picture repeats its outermost texels.
void Copy(const Bitmap& picture, const Run& run, Bitmap& atlas) {
  const int left = run.from.x - kGutter, right = run.from.x + run.size.x + kGutter;
  const int begin = std::max(left, 0), end = std::min(right, picture.width);
  for (int y = -kGutter; y < run.size.y + kGutter; ++y) {
    const Pixel* row = &picture.At(0, std::clamp(run.from.y + y, 0, picture.height - 1));
    Pixel* out = &atlas.At(run.to.x - kGutter, run.to.y + y);
    out = std::fill_n(out, begin - left, row[begin]);
    out = std::copy(row + begin, row + end, out);
    std::fill_n(out, right - end, row[end - 1]);
  }
}

/// `extent` is the picture's size in texels before it was rounded up.
Mosaic Cut(const Bitmap& picture, Vec2 extent) {
  const std::vector<Run> runs = LayOut(picture);
  Texels size{1};
  for (const Run& run : runs) size = glm::max(size, run.to + run.size + kGutter);
  // Odd sizes are no powers of two, for which a software rasteriser would stop to compile another shader.
  size |= 1;

  Mosaic mosaic{Bitmap(size.x, size.y)};
  for (const Run& run : runs) {
    Copy(picture, run, mosaic.atlas);
    mosaic.strips.push_back({.share = {Vec2(run.from) / extent, Vec2(run.from + run.size) / extent},
                             .source = {Vec2(run.to) / Vec2(size), Vec2(run.to + run.size) / Vec2(size)},
                             .cells = std::max(run.size.x / kCell, 1)});
  }
  return mosaic;
}

}  // namespace

void Premultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a == 255) continue;
    const auto faded = [a = pixel.a](int value) {
      return static_cast<std::uint8_t>((value * a + 127) / 255);
    };
    pixel = pixel.a == 0 ? Pixel{} : Pixel{faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
  }
}

std::vector<Mosaic> MakeMosaics(Bitmap picture) {
  std::vector<Mosaic> levels;
  for (Vec2 extent(picture.width, picture.height);; extent /= 2) {
    levels.push_back(Cut(picture, extent));
    if (std::max(picture.width, picture.height) <= kSmallest) return levels;
    picture = Halve(picture);
  }
}

}  // namespace spruce
