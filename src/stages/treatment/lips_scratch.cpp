#include "stages/treatment/lips_scratch.h"

#include "stages/common/stage.h"

namespace spruce {
namespace {

constexpr DragStyle _ArmyLipsScratchDrag = LipsScratchDrag;

/// A crust that a cutter scrapes off by itself, once the player has brought it there.
class LipsScratchStage : public Stage {
 public:
  /// What a cutter of this name is for; without a name, any cutter.
  ToolJob CutterJob(std::string_view name = {}) {
    return Errand(name, TargetAt(LipsScratch), kLipsScratchReach, [this](std::size_t) { Run(CutterWork()); });
  }

  Routine CutterWork() {
    co_await Engage();
    Sounds().Play_ToolEffect(Sounds().RazorCome, 0.6f);
    co_await PlayFor(LipsScratchAnim, wait_for_anim);
    Vibration::Vibrate(12);
    const Ref<Object> load = Gather();
    Park(load, DestPos, {3, 0.5f});
    co_await Seconds(0.5f);
    Hide(load);
    Finish("LipsScratch", AfterLipsScratch_Work, exit_);
  }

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

 protected:
  LipsScratchStage(Exit exit, float scrape_seconds) : wait_for_anim(scrape_seconds), exit_(exit) {}

  virtual Vec3 Entry() const { return {1.83f, -0.42f, 0}; }
  virtual void OfferCutter() = 0;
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

  static constexpr Arc kOntoCrust{1, 0.3f};

  Ref<Object> Cutter;
  Ref<Animator> LipsScratchAnim;
  float wait_for_anim;

 private:
  Routine CutterWorking() {
    camera_.Frame();
    BringIn(Cutter, Entry(), {3, 0.5f});
    co_await Seconds(0.5f);
    OfferCutter();
  }

  Exit exit_;
  StageCamera camera_{{.size_field = "orthroSize"}};
  Ref<Object> LipsScratch, DestPos;
  Event AfterLipsScratch_Work;
};

namespace Makeover {

class LipsScratchController : public Instanced<LipsScratchController, LipsScratchStage> {
 public:
  LipsScratchController() : Instanced(AfterCallback(1), 0) {}

  void Describe(Schema& schema) override {
    Instanced::Describe(schema);
    schema.Field("CutterPosition", CutterPosition);
    schema.Field("wait_for_anim", wait_for_anim);
  }

 private:
  Vec3 Entry() const override {
    const std::string& scene = Scenes().ActiveName();
    return scene == "Feet" || scene == "Hand" ? CutterPosition : Instanced::Entry();
  }
  void OfferCutter() override { AddDrag(Cutter, LipsScratchDrag, CutterJob("Cutter")); }

  Vec3 CutterPosition{};
};

}  // namespace Makeover

class _ArmyLipsScratchController : public Instanced<_ArmyLipsScratchController, LipsScratchStage> {
 public:
  _ArmyLipsScratchController() : Instanced(kStays, 1.5f) {}

 private:
  void OfferCutter() override { AddDrag(Cutter, _ArmyLipsScratchDrag, CutterJob()); }
};

/// Takes off what is fixed in the mouth. The cutter joins the animated object, which then leaves as a whole.
class _ArmyLipsScratch2Controller : public LipsScratchStage {
 public:
  _ArmyLipsScratch2Controller() : LipsScratchStage(AfterHandOver(2), 1.5f) {}

  void Describe(Schema& schema) override {
    LipsScratchStage::Describe(schema);
    schema.Field("StartPos", StartPos);
    schema.Field("__ArmyLipsScratch2Drag", drag_);
  }

 private:
  void OfferCutter() override { drag_->SetEnabled(true); }
  Routine Engage() override {
    Cutter->SetParent(StartPos);
    JumpLocal(Cutter, {}, kOntoCrust);
    co_await Seconds(0.3f);
    Cutter->Get<SpriteRenderer>()->order = 18;
  }
  Ref<Object> Gather() override { return LipsScratchAnim->object(); }

  Ref<Object> StartPos;
  Ref<ToolDrag> drag_;
};

/// A drag that the scene places on its cutter, disabled. The cutter keeps its held order when it arrives.
class _ArmyLipsScratch2Drag : public ToolDrag {
 public:
  _ArmyLipsScratch2Drag() : ToolDrag(LipsScratchDrag) {}

  void Describe(Schema& schema) override {
    ToolDrag::Describe(schema);
    schema.Field("_ArmyLipsScratch2Controller", controller_);
  }
  void Loaded() override {
    job_ = controller_->CutterJob();
    job_.on_reach = [this](ToolDrag&, std::size_t) {
      OnEnableFalse();
      controller_->Run(controller_->CutterWork());
    };
  }

 private:
  Ref<_ArmyLipsScratch2Controller> controller_;
};

}  // namespace

void RegisterLipsScratch(Catalogue& catalogue) {
  catalogue.Add<Makeover::LipsScratchController>("LipsScratchController");
  catalogue.Add<_ArmyLipsScratchController>("_ArmyLipsScratchController");
  catalogue.Add<_ArmyLipsScratch2Controller>("_ArmyLipsScratch2Controller");
  catalogue.Add<_ArmyLipsScratch2Drag>("_ArmyLipsScratch2Drag");
}

}  // namespace spruce
