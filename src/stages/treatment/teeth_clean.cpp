#include "stages/common/stage.h"
#include "stages/treatment/scene_aware.h"

namespace spruce {
namespace {

constexpr DragStyle TeethCleanDrag{.flat = true};
constexpr DragStyle _ArmyTeethCleanDrag = TeethCleanDrag;

/// What tells one set's teeth stage from another's.
struct TeethSet {
  DragStyle drag;
  /// The opacity that the foam loses on each frame of flossing.
  float rinse;
  Exit exit;
};

constexpr TeethSet kMakeover{.drag = TeethCleanDrag, .rinse = 0.01f, .exit = AfterCallback(1)};
constexpr TeethSet kArmy{.drag = _ArmyTeethCleanDrag, .rinse = 0.011f, .exit = AfterHandOver(4)};

/// Both tools come and go by this jump.
constexpr Arc kHop{.power = 3, .seconds = 0.5f};

/// The opacity that the foam gains on each frame of scrubbing.
constexpr float kScrub = 0.01f;

/// How long a tool takes to step the foam all the way at a step a frame, with the frame that finds it done.
constexpr float Stepping(float step) { return (1 / step + 2) * kStep; }

/// The player scrubs the teeth until they are covered in foam, and flosses until the foam is gone. A tool
/// works only while it moves.
class TeethCleanStage : public Stage {
 public:
  explicit TeethCleanStage(const TeethSet& set) : set_(set) {}

  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    camera_.Describe(schema);
    schema.Field("Brush", Brush);
    schema.Field("WhiteTeeth", WhiteTeeth);
    schema.Field("DestPos", DestPos);
    schema.Field("WaterFloss", WaterFloss);
    schema.Field("BrushAnim", BrushAnim);
    schema.Field("TeethBubbles", TeethBubbles);
    schema.Field("BrushSound", BrushSound);
    schema.Field("WaterFlossSound", WaterFlossSound);
    schema.Field("AfterTeeth_Work", AfterTeeth_Work);
  }

  void Start() override { Run(Opening()); }

 protected:
  virtual Routine Opening() {
    camera_.Frame();
    BringIn(Brush, {-0.42f, -4.58f, 0}, kHop);
    co_await Seconds(0.51f);
    Sounds().Play_ToolEffect(Sounds().RazorCome, 0.6f);
    co_await PlayFor(BrushAnim, 2.3f);
    ToolJob job = Rubbing("Brush", &TeethCleanStage::Scrub, Stepping(kScrub));
    job.on_release = [this](ToolDrag&) { StopSounds(); };
    AddDrag(Brush, set_.drag, std::move(job));
  }

  Routine waterFlossWorking() {
    Park(Brush, DestPos, kHop);
    co_await Seconds(0.5f);
    Hide(Brush);
    Show(WhiteTeeth);
    BringIn(WaterFloss, {0.89f, -2.17f, 0}, kHop);
    co_await Seconds(0.5f);
    ToolJob job = Rubbing("WaterFloss", &TeethCleanStage::Floss, Stepping(set_.rinse));
    job.on_press = [this](ToolDrag&) { StartJet(); };
    job.on_release = [this](ToolDrag&) { StopJet(); };
    AddDrag(WaterFloss, set_.drag, std::move(job));
  }

  virtual void Rinse() { StepFoam(-set_.rinse); }

  Ref<Object> WhiteTeeth;

 private:
  /// The job of a tool that does `work` on each frame in which it moves over the teeth, for `seconds` in all.
  ToolJob Rubbing(std::string_view name, void (TeethCleanStage::*work)(), float seconds) {
    const auto rub = [this, work](ToolDrag& drag, std::size_t) {
      if (drag.moving) (this->*work)();
    };
    return {.name = name,
            .targets = TargetAt(WhiteTeeth),
            .reach = 0.8f,
            .rubs = true,
            .rubbing = seconds,
            .on_reach = rub};
  }

  void Scrub() {
    KeepPlaying(BrushSound);
    if (Foam() < 1) return StepFoam(kScrub);
    RemoveDrag(Brush);
    BrushSound->Stop();
    Run(waterFlossWorking());
  }

  void Floss() {
    if (Foam() > 0) return Rinse();
    WaterFlossSound->Stop();
    RemoveDrag(WaterFloss);
    Run(Completion());
  }

  Routine Completion() {
    Level().stopVib();
    Park(WaterFloss, DestPos, kHop);
    co_await Seconds(0.5f);
    Hide(WaterFloss);
    Finish("Teeth", AfterTeeth_Work, set_.exit);
  }

  float Foam() const { return TeethBubbles.at(0)->color.a; }

  void StepFoam(float step) {
    for (const Ref<SpriteRenderer>& bubble : TeethBubbles) StepAlpha(bubble, step);
  }

  void StartJet() {
    Show(WaterFloss->Child(0));
    Level().Loopibration();
    WaterFlossSound->Play();
  }

  void StopJet() {
    Hide(WaterFloss->Child(0));
    Level().stopVib();
    StopSounds();
  }

  void StopSounds() {
    WaterFlossSound->Stop();
    BrushSound->Stop();
  }

  const TeethSet& set_;
  StageCamera camera_{{.size = 7.1f}};
  Ref<Object> Brush, DestPos, WaterFloss;
  Ref<Animator> BrushAnim;
  std::vector<Ref<SpriteRenderer>> TeethBubbles;
  Ref<AudioSource> BrushSound, WaterFlossSound;
  Event AfterTeeth_Work;
};

}  // namespace

namespace Makeover {

/// In the Eye level it only flosses, and `WhiteTeeth` is a film that washes off with the foam.
class TeethCleanController : public SceneAware<TeethCleanController, TeethCleanStage> {
 public:
  TeethCleanController() : SceneAware(kMakeover) {}

 private:
  bool InEyeLevel() const { return scene.find("Eye") != scene.npos; }

  Routine Opening() override { return InEyeLevel() ? waterFlossWorking() : TeethCleanStage::Opening(); }

  void Rinse() override {
    TeethCleanStage::Rinse();
    if (InEyeLevel()) StepAlpha(WhiteTeeth->Get<SpriteRenderer>(), -0.01f);
  }
};

}  // namespace Makeover

namespace Army {

/// Rinses a little faster.
class _ArmyTeethCleanController : public Instanced<_ArmyTeethCleanController, TeethCleanStage> {
 public:
  _ArmyTeethCleanController() : Instanced(kArmy) {}
};

}  // namespace Army

void RegisterTeethClean(Catalogue& catalogue) {
  catalogue.Add<Makeover::TeethCleanController>("TeethCleanController");
  catalogue.Add<Army::_ArmyTeethCleanController>("_ArmyTeethCleanController");
}

}  // namespace spruce
