// The hair cut and the hair style: a tool paints the new hair on over the untidy one.

#include "stages/common/card.h"
#include "stages/common/stage.h"

namespace spruce {
namespace {

constexpr DragStyle HairCutDrag{.child_held = 51, .child_home = 1};
constexpr DragStyle _ArmyHairCutDrag = HairCutDrag;
constexpr DragStyle HairStyleDrag{.taps = false, .sets_clicked = true};
constexpr DragStyle _ArmyHairStyleDrag = HairStyleDrag;

/// What tells one hair stage from another.
struct HairSet {
  Framing framing;
  DragStyle drag;
  float restore_wait = 0.01f;
  Vec3 entry;
  float entry_power = 3;
  float threshold = 0.2f;
  /// The field of the painted sprite, if the stage unmasks it at the end.
  std::string_view painted_field;
  Exit exit;
};

constexpr HairSet kMakeoverCut{.framing = {.size = 12.21f, .size_field = "OrthroSize"},
                               .drag = HairCutDrag,
                               .entry = {0.87f, -5.33f, 0},
                               .threshold = 0.35f,
                               .painted_field = "WorkingSps",
                               .exit = AfterCallback(1)};
constexpr HairSet kArmyCut{.framing = kMakeoverCut.framing,
                           .drag = _ArmyHairCutDrag,
                           .restore_wait = 0.02f,
                           .entry = kMakeoverCut.entry,
                           .painted_field = "WorkingSp",
                           .exit = AfterHandOver(4)};
constexpr HairSet kMakeoverStyle{.framing = {.size = 11, .size_field = "Cam_Ortho"},
                                 .drag = HairStyleDrag,
                                 .entry = {-1.4f, -3, 0},
                                 .painted_field = "WorkingSps1",
                                 .exit = AfterCallback(1)};
constexpr HairSet kArmyStyle{.framing = {.size = 11, .size_field = "OrthroSize"},
                             .drag = _ArmyHairStyleDrag,
                             .entry = {-1.4f, -7, 0},
                             .entry_power = 1,
                             .exit = kStays};

/// One noisy tool over one paint-on card.
class HairStage : public Stage {
 public:
  HairStage(const HairSet& set, std::string_view tool_name, std::string_view label)
      : set_(set), tool_name_(tool_name), label_(label), camera_(set.framing) {}

  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    camera_.Describe(schema);
    _Rubmask.Describe(schema, kOnlyCard);
    schema.Field("DestPos", DestPos);
    schema.Field("RoughHairs", RoughHairs);
    schema.Optional("RoughCard", rough_card_);
    schema.Field("MaskData", MaskData);
    schema.Field("OnComplete", OnComplete);
    if (!set_.painted_field.empty()) schema.Field(set_.painted_field, painted_);
    schema.Method("Switch", [this] { _Rubmask.Switch(); });
  }

  void Start() override { Run(Opening()); }

 protected:
  /// Ends what would outlast the tool. No release follows the last stroke, so the stage does this too.
  virtual void Silence() { Sounds().StopSound(); }

  Ref<Object> tool_;

 private:
  virtual void StartTool() = 0;
  virtual void StopTool() = 0;

  Routine Opening() {
    camera_.Frame();
    Run(_Rubmask.RestoreTexture(set_.restore_wait));
    BringIn(tool_, set_.entry, {set_.entry_power, 0.5f});
    co_await Seconds(0.5f);

    const auto press = [this] { Hold(true); };
    AddDrag(tool_, set_.drag, _Rubmask.Job(tool_name_, press, [this] { Hold(false); }));
    _Rubmask.Watch(this, &HairStage::MaskProgress);
  }

  void MaskProgress(float progress) {
    if (_Rubmask.FinishPaintingOn(progress, set_.threshold)) Run(CompleteWork());
  }

  void Hold(bool held) {
    if (rough_card_) rough_card_->InputEnabled = held;
    held ? StartTool() : StopTool();
  }

  Routine CompleteWork() {
    RemoveDragAndCollider(tool_);
    Hide(RoughHairs, MaskData);
    if (painted_) Unmask(painted_);
    Silence();
    Park(tool_, DestPos, {2, 0.5f});
    co_await Seconds(0.5f);

    Hide(tool_);
    Finish(std::string(label_), OnComplete, set_.exit);
  }

  const HairSet& set_;
  std::string_view tool_name_, label_;
  StageCamera camera_;
  Card _Rubmask;
  /// Rubs the untidy hair off under the tool, and counts for nothing.
  Ref<RubmaskAsset::Rubmask> rough_card_;
  Ref<Object> DestPos, RoughHairs, MaskData;
  Ref<SpriteRenderer> painted_;
  Event OnComplete;
};

/// Scissors, which snip and drop hair while they are held.
class HairCutStage : public HairStage {
 public:
  explicit HairCutStage(const HairSet& set) : HairStage(set, "Scissor", "HairCut") {}

  void Describe(Schema& schema) override {
    HairStage::Describe(schema);
    schema.Field("Scissor", tool_);
    schema.Field("HairPar", HairPar);
    schema.Field("ScissorAnim", ScissorAnim);
  }

 private:
  void StartTool() override {
    ScissorAnim->SetEnabled(true);
    HairPar->Play();
    Sounds().Play_Loop(Sounds().Scissor, 0.6f);
  }

  void StopTool() override {
    ScissorAnim->SetEnabled(false);
    HairPar->Stop();
    Silence();
  }

  Ref<ParticleSystem> HairPar;
  Ref<Animator> ScissorAnim;
};

/// A dryer, which blows and shakes the device while it is held.
class HairStyleStage : public HairStage {
 public:
  explicit HairStyleStage(const HairSet& set) : HairStage(set, "BlowDryer", "HairStyle") {}

  void Describe(Schema& schema) override {
    HairStage::Describe(schema);
    schema.Field("Dryer", tool_);
    schema.Field("DryerPar", DryerPar);
  }

  void Start() override {
    HairStage::Start();
    Sounds().Play_ToolEffect(Sounds().DryerCome, 0.6f);
  }

 private:
  void StartTool() override {
    DryerPar->Play();
    Level().Loopibration();
    Sounds().Play_Loop(Sounds().Dryer, 0.6f);
  }

  void StopTool() override {
    DryerPar->Stop();
    Silence();
  }

  void Silence() override {
    Level().stopVib();
    HairStage::Silence();
  }

  Ref<ParticleSystem> DryerPar;
};

}  // namespace

namespace Makeover {

/// A hair cut that is done a little sooner than other cards are.
class HairCutController : public Instanced<HairCutController, HairCutStage> {
 public:
  HairCutController() : Instanced(kMakeoverCut) {}
};

/// A blow-dry.
class HairStyleController : public Instanced<HairStyleController, HairStyleStage> {
 public:
  HairStyleController() : Instanced(kMakeoverStyle) {}
};

}  // namespace Makeover

namespace Army {

/// A hair cut that goes without waiting for its hand-over.
class _ArmyHairCutController : public Instanced<_ArmyHairCutController, HairCutStage> {
 public:
  _ArmyHairCutController() : Instanced(kArmyCut) {}
};

/// A blow-dry that leaves the new hair drawn through its mask.
class _ArmyHairStyleController : public Instanced<_ArmyHairStyleController, HairStyleStage> {
 public:
  _ArmyHairStyleController() : Instanced(kArmyStyle) {}
};

}  // namespace Army

void RegisterHairDressing(Catalogue& catalogue) {
  catalogue.Add<Makeover::HairCutController>("HairCutController");
  catalogue.Add<Makeover::HairStyleController>("HairStyleController");
  catalogue.Add<Army::_ArmyHairCutController>("_ArmyHairCutController");
  catalogue.Add<Army::_ArmyHairStyleController>("_ArmyHairStyleController");
}

}  // namespace spruce
