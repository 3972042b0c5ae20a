#include "autoplay/clearance.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "autoplay/eyes.h"
#include "rubmask/rubmask.h"
#include "stages/common/tool_drag.h"

namespace spruce::autoplay {
namespace {

using RubmaskAsset::EraseProgress;
using RubmaskAsset::Rubmask;

constexpr float kBanner = 100, kSlack = 1;
/// How finely what is left of a card is searched.
constexpr int kTexelStride = 4;

/// Whether a drawing is of an eye: its white, its iris or its lid.
bool IsEye(const Drawing& drawing) {
  const Quad* quad = std::get_if<Quad>(&drawing.shape);
  if (!quad || !quad->sprite) return false;
  const std::string_view name = quad->sprite->name;
  const std::string_view layer = name.substr(name.rfind('/') + 1);
  return layer.starts_with("eye-") || layer.starts_with("lid-") || layer.starts_with("lens-");
}

/// The box about what shows of the pictures of a tool as they are drawn, whatever covers them: their
/// transparent margins are left out.
std::optional<Rect> Drawn(const DrawList& frame, const Object& tool) {
  std::optional<Rect> drawn;
  const auto take = [&](Vec2 point) {
    drawn = drawn ? Rect{glm::min(drawn->min, point), glm::max(drawn->max, point)} : Rect::Around(point, {});
  };
  for (const Drawing& drawing : frame.drawings) {
    const Quad* quad = std::get_if<Quad>(&drawing.shape);
    if (!quad || drawing.color.a <= 0 || !Within(tool)(drawing)) continue;
    if (!quad->sprite) {
      std::ranges::for_each(quad->corners, take);
      continue;
    }
    const Plane& alpha = Assets().AlphaOf(quad->sprite);
    const Vec2 across = quad->corners[1] - quad->corners[0], up = quad->corners[3] - quad->corners[0];
    for (int y = 0; y < alpha.height; ++y) {
      for (int x = 0; x < alpha.width; ++x) {
        if (alpha.At(x, y) * drawing.color.a <= Sight::kVisible) continue;
        const Vec2 share =
            (Vec2(x + 0.5f, y + 0.5f) / Vec2(alpha.width, alpha.height) - quad->part.min) / quad->part.Size();
        if (glm::all(glm::greaterThanEqual(share, Vec2(0))) && glm::all(glm::lessThanEqual(share, Vec2(1))))
          take(quad->corners[0] + across * share.x + up * share.y);
      }
    }
  }
  return drawn;
}

/// Whether a place on the screen is among the pixels of a picture that are marked.
bool Marked(const std::vector<bool>& pixels, Vec2 screen) {
  const glm::ivec2 pixel(glm::floor(screen - kScreen.min)), size(kScreenSize);
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y &&
         pixels[pixel.y * size.x + pixel.x];
}

/// Where on the screen a tool still has work: the places that it has to be brought to, and what its trigger
/// still wants.
std::vector<Vec2> WorkOf(const ToolDrag& drag) {
  const Object& tool = drag.object();
  std::vector<Vec2> work;
  if (const ToolJob& job = drag.Job(); job.targets) {
    for (const Vec3 target : job.targets()) work.push_back(OnScreen(Vec2(target)));
  }
  std::vector<Ref<ToolTrigger>> scripts;
  tool.Collect(scripts);
  if (scripts.empty()) return work;
  for (const Ref<Collider>& other : Scenes().All<Collider>()) {
    if (other->Running() && !IsWithin(&other->object(), tool) && scripts.front()->Wants(other->object()))
      work.push_back(OnScreen(other->WorldShape().centre));
  }
  return work;
}

/// Where on the screen the cards that their stages still watch are left to paint or rub.
std::vector<Vec2> LeftOfCards() {
  std::vector<Vec2> left;
  for (const Ref<EraseProgress>& progress : Scenes().All<EraseProgress>()) {
    if (!progress->OnProgress.HasListeners()) continue;
    const Rubmask& card = *progress->Card;
    const Plane& mask = card.RenderTexture();
    const bool erasing = card.Mode() == RubmaskAsset::ScratchMode::Erase;
    for (int y = 0; y < mask.height; y += kTexelStride) {
      for (int x = 0; x < mask.width; x += kTexelStride) {
        if (card.CountedTexels().At(x, y) && (mask.At(x, y) > 127) != erasing)
          left.push_back(OnScreen(Vec2(card.TexelToWorld(x, y))));
      }
    }
  }
  return left;
}

}  // namespace

std::optional<std::string> Obstruction(Sight& sight, const Object& tool) {
  const DrawList frame = ComposeFrame();
  constexpr Rect kFree{kScreen.min + Vec2(-kSlack, kBanner - kSlack), kScreen.max + kSlack};
  if (const std::optional<Rect> drawn = Drawn(frame, tool);
      drawn && (!kFree.Contains(drawn->min) || !kFree.Contains(drawn->max))) {
    return fmt::format(
        "{} rests from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}): off the screen or under the banner", tool.Path(),
        drawn->min.x, drawn->min.y, drawn->max.x, drawn->max.y);
  }
  const std::vector<bool> seen = sight.Where(
      frame, [](const Drawing&) { return true; }, Within(tool));
  for (const Ref<ToolDrag>& drag : Scenes().All<ToolDrag>()) {
    for (const Vec2 at : WorkOf(*drag)) {
      if (Marked(seen, at))
        return fmt::format("{} rests over a place that {} still has to work, at ({:.0f}, {:.0f})",
                           tool.Path(), drag->object().Path(), at.x, at.y);
    }
  }
  for (const Vec2 at : LeftOfCards()) {
    if (Marked(seen, at))
      return fmt::format("{} rests over paint still to be put on or taken off, at ({:.0f}, {:.0f})",
                         tool.Path(), at.x, at.y);
  }
  const std::vector<bool> eyes = sight.Where(frame, std::not_fn(Within(tool)), IsEye);
  for (std::size_t i = 0; i < eyes.size(); ++i) {
    if (!eyes[i] || !seen[i]) continue;
    const int width = static_cast<int>(kScreenSize.x);
    const Vec2 at = ScreenAt({static_cast<int>(i) % width, static_cast<int>(i) / width});
    return fmt::format("{} rests over an eye, at ({:.0f}, {:.0f})", tool.Path(), at.x, at.y);
  }
  return std::nullopt;
}

}  // namespace spruce::autoplay
