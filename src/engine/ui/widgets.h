#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/graphic.h"

namespace spruce {

/// Puts everything below it on the screen, in design pixels from the middle, wherever its parent stands.
class Canvas : public Visual {
 public:
  /// An overlay and a camera's canvas are drawn alike; a world canvas stays among the sprites.
  enum class Mode { kOverlay, kCamera, kWorld };

  void Describe(Schema& schema) override;
  void Loaded() override;
  void Style(Pen& pen) const override;

  Mode mode = Mode::kOverlay;
  Ref<Camera> camera;
  /// Sorts against sprites and other canvases alike.
  int order = 100;
};

/// A picture on a canvas, or a plain rectangle without one.
class Image : public Renderer {
 public:
  Rect LocalBounds() const override;
  void Describe(Schema& schema) override;
  void Draw(const Pen& pen) const override;

  Sprite sprite;
  /// The box about the object into which the picture is fitted. Without one it is shown as it was drawn.
  Vec2 size{};
  /// If above 0, the picture is stretched over the box, all but a border of this many pixels.
  float border = 0;
  /// The share that is shown, from the left.
  float fill_amount = 1;

 private:
  void DrawSliced(const Pen& pen, const Rect& box) const;
};

/// Letters on a canvas.
class Text : public Graphic {
 public:
  void Describe(Schema& schema) override;
  void Draw(const Pen& pen) const override;

  std::string text;

 private:
  Label style_;
};

/// Lays its object's children out in rows, once. The first row is centred on the object and the rest follow
/// below.
class Grid : public Component {
 public:
  void Describe(Schema& schema) override;
  void Loaded() override;

 private:
  Vec2 cell_{120};
  /// 0 puts them all in one row.
  int columns_ = 0;
};

}  // namespace spruce
