#include "stages/common/card.h"

#include "stages/common/stage.h"

namespace spruce {

using RubmaskAsset::ScratchMode;

void Card::Describe(Schema& schema, const std::string& name) {
  schema.Field(name, mask);
  schema.Field(name + "_Erase", progress);
}

ToolJob Card::Job(std::string_view tool, std::function<void()> on_press,
                  std::function<void()> on_release) const {
  const auto set_input = [card = mask](bool enabled, std::function<void()> then) {
    return [=](ToolDrag&) {
      card->InputEnabled = enabled;
      if (then) then();
    };
  };
  return {.name = tool,
          .on_press = set_input(true, std::move(on_press)),
          .on_release = set_input(false, std::move(on_release))};
}

Routine Card::RestoreTexture(float wait) const {
  Switch();
  co_await Seconds(wait);
  mask->FillInstantly();
}

void Card::WatchPaintOn(Ref<Component> stage, float threshold, Watch watch) const {
  Listen(stage, std::move(watch), [card = mask, threshold](float hidden) {
    if (hidden >= threshold) return false;
    card->ClearInstantly();
    return true;
  });
}

void Card::WatchRubOff(Ref<Component> stage, Watch watch) const {
  mask->SetMode(ScratchMode::Erase);
  Listen(stage, std::move(watch), [card = mask](float hidden) {
    if (hidden <= 0.8f) return false;
    card->FillInstantly();
    card->InputEnabled = false;
    return true;
  });
}

void Card::Listen(Ref<Component> stage, Watch watch, std::function<bool(float)> complete) const {
  progress->OnProgress.Connect(stage, [=, reporter = progress](float hidden) {
    if (watch.on_report) watch.on_report(hidden);
    if (!complete(hidden)) return;
    reporter->OnProgress.Disconnect(stage);
    watch.on_done();
  });
}

void PlayWhileHeld(Ref<AudioSource> sound) {
  if (GameManager::Clicked) KeepPlaying(sound);
}

void PlayMassage(float /*progress*/) { PlayWhileHeld(Sounds().MassageSound); }

void Unmask(Ref<SpriteRenderer> sprite) { sprite->material = Level().DefSp->material; }

Routine HintBlink::HintSps_work() {
  if (!std::exchange(one_time, false)) co_return;
  for (const Ref<SpriteRenderer>& hint : HintSps) Fade(hint, 1, 0.3f).Yoyo(4);
  co_await Seconds(1.1f);
  for (const Ref<SpriteRenderer>& hint : HintSps) Hide(hint);
}

}  // namespace spruce
