// The stages that take a layer off the face: shaving a beard, and sponging off old face paint.

#include "stages/common/card.h"
#include "stages/common/stage.h"

namespace spruce {
namespace {

constexpr DragStyle BeardMaskDrag{.child_held = 51, .child_home = 1, .sets_clicked = true};
constexpr DragStyle _ArmyBeardMaskDrag = BeardMaskDrag;
constexpr DragStyle RemoverDrag = BeardMaskDrag;

/// What tells one removal stage from another.
struct RemovalSet {
  DragStyle drag;
  std::string_view label;
  /// The field of the picture that is rubbed off.
  std::string_view layer_field = "BearedImg";
  Exit exit = AfterCallback(1);
};

constexpr RemovalSet kMakeoverBeard{.drag = BeardMaskDrag, .label = "Beard"};
constexpr RemovalSet kArmyBeard{
    .drag = _ArmyBeardMaskDrag, .label = "Beard", .layer_field = "WorkingSP", .exit = AfterHandOver(2)};
constexpr RemovalSet kFacePaint{.drag = RemoverDrag, .label = "FacePaint"};

/// One tool over one rub-off card, heard only while something comes off.
class RemovalStage : public Stage {
 public:
  explicit RemovalStage(const RemovalSet& set) : set_(set) {}

  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    camera_.Describe(schema);
    _Rubmask.Describe(schema, kOnlyCard);
    schema.Field("MaskData", MaskData);
    schema.Field(set_.layer_field, layer_);
    schema.Field("AfterBearedWork", AfterBearedWork);
  }

  void Start() override {
    camera_.Frame();
    _Rubmask.SwitchToErase();
    _Rubmask.Watch(this, &RemovalStage::EraseProgress);
    Run(Opening());
  }

 protected:
  void AttachDrag(std::string_view name) { AddDrag(tool_, set_.drag, _Rubmask.Job(name)); }

  Card _Rubmask;
  Ref<Object> tool_, layer_;
  Ref<AudioSource> rubbing_sound_;

 private:
  virtual Routine Opening() = 0;
  /// On every report that differs from the one before.
  virtual void Rubbed() = 0;
  virtual void PutToolAway() = 0;

  void EraseProgress(float progress) {
    if (std::exchange(Prog, progress) != progress) Rubbed();
    if (_Rubmask.FinishRubbingOff(progress)) Run(CompleteWork());
  }

  Routine CompleteWork() {
    RemoveDrag(tool_);
    Hide(MaskData);
    PutToolAway();
    co_await Seconds(0.5f);

    rubbing_sound_->Stop();
    Hide(tool_, layer_);
    Finish(std::string(set_.label), AfterBearedWork, set_.exit);
  }

  const RemovalSet& set_;
  StageCamera camera_{{.size = 8.5f}};
  Ref<Object> MaskData;
  float Prog = 0;
  Event AfterBearedWork;
};

/// A razor swings open, and shaves at the tip of its blade.
class ShavingStage : public RemovalStage {
 public:
  using RemovalStage::RemovalStage;

  void Describe(Schema& schema) override {
    RemovalStage::Describe(schema);
    schema.Field("BladeHandle", tool_);
    schema.Field("Blade", Blade);
    schema.Field("BladePoint", BladePoint);
    schema.Field("HairPar", HairPar);
    schema.Field("RazorSound", rubbing_sound_);
    schema.Field("RazorEnterSound", RazorEnterSound);
  }

 protected:
  void PutToolAway() override { JumpLocal(tool_, {11.97f, -5.41f, 0}, {2, 0.5f}); }

 private:
  Routine Opening() override {
    _Rubmask.mask->BrushPos = BladePoint;
    BringIn(tool_, {0.94f, -5.41f, 0}, {3, 0.5f});
    co_await Seconds(0.6f);

    Turn(Blade, -161, 0.3f);
    Turn(tool_, 100, 0.3f);
    RazorEnterSound->Play();
    co_await Seconds(0.3f);

    AttachDrag("BladeHandle");
  }

  void Rubbed() override {
    if (HairPar->IsPlaying()) return;
    HairPar->Play();
    PlayWhileHeld(rubbing_sound_);
  }

  Ref<Object> Blade, BladePoint;
  Ref<ParticleSystem> HairPar;
  Ref<AudioSource> RazorEnterSound;
};

}  // namespace

namespace Makeover {

/// A shave. What is left of the beard goes once the razor has left.
class BeardMaskController : public Instanced<BeardMaskController, ShavingStage> {
 public:
  BeardMaskController() : Instanced(kMakeoverBeard) {}
};

/// A bottle pours foam on a sponge, which wipes the face paint off.
class FacePaintMaskController : public Instanced<FacePaintMaskController, RemovalStage> {
 public:
  FacePaintMaskController() : Instanced(kFacePaint) {}

  void Describe(Schema& schema) override {
    RemovalStage::Describe(schema);
    schema.Field("RemoverBottle", RemoverBottle);
    schema.Field("Foam", tool_);
    schema.Field("LiquiFoam", LiquiFoam);
    schema.Field("DestPos", DestPos);
    schema.Field("BottlePar", BottlePar);
    schema.Field("SpunchSound", rubbing_sound_);
  }

 private:
  Routine Opening() override {
    BringIn(RemoverBottle, {-1.29f, -4.51f, 0}, {3, 0.5f});
    BringIn(tool_, {1.39f, -5.31f, 0}, {3, 0.5f});
    co_await Seconds(0.5f);

    JumpLocal(RemoverBottle, {-1.013f, -2.671f, 0}, {3, 0.3f});
    Turn(RemoverBottle, -79.94f, 0.3f);
    Sounds().Play_ToolEffect(Sounds().RazorCome, 0.6f);
    co_await Seconds(0.3f);

    BottlePar->Play();
    co_await Seconds(0.5f);

    Scale(LiquiFoam, 1, 0.5f);
    co_await Seconds(1);

    Turn(RemoverBottle, 0, 0.3f);
    BottlePar->Stop();
    co_await Seconds(0.31f);

    Park(RemoverBottle, DestPos, {3, 0.5f});
    AttachDrag("Sponge");
  }

  void Rubbed() override { PlayWhileHeld(rubbing_sound_); }
  void PutToolAway() override { Park(tool_, DestPos, {2, 0.5f}); }

  Ref<Object> RemoverBottle, LiquiFoam, DestPos;
  Ref<ParticleSystem> BottlePar;
};

}  // namespace Makeover

namespace Army {

/// A shave. What is left of the beard goes as the razor leaves.
class _ArmyBeardMaskController : public Instanced<_ArmyBeardMaskController, ShavingStage> {
 public:
  _ArmyBeardMaskController() : Instanced(kArmyBeard) {}

 private:
  void PutToolAway() override {
    Hide(layer_);
    ShavingStage::PutToolAway();
  }
};

}  // namespace Army

void RegisterRemoval(Catalogue& catalogue) {
  catalogue.Add<Makeover::BeardMaskController>("BeardMaskController");
  catalogue.Add<Makeover::FacePaintMaskController>("FacePaintMaskController");
  catalogue.Add<Army::_ArmyBeardMaskController>("_ArmyBeardMaskController");
}

}  // namespace spruce
