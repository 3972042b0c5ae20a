#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace spruce {

/// How an object is drawn, handed down the tree.
struct Pen {
  DrawList& list;
  Mat4 world_to_screen;
  Mat4 local_to_world{1};
  Color tint;
  Rect clip = kScreen;
  /// The sorting order of the canvas above, to which each graphic adds its own.
  int order = 0;
  /// Keeps what nothing of is shown, for those who ask where it would be drawn.
  bool keep_clear = false;
};

/// A component that has a say in the picture.
class Visual : public Component {
 public:
  /// Changes the pen for this object and all below it.
  virtual void Style(Pen&) const {}
  virtual void Draw(const Pen&) const {}
};

/// Something drawn in a colour. A higher order is drawn later; equal orders go by the tree.
class Graphic : public Visual {
 public:
  void Describe(Schema& schema) override;

  Color color;
  int order = 0;

 protected:
  void Emit(const Pen& pen, std::variant<Quad, Label> shape, Color shade = {}) const;
  /// Draws a quad over a rectangle that `to_world` places, unless it is off the screen.
  void Emit(const Pen& pen, const Mat4& to_world, const Rect& rect, Quad quad, Color shade = {}) const;
};

/// A graphic that shows a picture through a material.
class Renderer : public Graphic {
 public:
  /// What it covers in its object's space.
  virtual Rect LocalBounds() const = 0;
  Rect WorldBounds() const;

  std::shared_ptr<Material> material;

 protected:
  std::shared_ptr<Mask> CurrentMask() const { return material ? material->mask : nullptr; }
};

class SpriteRenderer : public Renderer {
 public:
  Rect LocalBounds() const override { return sprite ? sprite->rect : Rect{}; }
  void Describe(Schema& schema) override;
  void Draw(const Pen& pen) const override;

  Sprite sprite;
  bool flip_y = false;
};

/// A flat rectangle about its object that shows its material's main texture.
class MeshRenderer : public Renderer {
 public:
  Rect LocalBounds() const override { return Rect::Around({}, size); }
  void Describe(Schema& schema) override;
  void Draw(const Pen& pen) const override;

  Vec2 size{1};
};

/// A line through points in world space.
class LineRenderer : public Graphic {
 public:
  void Describe(Schema& schema) override;
  void Draw(const Pen& pen) const override;

  std::vector<Vec3> points;
  float width = 0.1f;
  /// Drawn as wide as the line on every point, to round its corners.
  Sprite joint;
};

/// The frame that the scene shows now; with `clear_too`, with its clear graphics drawn as well.
DrawList ComposeFrame(bool clear_too = false);
/// What an object and all below it draw, in its own order, clear graphics included and in world units,
/// however far from the screen.
DrawList ComposeWorld(const Object& top);

}  // namespace spruce
