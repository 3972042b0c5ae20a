/*
 * Plays the syringe treatments: a syringe comes in, reaches a marked place and empties itself.
 * Start frames the camera and runs the concrete stage's Opening, from which the later steps
 * follow. InjectionStage fills the syringe from a vial and then awaits Ready, which hands it to
 * the player or, in _ArmyAuto_ArmyInjectionController, takes it to the place unaided. Both ways
 * meet in InjectionWork, whose hooks let a stage change the push, the moment it tells the scene,
 * the hiding and the closing. Stages keep references to the constants here, so these must outlive
 * them.
 */
#include "stages/treatment/injection.h"

#include "flows/army_flows.h"

namespace spruce {

/// Where a syringe and its vial go while it is filled, and how high they jump.
struct Filling {
  Vec3 syringe, vial;
  Vec3 under_vial, in_vial, drawn_out;
  Vec3 ready;
  float power;
};

namespace {

constexpr Filling kAtEye{.syringe = {1.59f, 2.17f, 0},
                         .vial = {0.5f, 2.47f, 0},
                         .under_vial = {0.87f, 1.81f, 0},
                         .in_vial = {0.52f, 2.42f, 0},
                         .drawn_out = {0.89f, 1.83f, 0},
                         .ready = {1.4f, 2.77f, 0},
                         .power = 1};
// FatReduceController takes its entry point from here too, so moving .syringe shifts that stage as
// well.
constexpr Filling kAtFace{.syringe = {1.43f, -1.25f, 0},
                          .vial = {-1.36f, -0.77f, 0},
                          .under_vial = {-0.6f, -2.14f, 0},
                          .in_vial = {-1.3f, -0.93f, 0},
                          .drawn_out = {-0.6f, -2.15f, 0},
                          .ready = {1.01f, -1.17f, 0},
                          .power = 3};

constexpr DragStyle Eye_InjectionDrag = InjectionDrag;
constexpr DragStyle _ArmyInjectionDrag = InjectionDrag;
constexpr DragStyle FatReduceDrag = InjectionDrag;

constexpr SyringeSet kEye{.framing = {.size_field = "orthoSize", .position_field = "CamPos"},
                          .drag = Eye_InjectionDrag};
// With these waits the stage closes 0.3 + 0.5 + 2 + 0.3 = 3.1 s after the syringe arrives, against
// 2.6 s for the default waits of 1 and 1.
constexpr SyringeSet kFatReduce{.framing = {.size_field = "OrthroSize", .y_field = "Cam_y"},
                                .drag = FatReduceDrag,
                                .reach = 0.2f,
                                .first_wait = 0.5f,
                                .second_wait = 2};
constexpr SyringeSet kArmy{.framing = {.size = 7.6f}, .drag = _ArmyInjectionDrag, .exit = AfterHandOver(4)};

}  // namespace

void SyringeStage::Describe(Schema& schema) {
  Stage::Describe(schema);
  camera_.Describe(schema);
  schema.Field("Injection", Injection);
  schema.Field("InjectionPlace", InjectionPlace);
  schema.Field("DestPos", DestPos);
  schema.Field("_InjAnim", _InjAnim);
  // May be absent from a scene; InjectionWork tests it before fading.
  schema.Optional("SkintoFade", SkintoFade);
  schema.Optional("injFill", injFill);
  schema.Field("InjEmpty", InjEmpty);
  schema.Field("AfterInjection_Work", AfterInjection_Work);
}

void SyringeStage::Start() {
  camera_.Frame();
  Run(Opening());
}

void SyringeStage::AddSyringeDrag() {
  // The liquid rests one order below the syringe: with the syringe at 10 it goes to 9. The value
  // is read once, before the drag is attached, and copied into the callbacks, so a later change of
  // the syringe's order does not shift it.
  const int liquid_order = Injection->Get<SpriteRenderer>()->order - 1;
  const auto inject = [this, liquid_order] {
    // Arrival restores the order itself and so does not depend on on_release having run.
    SortChild(Injection, 1, liquid_order);
    Run(InjectionWork());
  };
  ToolJob job = Errand("Injection", InjectionPlace, set_.reach, inject, Restore::kBoth);
  // While held, the liquid goes one above the 48 that InjectionDrag gives as child_held.
  job.on_press = [this](ToolDrag&) { SortChild(Injection, 1, 49); };
  job.on_release = [this, liquid_order](ToolDrag&) { SortChild(Injection, 1, liquid_order); };
  AddDrag(Injection, set_.drag, std::move(job));
}

// Runs from arrival to close. With the default waits the plunger moves at 0.3 s, the sound and
// HalfEmptied come at 1.3 s, Emptied at 2.3 s and Close at 2.6 s.
Routine SyringeStage::InjectionWork() {
  Hide(InjectionPlace);
  co_await Seconds(0.3f);
  // Loops until stopVib below, so a way out between the two would have to stop it as well.
  Level().Loopibration();
  PushPlunger();
  // Ends at 0.3 + 1.7 = 2 s, before Emptied even with the default waits, so the skin has faded
  // when the syringe leaves.
  if (SkintoFade) Fade(SkintoFade, 0, 1.7f);
  co_await Seconds(set_.first_wait);
  InjEmpty->Play();
  HalfEmptied();
  co_await Seconds(set_.second_wait);
  Level().stopVib();
  Emptied();
  Park(Injection, DestPos, {.power = 3, .seconds = 0.3f});
  // Matches the flight given to Park, so the tools are hidden only once it is over.
  co_await Seconds(0.3f);
  HideTools();
  Close();
}

void InjectionStage::Describe(Schema& schema) {
  SyringeStage::Describe(schema);
  schema.Field("InjBottle", InjBottle);
}

// Up to the vial's exit, each wait lasts at least as long as the moves before it, so one pose is
// reached before the next begins. Ready starts after 3.1 s.
Routine InjectionStage::Opening() {
  const Arc arc{.power = filling_.power, .seconds = 0.5f};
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
  // Shorter than the vial's 0.5 s flight, so Ready begins while the vial is still on its way out.
  co_await Seconds(0.4f);
  co_await Ready();
}

Routine InjectionStage::Ready() {
  JumpLocal(Injection, filling_.ready, {.power = filling_.power, .seconds = 0.3f});
  Turn(Injection, 8, 0.3f);
  // Outlasts the 0.3 s jump and turn, so the player gets a syringe at rest.
  co_await Seconds(0.4f);
  AddSyringeDrag();
}

// Defined here because the header only forward-declares Filling, and kAtFace is local to this
// file.
FaceInjectionStage::FaceInjectionStage(const SyringeSet& set) : InjectionStage(set, kAtFace) {}

void FaceInjectionStage::Describe(Schema& schema) {
  InjectionStage::Describe(schema);
  schema.Field("InBetween_Work", InBetween_Work);
}

/// The close-up levels' injection.
class Eye_InjectionController : public Instanced<Eye_InjectionController, InjectionStage> {
 public:
  Eye_InjectionController() : Instanced(kEye, kAtEye) {}
};

namespace Makeover {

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
  // Left empty so that the event is raised once, by Emptied, at 2.3 s instead of 1.3 s.
  void HalfEmptied() override {}
  void Emptied() override { InBetween_Work.Raise(); }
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
  // Attaches no drag and goes on to the work within the same routine. The target is a local
  // position, so the syringe and the place must share a parent frame.
  Routine Ready() override {
    JumpLocal(Injection, InjectionPlace->LocalPosition(), {.power = 3, .seconds = 0.3f});
    Turn(Injection, -132.85f, 0.3f);
    co_await Seconds(0.4f);
    co_await InjectionWork();
  }

  void Close() override {
    // The flow and the event are copied in, so the callback does not read the stage's members.
    // SecondTimeInj is read when the callback runs, not when Close is called.
    const auto callback = [flow = _ArmyChar1Obj, done = AfterInjection_Work] {
      if (Level().SecondTimeInj) {
        flow->FinalCharacter_Show();
      } else {
        done.Raise();
      }
    };
    Invoke(0.3f, [this, callback] { Finish("EyeOnReward", callback, set_.exit); });
  }

  Ref<ArmyFemalObj> _ArmyChar1Obj;
};

}  // namespace Army

void RegisterInjection(Catalogue& catalogue) {
  catalogue.Add<Eye_InjectionController>("Eye_InjectionController");
  catalogue.Add<Makeover::FatReduceController>("FatReduceController");
  catalogue.Add<Army::_ArmyInjectionController>("_ArmyInjectionController");
  catalogue.Add<Army::_ArmyAuto_ArmyInjectionController>("_ArmyAuto_ArmyInjectionController");
}

}  // namespace spruce
