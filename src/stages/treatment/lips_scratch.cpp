#include "stages/treatment/scene_aware.h"
#include "stages/treatment/tools.h"

namespace spruce {
namespace {

constexpr DragStyle _ArmyLipsScratchDrag = LipsScratchDrag;

/// A crust that a cutter scrapes off by itself, once the player has brought it there.
class LipsScratchStage : public Stage {
 public:
  LipsScratchStage(Exit exit, float scrape_seconds) : wait_for_anim(scrape_seconds), exit_(exit) {}

  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    camera_.Describe(schema);
    schema.Field("LipsScratch", LipsScratch);
    schema.Field("Cutter", Cutter);
    schema.Field("DestPos", DestPos);
    schema.Field("LipsScratchAnim", LipsScratchAnim);
    schema.Field("AfterLipsScratch_Work", AfterLipsScratch_Work);
    schema.Method("Start_Working", &LipsScratchStage::CutterWorking);
  }

  /// What a cutter of this name is for; without a name, any cutter.
  ToolJob CutterJob(std::string_view name, Restore restore = Restore::kOwn) {
    const auto scrape = [this] { Run(CutterWork()); };
    return Errand(name, LipsScratch, kLipsScratchReach, scrape, restore);
  }

 protected:
  static constexpr Arc kOntoCrust{.power = 1, .seconds = 0.3f};

  virtual Vec3 Entry() const { return {1.83f, -0.42f, 0}; }
  virtual void AddCutterDrag() = 0;

  /// Sets the cutter to the crust, ready for the animation.
  virtual Routine Engage() {
    JumpLocal(Cutter, {0.47f, -1.52f, 0}, kOntoCrust);
    co_await Seconds(0.3f);
    LipsScratch->Get<SpriteRenderer>()->order = 16;
  }

  /// Gathers the cutter and the crust into one object, to be carried off.
  virtual Ref<Object> Gather() {
    LipsScratch->SetParent(Cutter);
    return Cutter;
  }

  Ref<Object> Cutter;
  Ref<Animator> LipsScratchAnim;
  float wait_for_anim;

 private:
  Routine CutterWorking() {
    camera_.Frame();
    BringIn(Cutter, Entry(), {.power = 3, .seconds = 0.5f});
    co_await Seconds(0.5f);
    AddCutterDrag();
  }

  Routine CutterWork() {
    co_await Engage();
    Sounds().Play_ToolEffect(Sounds().RazorCome, 0.6f);
    co_await PlayFor(LipsScratchAnim, wait_for_anim);
    Vibration::Vibrate(12);
    const Ref<Object> load = Gather();
    Park(load, DestPos, {.power = 3, .seconds = 0.5f});
    co_await Seconds(0.5f);
    Hide(load);
    Finish("LipsScratch", AfterLipsScratch_Work, exit_);
  }

  Exit exit_;
  StageCamera camera_{{.size_field = "orthroSize"}};
  Ref<Object> LipsScratch, DestPos;
  Event AfterLipsScratch_Work;
};

}  // namespace

namespace Makeover {

/// Also scrapes in the Hand and Feet levels, whose scenes say where the cutter waits.
class LipsScratchController : public SceneAware<LipsScratchController, LipsScratchStage> {
 public:
  LipsScratchController() : SceneAware(AfterCallback(1), 0) {}

  void Describe(Schema& schema) override {
    LipsScratchStage::Describe(schema);
    schema.Field("CutterPosition", CutterPosition);
    schema.Field("wait_for_anim", wait_for_anim);
  }

 private:
  Vec3 Entry() const override {
    return scene == "Feet" || scene == "Hand" ? CutterPosition : LipsScratchStage::Entry();
  }

  void AddCutterDrag() override { AddDrag(Cutter, LipsScratchDrag, CutterJob("Cutter")); }

  Vec3 CutterPosition{};
};

}  // namespace Makeover

namespace Army {

/// Takes any cutter, and stays in the scene when it is done.
class _ArmyLipsScratchController : public Instanced<_ArmyLipsScratchController, LipsScratchStage> {
 public:
  _ArmyLipsScratchController() : Instanced(kStays, 1.5f) {}

 private:
  void AddCutterDrag() override { AddDrag(Cutter, _ArmyLipsScratchDrag, CutterJob({})); }
};

/// Takes off what is fixed in the mouth. The cutter joins the animated object, which then leaves as a whole.
class _ArmyLipsScratch2Controller : public LipsScratchStage {
 public:
  _ArmyLipsScratch2Controller() : LipsScratchStage(AfterHandOver(2), 1.5f) {}

  void Describe(Schema& schema) override {
    LipsScratchStage::Describe(schema);
    schema.Field("StartPos", StartPos);
    schema.Field("__ArmyLipsScratch2Drag", __ArmyLipsScratch2Drag);
  }

 private:
  void AddCutterDrag() override { __ArmyLipsScratch2Drag->SetEnabled(true); }

  Routine Engage() override {
    Cutter->SetParent(StartPos);
    JumpLocal(Cutter, {}, kOntoCrust);
    co_await Seconds(0.3f);
    Cutter->Get<SpriteRenderer>()->order = 18;
  }

  Ref<Object> Gather() override { return LipsScratchAnim->object(); }

  Ref<Object> StartPos;
  Ref<ToolDrag> __ArmyLipsScratch2Drag;
};

/// A drag that the scene places on its cutter, disabled. The cutter keeps its held order when it arrives.
class _ArmyLipsScratch2Drag : public ToolDrag {
 public:
  _ArmyLipsScratch2Drag() : ToolDrag(LipsScratchDrag) {}

  void Describe(Schema& schema) override {
    ToolDrag::Describe(schema);
    schema.Field("_ArmyLipsScratch2Controller", controller_);
  }

  void Loaded() override { job_ = controller_->CutterJob({}, Restore::kNone); }

 private:
  Ref<_ArmyLipsScratch2Controller> controller_;
};

}  // namespace Army

void RegisterLipsScratch(Catalogue& catalogue) {
  catalogue.Add<Makeover::LipsScratchController>("LipsScratchController");
  catalogue.Add<Army::_ArmyLipsScratchController>("_ArmyLipsScratchController");
  catalogue.Add<Army::_ArmyLipsScratch2Controller>("_ArmyLipsScratch2Controller");
  catalogue.Add<Army::_ArmyLipsScratch2Drag>("_ArmyLipsScratch2Drag");
}

}  // namespace spruce
