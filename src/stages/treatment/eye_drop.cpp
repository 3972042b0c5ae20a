/*
 * One dropper stage, told as a chain of routines: the opening uncaps the dropper and attaches its
 * drag, and reaching the eye starts the work, which pours, rinses, puts the dropper away and
 * finishes. `EyePos` serves both as the drag's target and as the picture of the redness.
 */
#include "stages/treatment/close_up.h"

namespace spruce {

/// Drops that clear a red eye while its lids are held open. The player may skip it.
class Eye_EyeDropController : public Instanced<Eye_EyeDropController, CloseUpStage> {
 public:
  void Describe(Schema& schema) override {
    CloseUpStage::Describe(schema);
    schema.Field("EyeDroper", EyeDroper);
    schema.Field("EyePos", EyePos);
    schema.Field("EyeCap", EyeCap);
    schema.Field("Bone1", Bone1);
    schema.Field("Bone2", Bone2);
    schema.Field("DropperPos", DropperPos);
    schema.Field("DropPar", DropPar);
    schema.Optional("WhiteEye", WhiteEye);
    schema.Optional("OkLens", OkLens);
    schema.Field("EyeDropAnim", EyeDropAnim);
    schema.Field("AfterWork", AfterWork);
    schema.Field("InBetween", InBetween);
  }

 private:
  Routine Opening() override {
    // Recorded at the opening and not at the finish, so it holds even when the player skips the
    // rest.
    MarkTaken("EyeDrops");
    co_await FrameAndBringIn(EyeDroper, kBelowEye);
    co_await PlayFor(EyeDropAnim, 0.6f);
    co_await FlickOff(EyeCap, {5.9f, 1.5f, 0}, {.power = 2.5f, .seconds = 0.4f});
    AddDrag(EyeDroper, Eye_EyeDropDrag, Errand("EyeDrop", EyePos, 0.8f, [this] { Run(EyeDroper_Work()); }));
  }

  Routine EyeDroper_Work() {
    JumpLocal(EyeDroper, DropperPos, {.power = 1, .seconds = 0.6f});
    Turn(EyeDroper, -150, 0.6f);
    co_await Seconds(0.6f);
    co_await Rinse();
    // Undoes the pouring tilt before the dropper is put away.
    Turn(EyeDroper, 0, 0.4f).Eased(Ease::kInBack);
    co_await Seconds(0.4f);
    co_await PutAway(EyeDroper);
    Hide(EyeDroper);
    Finish("EyeDrops", AfterWork, AfterHandOver(2));
  }

  // Lasts 3 s with a healthy eye to fade in and 2 s without: the extra second lets the drops fall
  // first.
  Routine Rinse() {
    MoveLocalX(Bone1, -0.7f, 0.3f);
    MoveLocalX(Bone2, 0.45f, 0.3f);
    Show(DropPar);
    InBetween.Raise();
    // Testing one is enough, because the two are given together.
    if (WhiteEye) {
      co_await Seconds(1);
      Fade(WhiteEye, 1, 2.1f);
      Fade(OkLens, 1, 2.1f);
    }
    // Without a sprite on the target there is nothing to fade, but the wait and the hiding still
    // follow.
    if (const Ref<SpriteRenderer> redness = EyePos->Get<SpriteRenderer>()) Fade(redness, 0, 2);
    co_await Seconds(2);
    Hide(EyePos);
  }

  Ref<Object> EyeDroper, EyePos, EyeCap, DropPar;
  /// The upper and the lower lid.
  Ref<Object> Bone1, Bone2;
  Vec3 DropperPos{};
  /// The healthy eye, where it lies over the red one. Both are given, or neither.
  Ref<SpriteRenderer> WhiteEye, OkLens;
  Ref<Animator> EyeDropAnim;
  Event AfterWork, InBetween;
};

void RegisterEyeDrop(Catalogue& catalogue) { catalogue.Add<Eye_EyeDropController>("Eye_EyeDropController"); }

}  // namespace spruce
