/*
 * Runs a two-tool stage: a bottle that pours when dragged near the face, then a sponge that paints
 * a card. Opening brings the bottle in and gives it a drag; reaching the target starts Foam_Work,
 * which awaits Pour and then makes the sponge usable. MaskProgress watches the card and starts
 * CompleteWork, which ends in Finish. Tables hold the numbers that differ between sets. The
 * close-up controller overrides the entry, the cap's jump, the pour and the painted hook, and
 * falls back on the base versions when `DoubleDrops` is set.
 */
#include "stages/common/card.h"
#include "stages/common/stage.h"

namespace spruce {
namespace {

constexpr DragStyle FaceFoundationDrag = kPaintingDrag;
constexpr DragStyle Eye_FaceFoundationDrag = FaceFoundationDrag;
constexpr DragStyle _ArmyFaceFoundationDrag = FaceFoundationDrag;

/// What tells one set's foundation stage from another's.
struct FoundationSet {
  Framing framing;
  DragStyle drag;
  /// How near to the drop point the bottle starts to pour.
  float reach = 4;
  /// From the sponge's entry until it can be held.
  float sponge_wait = 0.5f;
  // Progress falls as the card is painted, so a larger threshold finishes sooner: at 0.35 a stage
  // with 0.4 is done and one with 0.2 is not.
  float threshold = 0.2f;
  // For the sponge's exit alone; the bottle's exits have their own numbers.
  float park_power = 2;
  std::string_view painted_field = "WorkingSps";
  Exit exit;
};

// The threshold is a starting value, since the controller also binds it to a scene field.
constexpr FoundationSet kEye{.framing = {.size = 8, .size_field = "OrthroSize", .position_field = "Pos"},
                             .drag = Eye_FaceFoundationDrag,
                             .reach = 3,
                             .sponge_wait = 0.6f,
                             .threshold = 0.4f,
                             .park_power = 1,
                             .exit = AfterHandOver(3)};
constexpr FoundationSet kMakeover{.framing = {.size = 8, .size_field = "OrthroSize", .y_field = "Ypos"},
                                  .drag = FaceFoundationDrag,
                                  .exit = AfterCallback(1)};
constexpr FoundationSet kArmy{.framing = {.size = 8},
                              .drag = _ArmyFaceFoundationDrag,
                              .painted_field = "WorkingSp",
                              .exit = AfterHandOver(2)};

/// A bottle, brought to the face, pours a drop on each cheek; a sponge then paints the foundation on.
class FoundationStage : public Stage {
 public:
  explicit FoundationStage(const FoundationSet& set) : set_(set), camera_(set.framing) {}

  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    camera_.Describe(schema);
    _Rubmask.Describe(schema, kOnlyCard);
    schema.Field("FoundationBottle", FoundationBottle);
    schema.Field("FoundationCap", FoundationCap);
    schema.Field("FaceDrop", FaceDrop);
    schema.Field("Drop1", Drop1);
    schema.Field("Drop2", Drop2);
    schema.Field("Spunch", Spunch);
    schema.Field("DestPos", DestPos);
    schema.Field("FoundationBottle_Anim", FoundationBottle_Anim);
    schema.Field("SpunchSound", SpunchSound);
    schema.Field("MaskData", MaskData);
    schema.Field("StartFoundation", StartFoundation);
    schema.Field("OnComplete", OnComplete);
    schema.Field(set_.painted_field, painted_);
    schema.Method("Switch", [this] { _Rubmask.Switch(); });
  }

  void Start() override { Run(Opening()); }

 protected:
  // Opening waits 0.8 s after this call before the cap comes off, so an override's entry should
  // fit within that.
  virtual void BringBottle() { BringIn(FoundationBottle, {1.18f, -5.18f, 0}, {3, 0.5f}); }
  virtual float CapPower() const { return 4; }

  /// Pours, and changes the bottle for the sponge.
  virtual Routine Pour() {
    // Whoever overrides this must leave the sponge in place and at rest, because Foam_Work gives
    // it a drag as soon as this returns.
    JumpLocal(FoundationBottle, {3.3f, -0.83f, 0}, {4, 0.5f});
    co_await Seconds(0.5f);

    Scale(Drop1, 1, 1);
    // The 1.1 s outlasts the drop's 1 s growth, so the bottle does not move on before the drop is
    // full size.
    co_await PlayFor(FoundationBottle_Anim, 1.1f);

    JumpLocal(FoundationBottle, {0.21f, -0.73f, 0}, {4, 0.5f});
    co_await Seconds(0.5f);

    // Left running when the bottle goes; CompleteWork turns it off.
    FoundationBottle_Anim->SetEnabled(true);
    Scale(Drop2, 1, 1);
    co_await Seconds(1.1f);

    Park(FoundationBottle, DestPos, {4, 0.5f});
    BringIn(Spunch, {1.19f, -6.24f, 0}, {4, 0.5f});
    co_await Seconds(set_.sponge_wait);
  }

  /// When the card passes its threshold, before the stage closes.
  virtual void Painted() {}

  // A copy and not a reference, because the close-up controller lets the scene write to
  // `threshold`.
  FoundationSet set_;
  Ref<Object> FoundationBottle, Drop1, Spunch, DestPos;
  Ref<Animator> FoundationBottle_Anim;

 private:
  Routine Opening() {
    camera_.Frame();
    Run(_Rubmask.RestoreTexture());
    BringBottle();
    co_await Seconds(0.8f);

    Sounds().Play_ToolEffect(Sounds().RazorCome, 0.6f);
    Turn(FoundationCap, -90, 0.5f);
    JumpLocal(FoundationCap, {7, 2.97f, 0}, {CapPower(), 0.5f});
    // Raised while the cap is still in the air, before the bottle can be dragged.
    StartFoundation.Raise();
    co_await Seconds(0.5f);

    Hide(FoundationCap);
    AddDrag(FoundationBottle, set_.drag,
            {.name = "FoundationBottel",
             .targets = TargetAt(FaceDrop),
             .reach = set_.reach,
             .on_reach = [this](ToolDrag& drag, std::size_t) {
               // Called first because from here the pour's own turn and jumps move the bottle.
               drag.OnEnableFalse();
               Run(Foam_Work());
             }});
    _Rubmask.Watch(this, &FoundationStage::MaskProgress);
  }

  Routine Foam_Work() {
    Turn(FoundationBottle, 54.65f, 0.5f);
    co_await Pour();
    // The press callback is empty because MaskProgress starts the sound, on strokes that report
    // progress; the release stops it.
    AddDrag(Spunch, set_.drag, _Rubmask.Job("Spunch", {}, [this] { SpunchSound->Stop(); }));
  }

  void MaskProgress(float progress) {
    PlayWhileHeld(SpunchSound);
    // A value equal to the threshold still counts as unfinished: with 0.2, a report of 0.2 only
    // keeps the sound going and 0.19 closes the stage.
    if (progress >= set_.threshold) return;
    // Its listeners find the card as the player left it.
    Painted();
    _Rubmask.FinishPaintingOn(progress, set_.threshold);
    Run(CompleteWork());
  }

  Routine CompleteWork() {
    RemoveDragAndCollider(Spunch);
    // Unmasked in the same step as the mask is hidden, so the painted sprite does not depend on a
    // mask that is gone.
    Unmask(painted_);
    Hide(MaskData);
    FoundationBottle_Anim->SetEnabled(false);
    Park(Spunch, DestPos, {set_.park_power, 0.5f});
    // Matches the sponge's exit, so it is hidden and Finish called after it has left.
    co_await Seconds(0.5f);

    Hide(Spunch);
    Finish("Foundation", OnComplete, set_.exit);
  }

  StageCamera camera_;
  Card _Rubmask;
  Ref<Object> FoundationCap, FaceDrop, Drop2, MaskData;
  Ref<AudioSource> SpunchSound;
  Ref<SpriteRenderer> painted_;
  Event StartFoundation, OnComplete;
};

}  // namespace

/// Without `DoubleDrops` it works in close-up, with small tools and one drop.
class Eye_FaceFoundationController : public Instanced<Eye_FaceFoundationController, FoundationStage> {
 public:
  Eye_FaceFoundationController() : Instanced(kEye) {}

  void Describe(Schema& schema) override {
    FoundationStage::Describe(schema);
    schema.Field("InBetween", InBetween);
    schema.Field("DoubleDrops", DoubleDrops);
    // Binds the scene's value straight into this stage's copy of the table, where MaskProgress
    // reads it.
    schema.Field("Compprogress", set_.threshold);
  }

 private:
  void BringBottle() override {
    if (DoubleDrops) return FoundationStage::BringBottle();
    FoundationBottle->SetLocalScale(Vec3(0.3f));
    BringIn(FoundationBottle, {1.3f, 1.67f, 0}, {1, 0.5f});
    // The single drop gets its own position, since the default one suits a pair.
    Drop1->SetLocalPosition({0.74f, 2.83f, 0});
  }

  float CapPower() const override { return DoubleDrops ? FoundationStage::CapPower() : 2; }
  // Either routine goes back to Foam_Work, which awaits it without knowing which was chosen.
  Routine Pour() override { return DoubleDrops ? FoundationStage::Pour() : PourOneDrop(); }

  // Leaves `Drop2` untouched and grows `Drop1` to 0.4 instead of 1. It waits a fixed 0.6 s for the
  // sponge, so `sponge_wait` in `kEye` affects only scenes with `DoubleDrops`.
  Routine PourOneDrop() {
    JumpLocal(FoundationBottle, {1.64f, 2.37f, 0}, {1, 0.6f});
    co_await Seconds(0.6f);

    Scale(Drop1, 0.4f, 1);
    co_await PlayFor(FoundationBottle_Anim, 1.1f);

    Park(FoundationBottle, DestPos, {1, 0.6f});
    BringIn(Spunch, {1.51f, 1.32f, 0}, {1, 0.6f});
    Spunch->SetLocalScale({0.5f, 0.5f, 0.6f});
    co_await Seconds(0.6f);
  }

  // Listeners run before the card is finished and before CompleteWork starts.
  void Painted() override { InBetween.Raise(); }

  Event InBetween;
  bool DoubleDrops = true;
};

namespace Makeover {

/// Foundation over the whole face.
class FaceFoundationController : public Instanced<FaceFoundationController, FoundationStage> {
 public:
  FaceFoundationController() : Instanced(kMakeover) {}
};

}  // namespace Makeover

namespace Army {

/// Foundation, with the camera left where it stands.
class _ArmyFaceFoundationController : public Instanced<_ArmyFaceFoundationController, FoundationStage> {
 public:
  _ArmyFaceFoundationController() : Instanced(kArmy) {}
};

}  // namespace Army

void RegisterFoundation(Catalogue& catalogue) {
  catalogue.Add<Eye_FaceFoundationController>("Eye_FaceFoundationController");
  // The name carries no namespace, so the Makeover stage is known to the catalogue as plain
  // `FaceFoundationController`.
  catalogue.Add<Makeover::FaceFoundationController>("FaceFoundationController");
  catalogue.Add<Army::_ArmyFaceFoundationController>("_ArmyFaceFoundationController");
}

}  // namespace spruce
