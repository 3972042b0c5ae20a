/*
 * Lays the stored shots out as a grid on one opaque picture, with a typeset caption under each.
 * Compose sizes the sheet from the first frame, fills it with the paper colour, then pastes each
 * shot and its caption by premultiplied blending. Rows fill from the top, although y grows
 * upwards.
 */
#include "backend/sdl/contact_sheet.h"

#include <algorithm>

#include "backend/sdl/typesetter.h"

namespace spruce {
namespace {

constexpr int kGap = 8, kCaptionHeight = 40;
constexpr float kCaptionSize = 16;
constexpr Pixel kPaper{33, 23, 43, 255};

/// Lays a premultiplied picture on the sheet, and drops what falls outside.
void Paste(const Bitmap& picture, int left, int bottom, Bitmap& sheet) {
  for (int y = std::max(bottom, 0); y < std::min(bottom + picture.height, sheet.height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + picture.width, sheet.width); ++x) {
      const Pixel over = picture.At(x - left, y - bottom);
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
        std::uint8_t& under = sheet.At(x, y).*channel;
        // A premultiplied channel is at most its alpha, so the sum stays within 255: 100 at alpha
        // 128 over 33 gives 100 + 33 * 127 / 255 = 116.
        under = over.*channel + under * (255 - over.a) / 255;
      }
    }
  }
}

}  // namespace

Bitmap ContactSheet::Compose(int columns) const {
  if (frames_.empty()) return Bitmap(1, 1);
  // Rounds up, so 7 frames in 3 columns take 9 / 3 = 3 rows. `columns` must be positive.
  const int count = static_cast<int>(frames_.size()), rows = (count + columns - 1) / columns;
  const int width = frames_.front().shot.width, height = frames_.front().shot.height + kCaptionHeight;
  Bitmap sheet(std::min(columns, count) * (width + kGap) + kGap, rows * height + kGap);
  std::ranges::fill(sheet.pixels, kPaper);

  sdl::Typesetter typesetter;
  for (int index = 0; const auto& [shot, caption] : frames_) {
    const int left = kGap + index % columns * (width + kGap), bottom = (rows - 1 - index / columns) * height;
    const auto [text, origin] =
        typesetter.Set({.text = caption, .size = kCaptionSize, .width = float(width)}, White(), 1);
    Paste(shot, left, bottom + kCaptionHeight, sheet);
    Paste(text, left + width / 2 - origin.x, bottom + kCaptionHeight / 2 - origin.y, sheet);
    ++index;
  }
  return sheet;
}

}  // namespace spruce
