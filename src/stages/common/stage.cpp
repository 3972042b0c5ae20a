/*
 * Opens a stage with a camera move, ends it with a hand-over, and gives stages shared helpers for
 * tools, sound and sprites. Both forms of Finish meet in the one that takes a function, which
 * raises HandingOver through WorkDone before it calls HandOver. The Exit then decides whether the
 * stage object is destroyed on a delay from that point, on a delay from the callback, or not here
 * at all.
 */
#include "stages/common/stage.h"

#include <utility>

#include "shell/loading_ad.h"

namespace spruce {

void StageCamera::Describe(Schema& schema) {
  schema.Field("_cam", _cam);
  if (!framing.size_field.empty()) schema.Field(framing.size_field, framing.size);
  if (!framing.y_field.empty()) schema.Field(framing.y_field, framing.y);
  if (!framing.position_field.empty()) schema.Field(framing.position_field, framing.position);
}

void StageCamera::Frame(float seconds) const {
  Zoom(_cam, framing.size, seconds);
  if (!framing.y_field.empty()) MoveLocalY(_cam->object(), framing.y, seconds);
  if (framing.position_field.empty()) return;
  (framing.in_world ? Move : MoveLocal)(_cam->object(), framing.position, seconds);
}

void Stage::Describe(Schema& schema) {
  schema.Field("HandingOver", HandingOver);
  schema.Method("RestartScene", [] { Scenes().Load(0); });
}

void Stage::Finish(std::string label, const Event& done, Exit exit, std::vector<Ref<Object>> cards) {
  const auto callback = [done, cards = std::move(cards)] {
    for (const Ref<Object>& card : cards) {
      // A card may have been destroyed between Finish and the callback.
      if (card) card->SetActive(false);
    }
    done.Raise();
  };
  Finish(std::move(label), callback, exit);
}

void Stage::Finish(std::string label, std::function<void()> callback, Exit exit) {
  const Ref<Object> stage = object();
  // Holds the object's Ref rather than this, because after a kHandOver exit it can run when the
  // stage is gone.
  const auto action = [callback = std::move(callback), stage, exit] {
    callback();
    if (exit.from == Exit::From::kCallback) Destroy(stage, exit.seconds);
  };
  WorkDone();
  HandOver(action, std::move(label));
  if (exit.from == Exit::From::kHandOver) Destroy(stage, exit.seconds);
}

void Stage::WorkDone() {
  // The flag is set before the event is raised, so a second call, even from a listener, raises
  // nothing.
  if (!std::exchange(work_done_, true)) HandingOver.Raise();
}

Tween& BringIn(Ref<Object> tool, Vec3 place, Arc arc) {
  tool->SetActive(true);
  return JumpLocal(tool, place, arc);
}

Tween& Park(Ref<Object> tool, Ref<Object> spot, Arc arc) {
  return JumpLocal(tool, spot->LocalPosition(), arc);
}

Routine PlayFor(Ref<Animator> animator, float seconds) {
  animator->SetEnabled(true);
  co_await Seconds(seconds);
  animator->SetEnabled(false);
}

Routine OpenCap(Ref<Object> cap, Vec3 thrown_to, Arc arc) {
  if (!cap->ActiveSelf()) co_return;
  Sounds().Play_ToolEffect(Sounds().CapOpen, 0.6f);
  co_await PlayFor(cap->Get<Animator>(), 0.9f);
  // PlayFor has switched the animator off by now, so the cap is not animated while it flies.
  JumpLocal(cap, thrown_to, arc);
}

void KeepPlaying(Ref<AudioSource> source) {
  if (!source->IsPlaying()) source->Play();
}

void StepAlpha(Ref<SpriteRenderer> sprite, float step) { sprite->color = White(sprite->color.a + step); }

}  // namespace spruce
