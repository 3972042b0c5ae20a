#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/mask.h"
#include "rubmask/mesh_generator.h"
#include "rubmask/scratch_mode.h"

namespace spruce::RubmaskAsset::Core {

/// What is stamped into a mask, and whether it is added or taken away.
struct Brush {
  /// In pixels of the surface's image.
  Vec2 Size() const { return texture ? Vec2(texture->width, texture->height) * scale : Vec2{0}; }

  Sprite texture;
  Vec2 scale{1};
  ScratchMode mode = ScratchMode::Erase;
};

/// Owns a card's mask and draws into it. Positions are pixels of the surface's image, from its lower left.
class RubmaskRenderer {
 public:
  /// Makes a new, clear mask with one texel to `divisor` pixels each way.
  void CreateRenderTexture(Vec2 image_size, int divisor);
  const std::shared_ptr<Mask>& RenderTexture() const { return mask_; }
  Vec2 ImageSize() const { return imageSize; }

  void Fill(std::uint8_t amount);
  /// Stretches a plane of any size over the mask.
  void Copy(const Plane& source);
  void ScratchHole(const Brush& brush, Vec2 point);
  /// One stamp to a texel, from `start` up to but not at `end`.
  void ScratchLine(const Brush& brush, Vec2 start, Vec2 end);

  /// Set by whatever changes the mask.
  bool IsScratched = false;

 private:
  Vec2 TexelsPerPixel() const { return Vec2(mask_->width, mask_->height) / imageSize; }
  void Draw(const Brush& brush, const Tools::StampMesh& mesh);
  /// The brush at the mask's resolution, kept from stamp to stamp.
  const Plane& StampFor(const Brush& brush);
  void Blend(const Plane& stamp, int left, int bottom, ScratchMode mode);
  void Changed(Mask::Rows rows);

  Vec2 imageSize{1};
  int divisor_ = 1;
  std::shared_ptr<Mask> mask_ = std::make_shared<Mask>(1, 1);
  /// Kept, so that a stroke allocates nothing.
  Tools::StampMesh meshHole, meshLine;
  Plane stamp_;
  Sprite stamp_texture_;
};

}  // namespace spruce::RubmaskAsset::Core
