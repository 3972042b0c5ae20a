#include "assets/sprite.h"

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "backend/image/sprite_file.h"

namespace spruce::assets {
namespace {

/// Transparent pixels around a sprite, which keep its edge smooth when it is turned or scaled.
constexpr int kMargin = 2;
constexpr int kLargestSide = 8192;
/// The longer side, in pixels, of the rough picture in which a layer is looked for.
constexpr double kProbeSide = 700;
/// What is too faint to show in the rough picture lies within this many of its pixels.
constexpr int kProbeSlack = 3;

/// Pixels counted from the document's origin, y down; `right` and `bottom` are just outside.
struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;

  static Box Covering(double left, double top, double right, double bottom, double scale) {
    // Keeps an edge that lies on a pixel's border from being rounded past it.
    constexpr double kTolerance = 1e-6;
    const auto down = [&](double at) { return static_cast<int>(std::floor(at * scale + kTolerance)); };
    return {down(left), down(top), -down(-right), -down(-bottom)};
  }
  static Box Covering(const ViewBox& view, double scale) {
    return Covering(view.x, view.y, view.x + view.width, view.y + view.height, scale);
  }

  bool Empty() const { return right <= left || bottom <= top; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  std::size_t Area() const { return static_cast<std::size_t>(Width()) * Height(); }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y - top) * Width() + (x - left); }
  Box Scaled(double scale) const { return Covering(left, top, right, bottom, scale); }
  Box Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  Box Within(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  void Include(int x, int y) {
    *this = {std::min(left, x), std::min(top, y), std::max(right, x + 1), std::max(bottom, y + 1)};
  }
};

/// Part of a layer as cairo draws it: ARGB words with the alpha multiplied in.
struct Picture {
  Box box;
  std::vector<std::uint32_t> words;

  Pixel At(int x, int y) const {
    const auto channel = [word = words[box.Index(x, y)]](int shift) {
      return static_cast<std::uint8_t>(word >> shift);
    };
    return {channel(16), channel(8), channel(0), channel(24)};
  }

  /// Throws if nothing is visible there.
  Box VisibleIn(const Box& part) const {
    Box visible;
    for (int y = part.top; y < part.bottom; ++y)
      for (int x = part.left; x < part.right; ++x)
        if (At(x, y).a > 0) visible.Include(x, y);
    if (visible.Empty()) throw std::runtime_error("it draws nothing inside the viewBox");
    return visible;
  }
};

[[noreturn]] void Throw(GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw std::runtime_error(error ? error->message : "it cannot be drawn");
}

/// Draws at least `part` of the layer, with `scale` pixels to an SVG unit.
Picture Draw(const Layer& layer, double scale, const Box& part) {
  if (std::max(part.Width(), part.Height()) > kLargestSide)
    throw std::runtime_error(fmt::format("{}x{} pixels is too large", part.Width(), part.Height()));
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(layer.svg.data()), layer.svg.size(), &error),
      g_object_unref);
  if (!svg) Throw(error);

  // A filter sees only what is on the canvas, so the canvas has to hold all that can blur into the part.
  const Box box = part.Grown(static_cast<int>(std::ceil(layer.filter_reach * scale)));
  Picture picture{box, std::vector<std::uint32_t>(box.Area())};
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.words.data()),
                                          CAIRO_FORMAT_ARGB32, box.Width(), box.Height(), box.Width() * 4),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{layer.view.x * scale - box.left, layer.view.y * scale - box.top,
                               layer.view.width * scale, layer.view.height * scale};
  if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) Throw(error);
  cairo_surface_flush(surface.get());
  return picture;
}

/// A box at `scale` that holds all of the layer, found in a rough picture of the whole document.
Box Locate(const Layer& layer, double scale) {
  const double rough = std::min(scale, kProbeSide / std::max(layer.view.width, layer.view.height));
  const Box whole = Box::Covering(layer.view, rough);
  const Box found = Draw(layer, rough, whole).VisibleIn(whole);
  return found.Grown(kProbeSlack).Scaled(scale / rough).Within(Box::Covering(layer.view, scale));
}

/// The pixels of `frame`, of which only those in `visible` come from the picture.
Bitmap Crop(const Picture& picture, const Box& visible, const Box& frame) {
  Bitmap bitmap(frame.Width(), frame.Height());
  for (int y = visible.top; y < visible.bottom; ++y)
    for (int x = visible.left; x < visible.right; ++x)
      bitmap.At(x - frame.left, frame.bottom - 1 - y) = picture.At(x, y);
  return bitmap;
}

nlohmann::json Placement(const Layer& layer, const Box& frame) {
  const double pivot_x = layer.pivot_x / kSvgUnits, pivot_y = 0 - layer.pivot_y / kSvgUnits;
  const auto x = [&](int pixel) { return pixel / layer.pixels_per_unit - pivot_x; };
  const auto y = [&](int pixel) { return -pixel / layer.pixels_per_unit - pivot_y; };
  return {{"rect", {x(frame.left), y(frame.bottom), x(frame.right), y(frame.top)}},
          {"pivot", {pivot_x, pivot_y}},
          {"pixels", {frame.Width(), frame.Height()}}};
}

}  // namespace

Product MakeSprite(const Layer& layer) {
  const double scale = layer.pixels_per_unit / kSvgUnits;
  const Box part = Locate(layer, scale);
  const Picture picture = Draw(layer, scale, part);
  const Box visible = picture.VisibleIn(part);
  const Box frame = visible.Grown(kMargin);
  return {PackSprite(Crop(picture, visible, frame)), Placement(layer, frame)};
}

}  // namespace spruce::assets
