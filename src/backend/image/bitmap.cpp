#include "backend/image/bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace spruce {
namespace {

/// A negative stride tells libpng that the bottom row comes first.
int Stride(const Bitmap& bitmap) { return -bitmap.width * static_cast<int>(sizeof(Pixel)); }

void Require(bool done, const png_image& image, const std::string& file) {
  if (!done) throw std::runtime_error(file + ": " + image.message);
}

}  // namespace

Plane Bitmap::Alpha() const {
  Plane plane{width, height, std::vector<std::uint8_t>(pixels.size())};
  std::ranges::transform(pixels, plane.texels.begin(), &Pixel::a);
  return plane;
}

Bitmap LoadPng(const std::string& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  Require(png_image_begin_read_from_file(&image, file.c_str()), image, file);
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  Require(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), Stride(bitmap), nullptr), image, file);
  return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA};
  Require(png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), Stride(bitmap), nullptr),
          image, file);
}

}  // namespace spruce
