/*
 * Draws a list of quads and labels in two passes over one set of layers. Prepare finds each
 * drawing's texture level, placement and depth; Fill picks a program, sets its uniforms and
 * submits the triangles. Solid parts that stay opaque go first and fill the depth buffer, then
 * everything else is blended from back to front. Colours are premultiplied throughout. Labels and
 * masks are kept between frames and tidied at the end of each.
 */
#include "backend/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <ranges>

namespace spruce::sdl {
namespace {

constexpr Color kBars{0.13f, 0.09f, 0.17f};
constexpr int kPictureUnit = 0, kMaskUnit = 1;

constexpr char kVertexShader[] = R"(
  uniform vec2 surface;
  uniform float depth;
  attribute vec2 position, source, share;
  varying vec2 in_atlas, in_picture;
  void main() {
    gl_Position = vec4(position / surface * 2.0 - 1.0, depth, 1.0);
    in_atlas = source;
    in_picture = share;
  })";

// In the fine variant, `sharpness` is the picture's span in pixels, so the product is the distance
// to the nearest edge in pixels: half a pixel inside gives 0.5, and one pixel or more gives 1.
// Distances are measured in the whole picture, so the cut edge of a part is not smoothed. The
// mask's alpha is what it takes away.
constexpr char kFragmentShader[] = R"(
  uniform sampler2D atlas, mask;
  uniform vec4 tint;
  uniform vec2 sharpness;
  varying vec2 in_atlas, in_picture;
  void main() {
    gl_FragColor = texture2D(atlas, in_atlas) * tint;
    if (kFine) {
      vec2 inside = clamp(min(in_picture, 1.0 - in_picture) * sharpness, 0.0, 1.0);
      gl_FragColor *= inside.x * inside.y * (1.0 - texture2D(mask, in_picture).a);
    }
  })";

/// An upright edge is left hard, so that pictures that abut show no seam.
constexpr Vec2 kHardEdge{1e9f};

Bitmap WhitePixel() {
  Bitmap bitmap(1, 1);
  bitmap.At(0, 0) = {255, 255, 255, 255};
  return bitmap;
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClipTo(const Rect& screen, const Letterbox& fit) {
  const Vec2 min = glm::round(fit.ToPixels(glm::max(screen.min, kScreen.min)));
  // Both ends are rounded, rather than the size, so that clips with a common edge meet without a
  // gap. An empty overlap would give a negative size, which `glScissor` rejects, hence the zero.
  const Vec2 size = glm::max(glm::round(fit.ToPixels(glm::min(screen.max, kScreen.max))) - min, 0.f);
  glScissor(min.x, min.y, size.x, size.y);
}

Placement Place(const Quad& quad, const Letterbox& fit) {
  Placement placement{quad.corners, quad.part};
  for (Vec2& corner : placement.corners) corner = fit.ToPixels(corner);
  return placement;
}

void Submit(const std::vector<Vertex>& vertices) {
  if (vertices.empty()) return;
  // The pointers lead straight into the vector, which has to live until `glDrawArrays` has read
  // it.
  for (GLuint index = 0; const auto field : {&Vertex::position, &Vertex::source, &Vertex::share}) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index++, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &(vertices.front().*field));
  }
  glDrawArrays(GL_TRIANGLES, 0, vertices.size());
}

/// How much finer than the screen a label is set. It goes in doublings, so that one whose scale is animated
/// is not set anew in every frame.
float Oversampling(const Label& label) {
  // The length of the transformed y axis is the label's zoom: at 2 it is set twice as fine, at 3
  // four times.
  const float zoom = glm::length(Vec2(label.to_screen[1]));
  return zoom > 2.4f ? 4 : zoom > 1.2f ? 2 : 1;
}

}  // namespace

Painter::Painter()
    : plain_("const bool kFine = false;", kVertexShader, kFragmentShader),
      fine_("const bool kFine = true;", kVertexShader, kFragmentShader),
      white_(WhitePixel()),
      no_mask_(Mask(3, 3)) {
  fine_.Use();
  // Samplers start at unit 0, which suits `atlas`; only `mask` has to be pointed elsewhere, and
  // that needs the program in use.
  glUniform1i(fine_.Uniform("mask"), kMaskUnit);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter::WarmUp(const Letterbox& fit) {
  const Vec2 at = fit.area.Centre();
  // A mask makes Fill choose the fine program, even for this upright square of 2 by 2 pixels. With
  // alpha 0 the tint is all zero, and blending leaves the surface as it was.
  const Layer layer{
      &white_.LevelFor(Vec2(1)), {{at, at + Vec2(2, 0), at + 2.f, at + Vec2(0, 2)}}, White(0), &no_mask_};
  Fill(layer, layer.level->solid, fit);
}

void Painter::Draw(const DrawList& frame, const Letterbox& fit) {
  glViewport(0, 0, fit.size.x, fit.size.y);
  for (const Program* program : {&plain_, &fine_}) {
    program->Use();
    glUniform2f(program->Uniform("surface"), fit.size.x, fit.size.y);
  }
  // The scissor also limits `glClear`. Left on from the frame before, it would keep old depths and
  // bars outside the last clip.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_DEPTH_BUFFER_BIT);
  if (fit.area.Size() != fit.size) Clear(kBars);
  glEnable(GL_SCISSOR_TEST);
  ClipTo(kScreen, fit);
  Clear(frame.background);

  const std::vector<Layer> layers = Prepare(frame, fit);
  // Later drawings lie in front, so the reverse order goes from front to back and the depth test
  // rejects what is covered.
  for (const Layer& layer : layers | std::views::reverse) {
    if (layer.Hides()) Fill(layer, layer.level->solid, fit);
  }
  // Blending needs what lies behind to be there already, so this pass runs from back to front.
  // Pixels behind the solid parts of the first pass still fail the depth test.
  for (const Layer& layer : layers) {
    if (!layer.Hides()) Fill(layer, layer.level->solid, fit);
    Fill(layer, layer.level->sheer, fit);
  }
  if (++frames_ == 2) WarmUp(fit);
  // Layers point into the stores of labels and masks, so nothing may be dropped from either before
  // the last Fill.
  labels_.EndFrame();
  std::erase_if(masks_, [](const auto& entry) { return entry.first.expired(); });
}

std::vector<Painter::Layer> Painter::Prepare(const DrawList& frame, const Letterbox& fit) {
  // A separate loop, so that all threads are started before the first LevelFor waits for one.
  for (const Drawing& drawing : frame.drawings) {
    const Quad* quad = std::get_if<Quad>(&drawing.shape);
    if (quad && quad->sprite) sprites.Get(*quad->sprite).Expect(Place(*quad, fit).Span());
  }
  std::vector<Layer> layers;
  for (const Drawing& drawing : frame.drawings) {
    Layer& layer = layers.emplace_back(
        std::visit([&](const auto& shape) { return Prepare(shape, drawing.color, fit); }, drawing.shape));
    layer.clip = drawing.clip;
    // Four drawings get 0.75, 0.5, 0.25 and 0. Even the first is nearer than the cleared depth of
    // 1, and no two are equal, so the default test, which passes only what is nearer, keeps their
    // order.
    layer.depth = 1 - static_cast<float>(layers.size()) / frame.drawings.size();
  }
  return layers;
}

Painter::Layer Painter::Prepare(const Quad& quad, Color color, const Letterbox& fit) {
  const Placement placement = Place(quad, fit);
  Picture& picture = quad.sprite ? sprites.Get(*quad.sprite) : white_;
  return {&picture.LevelFor(placement.Span()), placement, color, quad.mask ? &Upload(quad.mask) : nullptr};
}

Painter::Layer Painter::Prepare(const Label& label, Color color, const Letterbox& fit) {
  const float scale = fit.Scale() * Oversampling(label);
  LabelStore::Entry& entry = labels_.Get(label, color, scale);
  const auto place = [&](Vec2 share) {
    // Dividing by the scale takes the bitmap's pixels back to the label's own units, so
    // oversampling adds detail without changing the size.
    return fit.ToPixels(Apply(label.to_screen, Vec3(entry.rect.At(share) / scale, 0)));
  };
  Placement placement{{place({0, 0}), place({1, 0}), place({1, 1}), place({0, 1})}};
  // Only for text shown at the size it was set. A corner at (10.3, 20.6) moves to (10, 21), and
  // the others move by the same (-0.3, 0.4).
  if (placement.Upright() && std::abs(placement.Span().y - entry.rect.Size().y) < 0.01f) {
    // Texel on pixel keeps small text crisp.
    const Vec2 nudge = glm::round(placement.corners[0]) - placement.corners[0];
    for (Vec2& corner : placement.corners) corner += nudge;
  }
  // The fill colour is already in the picture, so only its alpha is applied here.
  return {&entry.picture.LevelFor(placement.Span()), placement, White(color.a)};
}

void Painter::Fill(const Layer& layer, std::span<const Mosaic::Strip> strips, const Letterbox& fit) {
  if (strips.empty()) return;
  const auto& [level, placement, color, mask, clip, depth] = layer;
  const Program& program = mask || !placement.Upright() ? fine_ : plain_;
  program.Use();
  glUniform1f(program.Uniform("depth"), depth);
  // Premultiplied to match the blend function: red at alpha 0.5 becomes (0.5, 0, 0, 0.5).
  glUniform4f(program.Uniform("tint"), color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  if (&program == &fine_) {
    // An upright layer comes here only for its mask, and keeps its hard edges.
    const Vec2 sharpness = placement.Upright() ? kHardEdge : placement.Span();
    glUniform2f(program.Uniform("sharpness"), sharpness.x, sharpness.y);
    (mask ? *mask : no_mask_).Bind(kMaskUnit);
  }
  level->atlas.Bind(kPictureUnit);
  ClipTo(clip, fit);
  Submit(Triangulate(strips, placement));
}

const Texture& Painter::Upload(const std::shared_ptr<Mask>& mask) {
  const Mask::Rows changed = mask->TakeChanged();
  // A new texture is made from the whole mask, so the rows taken above need no second upload. For
  // a known one, Update sends just those rows, and nothing if the range is empty.
  const auto [entry, is_new] = masks_.try_emplace(mask, *mask);
  if (!is_new) entry->second.Update(*mask, changed.begin, changed.end);
  return entry->second;
}

}  // namespace spruce::sdl
