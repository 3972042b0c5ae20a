/*
 * Each shot composes one frame, has the borrowed Sight render it, and stores the picture under one
 * running number twice: full size as a PNG in the folder, and shrunk on the contact sheet.
 */
#include "autoplay/album.h"

#include <fmt/core.h>

#include "engine/render/graphic.h"

namespace spruce::autoplay {
namespace {

constexpr std::size_t kLongestCaption = 26;

Bitmap Thumbnail(const Bitmap& shot) {
  constexpr int kShrink = 3, kBlock = kShrink * kShrink;
  Bitmap small(shot.width / kShrink, shot.height / kShrink);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
        int sum = 0;
        // Walks the 3 by 3 block row by row: i = 5 reads column 2, row 1. A width of 10 gives 3
        // blocks, so its last column is never read.
        for (int i = 0; i < kBlock; ++i)
          sum += shot.At(x * kShrink + i % kShrink, y * kShrink + i / kShrink).*channel;
        small.At(x, y).*channel = sum / kBlock;
      }
    }
  }
  return small;
}

}  // namespace

Album::Album(std::filesystem::path folder, Sight& sight) : folder_(std::move(folder)), sight_(sight) {
  create_directories(folder_);
}

void Album::Shoot(const std::string& caption, bool checked) {
  const DrawList frame = ComposeFrame();
  const Bitmap shot = sight_.Picture(frame);
  const std::string name = fmt::format("{:03}-{}", ++count_, caption);
  SavePng(shot, folder_ / (name + ".png"));
  // The cut counts the number and hyphen too, so "001-" leaves 22 characters of caption.
  sheet_.Add(Thumbnail(shot), name.substr(0, kLongestCaption));
  if (checked) sight_.CheckVoid(frame, shot);
}

void Album::SaveSheet(const std::string& name) const {
  if (count_ > 0) SavePng(sheet_.Compose(9), folder_ / (name + ".png"));
}

}  // namespace spruce::autoplay
