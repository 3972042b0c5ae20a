#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/engine.h"
#include "rubmask/rubmask_input.h"
#include "rubmask/rubmask_renderer.h"
#include "rubmask/scratch_mode.h"

namespace spruce::RubmaskAsset {

/// How many pixels of the surface's image go to one texel of the mask, each way.
enum class Quality { High = 1, Medium = 2, Low = 4 };

/// What counts towards progress: the parts of the surface's image that are not transparent, or all of it.
enum class ProgressArea { CutOff, Whole };

/// A card: it lets a tool rub a layer off, or paint it on. The layer is its surface (a sprite, a mesh or a
/// canvas image), which it has drawn through a mask from the moment it starts. While the pointer is held, it
/// stamps its brush into that mask at the tool's tip.
class Rubmask : public Component {
 public:
  Rubmask();

  ScratchMode Mode() const { return _mode; }
  void SetMode(ScratchMode mode) { _mode = mode; }

  /// Hides the whole layer. The card's first frame clears its mask, so this has to come after that.
  void FillInstantly() { cardRenderer.Fill(255); }
  /// Shows the whole layer.
  void ClearInstantly() { cardRenderer.Fill(0); }
  /// Shows the whole layer on the next frame.
  void Clear();
  void ResetRenderTexture();
  /// Stamps at positions in pixels of the surface's image, from its lower left.
  void ScratchHole(Vec2 point);
  void ScratchLine(Vec2 start, Vec2 end);

  /// Whether the mask has been drawn into since this frame's step began.
  bool IsScratched() const { return cardRenderer.IsScratched; }
  bool IsScratching() const { return cardInput.IsScratching(); }

  Plane GetScratchTexture() const { return RenderTexture(); }
  void SetScratchTexture(const Plane& texture);

  /// The mask: 0 where the layer shows and 255 where it is rubbed off.
  const Plane& RenderTexture() const { return *cardRenderer.RenderTexture(); }
  /// As large as the mask: 1 for each texel that counts towards progress, else 0.
  const Plane& CountedTexels() const { return counted_; }
  /// The middle of a texel of the mask.
  Vec3 TexelToWorld(int x, int y) const;

  /// Makes a surface sprite opaque. One that is authored transparent cannot flash up before it is filled.
  void chnge();

  void Describe(Schema& schema) override;
  void Start() override;
  /// Acts once a frame, however often it is called.
  void Update() override;

  /// The main camera, if this is empty.
  Ref<Camera> MainCamera;
  Ref<Object> Surface;
  Quality RenderTextureQuality = Quality::Low;
  /// The brush. Each of its pixels covers `BrushScale` pixels of the surface's image.
  Sprite Eraser;
  ProgressArea Progress = ProgressArea::CutOff;
  /// The surface's material. The card makes it unless it is given one.
  std::shared_ptr<Material> ScratchSurface;
  Vec2 BrushScale{1};
  bool InputEnabled = true;
  /// The tool's tip. Seen through an orthographic camera, the card paints there and not at the pointer.
  Ref<Object> BrushPos;

 private:
  void Init();
  void CreateRenderTexture();
  /// Leaves out of the counted texels those that the surface's character hides at rest, with what it draws
  /// over the surface: nobody can see them, so nobody should have to work on them.
  void LeaveOutCovered();
  std::optional<Vec2> ScratchPoint(Vec2 screen) const;
  Vec2 ToPixels(Vec3 world) const;
  Core::Brush CurrentBrush() const { return {Eraser, BrushScale, _mode}; }

  ScratchMode _mode = ScratchMode::Erase;
  Core::RubmaskRenderer cardRenderer;
  Core::RubmaskInput cardInput;
  /// Empty until the card has started.
  Ref<Renderer> surfaceRenderer;
  Plane counted_{1, 1, {1}};
  bool isFirstFrame = true;
  std::int64_t lastFrameId = -1;
};

/// Reports the share of a card's layer that is rubbed off: it rises while rubbing off, and falls while
/// painting on.
class EraseProgress : public Component {
 public:
  using ProgressHandler = std::function<void(float)>;

  /// The share as it was last measured, in steps of 1/255.
  float GetProgress() const { return currentProgress; }
  void ResetProgress() { isCompleted = false; }

  void Describe(Schema& schema) override;
  void Start() override { scratchMode = Card->Mode(); }
  void Update() override;

  Ref<Rubmask> Card;
  /// Raised on every frame in which the card was stamped.
  Signal<float> OnProgress;
  /// Raised when nothing is left to do. If it has listeners, measuring then stops until the card's mode
  /// changes or `ResetProgress` is called.
  Signal<float> OnCompleted;

 private:
  ScratchMode scratchMode = ScratchMode::Erase;
  float currentProgress = 0;
  bool isCompleted = false;
};

}  // namespace spruce::RubmaskAsset
