#pragma once

#include <map>
#include <memory>

#include "backend/sdl/label_store.h"
#include "backend/sdl/mesh.h"
#include "backend/sdl/sprite_store.h"
#include "backend/sdl/window.h"
#include "engine/render/draw_list.h"

namespace spruce::sdl {

/// Draws frames into the current OpenGL context's bound framebuffer.
class Painter {
 public:
  Painter();

  void Draw(const DrawList& frame, const Letterbox& fit);

  SpriteStore sprites;

 private:
  /// Draws nothing with the fine program, which a driver compiles when it is first used. That belongs just
  /// after the first frame, neither before it nor in the middle of a level.
  void WarmUp(const Letterbox& fit);
  void Draw(const Quad& quad, Color color, const Letterbox& fit);
  void Draw(const Label& label, Color color, const Letterbox& fit);
  /// `texels` is the picture's full size.
  void Fill(const Picture& picture, Vec2 texels, const Placement& placement, Color color,
            const Texture* mask);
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
