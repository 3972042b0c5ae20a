#include "rubmask/rubmask.h"

#include <algorithm>
#include <cmath>
#include <glm/mat2x2.hpp>
#include <utility>
#include <vector>

#include "rubmask/triangle.h"

namespace spruce::RubmaskAsset {
namespace {

constexpr float kShowDelay = 0.1f;
/// The tail of a blur is fainter than this. Nobody can see it, so nobody should have to paint it.
constexpr int kFaintestVisible = 8;
constexpr float kParallel = 1e-6f;

Sprite PictureOf(const Renderer& renderer) {
  if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) return sprite->sprite;
  if (const auto* image = dynamic_cast<const Image*>(&renderer)) return image->sprite;
  return renderer.material ? renderer.material->main_texture : nullptr;
}

Vec2 ImageSizeOf(const Renderer& renderer) {
  const Sprite picture = PictureOf(renderer);
  if (!picture || dynamic_cast<const Image*>(&renderer)) return renderer.LocalBounds().Size();
  return Vec2(picture->width, picture->height);
}

/// Where the picture's lower left and upper right corners are in its object's space.
Rect PictureCorners(const Renderer& renderer) {
  const Rect bounds = renderer.LocalBounds();
  const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
  const Vec2 flip(1, sprite && sprite->flip_y ? -1 : 1);
  return {bounds.min * flip, bounds.max * flip};
}

Canvas::Mode SpaceOf(const Object& object) {
  const Ref<Canvas> canvas = object.GetAbove<Canvas>();
  return canvas ? canvas->mode : Canvas::Mode::kWorld;
}

/// Where a ray meets the plane of an object, if it does.
std::optional<Vec3> Cut(const Ray& ray, const Object& object) {
  const Vec3 normal = object.Rotation() * Vec3(0, 0, 1);
  const float approach = glm::dot(normal, ray.direction);
  if (std::abs(approach) < kParallel) return {};
  const float distance = glm::dot(normal, object.Position() - ray.origin) / approach;
  if (distance <= 0) return {};
  return ray.origin + ray.direction * distance;
}

/// Sets the texels under which the picture shows. Returns whether there are any.
bool MarkVisible(const Plane& alpha, Plane& texels) {
  bool any = false;
  for (int y = 0; y < alpha.height; ++y) {
    for (int x = 0; x < alpha.width; ++x) {
      if (alpha.At(x, y) < kFaintestVisible) continue;
      texels.At(x * texels.width / alpha.width, y * texels.height / alpha.height) = 1;
      any = true;
    }
  }
  return any;
}

/// The object at the top of the scene that holds an object: its character, and not a stage's tools or hints,
/// or the guide.
const Object& TopOf(const Object& object) {
  const Object* top = &object;
  while (top->Parent() && top->Parent()->Parent()) top = top->Parent().Get();
  return *top;
}

std::uint8_t Sample(const Plane& plane, Vec2 share) {
  const auto texel = [](float at, int size) { return std::clamp(static_cast<int>(at * size), 0, size - 1); };
  return plane.At(texel(share.x, plane.width), texel(share.y, plane.height));
}

/// A picture drawn in the world over a card's surface.
struct Cover {
  const Quad& quad;
  float alpha;
  /// Null for a plain colour.
  const Plane* picture;
  Rect around;
  /// Takes a point, from the lower left corner, to shares of the picture's width and height.
  glm::mat2 to_share;

  /// Empty if it hides nothing within a rectangle.
  static std::optional<Cover> Of(const Drawing& drawing, const Rect& within) {
    const Quad* quad = std::get_if<Quad>(&drawing.shape);
    if (!quad || drawing.color.a == 0 || (drawing.source && drawing.source->object().GetAbove<Canvas>()))
      return {};
    const auto& [low_left, low_right, high_right, high_left] = quad->corners;
    const Rect around{min(min(low_left, low_right), min(high_right, high_left)),
                      max(max(low_left, low_right), max(high_right, high_left))};
    const glm::mat2 sides(low_right - low_left, high_left - low_left);
    if (!around.Overlaps(within) || glm::determinant(sides) == 0) return {};
    return Cover{*quad, drawing.color.a, quad->sprite ? &Assets().AlphaOf(quad->sprite) : nullptr, around,
                 glm::inverse(sides)};
  }

  /// How much it hides of what lies under a point, from 0 to 1.
  float Opacity(Vec2 point) const {
    if (!around.Contains(point)) return 0;
    const Vec2 share = to_share * (point - quad.corners[0]);
    if (share.x < 0 || share.y < 0 || share.x > 1 || share.y > 1) return 0;
    const Vec2 at = quad.part.At(share);
    return alpha * (picture ? Sample(*picture, at) / 255.f : 1) *
           (quad.mask ? 1 - Sample(*quad.mask, at) / 255.f : 1);
  }
};

}  // namespace

Rubmask::Rubmask() {
  cardInput.OnScratch = [this](Vec2 screen) { return ScratchPoint(screen); };
  cardInput.OnScratchStart = [this] { cardRenderer.IsScratched = false; };
  cardInput.OnScratchHole = [this](Vec2 point) { cardRenderer.ScratchHole(CurrentBrush(), point); };
  cardInput.OnScratchLine = [this](Vec2 start, Vec2 end) {
    cardRenderer.ScratchLine(CurrentBrush(), start, end);
  };
}

void Rubmask::Describe(Schema& schema) {
  // A manager or a stage may supply what the scene leaves out.
  schema.Optional("MainCamera", MainCamera);
  schema.Optional("Surface", Surface);
  schema.Optional("Eraser", Eraser);
  schema.Optional("BrushPos", BrushPos);
  schema.Choice("Progress", Progress, {"CutOff", "Whole"});
  schema.Field("BrushScale", BrushScale);
  schema.Field("InputEnabled", InputEnabled);
  schema.Method("FillInstantly", &Rubmask::FillInstantly);
  schema.Method("ClearInstantly", &Rubmask::ClearInstantly);
}

void Rubmask::Start() {
  RenderTextureQuality = Quality::Low;
  if (!Eraser) Log().Fault(object().Path() + ": the card has no Eraser");
  Init();
}

void Rubmask::Init() {
  surfaceRenderer = Surface->Get<Renderer>();
  if (!surfaceRenderer) return Log().Error("Can't find Renderer or RectTransform Component!");
  if (!ScratchSurface) ScratchSurface = std::make_shared<Material>(Material{PictureOf(*surfaceRenderer)});
  surfaceRenderer->material = ScratchSurface;
  CreateRenderTexture();
  Invoke(kShowDelay, [this] { chnge(); });
}

void Rubmask::CreateRenderTexture() {
  if (!surfaceRenderer) return;
  cardRenderer.CreateRenderTexture(ImageSizeOf(*surfaceRenderer), static_cast<int>(RenderTextureQuality));
  ScratchSurface->mask = cardRenderer.RenderTexture();
  counted_ = RenderTexture();
  const Sprite picture = PictureOf(*surfaceRenderer);
  const bool cut_off = Progress == ProgressArea::CutOff && picture;
  if (cut_off && MarkVisible(Assets().AlphaOf(picture), counted_)) {
    LeaveOutCovered();
  } else {
    std::ranges::fill(counted_.texels, 1);
  }
}

void Rubmask::LeaveOutCovered() {
  const Object& character = TopOf(*Surface);
  const AtRest resting(character);
  const DrawList drawn = ComposeWorld(character);
  const auto surface = std::ranges::find(drawn.drawings, surfaceRenderer.Get(), &Drawing::source);
  if (surface == drawn.drawings.end()) return;
  const Rect spread = Apply(Surface->LocalToWorld(), PictureCorners(*surfaceRenderer));
  std::vector<Cover> covers;
  for (auto above = std::next(surface); above != drawn.drawings.end(); ++above) {
    if (const std::optional<Cover> cover = Cover::Of(*above, spread)) covers.push_back(*cover);
  }

  // The texels lie on a grid in the world.
  const Vec2 first(TexelToWorld(0, 0)), across = Vec2(TexelToWorld(1, 0)) - first,
                                        up = Vec2(TexelToWorld(0, 1)) - first;
  Plane shown = counted_;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      if (!shown.At(x, y)) continue;
      const Vec2 point = first + across * static_cast<float>(x) + up * static_cast<float>(y);
      float through = 1;
      for (const Cover& cover : covers) through *= 1 - cover.Opacity(point);
      shown.At(x, y) = through * 255 >= kFaintestVisible;
    }
  }
  // A layer hidden all over is measured as if it were not.
  if (std::ranges::find(shown.texels, 1) != shown.texels.end()) counted_ = std::move(shown);
}

void Rubmask::chnge() {
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(surfaceRenderer.Get())) sprite->color = White();
}

void Rubmask::Update() {
  if (std::exchange(lastFrameId, Time().frame) == Time().frame) return;
  cardInput.Update(InputEnabled && surfaceRenderer);
  if (std::exchange(isFirstFrame, false)) ClearInstantly();
  cardInput.Scratch();
}

void Rubmask::Clear() {
  isFirstFrame = true;
  cardRenderer.IsScratched = true;
}

void Rubmask::ResetRenderTexture() {
  CreateRenderTexture();
  Clear();
}

void Rubmask::ScratchHole(Vec2 point) {
  cardInput.OnScratchHole(point);
  cardRenderer.IsScratched = true;
}

void Rubmask::ScratchLine(Vec2 start, Vec2 end) {
  cardInput.OnScratchLine(start, end);
  cardRenderer.IsScratched = true;
}

void Rubmask::SetScratchTexture(const Plane& texture) {
  const Plane kept = texture;  // It may be the very mask that is about to be replaced.
  Init();
  cardRenderer.Copy(kept);
}

Vec3 Rubmask::TexelToWorld(int x, int y) const {
  const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(RenderTexture().width, RenderTexture().height);
  return Apply(Surface->LocalToWorld(), Vec3(PictureCorners(*surfaceRenderer).At(share), 0));
}

Vec2 Rubmask::ToPixels(Vec3 world) const {
  const auto [low, high] = PictureCorners(*surfaceRenderer);
  const Core::Data::Triangle triangle{{low, 0}, {low.x, high.y, 0}, {high, 0}, {0, 0}, {0, 1}, {1, 1}};
  return triangle.UvAt(Surface->WorldToLocal(world)) * cardRenderer.ImageSize();
}

std::optional<Vec2> Rubmask::ScratchPoint(Vec2 screen) const {
  const Canvas::Mode space = SpaceOf(*Surface);
  if (space == Canvas::Mode::kOverlay) return ToPixels({screen, 0});
  const bool on_screen = space == Canvas::Mode::kCamera;
  const Camera& camera = MainCamera ? *MainCamera : *Camera::Main();
  if (camera.orthographic) {
    if (!BrushPos) return {};
    const bool project = on_screen && SpaceOf(*BrushPos) == Canvas::Mode::kWorld;
    return ToPixels(project ? Apply(camera.WorldToScreen(), BrushPos->Position()) : BrushPos->Position());
  }
  if (on_screen) return ToPixels({screen, 0});
  const std::optional<Vec3> cut = Cut(camera.ScreenToRay(screen), *Surface);
  return cut ? ToPixels(*cut) : Vec2{0};
}

}  // namespace spruce::RubmaskAsset
