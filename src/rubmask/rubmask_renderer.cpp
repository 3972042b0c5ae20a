/*
 * Draws brush stamps into a card's mask on the CPU. A hole or a line becomes a list of stamp
 * centres in image pixels; Draw converts them to texels and Blend adds or subtracts the brush's
 * alpha there. Each path that writes texels ends in Changed, which marks the rows in the mask and
 * sets IsScratched.
 */
#include "rubmask/rubmask_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace spruce::RubmaskAsset::Core {
namespace {

int Round(float value) { return static_cast<int>(std::lround(value)); }

/// Gives each texel of `target` the value of `source` under its centre.
void Stretch(const Plane& source, Plane& target) {
  for (int y = 0; y < target.height; ++y) {
    // Doubling both sides samples at texel centres in whole numbers. From 4 rows to 2, rows 0 and
    // 1 read 1 * 4 / 4 = 1 and 3 * 4 / 4 = 3. The result always stays below the source's height.
    const int row = (2 * y + 1) * source.height / (2 * target.height);
    for (int x = 0; x < target.width; ++x)
      target.At(x, y) = source.At((2 * x + 1) * source.width / (2 * target.width), row);
  }
}

}  // namespace

void RubmaskRenderer::CreateRenderTexture(Vec2 image_size, int divisor) {
  imageSize = {std::max(image_size.x, 1.f), std::max(image_size.y, 1.f)};
  divisor_ = divisor;
  // This replaces the mask object, so a holder of the earlier pointer must ask RenderTexture
  // again. The division drops remainders: 100 pixels by 3 give 33 texels, and TexelsPerPixel makes
  // up for it by using the real ratio.
  mask_ = std::make_shared<Mask>(static_cast<int>(imageSize.x) / divisor,
                                 static_cast<int>(imageSize.y) / divisor);
}

void RubmaskRenderer::Fill(std::uint8_t amount) {
  std::ranges::fill(mask_->texels, amount);
  Changed({0, mask_->height});
}

void RubmaskRenderer::Copy(const Plane& source) {
  Stretch(source, *mask_);
  Changed({0, mask_->height});
}

void RubmaskRenderer::ScratchHole(const Brush& brush, Vec2 point) {
  Tools::MeshGenerator(brush.Size(), imageSize).Hole(point, meshHole);
  Draw(brush, meshHole);
}

void RubmaskRenderer::ScratchLine(const Brush& brush, Vec2 start, Vec2 end) {
  Tools::MeshGenerator(brush.Size(), imageSize).Line(start, end, divisor_, meshLine);
  Draw(brush, meshLine);
}

void RubmaskRenderer::Draw(const Brush& brush, const Tools::StampMesh& mesh) {
  if (!brush.texture) return;
  const Plane& stamp = StampFor(brush);
  for (const Vec2 centre : mesh) {
    // With 100 pixels over 50 texels, a centre at 50 falls on texel 25, and a stamp 8 wide starts
    // at 21.
    const Vec2 corner = centre * TexelsPerPixel() - Vec2(stamp.width, stamp.height) / 2.f;
    Blend(stamp, Round(corner.x), Round(corner.y), brush.mode);
  }
}

const Plane& RubmaskRenderer::StampFor(const Brush& brush) {
  const Vec2 texels = brush.Size() * TexelsPerPixel();
  const int width = std::max(Round(texels.x), 1), height = std::max(Round(texels.y), 1);
  // Compared in whole texels, so a change of scale that rounds to the same size keeps the stamp.
  if (brush.texture != stamp_texture_ || width != stamp_.width || height != stamp_.height) {
    stamp_texture_ = brush.texture;
    stamp_ = {width, height, std::vector<std::uint8_t>(width * height)};
    Stretch(Assets().AlphaOf(brush.texture), stamp_);
  }
  return stamp_;
}

void RubmaskRenderer::Blend(const Plane& stamp, int left, int bottom, ScratchMode mode) {
  // Clips the stamp to the mask. With left at -3 and a width of 8, columns 0 to 4 are written from
  // stamp columns 3 to 7.
  const int first = std::clamp(left, 0, mask_->width), last = std::clamp(left + stamp.width, 0, mask_->width);
  const Mask::Rows rows{std::clamp(bottom, 0, mask_->height),
                        std::clamp(bottom + stamp.height, 0, mask_->height)};
  // Erasing raises the mask and restoring lowers it, and the sum is held to a byte: 200 plus 100
  // gives 255, and 50 minus 100 gives 0.
  const int sign = mode == ScratchMode::Erase ? 1 : -1;
  for (int y = rows.begin; y < rows.end; ++y) {
    const std::uint8_t* from = &stamp.texels[(y - bottom) * stamp.width];
    std::uint8_t* to = &mask_->At(0, y);
    for (int x = first; x < last; ++x)
      to[x] = static_cast<std::uint8_t>(std::clamp(to[x] + sign * from[x - left], 0, 255));
  }
  Changed(rows);
}

void RubmaskRenderer::Changed(Mask::Rows rows) {
  mask_->MarkChanged(rows);
  IsScratched = true;
}

}  // namespace spruce::RubmaskAsset::Core
