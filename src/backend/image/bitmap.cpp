/*
 * Extracts the alpha channel of a bitmap, and writes bitmaps to PNG files through libpng.
 */
#include "backend/image/bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace spruce {

Plane Bitmap::Alpha() const {
  Plane plane{width, height, std::vector<std::uint8_t>(pixels.size())};
  std::ranges::transform(pixels, plane.texels.begin(), &Pixel::a);
  return plane;
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
  // The fields not named here become zero, which libpng requires of its opaque pointer.
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA};
  // A negative stride tells libpng that the bottom row comes first.
  const int stride = -bitmap.width * static_cast<int>(sizeof(Pixel));
  // A result of 0 means failure, and libpng leaves the reason in the image's message.
  if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), stride, nullptr))
    throw std::runtime_error(file + ": " + image.message);
}

}  // namespace spruce
