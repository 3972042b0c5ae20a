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
constexpr int kSmallest = 8;

enum class Kind { kClear, kSheer, kSolid };

/// Visible cells of one kind in a row: where they are in the picture, and where they go in the atlas.
struct Run {
  Kind kind;
  Texels from, to, size{0, kCell};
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

Kind KindOf(const Bitmap& picture, Texels cell) {
  const int left = std::max(cell.x - kGutter, 0), right = std::min(cell.x + kCell + kGutter, picture.width);
  const int top = std::min(cell.y + kCell + kGutter, picture.height);
  int any = 0, all = 255;
  for (int y = std::max(cell.y - kGutter, 0); y < top; ++y) {
    for (const Pixel& pixel : std::span(&picture.At(left, y), right - left)) {
      any |= pixel.a;
      all &= pixel.a;
    }
  }
  return any == 0 ? Kind::kClear : all == 255 ? Kind::kSolid : Kind::kSheer;
}

/// Finds the visible cells and gives them places on shelves as wide as the picture. Neighbours are one
/// another's gutter.
std::vector<Run> LayOut(const Bitmap& picture) {
  const int shelf = picture.width + kCell + 2 * kGutter;
  std::vector<Run> runs;
  Texels free{-kGutter, kGutter};
  for (Texels cell{}; cell.y < picture.height; cell.y += kCell) {
    Kind last = Kind::kClear;
    for (cell.x = 0; cell.x < picture.width; cell.x += kCell) {
      const Kind kind = KindOf(picture, cell), before = std::exchange(last, kind);
      if (kind == Kind::kClear) continue;
      if (before == Kind::kClear) free.x += 2 * kGutter;
      const bool full = free.x + kCell + kGutter > shelf;
      if (full) free = {kGutter, free.y + kCell + 2 * kGutter};
      if (full || kind != before) runs.push_back({kind, cell, free});
      runs.back().size.x += kCell;
      free.x += kCell;
    }
  }
  return runs;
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
    (run.kind == Kind::kSolid ? mosaic.solid : mosaic.sheer)
        .push_back({.share = {Vec2(run.from) / extent, Vec2(run.from + run.size) / extent},
                    .source = {Vec2(run.to) / Vec2(size), Vec2(run.to + run.size) / Vec2(size)}});
  }
  return mosaic;
}

}  // namespace

int CountLevels(int width, int height) {
  return 1 + std::bit_width(static_cast<unsigned>(std::max(width, height) - 1) / kSmallest);
}

Mosaic MakeMosaic(Bitmap picture, int level) {
  Vec2 extent(picture.width, picture.height);
  for (; level > 0; --level, extent /= 2) picture = Halve(picture);
  return Cut(picture, extent);
}

}  // namespace spruce
