#pragma once

#include <string_view>

#include "rubmask/rubmask.h"

namespace spruce::RubmaskAsset {

enum class RubmaskRenderType { MeshRenderer, SpriteRenderer, CanvasRenderer };

/// Sets a card up when it wakes: it supplies what the card lacks, and picks one of three objects as its
/// surface.
class RubmaskManager : public Component {
 public:
  /// Changes the brush, unless the card came with one of its own.
  void SetEraseTexture(const Sprite& texture);
  void ResetRubmask() { Card->ResetRenderTexture(); }

  void Describe(Schema& schema) override;
  void Awake() override;

  Ref<Camera> MainCamera;
  RubmaskRenderType RenderType = RubmaskRenderType::MeshRenderer;
  Sprite ScratchSurfaceSprite;
  bool ScratchSurfaceSpriteHasAlpha = true;
  Sprite EraseTexture;
  Vec2 EraseTextureScale{1};
  Ref<Rubmask> Card;
  ScratchMode Mode = ScratchMode::Erase;
  Ref<Object> MeshCard, SpriteCard, ImageCard;

 private:
  void SetUpSurface();
  /// Makes one of the three objects the surface. Returns its renderer, or nothing if it lacks that `part`.
  template <class Part>
  Ref<Part> Choose(Ref<Object> surface, std::string_view part);

  bool supplies_eraser_ = false;
};

}  // namespace spruce::RubmaskAsset
