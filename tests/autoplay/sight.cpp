/*
 * Finds what can be seen by drawing a composed frame twice and comparing the pictures pixel by
 * pixel: where leaving out some drawings, or recolouring the background, changes the result, those
 * drawings or that background show. A choice filters the drawings, the two pictures become a
 * row-by-row map of changed pixels, and that map yields a nearest point, a bounding box or a
 * count. Checks that fail throw `Stuck`. Both pictures of a pair must have the same size and come
 * from the same frame, or movement would count as a difference.
 */
#include "autoplay/sight.h"

#include <fmt/core.h>

#include <SDL_opengl.h>

#include <algorithm>
#include <cstdlib>

#include "autoplay/phone.h"

namespace spruce::autoplay {
namespace {

constexpr float kSmallest = 88, kSlack = 1;
/// The lowest rows of the screen, where the banner stands.
constexpr int kBanner = 100;
/// Fewer pixels of the void than this may be an unlucky blend of the art.
constexpr int kVoidPixels = 20;

constexpr Color kVoidColour{Sight::kVoid.r / 255.f, Sight::kVoid.g / 255.f, Sight::kVoid.b / 255.f};
/// Shows the void where it is drawn in its place.
constexpr Color kMarker{0, 1, 0};

// Rounds rather than truncates, so a colour made by dividing bytes by 255 comes back as the same
// bytes: 28 / 255 gives 28 again.
Pixel ToPixel(Color color) {
  const auto byte = [](float part) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(part, 0.f, 1.f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool IsVoid(const Pixel& pixel) {
  constexpr int kNear = 2;
  return std::abs(pixel.r - Sight::kVoid.r) <= kNear && std::abs(pixel.g - Sight::kVoid.g) <= kNear &&
         std::abs(pixel.b - Sight::kVoid.b) <= kNear;
}

/// The pixel of the picture at a place on the screen, and back.
glm::ivec2 PixelAt(Vec2 screen) { return glm::ivec2(glm::floor(screen - kScreen.min)); }

/// The box about the changed pixels within `area`; empty if none is.
std::optional<Rect> Region(const std::vector<bool>& changed, int width, const Rect& area) {
  // Clamping keeps the indices inside the picture: the far edge of the screen maps one pixel past
  // the last. An area wholly outside leaves low above high, so the loops do not run and the box
  // stays empty.
  const glm::ivec2 low = glm::max(PixelAt(area.min), 0),
                   high = glm::min(PixelAt(area.max), glm::ivec2(width, changed.size() / width) - 1);
  std::optional<Rect> box;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      if (!changed[y * width + x]) continue;
      const Rect pixel{ScreenAt({x, y}), ScreenAt({x + 1, y + 1})};
      box = box ? Rect{glm::min(box->min, pixel.min), glm::max(box->max, pixel.max)} : pixel;
    }
  }
  return box;
}

// Both pictures must have the same size, since the indices of the first are used on the second.
std::vector<bool> Changes(const Bitmap& one, const Bitmap& other, int by = Sight::kVisible) {
  std::vector<bool> changed(one.pixels.size());
  for (std::size_t i = 0; i < changed.size(); ++i) changed[i] = Visibly(one.pixels[i], other.pixels[i], by);
  return changed;
}

DrawList Only(DrawList frame, const Choice& chosen) {
  std::erase_if(frame.drawings, [&](const Drawing& drawing) { return !chosen(drawing); });
  return frame;
}

}  // namespace

Vec2 ScreenAt(glm::ivec2 pixel) { return Vec2(pixel) + kScreen.min; }

// Alpha is ignored, and the limit itself does not count: with `by` at 24, a difference of 24 is
// not visible and 25 is.
bool Visibly(const Pixel& one, const Pixel& other, int by) {
  return std::abs(one.r - other.r) > by || std::abs(one.g - other.g) > by || std::abs(one.b - other.b) > by;
}

// Climbs from the drawing's source through its parents until it meets `top`. A drawing without a
// source belongs to nothing. The choice keeps a reference, so `top` must outlive it.
Choice Within(const Object& top) {
  return [&top](const Drawing& drawing) {
    if (!drawing.source) return false;
    for (const Object* object = &drawing.source->object(); object; object = object->Parent().Get()) {
      if (object == &top) return true;
    }
    return false;
  };
}

Bitmap Sight::Draw(const DrawList& frame) {
  ++frames_;
  photographer_.Draw(frame);
  Bitmap shot(kScreenSize.x, kScreenSize.y);
  glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
  return shot;
}

Bitmap Sight::Picture(DrawList frame) {
  frame.background = kVoidColour;
  ++frames_;
  return photographer_.Shoot(frame);
}

void Sight::CheckVoid(const DrawList& frame, const Bitmap& shot) {
  const auto above_banner = [&](auto&& is_void) {
    int count = 0;
    glm::ivec2 sum{};
    for (int y = kBanner; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if (is_void(x, y)) ++count, sum += glm::ivec2(x, y);
      }
    }
    // With no void the sum is still zero and is returned undivided.
    return std::pair(count, count ? sum / count : sum);
  };
  // Most of the cost is in drawing again, so the second picture is made only if enough pixels come
  // near the colour.
  if (above_banner([&](int x, int y) { return IsVoid(shot.At(x, y)); }).first < kVoidPixels) return;
  // The art may come near the colour; what is void changes with it.
  DrawList recoloured = frame;
  recoloured.background = kMarker;
  // Plain quads in the void's colour count as void too, so they are recoloured with the
  // background. They keep their alpha, so that a fading one covers as much as before.
  for (Drawing& drawing : recoloured.drawings) {
    const Quad* quad = std::get_if<Quad>(&drawing.shape);
    if (quad && !quad->sprite && IsVoid(ToPixel(drawing.color)))
      drawing.color = {kMarker.r, kMarker.g, kMarker.b, drawing.color.a};
  }
  // Drawn directly, because `Look` would set the background back to the void's colour. Bare void
  // changes its green from 16 to 255, while art that lets less than a tenth through changes by too
  // little to count.
  const Bitmap marked = Draw(recoloured);
  const auto [voids, middle] =
      above_banner([&](int x, int y) { return Visibly(shot.At(x, y), marked.At(x, y), kVisible); });
  if (voids < kVoidPixels) return;
  const Vec2 at = ScreenAt(middle);
  throw Stuck(fmt::format("{} pixels above the banner show the void, about ({:.0f}, {:.0f}), in {}", voids,
                          at.x, at.y, Scenes().ActiveName()));
}

Bitmap Sight::Look(DrawList frame, const Choice& chosen) {
  frame.background = kVoidColour;
  return Draw(Only(std::move(frame), chosen));
}

// Searches a square, so a corner may lie farther off than `reach`. Of equally near pixels the
// lowest row wins, then the leftmost.
std::optional<Sight::Spot> Sight::SeenAt(const Choice& chosen, Vec2 point, float reach) {
  DrawList frame = ComposeFrame();
  // This look also checks for the void and may throw; the one without the chosen drawings must
  // not, as leaving them out can bare the background.
  const Bitmap with = Look(frame);
  const Bitmap without = Look(frame, std::not_fn(chosen));
  const std::vector<bool> changed = Changes(with, without);
  const glm::ivec2 at = PixelAt(point), low = glm::max(PixelAt(point - reach), 0),
                   high = glm::min(PixelAt(point + reach), glm::ivec2(with.width, with.height) - 1);
  std::optional<glm::ivec2> nearest;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const glm::ivec2 pixel{x, y};
      if (changed[y * with.width + x] &&
          (!nearest || glm::length(Vec2(pixel - at)) < glm::length(Vec2(*nearest - at))))
        nearest = pixel;
    }
  }
  if (!nearest) return std::nullopt;
  // All that is seen of them: parts of a picture may match what lies behind it, and seem to cut it up.
  return Spot{ScreenAt(*nearest) + 0.5f, *Region(changed, with.width, kScreen)};
}

std::optional<Rect> Sight::Seen(const Choice& chosen) {
  DrawList frame = ComposeFrame();
  const Bitmap with = Look(frame);
  return Region(Changes(with, Look(frame, std::not_fn(chosen))), with.width, kScreen);
}

// Drawings outside `among` are missing from both pictures, so they can neither hide the chosen
// ones nor count as a change.
std::vector<bool> Sight::Where(const DrawList& frame, const Choice& among, const Choice& chosen, int by) {
  return Changes(Look(frame, among),
                 Look(frame, [&](const Drawing& drawing) { return among(drawing) && !chosen(drawing); }), by);
}

Vec2 Sight::CheckSeen(const Object& object, Vec2 point, float reach, bool both) {
  const std::optional<Spot> seen = SeenAt(Within(object), point, reach);
  if (!seen) {
    throw Stuck(fmt::format("{} is pressed at ({:.0f}, {:.0f}), where it is not seen: covered or transparent",
                            object.Path(), point.x, point.y));
  }
  const Vec2 size = seen->box.Size();
  // The box spans everything seen of the object, not just the part within `reach`. One seen 200 by
  // 40 passes by its length, but fails if `both` is set, since 40 is below 87.
  if ((both ? std::min(size.x, size.y) : std::max(size.x, size.y)) < kSmallest - kSlack) {
    throw Stuck(fmt::format("{} is seen only {:.0f} by {:.0f} pixels where it is pressed", object.Path(),
                            size.x, size.y));
  }
  return seen->at;
}

int Sight::Differences(const Bitmap& one, const Bitmap& other) {
  const std::vector<bool> changed = Changes(one, other);
  return static_cast<int>(std::ranges::count(changed, true));
}

}  // namespace spruce::autoplay
