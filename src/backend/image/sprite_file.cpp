/*
 * Packs a picture into the bytes of a sprite file and reads parts of it back. The alpha plane
 * comes first as two blocks, size and texels, and then each level of the mosaic as four: atlas
 * size, pixels, solid strips and sheer strips. Every block carries its packed length, so a reader
 * can jump to one level without decompressing the others.
 */
#include "backend/image/sprite_file.h"

#include <zstd.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace spruce {
namespace {

constexpr int kCompression = 3;
/// A block is a count of bytes, and then an array compressed into that many.
using BlockSize = std::uint32_t;
constexpr int kAlphaBlocks = 2, kMosaicBlocks = 4;

// Stores the items as they lie in memory, so a change to the layout of Pixel or Strip makes
// existing files unreadable.
template <class T>
std::string Block(const std::vector<T>& items) {
  const std::size_t bytes = items.size() * sizeof(T);
  std::string packed(ZSTD_compressBound(bytes), '\0');
  const BlockSize size = ZSTD_compress(packed.data(), packed.size(), items.data(), bytes, kCompression);
  return std::string(reinterpret_cast<const char*>(&size), sizeof size).append(packed, 0, size);
}

/// Reads the blocks of a file in turn.
class Reader {
 public:
  explicit Reader(const std::string& file) : file_(file), stream_(file, std::ios::binary) {}

  void Skip(int blocks) {
    while (blocks-- > 0) stream_.seekg(ReadSize(), std::ios::cur);
  }

  template <class T>
  std::vector<T> Read() {
    std::string packed(ReadSize(), '\0');
    stream_.read(packed.data(), std::ssize(packed));
    const auto bytes = ZSTD_getFrameContentSize(packed.data(), packed.size());
    // Zstd reports an unknown or unreadable size as its two highest values, and this comparison
    // rejects both.
    Require(stream_ && bytes < ZSTD_CONTENTSIZE_ERROR);
    std::vector<T> items(bytes / sizeof(T));
    // If the bytes are no whole number of items, the buffer is too short and decompression fails
    // here.
    Require(ZSTD_decompress(items.data(), items.size() * sizeof(T), packed.data(), packed.size()) == bytes);
    return items;
  }

  /// A bitmap or a plane: its size, and then its texels.
  template <class Image, class T>
  Image ReadImage(std::vector<T> Image::*texels) {
    const std::vector<int> size = Read<int>();
    Image image;
    image.*texels = Read<T>();
    // The product is taken in 64 bits, so large sizes cannot overflow it.
    Require(size.size() == 2 && std::ssize(image.*texels) == std::int64_t{size[0]} * size[1]);
    image.width = size[0];
    image.height = size[1];
    return image;
  }

 private:
  BlockSize ReadSize() {
    BlockSize size = 0;
    Require(stream_.read(reinterpret_cast<char*>(&size), sizeof size).good());
    return size;
  }

  void Require(bool sound) const {
    if (!sound) throw std::runtime_error(file_ + ": the sprite is missing or damaged");
  }

  std::string file_;
  std::ifstream stream_;
};

}  // namespace

std::string PackSprite(const Bitmap& picture) {
  std::string bytes = Block<int>({picture.width, picture.height}) + Block(picture.Alpha().texels);
  for (int level = 0; level < CountLevels(picture.width, picture.height); ++level) {
    const auto [atlas, solid, sheer] = MakeMosaic(picture, level);
    bytes += Block<int>({atlas.width, atlas.height}) + Block(atlas.pixels) + Block(solid) + Block(sheer);
  }
  return bytes;
}

Plane LoadAlpha(const std::string& file) { return Reader(file).ReadImage(&Plane::texels); }

Mosaic LoadMosaic(const std::string& file, int level) {
  Reader reader(file);
  // Level 1 lies behind 2 + 4 = 6 blocks.
  reader.Skip(kAlphaBlocks + level * kMosaicBlocks);
  // Braces evaluate from left to right, which keeps the reads in the order of the file.
  return {reader.ReadImage(&Bitmap::pixels), reader.Read<Mosaic::Strip>(), reader.Read<Mosaic::Strip>()};
}

}  // namespace spruce
