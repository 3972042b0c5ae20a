#include "flows/army_flows.h"
#include "stages/common/stage.h"
#include "stages/treatment/levels/eye_mouth.h"

namespace spruce {
namespace {

constexpr DragStyle InjectionDrag{.child_held = 48, .child_home = -2};
constexpr DragStyle Eye_InjectionDrag = InjectionDrag;
constexpr DragStyle _ArmyInjectionDrag = InjectionDrag;
constexpr DragStyle FatReduceDrag = InjectionDrag;

/// What tells one syringe from another.
struct SyringeSet {
  Framing framing;
  DragStyle drag;
  float reach = 0.3f;
  /// From the first push of the plunger to its sound, and from there to the end.
  float first_wait = 1, second_wait = 1;
};

constexpr SyringeSet kMakeover{.framing = {.size_field = "OrthroSize"}, .drag = InjectionDrag};
constexpr SyringeSet kEye{.framing = {.size_field = "orthoSize", .position_field = "CamPos"},
                          .drag = Eye_InjectionDrag};
constexpr SyringeSet kArmy{.framing = {.size = 7.6f}, .drag = _ArmyInjectionDrag};
constexpr SyringeSet kFatReduce{.framing = {.size_field = "OrthroSize", .y_field = "Cam_y"},
                                .drag = FatReduceDrag,
                                .reach = 0.2f,
                                .first_wait = 0.5f,
                                .second_wait = 2};

/// Where a syringe and its vial go while it is filled, and how high they jump.
struct Filling {
  Vec3 syringe, vial;
  Vec3 under_vial, in_vial, drawn_out;
  Vec3 ready;
  float power;
};

constexpr Filling kAtFace{.syringe = {1.43f, -1.25f, 0},
                          .vial = {-1.36f, -0.77f, 0},
                          .under_vial = {-0.6f, -2.14f, 0},
                          .in_vial = {-1.3f, -0.93f, 0},
                          .drawn_out = {-0.6f, -2.15f, 0},
                          .ready = {1.01f, -1.17f, 0},
                          .power = 3};

constexpr Filling kAtEye{.syringe = {1.59f, 2.17f, 0},
                         .vial = {0.5f, 2.47f, 0},
                         .under_vial = {0.87f, 1.81f, 0},
                         .in_vial = {0.52f, 2.42f, 0},
                         .drawn_out = {0.89f, 1.83f, 0},
                         .ready = {1.4f, 2.77f, 0},
                         .power = 1};

/// The player brings a syringe to a marked place, where it empties itself and the bad skin fades.
class SyringeStage : public Stage {
 public:
  explicit SyringeStage(const SyringeSet& set) : set_(set) {}

  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    camera_.Describe(schema);
    schema.Field("Injection", Injection);
    schema.Field("InjectionPlace", InjectionPlace);
    schema.Field("DestPos", DestPos);
    schema.Field("_InjAnim", _InjAnim);
    schema.Optional("SkintoFade", SkintoFade);
    schema.Optional("injFill", injFill);
    schema.Field("InjEmpty", InjEmpty);
    schema.Field("AfterInjection_Work", AfterInjection_Work);
  }

  void Start() override {
    camera_.Frame();
    Run(Opening());
  }

 protected:
  virtual Routine Opening() = 0;
  virtual void PushPlunger() = 0;
  virtual void HalfEmptied() { InBetween_Work.Raise(); }
  virtual void Emptied() {}
  virtual void HideTools() { Hide(Injection); }

  virtual Routine Close() {
    Finish("SkinInj", AfterInjection_Work, AfterCallback(1));
    co_return;
  }

  void AddSyringeDrag() {
    AddDrag(Injection, set_.drag,
            {.name = "Injection",
             .on_press = [this](ToolDrag&) { SetLiquidOrder(49); },
             .on_release = [this](ToolDrag& drag) { SetLiquidOrder(drag.Sort - 1); },
             .targets = TargetAt(InjectionPlace),
             .reach = set_.reach,
             .on_reach = [this](ToolDrag& drag, std::size_t) { Arrive(drag); }});
  }

  Routine InjectionWork() {
    Hide(InjectionPlace);
    co_await Seconds(0.3f);
    Level().Loopibration();
    PushPlunger();
    if (SkintoFade) Fade(SkintoFade, 0, 1.7f);
    co_await Seconds(set_.first_wait);
    InjEmpty->Play();
    HalfEmptied();
    co_await Seconds(set_.second_wait);
    Level().stopVib();
    Emptied();
    Park(Injection, DestPos, {.power = 3, .seconds = 0.3f});
    co_await Seconds(0.3f);
    HideTools();
    co_await Close();
  }

  Ref<Object> Injection, InjectionPlace, DestPos;
  Ref<Animator> _InjAnim;
  Ref<AudioSource> injFill;
  Event AfterInjection_Work, InBetween_Work;

 private:
  void SetLiquidOrder(int order) { Injection->Child(1)->Get<SpriteRenderer>()->order = order; }

  void Arrive(ToolDrag& drag) {
    drag.OnEnableFalse();
    drag.RestoreOrders();
    SetLiquidOrder(drag.Sort - 1);
    Run(InjectionWork());
  }

  const SyringeSet& set_;
  StageCamera camera_{set_.framing};
  Ref<SpriteRenderer> SkintoFade;
  Ref<AudioSource> InjEmpty;
};

/// A syringe that first fills itself from a vial.
class InjectionStage : public SyringeStage {
 public:
  InjectionStage(const SyringeSet& set, const Filling& filling) : SyringeStage(set), filling_(filling) {}

  void Describe(Schema& schema) override {
    SyringeStage::Describe(schema);
    schema.Field("InjBottle", InjBottle);
  }

 protected:
  /// What the full syringe does.
  virtual Routine Ready() {
    JumpLocal(Injection, filling_.ready, {filling_.power, 0.3f});
    Turn(Injection, 8, 0.3f);
    co_await Seconds(0.4f);
    AddSyringeDrag();
  }

 private:
  Routine Opening() override {
    const Arc arc{filling_.power, 0.5f};
    BringIn(Injection, filling_.syringe, arc);
    BringIn(InjBottle, filling_.vial, arc);
    co_await Seconds(0.6f);
    Turn(InjBottle, -153.53f, 0.4f);
    Turn(Injection, 29.3f, 0.4f);
    MoveLocal(Injection, filling_.under_vial, 0.4f);
    co_await Seconds(0.45f);
    MoveLocal(Injection, filling_.in_vial, 0.4f);
    co_await Seconds(0.45f);
    _InjAnim->SetBool("FillInj", true);
    injFill->Play();
    co_await Seconds(0.8f);
    MoveLocal(Injection, filling_.drawn_out, 0.4f);
    co_await Seconds(0.4f);
    Park(InjBottle, DestPos, arc);
    Turn(InjBottle, 0, 0.3f);
    co_await Seconds(0.4f);
    co_await Ready();
  }

  void PushPlunger() override { _InjAnim->SetBool("EmptyInj", true); }
  void HideTools() override { Hide(Injection, InjBottle); }

  const Filling& filling_;
  Ref<Object> InjBottle;
};

/// An injection into a whole face, which tells the scene when it is under way.
class FaceInjectionStage : public InjectionStage {
 public:
  explicit FaceInjectionStage(const SyringeSet& set) : InjectionStage(set, kAtFace) {}

  void Describe(Schema& schema) override {
    InjectionStage::Describe(schema);
    schema.Field("InBetween_Work", InBetween_Work);
  }
};

/// In the Eye level a preference chooses what follows the injection.
void ContinueEyeLevel(const Event& done) {
  if (Prefs().GetInt("FaceLockBtn2") == 1) {
    Makeover::MouthController::instance->StartWorkingOnTeeth();
    Log().Info("Here playerpref 1");
  } else {
    done.Raise();
    Log().Info("Here playerpref 0");
  }
}

}  // namespace

/// The close-up levels' injection.
class Eye_InjectionController : public Instanced<Eye_InjectionController, InjectionStage> {
 public:
  Eye_InjectionController() : Instanced(kEye, kAtEye) {}
};

namespace Makeover {

/// Also stands in the Eye level, where it may lead straight to the teeth.
class InjectionController : public Instanced<InjectionController, FaceInjectionStage> {
 public:
  InjectionController() : Instanced(kMakeover) {}

  void Start() override {
    scene = Scenes().ActiveName();
    FaceInjectionStage::Start();
  }

 private:
  Routine Close() override {
    const auto callback = [in_eye_level = scene == "Eye", done = AfterInjection_Work] {
      in_eye_level ? ContinueEyeLevel(done) : done.Raise();
    };
    Finish("SkinInj", callback, AfterCallback(1));
    co_return;
  }

  std::string scene;
};

/// The slimming syringe, which arrives ready for use.
class FatReduceController : public Instanced<FatReduceController, SyringeStage> {
 public:
  FatReduceController() : Instanced(kFatReduce) {}

  void Describe(Schema& schema) override {
    SyringeStage::Describe(schema);
    schema.Field("InBetween_Work", InBetween_Work);
  }

 private:
  Routine Opening() override {
    BringIn(Injection, kAtFace.syringe, {.power = 3, .seconds = 0.5f});
    co_await Seconds(0.4f);
    AddSyringeDrag();
  }

  void PushPlunger() override { _InjAnim->SetEnabled(true); }
};

}  // namespace Makeover

namespace Army {

/// Tells the scene only once the syringe is empty.
class _ArmyInjectionController : public Instanced<_ArmyInjectionController, FaceInjectionStage> {
 public:
  _ArmyInjectionController() : Instanced(kArmy) {}

 private:
  void HalfEmptied() override {}
  void Emptied() override { InBetween_Work.Raise(); }

  Routine Close() override {
    Finish("SkinInj", AfterInjection_Work, AfterHandOver(4));
    co_return;
  }
};

/// Finds the place by itself. Run from the dress-up, it leads to the finish screen.
class _ArmyAuto_ArmyInjectionController
    : public Instanced<_ArmyAuto_ArmyInjectionController, FaceInjectionStage> {
 public:
  _ArmyAuto_ArmyInjectionController() : Instanced(kArmy) {}

  void Describe(Schema& schema) override {
    FaceInjectionStage::Describe(schema);
    schema.Field("_ArmyChar1Obj", _ArmyChar1Obj);
  }

 private:
  Routine Ready() override {
    JumpLocal(Injection, InjectionPlace->LocalPosition(), {.power = 3, .seconds = 0.3f});
    Turn(Injection, -132.85f, 0.3f);
    co_await Seconds(0.4f);
    co_await InjectionWork();
  }

  Routine Close() override {
    co_await Seconds(0.3f);
    const auto callback = [flow = _ArmyChar1Obj, done = AfterInjection_Work] {
      Level().SecondTimeInj ? flow->FinalCharacter_Show() : done.Raise();
    };
    Finish("EyeOnReward", callback, AfterHandOver(4));
  }

  Ref<ArmyFemalObj> _ArmyChar1Obj;
};

}  // namespace Army

void RegisterInjection(Catalogue& catalogue) {
  catalogue.Add<Eye_InjectionController>("Eye_InjectionController");
  catalogue.Add<Makeover::InjectionController>("InjectionController");
  catalogue.Add<Makeover::FatReduceController>("FatReduceController");
  catalogue.Add<Army::_ArmyInjectionController>("_ArmyInjectionController");
  catalogue.Add<Army::_ArmyAuto_ArmyInjectionController>("_ArmyAuto_ArmyInjectionController");
}

}  // namespace spruce
