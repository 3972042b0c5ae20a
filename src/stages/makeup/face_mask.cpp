/*
 * Runs one card through two phases, painting on and then rubbing off, with a different tool for
 * each. Opening loads the brush at the bowl and gives it a drag; MaskProgress ends the first phase
 * and SwitchToErase_Mask swaps in the remover and turns the card round. EraseProgress ends the
 * second phase, and CompleteWork clears up. The phases share the card's mask, so its input, brush
 * position and mode must be changed over between them.
 */
#include "stages/common/card.h"
#include "stages/common/stage.h"

namespace spruce {
namespace {

constexpr DragStyle FaceMaskDrag{.child_held = 51, .child_home = 1};
constexpr DragStyle _ArmyFaceMaskDrag = FaceMaskDrag;

constexpr Vec3 kParkingSpot{11.97f, -5.41f, 0};

/// A brush paints a mask on, and a remover rubs it off the same card. The stage raises no event: its scene
/// watches the remover.
class FaceMaskStage : public Stage {
 public:
  explicit FaceMaskStage(const DragStyle& drag) : drag_(drag) {}

  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    _Rubmask.Describe(schema, kOnlyCard);
    schema.Field("MaskBrush", MaskBrush);
    schema.Field("MaskBowl", MaskBowl);
    schema.Field("FoamRemover", FoamRemover);
    schema.Field("BrushPaint", BrushPaint);
    schema.Field("MaskBrush_Anim", MaskBrush_Anim);
    schema.Field("Mask1", Mask1);
    schema.Method("Switch", [this] { _Rubmask.Switch(); });
  }

  void Start() override { Run(Opening()); }

 private:
  Routine Opening() {
    // Started without being awaited, so the card is restored while the bowl comes in.
    Run(_Rubmask.RestoreTexture());
    BringIn(MaskBowl, {0.94f, -5.41f, 0}, {3, 0.5f});
    co_await Seconds(0.65f);

    Turn(MaskBrush, 82, 0.2f).Yoyo(4);
    MaskBrush_Anim->SetEnabled(true);
    co_await Seconds(0.4f);

    Fade(BrushPaint, 1, 0.2f);
    co_await Seconds(0.5f);

    // The animator is stopped before the tweens below take the brush over, so the two do not drive
    // it at once.
    MaskBrush_Anim->SetEnabled(false);
    // Comes before the jump, whose target is then measured from the stage, and keeps the brush
    // from leaving with the bowl.
    MaskBrush->SetParent(object());
    Turn(MaskBrush, -170.53f, 0.5f);
    JumpLocal(MaskBrush, {0.7f, -2.67f, 0}, {3, 0.5f});
    JumpLocal(MaskBowl, kParkingSpot, {2, 0.5f});
    co_await Seconds(0.5f);

    Hide(MaskBowl);
    AddDrag(MaskBrush, drag_, BrushJob());
    _Rubmask.Watch(this, &FaceMaskStage::MaskProgress);
  }

  ToolJob BrushJob() {
    const auto lift = [this] {
      MaskBrush_Anim->SetEnabled(true);
      BrushPaint->order = 51;
    };
    ToolJob job = _Rubmask.Job("MaskBrush", lift, [this] { MaskBrush_Anim->SetEnabled(false); });
    // Job takes callbacks for press and release, so this one is added afterwards. It puts the
    // paint one step above the brush at rest: a `Sort` of 5 gives the paint 6. While held, the
    // paint has 51.
    job.on_home = [this](ToolDrag& drag) { BrushPaint->order = drag.Sort + 1; };
    return job;
  }

  void MaskProgress(float progress) {
    if (_Rubmask.FinishPaintingOn(progress)) Run(SwitchToErase_Mask());
  }

  Routine SwitchToErase_Mask() {
    RemoveDragAndCollider(MaskBrush);
    co_await Seconds(0.5f);

    JumpLocal(MaskBrush, {13.61f, -2.67f, 0}, {3, 0.5f});
    co_await Seconds(0.5f);

    // The brush's drag is already gone, so input is turned off here and not left to a release.
    _Rubmask.mask->InputEnabled = false;
    Hide(MaskBrush, MaskBowl);
    BringIn(FoamRemover, {1.02f, -5.83f, 0}, {3, 0.5f});
    co_await Seconds(1);

    // The card must follow the remover before the player can hold it, or strokes would still be
    // placed by the hidden brush.
    _Rubmask.mask->BrushPos = FoamRemover;
    AddDrag(FoamRemover, drag_, _Rubmask.Job("FoamRemover"));
    _Rubmask.SwitchToErase();
    _Rubmask.Watch(this, &FaceMaskStage::EraseProgress);
  }

  void EraseProgress(float progress) {
    if (_Rubmask.FinishRubbingOff(progress)) Run(CompleteWork());
  }

  Routine CompleteWork() {
    RemoveDrag(FoamRemover);
    Hide(Mask1);
    JumpLocal(FoamRemover, kParkingSpot, {2, 0.5f});
    co_await Seconds(0.5f);

    // The last step of the stage, taken once the 0.5 s jump is over.
    Hide(FoamRemover);
  }

  DragStyle drag_;
  Card _Rubmask;
  Ref<Object> MaskBrush, MaskBowl, FoamRemover, Mask1;
  Ref<SpriteRenderer> BrushPaint;
  Ref<Animator> MaskBrush_Anim;
};

}  // namespace

namespace Makeover {

/// The Makeover set's face mask.
class FaceMaskController : public Instanced<FaceMaskController, FaceMaskStage> {
 public:
  FaceMaskController() : Instanced(FaceMaskDrag) {}
};

}  // namespace Makeover

namespace Army {

/// The Army set's face mask, which is the same.
class _ArmyFaceMaskController : public Instanced<_ArmyFaceMaskController, FaceMaskStage> {
 public:
  _ArmyFaceMaskController() : Instanced(_ArmyFaceMaskDrag) {}
};

}  // namespace Army

void RegisterFaceMask(Catalogue& catalogue) {
  catalogue.Add<Makeover::FaceMaskController>("FaceMaskController");
  catalogue.Add<Army::_ArmyFaceMaskController>("_ArmyFaceMaskController");
}

}  // namespace spruce
