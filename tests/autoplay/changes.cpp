#include "autoplay/changes.h"

#include <fmt/core.h>

#include "stages/common/stage.h"

namespace spruce::autoplay {
namespace {

constexpr int kStepsPerGlance = 15;
/// Long enough for the stage's camera to have framed it.
constexpr float kSettling = 0.6f;
/// A stage changes at least a patch of this many pixels.
constexpr int kLeastChange = 400;
constexpr int kHints = 60;

bool OfCharacter(const Drawing& drawing) {
  if (!drawing.source || drawing.order >= kHints) return false;
  const Object& object = drawing.source->object();
  return !object.GetAbove<Canvas>() && !object.GetAbove<ToolDrag>();
}

}  // namespace

Changes::Changes(Phone& phone, Sight& sight) : phone_(phone), sight_(sight) {
  phone.on_step.push_back([this] {
    if (Time().frame % kStepsPerGlance == 0) Glance();
  });
}

Bitmap Changes::Character() { return sight_.Look(ComposeFrame(), OfCharacter); }

void Changes::Glance() {
  std::map<const Object*, Watched> running;
  for (const Ref<Stage>& stage : Scenes().All<Stage>()) {
    const Object* object = &stage->object();
    const auto known = running_.find(object);
    running[object] = known == running_.end() ? Watched{object->Path(), phone_.Now(), {}} : known->second;
    Watched& watched = running[object];
    if (!watched.first && phone_.Now() - watched.since >= kSettling) {
      watched.first = Character();
    }
  }
  for (auto& [object, watched] : running_) {
    if (running.contains(object) || !watched.first) continue;
    if (Sight::Differences(*watched.first, Character()) < kLeastChange)
      throw Stuck(watched.name + " has ended, and nothing that a player can see has changed");
  }
  running_ = std::move(running);
}

}  // namespace spruce::autoplay
