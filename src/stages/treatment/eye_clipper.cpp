/*
 * Two clipper stages run as chains of timed routines. The shared base frames the camera, brings
 * the clipper in and then lets the subclass attach the drag; once that drag's errand is met, its
 * grip callback plays the rest without the player until the stage finishes or, for the stud, until
 * the ointment tube needs dragging too. Animations are mostly started and not awaited, so the
 * waits between them keep the order: a changed duration usually needs its wait changed as well.
 * Each stage gates its drags with its own static flag, opened in `Start`.
 */
#include "stages/treatment/tools.h"
#include "stages/treatment/tube.h"

namespace spruce {
namespace {

constexpr DragStyle EyeFoldClippDrag = kClipperDrag;
constexpr DragStyle StudEye_ClipperDrag = kClipperDrag;

/// What the eye fold and the stud share: a clipper that is dragged to its target, and then pulls by itself.
class EyeClipperStage : public Stage {
 public:
  // Both subclasses call this before adding their own fields, so a key changed here changes for
  // both stages.
  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    camera_.Describe(schema);
    schema.Field("Clipper", Clipper);
    schema.Field("ClipperHand", ClipperHand);
    schema.Field("DestObj", DestObj);
    schema.Field("Clipper_Sp", Clipper_Sp);
    schema.Field("ClipperHand_Sp", ClipperHand_Sp);
    schema.Field("MaggotOut", MaggotOut);
  }

 protected:
  static constexpr float kReach = 0.7f;
  static constexpr Arc kHop{.power = 1, .seconds = 0.7f};

  virtual void AddClipperDrag() = 0;

  // The drag is added only after the awaited entry, so the player gets hold of the clipper once it
  // has arrived.
  Routine StartWorking() {
    camera_.Frame();
    co_await Seconds(0.5f);
    co_await BringClipperIn(Clipper, ClipperHand, {0.65f, 2.87f, 0}, kHop);
    AddClipperDrag();
  }

  /// Sorts the jaws to either side of what they grip.
  void SortJaws(int front, int back) {
    Clipper_Sp->order = front;
    ClipperHand_Sp->order = back;
  }

  Ref<Object> Clipper, DestObj;
  Ref<AudioSource> MaggotOut;

 private:
  StageCamera camera_{{.size_field = "orthoSize", .position_field = "CamPos"}};
  Ref<Object> ClipperHand;
  Ref<SpriteRenderer> Clipper_Sp, ClipperHand_Sp;
};

}  // namespace

/// A swollen upper lid, which the clipper folds back and lifts off the eye.
class EyeFoldScript : public Instanced<EyeFoldScript, EyeClipperStage> {
 public:
  void Describe(Schema& schema) override {
    EyeClipperStage::Describe(schema);
    schema.Field("FoldEye", FoldEye);
    schema.Field("EyeSwellUpper", EyeSwellUpper);
    schema.Field("EyeSwellBone", EyeSwellBone);
    schema.Field("MaggotsObj", MaggotsObj);
    schema.Field("HintSp", HintSp);
    schema.Field("AfterFold_Work", AfterFold_Work);
    schema.Method("MaggotControl_Start", &EyeFoldScript::StartWorking);
  }

  // Opens the gate first, then begins at once; the same routine can also be started by name
  // through `MaggotControl_Start`.
  void Start() override {
    Dragging = true;
    Run(StartWorking());
  }

  static inline Static<bool> Dragging;

 private:
  // Shared by both turns: the first reaches this angle, and the second keeps it as the z part
  // while tipping the clipper about x.
  static constexpr float kGripAngle = -131.43f;

  void AddClipperDrag() override {
    const auto grip = [this] { ClipperWork(); };
    ToolJob job = Errand("Clipper", EyeSwellUpper, kReach, grip, Restore::kBoth);
    job.on_press = [this](ToolDrag&) { Fade(HintSp, 1, 0.2f); };
    job.on_release = [this](ToolDrag&) { Fade(HintSp, 0, 0.1f); };
    AddDrag(Clipper, EyeFoldClippDrag, Gated(Dragging, std::move(job)));
  }

  void ClipperWork() {
    // Hidden outright, so the hint is gone however far its fade has got.
    Hide(HintSp);
    Move(Clipper, EyeSwellUpper->Position(), 0.3f);
    Turn(Clipper, kGripAngle, 0.4f);
    // Leaves orders 9 and 10 free between the jaws for what they hold.
    SortJaws(11, 8);
    Run(Work2());
  }

  Routine Work2() {
    // Matches the 0.4 s turn, the longer of the two approach moves. A bone attached sooner would
    // be dragged along by the rest of the approach.
    co_await Seconds(0.4f);
    EyeSwellBone->SetParent(Clipper);
    Turn(Clipper, {115, 0, kGripAngle}, 0.5f);
    MaggotOut->Play();
    co_await Seconds(0.5f);
    // The swap to the folded lid waits out the 0.5 s lift, so the swollen lid is seen rising
    // before it disappears.
    Show(FoldEye);
    Hide(EyeSwellUpper);
    Show(MaggotsObj);
    Park(Clipper, DestObj, kHop);
    // Outlasts the 0.7 s hop by a tenth of a second, so the clipper has left before the stage
    // finishes.
    co_await Seconds(0.8f);
    Finish("EyeFold", AfterFold_Work, AfterCallback(1));
  }

  Ref<Object> FoldEye, EyeSwellUpper, EyeSwellBone, MaggotsObj;
  Ref<SpriteRenderer> HintSp;
  Event AfterFold_Work;
};

/// A stud in a sore spot: the clipper wiggles it out, the cyst behind it is lifted away, and ointment heals.
class StudRemoveController : public Instanced<StudRemoveController, EyeClipperStage> {
 public:
  void Describe(Schema& schema) override {
    EyeClipperStage::Describe(schema);
    schema.Field("TubeCap", TubeCap);
    schema.Field("AfterCyst", AfterCyst);
    schema.Field("ClipperPos", ClipperPos);
    schema.Field("Rotz", Rotz);
    schema.Field("Acne", Acne);
    schema.Field("AcneBone", AcneBone);
    schema.Field("Stud", Stud);
    schema.Field("Cyst", Cyst);
    schema.Field("BlisterTool", BlisterTool);
    schema.Field("OintTube", OintTube);
    schema.Field("Cream", Cream);
    schema.Field("AfterMaggot_Work", AfterMaggot_Work);
    schema.Method("Control_Start", &StudRemoveController::StartWorking);
  }

  // Only opens the gate. Unlike the eye fold, this stage does not begin by itself but waits for a
  // call to `Control_Start`.
  void Start() override { Dragging = true; }

  static inline Static<bool> Dragging;

 private:
  void AddClipperDrag() override {
    const auto grip = [this] { Run(ClipperWork()); };
    AddDrag(Clipper, StudEye_ClipperDrag,
            Gated(Dragging, Errand("Clipper", Acne, kReach, grip, Restore::kNone)));
  }

  // Awaits the two extractions in turn, so the second tool enters only after the clipper has left.
  // Both tools have ended their exit hops by the time they are hidden.
  Routine ClipperWork() {
    co_await PullStud();
    co_await LiftCyst();
    Hide(BlisterTool, Clipper);
    Run(StartTubeWorking());
  }

  Routine PullStud() {
    MoveLocal(Clipper, ClipperPos, 0.3f);
    Turn(Clipper, Rotz, 0.3f);
    SortJaws(30, 27);
    co_await Seconds(0.3f);
    Eye_Vibration::Vibrate(30);
    // Attached after the 0.3 s approach and before the wiggle, so the stud shakes with the clipper
    // and later leaves with it.
    Stud->SetParent(Clipper);
    // Swings between the grip pose and a point 0.03 further along x and y; the wait below holds
    // the clipper there meanwhile.
    MoveLocal(Clipper, {Vec2(ClipperPos) + 0.03f, 0}, 0.2f).Yoyo(4);
    co_await Seconds(0.85f);
    // Parented to `Acne` before the clipper departs, the bone stays behind and is hidden along
    // with it.
    AcneBone->SetParent(Acne);
    MaggotOut->Play();
    Park(Clipper, DestObj, kHop);
    Show(Cyst);
    Hide(Acne);
    Show(AfterCyst);
    Scale(Cyst, 0.3f, 0.4f);
    // Covers both the 0.7 s exit hop and the cyst's 0.4 s scaling, so the next tool meets a cyst
    // of settled size.
    co_await Seconds(1);
  }

  Routine LiftCyst() {
    // The destination is read from the cyst's local position, so giving the cyst another parent
    // changes where the tool lands.
    BringIn(BlisterTool, Cyst->LocalPosition(), {.power = 1, .seconds = 0.4f});
    co_await Seconds(0.5f);
    Turn(BlisterTool, 36, 0.5f);
    co_await Seconds(0.6f);
    // Waits until the 0.5 s turn is over, so the cyst does not swing with it and only follows the
    // tool out.
    Cyst->SetParent(BlisterTool);
    Park(BlisterTool, DestObj, kHop);
    co_await Seconds(0.7f);
  }

  Routine StartTubeWorking() {
    co_await OpenTube(OintTube, TubeCap,
                      {.place = {1.33f, 2.55f, 0},
                       .power = 1,
                       .cap_thrown_to = {-0.87f, 3.8f, 0},
                       .cap_arc = {.power = 1, .seconds = 0.5f}});
    co_await Seconds(0.5f);
    const auto squeeze = [this] { Run(TubeWork()); };
    AddDrag(OintTube, StudEye_ClipperDrag, Gated(Dragging, Errand("OintTube", Cream, kReach, squeeze)));
  }

  // Each tube step is awaited, so the sore is hidden only once the tube is away. The cream's last
  // fade is not: `Finish` is called as it starts.
  Routine TubeWork() {
    co_await AimTube(OintTube, Cream);
    Eye_Vibration::Vibrate(10);
    co_await SqueezeOut(Cream, Vec3(0.2f));
    co_await PutTubeAway(OintTube, DestObj);
    Hide(AfterCyst);
    Fade(Cream->Get<SpriteRenderer>(), 0, 0.3f);
    Finish("StudRemove", AfterMaggot_Work, AfterCallback(1));
  }

  Ref<Object> TubeCap, AfterCyst, Acne, AcneBone, Stud, Cyst, BlisterTool, OintTube, Cream;
  /// The clipper's local pose while it grips the stud.
  Vec3 ClipperPos{};
  float Rotz = 0;
  Event AfterMaggot_Work;
};

void RegisterEyeClipper(Catalogue& catalogue) {
  catalogue.Add<EyeFoldScript>("EyeFoldScript");
  catalogue.Add<StudRemoveController>("StudRemoveController");
}

}  // namespace spruce
