#pragma once

#include <map>
#include <memory>

#include "backend/sdl/label_store.h"
#include "backend/sdl/mesh.h"
#include "backend/sdl/sprite_store.h"
#include "backend/sdl/window.h"
#include "engine/render/draw_list.h"

namespace spruce::sdl {

/// Draws frames into the current OpenGL context's bound framebuffer, which needs a depth buffer. The solid
/// parts of all pictures go first, from front to back, so that nothing behind them is drawn at all.
class Painter {
 public:
  Painter();

  void Draw(const DrawList& frame, const Letterbox& fit);

  SpriteStore sprites;

 private:
  /// A drawing made ready for the surface.
  struct Layer {
    const Picture::Level* level;
    Placement placement;
    Color color;
    const Texture* mask = nullptr;
    Rect clip = kScreen;
    float depth = 0;

    /// Whether the solid parts of its picture stay solid. A plain colour is solid to its very edge, which
    /// is smoothed if it slants.
    bool Hides() const { return color.a == 1 && !mask && (placement.Upright() || !level->sheer.empty()); }
  };

  /// Draws nothing with the fine program, which a driver compiles when it is first used. That belongs just
  /// after the first frame, neither before it nor in the middle of a level.
  void WarmUp(const Letterbox& fit);
  std::vector<Layer> Prepare(const DrawList& frame, const Letterbox& fit);
  Layer Prepare(const Quad& quad, Color color, const Letterbox& fit);
  Layer Prepare(const Label& label, Color color, const Letterbox& fit);
  void Fill(const Layer& layer, std::span<const Mosaic::Strip> strips, const Letterbox& fit);
  const Texture& Upload(const std::shared_ptr<Mask>& mask);

  /// Most pixels take the plain program. The fine one adds a mask, and smooths slanted edges.
  Program plain_, fine_;
  Picture white_;
  Texture no_mask_;
  LabelStore labels_;
  std::map<std::weak_ptr<Mask>, Texture, std::owner_less<>> masks_;
  std::int64_t frames_ = 0;
};

}  // namespace spruce::sdl
