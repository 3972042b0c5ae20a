#include "stages/treatment/maggots.h"
#include "stages/treatment/scene_aware.h"

namespace spruce {

/// Appends a stroke's points to a line, no closer together than its resolution.
class Line : public Component {
 public:
  void Describe(Schema& schema) override {
    schema.Field("_renderer", _renderer);
    schema.Field("RESOLUTION", RESOLUTION);
  }

  void SetPosition(Vec2 pos) {
    if (CanAppend(pos)) _renderer->points.emplace_back(pos, 0);
  }
  void LineReset() { _renderer->points.clear(); }

 private:
  bool CanAppend(Vec2 pos) const {
    return _renderer->points.empty() || distance(Vec2(_renderer->points.back()), pos) > RESOLUTION;
  }

  Ref<LineRenderer> _renderer;
  float RESOLUTION = 0.1f;
};

namespace {

constexpr DragStyle StitchClipperDrag = kClipperDrag;
constexpr DragStyle Eye_StitchClipperDrag = kClipperDrag;
constexpr DragStyle _ArmyStitchClipperDrag = kClipperDrag;

/// What tells one set's stitches from another's.
struct StitchesSet {
  Framing framing;
  DragStyle drag;
  Vec3 clipper_entry;
  float reach = 0.5f;
  /// How long the clipper takes from the wound to the shard.
  float approach = 0.3f;
  /// If given, the clipper neither moves nor goes home while this is closed.
  Static<bool>* gate = nullptr;
};

constexpr StitchesSet kEye{.framing = {.size_field = "orthoSize", .position_field = "CamPos"},
                           .drag = Eye_StitchClipperDrag,
                           .clipper_entry = {0.51f, 2.81f, 0}};
constexpr StitchesSet kMakeover{
    .framing = {.size_field = "OrthroSize"}, .drag = StitchClipperDrag, .clipper_entry = {-0.23f, -3.87f, 0}};
constexpr StitchesSet kArmy{.framing = {.size_field = "OrthroSize"},
                            .drag = _ArmyStitchClipperDrag,
                            .clipper_entry = {1.14f, -1.8f, 0},
                            .reach = 1.2f,
                            .approach = 0.4f,
                            .gate = &Army::_ArmyMaggotsController::Dragging};

/// A cut with a shard of glass in it. A clipper pulls the shard, and the player's stroke sews the cut up.
class StitchesStage : public Stage {
 public:
  explicit StitchesStage(const StitchesSet& set) : set_(set) {}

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

  Routine Stiching() {
    Hide(ZigZag, LinRend, Wound);
    Show(Stitched);
    Vibration::Vibrate(15);
    StichSound->Play();
    co_await Seconds(0.5f);
    Finish("Stitches", OnComplete, kStays);
  }

 protected:
  Routine StartWorking() {
    Starting();
    camera_.Frame();
    if (DirectStitch) {
      StitchStart();
      co_return;
    }
    BringIn(Clipper, set_.clipper_entry, {.power = 2, .seconds = 0.5f});
    Turn(ClipperHand, -1.58f, 0.3f);
    Sounds().Play_ToolEffect(Sounds().DryerCome, 0.6f);
    co_await Seconds(0.5f);
    const auto grip = [this] { Run(ClipperWork()); };
    ToolJob job = Errand("Clipper", Wound, set_.reach, grip, Restore::kBoth);
    job.follows_if = job.returns_if = set_.gate;
    AddDrag(Clipper, set_.drag, std::move(job));
  }

 private:
  // The moments at which a set adds a step of its own.
  virtual void Starting() {}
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
    Park(Clipper, DestPos, {.power = 2, .seconds = 0.5f}).Eased(Ease::kOutBounce);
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
  StageCamera camera_{set_.framing};
  Ref<Object> ZigZag, LinRend, Wound, Stitched, Clipper, Glass, WoundBone, ClipperHand, DestPos;
  Ref<AudioSource> StichSound;
  /// Leaves the clipper out, and starts with the stroke.
  bool DirectStitch = false;
  Event OnComplete;
};

/// The stitches of the sets that can start by themselves, and that sink the clipper's handle as it grips.
class SelfStartingStitches : public StitchesStage {
 public:
  using StitchesStage::StitchesStage;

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
  Ref<SpriteRenderer> ClipperHan;

 private:
  bool autoStart = true;
};

/// Draws the player's stroke across a wound. One that is long enough closes the stage of `Controller`.
template <class Controller, class Appender>
class WoundInput : public PointerTarget {
 public:
  void Describe(Schema& schema) override {
    schema.Field("_Line", _Line);
    schema.Field("LineRend", LineRend);
    schema.Field("PositionCount", PositionCount);
  }

  void Start() override { _cam = Camera::Main(); }

  void OnDrag() override {
    mousePos = _cam->ScreenToWorld(Pointer().Position());
    _Line->SetPosition(mousePos);
  }

  void OnRelease() override {
    const bool stitched = std::ssize(LineRend->points) > PositionCount;
    _Line->LineReset();
    if (stitched) Controller::_instance->Run(Controller::_instance->Stiching());
  }

 private:
  Vec2 mousePos{};
  Ref<Appender> _Line;
  Ref<LineRenderer> LineRend;
  int PositionCount = 0;
  Ref<Camera> _cam;
};

/// Puts the finger that traces the way aside while the player's own presses the wound. A stroke that sews
/// takes the wound, with its finger, away; after any other the finger traces again.
class TracerAside : public PointerTarget {
 public:
  void Describe(Schema& schema) override { schema.Field("Tracer", tracer_); }
  void OnPress() override { tracer_->SetActive(false); }
  void OnRelease() override { tracer_->SetActive(true); }

 private:
  Ref<Object> tracer_;
};

}  // namespace

/// The close-up levels' stitches.
class Eye_StitchesController : public Instanced<Eye_StitchesController, SelfStartingStitches> {
 public:
  Eye_StitchesController() : Instanced(kEye) {}

 private:
  void Gripping() override { ClipperHan->order -= 10; }
};

namespace Makeover {

/// Points at the clipper in the Feet level, and tells the scene when the shard is out.
class StitchesController : public SceneAware<StitchesController, SelfStartingStitches> {
 public:
  StitchesController() : SceneAware(kMakeover) {}

  void Describe(Schema& schema) override {
    SelfStartingStitches::Describe(schema);
    schema.Field("Hint", Hint);
    schema.Field("InBetween", InBetween);
  }

 private:
  void Starting() override { ShowHintOnFeet(true); }
  void Gripping() override {
    ShowHintOnFeet(false);
    ClipperHan->order = 10;
  }
  void ShardOut() override { InBetween.Raise(); }

  void ShowHintOnFeet(bool shown) {
    if (scene == "Feet") Hint->SetActive(shown);
  }

  Ref<Object> Hint;
  Event InBetween;
};

/// This set's name for the same line.
class Line : public spruce::Line {};

using WoundObj = WoundInput<StitchesController, Line>;
using WoundObj_ = WoundInput<Eye_StitchesController, Line>;

}  // namespace Makeover

namespace Army {

/// Waits to be started, and finds the shard at a fixed place.
class _ArmyStitchesController : public Instanced<_ArmyStitchesController, StitchesStage> {
 public:
  _ArmyStitchesController() : Instanced(kArmy) {}

  void Describe(Schema& schema) override {
    StitchesStage::Describe(schema);
    schema.Method("Stitching_Start", &_ArmyStitchesController::StartWokring);
  }

 private:
  Routine StartWokring() { return StartWorking(); }
  Vec3 GripPlace() const override { return {2.48f, 1.13f, 0}; }
  Vec3 ShakePlace() const override { return {2.65f, 1.13f, 0}; }
};

using _ArmyWoundObj = WoundInput<_ArmyStitchesController, Line>;

}  // namespace Army

void RegisterStitches(Catalogue& catalogue) {
  catalogue.Add<Eye_StitchesController>("Eye_StitchesController");
  catalogue.Add<Makeover::StitchesController>("StitchesController");
  catalogue.Add<Army::_ArmyStitchesController>("_ArmyStitchesController");
  catalogue.Add<Makeover::WoundObj_>("WoundObj_");
  catalogue.Add<Makeover::WoundObj>("WoundObj");
  catalogue.Add<Army::_ArmyWoundObj>("_ArmyWoundObj");
  catalogue.Add<Makeover::Line>("Makeover.Line");
  catalogue.Add<Line>("Line");
  catalogue.Add<TracerAside>("TracerAside");
}

}  // namespace spruce
