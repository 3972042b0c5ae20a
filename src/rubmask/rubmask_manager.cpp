/*
 * Prepares a scratch card when the component wakes. Awake fills in the camera, material and eraser
 * that the card lacks, copies the brush scale and mode to it, and last picks the surface. That
 * order matters, because picking the surface hands the card's material to the chosen renderer.
 */
#include "rubmask/rubmask_manager.h"

#include <string>

namespace spruce::RubmaskAsset {

void RubmaskManager::Describe(Schema& schema) {
  schema.Optional("MainCamera", MainCamera);
  schema.Choice("RenderType", RenderType, {"MeshRenderer", "SpriteRenderer", "CanvasRenderer"});
  schema.Field("ScratchSurfaceSprite", ScratchSurfaceSprite);
  schema.Field("ScratchSurfaceSpriteHasAlpha", ScratchSurfaceSpriteHasAlpha);
  schema.Optional("EraseTexture", EraseTexture);
  schema.Field("EraseTextureScale", EraseTextureScale);
  schema.Optional("Card", Card);
  schema.Choice("Mode", Mode, {"Erase", "Restore"});
  schema.Optional("MeshCard", MeshCard);
  schema.Optional("SpriteCard", SpriteCard);
  schema.Optional("ImageCard", ImageCard);
  schema.Method("SetEraseTexture", &RubmaskManager::SetEraseTexture);
  schema.Method("ResetRubmask", &RubmaskManager::ResetRubmask);
}

void RubmaskManager::Awake() {
  if (!Card) return Log().Error("Rubmask is null!");
  if (!Card->MainCamera) Card->MainCamera = MainCamera ? MainCamera : Camera::Main();
  if (!Card->ScratchSurface)
    Card->ScratchSurface = std::make_shared<Material>(Material{ScratchSurfaceSprite});
  // Noted before the eraser is first set, because afterwards the card has one either way and its
  // origin could no longer be told.
  supplies_eraser_ = !Card->Eraser;
  SetEraseTexture(EraseTexture);
  Card->BrushScale = EraseTextureScale;
  Card->SetMode(Mode);
  if (!ScratchSurfaceSpriteHasAlpha) Card->Progress = ProgressArea::Whole;
  SetUpSurface();
}

// The flag is false until Awake has run, so an earlier call leaves the card alone, and Awake then
// applies the EraseTexture field.
void RubmaskManager::SetEraseTexture(const Sprite& texture) {
  if (supplies_eraser_) Card->Eraser = texture;
}

void RubmaskManager::SetUpSurface() {
  switch (RenderType) {
    case RubmaskRenderType::MeshRenderer:
      Choose<Renderer>(MeshCard, "Renderer");
      break;
    case RubmaskRenderType::SpriteRenderer: {
      // Read before Choose, which activates the object and so would hide the answer.
      const bool was_hidden = !SpriteCard->ActiveSelf();
      const Ref<SpriteRenderer> renderer = Choose<SpriteRenderer>(SpriteCard, "SpriteRenderer");
      if (renderer) renderer->sprite = ScratchSurfaceSprite;
      if (renderer && was_hidden) renderer->color = White(0);
      break;
    }
    case RubmaskRenderType::CanvasRenderer:
      if (const Ref<Image> image = Choose<Image>(ImageCard, "Image")) image->sprite = ScratchSurfaceSprite;
      break;
  }
}

template <class Part>
Ref<Part> RubmaskManager::Choose(Ref<Object> surface, std::string_view part) {
  // Exactly the chosen object stays active. The other two may be unset, but the chosen one is used
  // below and must exist.
  for (const Ref<Object>& candidate : {MeshCard, SpriteCard, ImageCard})
    if (candidate) candidate->SetActive(candidate == surface);
  // Set before the component is looked up, so the card has its surface even when the part is
  // missing and only an error is logged.
  Card->Surface = surface;
  const Ref<Part> renderer = surface->Get<Part>();
  if (renderer) {
    renderer->material = Card->ScratchSurface;
  } else {
    Log().Error("Can't find " + std::string(part) + " component on " + surface->name + " GameObject!");
  }
  return renderer;
}

}  // namespace spruce::RubmaskAsset
