#include "stages/treatment/maggots.h"

namespace spruce {
namespace {

constexpr DragStyle StitchClipperDrag{.child_held = 48, .child_home = -3, .flat = true};
constexpr DragStyle Eye_StitchClipperDrag = StitchClipperDrag;
constexpr DragStyle _ArmyStitchClipperDrag = StitchClipperDrag;

/// Appends a stroke's points to a line, no closer together than its resolution.
class Line : public Component {
 public:
  void SetPosition(Vec2 pos) {
    if (CanAppend(pos)) _renderer->points.emplace_back(pos, 0);
  }
  void LineReset() { _renderer->points.clear(); }

  void Describe(Schema& schema) override {
    schema.Field("_renderer", _renderer);
    schema.Field("RESOLUTION", RESOLUTION);
  }

 private:
  bool CanAppend(Vec2 pos) const {
    return _renderer->points.empty() || distance(Vec2(_renderer->points.back()), pos) > RESOLUTION;
  }

  Ref<LineRenderer> _renderer;
  float RESOLUTION = 0.1f;
};

/// Draws the player's stroke across a wound. One that is long enough closes the stage of `Controller`.
template <class Controller>
class WoundInput : public PointerTarget {
 public:
  void Describe(Schema& schema) override {
    schema.Field("_Line", _Line);
    schema.Field("LineRend", LineRend);
    schema.Field("PositionCount", PositionCount);
  }

  void Start() override { _cam = Camera::Main(); }
  void OnDrag() override { _Line->SetPosition(_cam->ScreenToWorld(Pointer().Position())); }
  void OnRelease() override {
    const bool stitched = std::ssize(LineRend->points) > PositionCount;
    _Line->LineReset();
    if (stitched) Controller::_instance->Run(Controller::_instance->Stiching());
  }

 private:
  Ref<Line> _Line;
  Ref<LineRenderer> LineRend;
  int PositionCount = 0;
  Ref<Camera> _cam;
};

/// What tells one set's stitches from another's.
struct StitchesSet {
  Framing framing;
  DragStyle drag;
  Vec3 entry;
  float reach = 0.5f;
  /// How long the clipper takes from the wound to the shard.
  float approach = 0.3f;
  Static<bool>* gate = nullptr;
};

constexpr StitchesSet kEye{.framing = {.size_field = "orthoSize", .position_field = "CamPos"},
                           .drag = Eye_StitchClipperDrag,
                           .entry = {0.51f, 2.81f, 0}};
constexpr StitchesSet kMakeover{
    .framing = {.size_field = "OrthroSize"}, .drag = StitchClipperDrag, .entry = {-0.23f, -3.87f, 0}};
constexpr StitchesSet kArmy{.framing = {.size_field = "OrthroSize"},
                            .drag = _ArmyStitchClipperDrag,
                            .entry = {1.14f, -1.8f, 0},
                            .reach = 1.2f,
                            .approach = 0.4f,
                            .gate = &_ArmyMaggotsController::Dragging};

/// A cut with a shard of glass in it. A clipper pulls the shard, and the player's stroke sews the cut up.
class StitchesStage : public Stage {
 public:
  Routine Stiching() {
    Hide(ZigZag, LinRend, Wound);
    Show(Stitched);
    Vibration::Vibrate(15);
    StichSound->Play();
    co_await Seconds(0.5f);
    Finish("Stitches", OnComplete, kStays);
  }

  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    camera_.Describe(schema);
    schema.Field("ZigZag", ZigZag);
    schema.Field("LinRend", LinRend);
    schema.Field("Wound", Wound);
    schema.Field("Stitched", Stitched);
    schema.Field("Clipper", Clipper);
    schema.Field("Glass", Glass);
    schema.Field("WoundBone", WoundBone);
    schema.Field("ClipperHand", ClipperHand);
    schema.Field("DestPos", DestPos);
    schema.Field("StichSound", StichSound);
    schema.Field("DirectStitch", DirectStitch);
    schema.Field("OnComplete", OnComplete);
  }

 protected:
  explicit StitchesStage(const StitchesSet& set) : set_(set), camera_(set.framing) {}

  Routine StartWorking() {
    Opening();
    camera_.Frame();
    if (DirectStitch) {
      StitchStart();
      co_return;
    }
    BringIn(Clipper, set_.entry, {2, 0.5f});
    Turn(ClipperHand, -1.58f, 0.3f);
    Sounds().Play_ToolEffect(Sounds().DryerCome, 0.6f);
    co_await Seconds(0.5f);
    const auto grip = [this](ToolDrag& drag, std::size_t) {
      drag.OnEnableFalse();
      drag.RestoreOrders();
      Run(ClipperWork());
    };
    AddDrag(Clipper, set_.drag,
            {.name = "Clipper",
             .targets = TargetAt(Wound),
             .reach = set_.reach,
             .on_reach = grip,
             .follows_if = set_.gate,
             .returns_if = set_.gate});
  }

 private:
  // The moments at which a set adds a step of its own.
  virtual void Opening() {}
  virtual void Gripping() {}
  virtual void ShardOut() {}
  /// The local positions between which the clipper shakes the shard loose.
  virtual Vec3 GripPlace() const { return Glass->LocalPosition(); }
  virtual Vec3 ShakePlace() const { return Clipper->LocalPosition() + Vec3(0.2f, 0.1f, 0); }

  Routine ClipperWork() {
    Gripping();
    MoveLocal(Clipper, GripPlace(), set_.approach);
    Turn(Clipper, -81.18f, set_.approach);
    Sounds().Play_ToolEffect(Sounds().Mirror, 0.6f);
    co_await Seconds(set_.approach);
    Turn(ClipperHand, -2.69f, 0.4f);
    Glass->SetParent(Clipper);
    co_await Seconds(0.4f);
    MoveLocal(Clipper, ShakePlace(), 0.3f).Yoyo(5);
    co_await Seconds(1.5f);
    WoundBone->SetParent(Wound);
    MoveLocal(WoundBone, {0.523f, 0.3899f, 0}, 0.3f).Eased(Ease::kOutBack);
    ShardOut();
    Park(Clipper, DestPos, {2, 0.5f}).Eased(Ease::kOutBounce);
    co_await Seconds(0.4f);
    StitchStart();
  }

  void StitchStart() {
    Hide(Clipper);
    Show(LinRend, ZigZag);
    Wound->Get<BoxCollider>()->SetEnabled(true);
    Wound->Get<PointerTarget>()->SetEnabled(true);
  }

  const StitchesSet& set_;
  StageCamera camera_;
  Ref<Object> ZigZag, LinRend, Wound, Stitched, Clipper, Glass, WoundBone, ClipperHand, DestPos;
  Ref<AudioSource> StichSound;
  /// Leaves the clipper out, and starts with the stroke.
  bool DirectStitch = false;
  Event OnComplete;
};

/// The stitches of the sets that can start by themselves, and that sink the clipper's handle as it grips.
class SelfStartingStitches : public StitchesStage {
 public:
  void Describe(Schema& schema) override {
    StitchesStage::Describe(schema);
    schema.Field("ClipperHan", ClipperHan);
    schema.Field("autoStart", autoStart);
    schema.Method("Stitches", &SelfStartingStitches::StartWorking);
  }
  void Start() override {
    if (autoStart) Run(StartWorking());
  }

 protected:
  using StitchesStage::StitchesStage;

  Ref<SpriteRenderer> ClipperHan;

 private:
  bool autoStart = true;
};

class Eye_StitchesController : public Instanced<Eye_StitchesController, SelfStartingStitches> {
 public:
  Eye_StitchesController() : Instanced(kEye) {}

 private:
  void Gripping() override { ClipperHan->order -= 10; }
};

class _ArmyStitchesController : public Instanced<_ArmyStitchesController, StitchesStage> {
 public:
  _ArmyStitchesController() : Instanced(kArmy) {}

  void Describe(Schema& schema) override {
    Instanced::Describe(schema);
    schema.Method("Stitching_Start", &_ArmyStitchesController::StartWorking);
  }

 private:
  Vec3 GripPlace() const override { return {2.48f, 1.13f, 0}; }
  Vec3 ShakePlace() const override { return {2.65f, 1.13f, 0}; }
};

using _ArmyWoundObj = WoundInput<_ArmyStitchesController>;

}  // namespace

namespace Makeover {

class StitchesController : public Instanced<StitchesController, SelfStartingStitches> {
 public:
  StitchesController() : Instanced(kMakeover) {}

  void Describe(Schema& schema) override {
    Instanced::Describe(schema);
    schema.Field("Hint", Hint);
    schema.Field("InBetween", InBetween);
  }

 private:
  void Opening() override { ShowHintOnFeet(true); }
  void Gripping() override {
    ShowHintOnFeet(false);
    ClipperHan->order = 10;
  }
  void ShardOut() override { InBetween.Raise(); }

  void ShowHintOnFeet(bool shown) {
    if (Scenes().ActiveName() == "Feet") Hint->SetActive(shown);
  }

  Ref<Object> Hint;
  Event InBetween;
};

using WoundObj = WoundInput<StitchesController>;
using WoundObj_ = WoundInput<Eye_StitchesController>;

}  // namespace Makeover

void RegisterStitches(Catalogue& catalogue) {
  catalogue.Add<Eye_StitchesController>("Eye_StitchesController");
  catalogue.Add<Makeover::StitchesController>("StitchesController");
  catalogue.Add<_ArmyStitchesController>("_ArmyStitchesController");
  catalogue.Add<Makeover::WoundObj_>("WoundObj_");
  catalogue.Add<Makeover::WoundObj>("WoundObj");
  catalogue.Add<_ArmyWoundObj>("_ArmyWoundObj");
  catalogue.Add<Line>("Line");
}

}  // namespace spruce
