/*
 * Ties a stage to its masked card: the tool's job opens and closes the card's input, progress
 * reports go to the stage's handler, and a finishing test ends the reports and completes the
 * layer.
 */
#include "stages/common/card.h"

#include "stages/common/stage.h"

namespace spruce {

void Card::Describe(Schema& schema, const Fields& fields) {
  schema.Field(fields.mask, mask);
  schema.Field(fields.progress, progress);
}

ToolJob Card::Job(std::string_view tool, std::function<void()> on_press,
                  std::function<void()> on_release) const {
  // The mask and callback are captured by copy, so the job does not need this Card to stay alive.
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

void Card::Connect(Ref<Component> stage, RubmaskAsset::EraseProgress::ProgressHandler handler) {
  watcher_ = stage;
  progress->OnProgress.Connect(stage, std::move(handler));
}

bool Card::FinishPaintingOn(float hidden, float threshold) const {
  if (hidden >= threshold) return false;
  // Disconnected before the layer changes, so that no report of that change can finish the stage a
  // second time. At the default threshold, 0.19 finishes and 0.2 does not.
  progress->OnProgress.Disconnect(watcher_);
  mask->ClearInstantly();
  return true;
}

bool Card::FinishRubbingOff(float hidden) const {
  if (hidden <= 0.8f) return false;
  progress->OnProgress.Disconnect(watcher_);
  mask->FillInstantly();
  mask->InputEnabled = false;
  return true;
}

void PlayWhileHeld(Ref<AudioSource> sound) {
  if (GameManager::Clicked) KeepPlaying(sound);
}

void Unmask(Ref<SpriteRenderer> sprite) { sprite->material = Level().DefSp->material; }

Routine HintBlink::HintSps_work() {
  // The flag is spent before the wait, so a drag that ends mid-blink does not bring the hint back
  // at the next press.
  if (!std::exchange(one_time, false)) co_return;
  for (const Ref<SpriteRenderer>& hint : HintSps) Fade(hint, 1, 0.3f).Yoyo(4);
  co_await Seconds(1.1f);
  for (const Ref<SpriteRenderer>& hint : HintSps) Hide(hint);
}

}  // namespace spruce
