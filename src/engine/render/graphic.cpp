/*
 * Turns the tree of objects into a flat list of drawings. ComposeFrame and ComposeWorld prepare a
 * pen and give it to DrawTree, which goes from parent to child and lets the running visuals style
 * the pen and then draw with it. A picture passes through both Emit overloads: one finds its
 * corners and drops it if it misses the clip, the other settles colour and order and adds it to
 * the list. Sorting comes last and is stable, so equal orders stay as the tree gave them.
 */
#include "engine/render/graphic.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/engine.h"

namespace spruce {
namespace {

Color Clamped(Color color) {
  for (float* part : {&color.r, &color.g, &color.b, &color.a}) *part = std::clamp(*part, 0.f, 1.f);
  return color;
}

// The pen is taken by value, so a change reaches this object and those below it but not its
// siblings. An inactive object ends the walk for its whole branch.
void DrawTree(const Object& object, Pen pen) {
  if (!object.ActiveSelf()) return;
  // A detached object starts again from the world, though it still inherits tint, clip and order
  // from above.
  pen.local_to_world = object.detached ? object.LocalToParent() : pen.local_to_world * object.LocalToParent();
  const auto visit = [&](auto call) {
    for (const auto& component : object.Components()) {
      if (auto* visual = dynamic_cast<const Visual*>(component.get()); visual && visual->Running())
        call(*visual);
    }
  };
  // All styling is done before any drawing, so a component's place in the list does not decide
  // whether the style of another applies to it.
  visit([&](const Visual& visual) { visual.Style(pen); });
  visit([&](const Visual& visual) { visual.Draw(pen); });
  for (const auto& child : object.Children()) DrawTree(*child, pen);
}

}  // namespace

DrawList ComposeFrame(bool clear_too) {
  DrawList list;
  // Without a camera only canvases show: everything else shrinks to a point.
  Pen pen{.list = list, .world_to_screen = glm::scale(Mat4(1), Vec3(0)), .keep_clear = clear_too};
  if (const Ref<Camera> camera = Camera::Main()) {
    list.background = camera->background;
    pen.world_to_screen = camera->WorldToScreen();
  }
  for (const Object* root : Scenes().Roots()) DrawTree(*root, pen);
  std::ranges::stable_sort(list.drawings, {}, &Drawing::order);
  return list;
}

DrawList ComposeWorld(const Object& top) {
  constexpr float kFar = 1e9f;
  DrawList list;
  // With no projection the corners stay in world units, and the huge clip keeps the overlap test
  // from dropping anything far away. The matrix is that of the parent, because DrawTree multiplies
  // in that of `top` itself. Styles from objects above `top` are not applied.
  const Pen pen{.list = list,
                .world_to_screen = Mat4(1),
                .local_to_world = top.Parent() ? top.Parent()->LocalToWorld() : Mat4(1),
                .clip = Rect::Around({}, Vec2(2 * kFar)),
                .keep_clear = true};
  DrawTree(top, pen);
  std::ranges::stable_sort(list.drawings, {}, &Drawing::order);
  return list;
}

void Graphic::Describe(Schema& schema) {
  schema.Field("color", color);
  schema.Field("alpha", color.a);
  schema.Field("order", order);
  schema.Method<float>("FadeIn", [this](float seconds) { Fade(this, 1, seconds); });
  schema.Method<float>("FadeOut", [this](float seconds) { Fade(this, 0, seconds); });
  schema.Method<float>("SetAlpha", [this](float alpha) { color.a = alpha; });
  schema.Method<int>("SetOrder", [this](int to) { order = to; });
}

void Graphic::Emit(const Pen& pen, std::variant<Quad, Label> shape, Color shade) const {
  const Color shown = Clamped(color) * pen.tint * shade;
  // Alpha below half of 1/255, about 0.002, is left out unless the pen keeps clear graphics: a
  // colour at 0.5 under a tint at 0.002 gives 0.001 and is dropped.
  if (shown.a >= 0.5f / 255 || pen.keep_clear)
    pen.list.drawings.push_back({std::move(shape), shown, pen.clip, pen.order + order, this});
}

void Graphic::Emit(const Pen& pen, const Mat4& to_world, const Rect& rect, Quad quad, Color shade) const {
  const Mat4 to_screen = pen.world_to_screen * to_world;
  const Rect around = Apply(to_screen, rect);
  // A zero area also catches everything that the pen without a camera has shrunk to a point.
  if (around.Size().x * around.Size().y == 0 || !around.Overlaps(pen.clip)) return;
  const auto corner = [&](float x, float y) { return Vec2(Apply(to_screen, Vec3(rect.At({x, y}), 0))); };
  // Each corner is transformed by itself, which keeps rotation and perspective that the box
  // `around` has lost. The order must match that of Quad::corners.
  quad.corners = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  Emit(pen, std::move(quad), shade);
}

Rect Renderer::WorldBounds() const { return Apply(object().LocalToWorld(), LocalBounds()); }

void SpriteRenderer::Describe(Schema& schema) {
  Renderer::Describe(schema);
  schema.Optional("sprite", sprite);
  schema.Field("flipY", flip_y);
  schema.Method<Sprite>("SetSprite", [this](const Sprite& to) { sprite = to; });
}

void SpriteRenderer::Draw(const Pen& pen) const {
  if (!sprite) return;
  Emit(pen, glm::scale(pen.local_to_world, {1, flip_y ? -1 : 1, 1}), sprite->rect, {sprite, CurrentMask()});
}

void MeshRenderer::Describe(Schema& schema) {
  Renderer::Describe(schema);
  schema.Field("size", size);
}

void MeshRenderer::Draw(const Pen& pen) const {
  Emit(pen, pen.local_to_world, LocalBounds(), {material ? material->main_texture : nullptr, CurrentMask()});
}

void LineRenderer::Describe(Schema& schema) {
  Graphic::Describe(schema);
  schema.Field("width", width);
  schema.Optional("joint", joint);
}

void LineRenderer::Draw(const Pen& pen) const {
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The points are already in world space, so the object's own matrix in the pen is not used.
    const Mat4 at = glm::translate(Mat4(1), points[i]);
    if (joint) Emit(pen, at, Rect::Around({}, Vec2(width)), {joint});
    if (i + 1 == points.size()) break;
    // Each stretch is a rectangle along x, turned to point at the next point. From (0, 0) to (3,
    // 4) it is 5 long and turned by about 53 degrees, with half the width on either side.
    const Vec2 way = points[i + 1] - points[i];
    Emit(pen, glm::rotate(at, std::atan2(way.y, way.x), {0, 0, 1}),
         {{0, -width / 2}, {length(way), width / 2}}, {});
  }
}

}  // namespace spruce
