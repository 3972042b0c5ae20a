#include "autoplay/changes.h"

#include <fmt/core.h>

#include <algorithm>

#include "autoplay/eyes.h"
#include "stages/common/guide.h"
#include "stages/common/stage.h"

namespace spruce::autoplay {
namespace {

constexpr int kStepsPerGlance = 15;
/// Long enough for the stage's camera to have framed it.
constexpr float kSettling = 0.6f;
/// A stage changes at least a patch of this many pixels.
constexpr int kLeastChange = 400;
constexpr int kHints = 60;

/// How much a pixel has to change to show work, where a tint is enough; the texels of a card that a tool has
/// to have worked for it to be judged, the share of them that have to show, and how finely they are looked
/// at.
constexpr int kTinted = 10, kLeastWorked = 40, kTexelStride = 2;
constexpr float kLeastShown = 0.1f;

bool OfCharacter(const Drawing& drawing) {
  if (!drawing.source || drawing.order >= kHints || dynamic_cast<const ParticleSystem*>(drawing.source))
    return false;
  const Object& object = drawing.source->object();
  return !object.GetAbove<Canvas>() && !object.GetAbove<ToolDrag>() && !object.GetAbove<Guide>();
}

Bitmap CharacterSeen(Sight& sight) { return sight.Look(ComposeFrame(), OfCharacter); }

}  // namespace

WorkSeen::WorkSeen(Sight& sight) : sight_(sight) {
  for (const Ref<RubmaskAsset::EraseProgress>& progress : Scenes().All<RubmaskAsset::EraseProgress>()) {
    const Ref<RubmaskAsset::Rubmask> card = progress->Card;
    if (progress->OnProgress.HasListeners() && card->Surface)
      cards_.push_back({card, card->RenderTexture(), SurfaceSeen(*card)});
  }
}

std::vector<bool> WorkSeen::SurfaceSeen(const RubmaskAsset::Rubmask& card) {
  // The layer alone, which its card masks: not what stands below it, such as the shade of what is still to
  // be painted, which the layer hides as it goes on.
  const Choice layer = [surface = card.Surface.Get()](const Drawing& drawing) {
    return drawing.source && &drawing.source->object() == surface;
  };
  return sight_.Where(ComposeFrame(), OfCharacter, layer, kTinted);
}

void WorkSeen::Glance() {
  for (Card& each : cards_) {
    const Ref<RubmaskAsset::Rubmask> card = each.card;
    // A stage that is over may put something else in place of its layer.
    if (!card || !card->Running() || !card->Surface->ActiveInHierarchy()) continue;
    const Plane& now = card->RenderTexture();
    std::vector<bool> seen = SurfaceSeen(*card);
    // What is rubbed off showed before, and what is painted on shows after.
    const std::vector<bool>& judged = card->Mode() == RubmaskAsset::ScratchMode::Erase ? each.seen : seen;
    for (int y = 0; y < now.height; y += kTexelStride) {
      for (int x = 0; x < now.width; x += kTexelStride) {
        if (!card->CountedTexels().At(x, y) || (now.At(x, y) > 127) == (each.was.At(x, y) > 127)) continue;
        const glm::ivec2 pixel(glm::floor(OnScreen(card->TexelToWorld(x, y)) - kScreen.min));
        if (pixel.x < 0 || pixel.y < 0 || pixel.x >= kScreenSize.x || pixel.y >= kScreenSize.y) continue;
        ++each.worked;
        each.shown += judged[pixel.y * kScreenSize.x + pixel.x];
      }
    }
    each.was = now;
    each.seen = std::move(seen);
  }
}

void WorkSeen::Check(const Object& tool) {
  Glance();
  for (const Card& each : cards_) {
    if (each.worked >= kLeastWorked && each.shown < kLeastShown * each.worked)
      throw Stuck(fmt::format("{} worked {} places of {}, and only {} of them show it", tool.Path(),
                              each.worked, each.card->object().Path(), each.shown));
  }
}

Changes::Changes(Phone& phone, Sight& sight) : phone_(phone), sight_(sight) {
  phone.on_step.push_back([this] {
    if (Time().frame % kStepsPerGlance == 0) Glance();
  });
}

void Changes::Glance() {
  std::map<const Object*, Watched> running;
  for (const Ref<Stage>& stage : Scenes().All<Stage>()) {
    const Object* object = &stage->object();
    const auto known = running_.find(object);
    running[object] = known == running_.end() ? Watched{object->Path(), phone_.Now(), {}} : known->second;
    Watched& watched = running[object];
    if (!watched.first && phone_.Now() - watched.since >= kSettling) {
      watched.first = CharacterSeen(sight_);
    }
  }
  for (auto& [object, watched] : running_) {
    if (running.contains(object) || !watched.first) continue;
    if (Sight::Differences(*watched.first, CharacterSeen(sight_)) < kLeastChange)
      throw Stuck(watched.name + " has ended, and nothing that a player can see has changed");
  }
  running_ = std::move(running);
}

}  // namespace spruce::autoplay
