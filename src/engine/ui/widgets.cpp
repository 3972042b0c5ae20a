/*
 * Sets up canvases and draws what lies on them. `Canvas` adjusts the pen, and `Image` and `Text`
 * emit their pictures and letters through the pen they are given. `Grid` draws nothing: it places
 * its children once, when it is loaded.
 */
#include "engine/ui/widgets.h"

#include <algorithm>

#include "engine/engine.h"

namespace spruce {
namespace {

/// On a canvas, art is shown at the size at which it was drawn.
constexpr float kPixelsPerUnit = 100;

}  // namespace

void Canvas::Describe(Schema& schema) {
  schema.Choice("mode", mode, {"overlay", "camera", "world"});
  schema.Optional("camera", camera);
  schema.Field("order", order);
}

void Canvas::Loaded() { object().detached = mode != Mode::kWorld; }

void Canvas::Style(Pen& pen) const {
  // Positions below are already in screen terms, so no camera may move or scale them.
  if (mode != Mode::kWorld) pen.world_to_screen = Mat4(1);
  pen.order = order;
}

void Image::Describe(Schema& schema) {
  Renderer::Describe(schema);
  schema.Optional("sprite", sprite);
  schema.Field("size", size);
  schema.Field("border", border);
  schema.Field("fillAmount", fill_amount);
  schema.Method<Sprite>("SetSprite", [this](const Sprite& to) { sprite = to; });
}

Rect Image::LocalBounds() const {
  if (!sprite || border > 0) return Rect::Around({}, size);
  // Keeps the sprite's own offset from its origin, whereas the fitted and stretched boxes are
  // centred on the object.
  if (size == Vec2()) return {sprite->rect.min * kPixelsPerUnit, sprite->rect.max * kPixelsPerUnit};
  // The tighter direction sets the scale, which keeps the proportions. A 2 by 1 sprite in a box of
  // 100 by 100 has room for 50 and 100, takes 50, and is shown at 100 by 50.
  const Vec2 room = size / sprite->rect.Size();
  return Rect::Around({}, sprite->rect.Size() * std::min(room.x, room.y));
}

void Image::Draw(const Pen& pen) const {
  const Rect shown{{0, 0}, {std::clamp(fill_amount, 0.f, 1.f), 1}};
  // The box is cut by the same share as the picture, so a partly filled image is cropped, not
  // squeezed. A sliced one instead fits all its borders into the shorter box.
  const Rect whole = LocalBounds(), box{whole.min, whole.At(shown.max)};
  if (sprite && border > 0) return DrawSliced(pen, box);
  Emit(pen, pen.local_to_world, box, {.sprite = sprite, .mask = CurrentMask(), .part = shown});
}

void Image::DrawSliced(const Pen& pen, const Rect& box) const {
  // Opposite borders may meet but not cross: a border of 20 in a box 30 wide becomes 15.
  const Vec2 edge = min(Vec2(border), box.Size() / 2.f);
  // A sliver is always left to stretch over the middle.
  const Vec2 share = min(border / (sprite->rect.Size() * kPixelsPerUnit), Vec2(0.499f));
  // Four lines each way bound the nine cells. The same indices pick a cell's place in the box and
  // its part of the sprite, so both arrays must keep the same order.
  const Vec2 places[] = {box.min, box.min + edge, box.max - edge, box.max};
  const Vec2 parts[] = {Vec2(0), share, 1.f - share, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const Vec2* lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      Emit(pen, pen.local_to_world, cell(places),
           {.sprite = sprite, .mask = CurrentMask(), .part = cell(parts)});
    }
  }
}

void Text::Describe(Schema& schema) {
  Graphic::Describe(schema);
  schema.Field("text", text);
  schema.Field("size", style_.size);
  schema.Field("width", style_.width);
  schema.Choice("align", style_.align, {"centre", "left", "right"});
  schema.Field("outline", style_.outline);
  schema.Field("outlineColor", style_.outline_color);
}

void Text::Draw(const Pen& pen) const {
  if (text.empty()) return;
  // Works on a copy, since the style is shared by every draw and holds no text.
  Label label = style_;
  label.text = text;
  label.to_screen = pen.world_to_screen * pen.local_to_world;
  Emit(pen, std::move(label));
}

void Grid::Describe(Schema& schema) {
  schema.Field("cell", cell_);
  schema.Field("columns", columns_);
}

void Grid::Loaded() {
  // Without children `columns` may be 0, but then the loop that divides by it does not run.
  const int count = object().ChildCount(), columns = columns_ > 0 ? columns_ : count;
  for (int i = 0; i < count; ++i) {
    // With 5 children in 3 columns and cells of 120, child 4 is in column 1 of row 1 and lands at
    // (0, -120). A short last row starts at the left and is not centred.
    const Vec2 place(static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2, -(i / columns));
    object().Child(i)->SetLocalPosition({place * cell_, 0});
  }
}

}  // namespace spruce
