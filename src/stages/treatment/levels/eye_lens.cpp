/*
 * Runs the eye treatment as a chain across singleton components. LenseTeatment stretches the eye
 * and takes the dirty lens out, LashController plucks the lower and the upper lash, and
 * EyeCleaning has the lid wiped, with EarBudCol counting the strokes. Control then returns to
 * LenseTeatment, which pulls the camera back and has EyeCleaning offer the injection. Each
 * component calls the next through its static instance, so all must be in the scene and started
 * before the chain reaches them. Some links are methods called by name through the schema.
 */
#include "stages/treatment/levels/eye_lens.h"

namespace spruce {
namespace Makeover {
namespace {

// Shared by every tool here, the tweezers included.
constexpr DragStyle EarBudDrag{.child_held = {}, .home_power = 0.6f, .taps = false};

/// Where the lash tweezers and the lid cleaner wait.
constexpr Vec3 kBelowEye{0.94f, 0.39f, 0};
// Both last 0.5 s, so swapping one for the other changes the height but not the timing.
constexpr Arc kLowHop{.power = 1, .seconds = 0.5f}, kHighHop{.power = 2, .seconds = 0.5f};

/// Every jump of these tools goes at an even pace.
Tween& Hop(Ref<Object> tool, Vec3 place, Arc arc) { return JumpLocal(tool, place, arc).Eased(Ease::kLinear); }

// Suits tools with a target to reach, and accepts them within 0.7 of it. The lid cleaner has no
// target and is dragged without an errand.
void AddToolDrag(Ref<Object> tool, std::string_view name, Ref<Object> target, std::function<void()> arrived) {
  AddDrag(tool, EarBudDrag, Errand(name, target, 0.7f, std::move(arrived)));
}

/// How the tweezers take one lash. They grip and tug in the world's space, and pull in their parent's.
struct Pluck {
  std::string_view tool_name;
  Vec3 grip;
  float grip_angle, tip_angle;
  // The tug follows the lash: the lower one goes down from y 1.611 to 1.545, the upper one up from
  // 2.28 to 2.55.
  Vec3 tug, pull;
  float pull_angle;
  /// From the start of the pull until they leave.
  float pause;
};

constexpr Pluck kLowerPluck{.tool_name = "ClipperLash",
                            .grip = {1.421f, 1.611f, 0},
                            .grip_angle = -37.01f,
                            .tip_angle = -3.99f,
                            .tug = {1.421f, 1.545f, 0},
                            .pull = {1.289f, 1.225f, 0},
                            .pull_angle = -60,
                            .pause = 0.2f};
constexpr Pluck kUpperPluck{.tool_name = "ClipperLashUpper",
                            .grip = {1.21f, 2.28f, 0},
                            .grip_angle = -10.85f,
                            .tip_angle = -3.12f,
                            .tug = {1.421f, 2.55f, 0},
                            .pull = {0.84f, 1.16f, 0},
                            .pull_angle = -50.85f,
                            .pause = 0.8f};

/// An ingrown lash, and the tweezers that pluck it.
struct Lash {
  // The callback is taken by value because the routine goes on after the hop, when the caller's
  // temporary is gone.
  Routine TweezersIn(std::function<void()> arrived) const {
    PlayToolOut();
    co_await Hop(tool, kBelowEye, kLowHop);
    AddToolDrag(tool, pluck.tool_name, target, std::move(arrived));
    Show(hint);
  }

  // The tips close at 0.7 s, the lash is attached at 1 s, the tug starts at 1.3 s and the pull at
  // 1.8 s. The lower lash is done at 1.8 + 0.2 + 0.2 = 2.2 s, the upper one at 2.8 s.
  Routine Remove() const {
    Hide(hint);
    Move(tool, pluck.grip, 0.4f);
    Turn(tool, pluck.grip_angle, 0.5f);
    co_await Seconds(0.7f);
    Turn(tool->Child(0), pluck.tip_angle, 0.3f);
    co_await Seconds(0.3f);
    // From here the lash moves with the tweezers, so this must come before the tug.
    hair->SetParent(tool);
    co_await Seconds(0.3f);
    LenseTeatment::instance->TuserPluckSound->Play();
    Move(tool, pluck.tug, 0.5f).Yoyo(2);
    co_await Seconds(0.5f);
    Hop(tool, pluck.pull, kHighHop);
    Turn(tool, pluck.pull_angle, 0.5f);
    co_await Seconds(pluck.pause);
    Hop(tool, {19.45f, 0.83f, 0}, kLowHop);
    // Returns 0.2 s into the 0.5 s exit, so the next tool comes in while this one is leaving.
    co_await Seconds(0.2f);
  }

  // A reference, so it must name a constant that outlives the lash. It comes first because
  // LashController's initialisers give only this member and leave the references to Describe.
  const Pluck& pluck;
  Ref<Object> tool, hint, hair, target;
};

}  // namespace

/// The player wipes the lid with a cotton cleaner. Afterwards the injection is offered.
class EyeCleaning : public Component {
 public:
  void Describe(Schema& schema) override {
    schema.Field("EarBudCleaner", EarBudCleaner);
    schema.Field("Hint", Hint);
    schema.Field("EyeDirt2", EyeDirt2);
    schema.Field("EarBudImg2", EarBudImg2);
    schema.Field("EarBudImgdirt", EarBudImgdirt);
    schema.Field("Tumer_WatchAdBtn", Tumer_WatchAdBtn);
    schema.Field("InjectionObj", InjectionObj);
    schema.Field("Nextbtn", Nextbtn);
    schema.Field("CleaningSound", CleaningSound);
    schema.Method("CureFaceTumer", &EyeCleaning::CureFaceTumer);
  }

  void Start() override { instance = this; }

  Routine EarBud_Tool_In() {
    PlayToolOut();
    co_await Hop(EarBudCleaner, kBelowEye, kLowHop);
    // No errand is given: progress comes from EarBudCol's trigger, not from reaching a place.
    AddDrag(EarBudCleaner, EarBudDrag);
    Show(Hint);
  }

  /// Moves a tenth of the dirt from the eye to the cleaner.
  void Wipe(Ref<SpriteRenderer> lid) {
    // The lid's alpha is also the counter that EarBudCol reads to decide when the step is over.
    StepAlpha(lid, -0.1f);
    // The cleaner's own picture fades as the two stained ones appear, so it seems to take up the
    // dirt.
    for (Ref<Object> fading : {EyeDirt2, EarBudCleaner}) StepAlpha(fading->Get<SpriteRenderer>(), -0.1f);
    for (Ref<Object> stain : {EarBudImg2, EarBudImgdirt}) StepAlpha(stain->Get<SpriteRenderer>(), 0.1f);
    KeepPlaying(CleaningSound);
  }

  Routine Disabledrag() {
    PlayToolOut();
    // The drag goes first, so the player cannot hold the cleaner back during its exit. With the
    // collider off, EarBudCol::Counts also rejects any lid it crosses on the way.
    RemoveDrag(EarBudCleaner);
    EarBudCleaner->Get<BoxCollider>()->SetEnabled(false);
    co_await Hop(EarBudCleaner, {12.68f, 0.39f, 0}, kLowHop);
    co_await LenseTeatment::instance->CamBackForsurgery();
  }

  void ShowWatchAdTumer() {
    Show(Tumer_WatchAdBtn);
    // The next button appears after a second whether or not the other one has been pressed, so the
    // injection can be passed over.
    Invoke(1, [this] { ShowNext(); });
  }

  static inline Ref<EyeCleaning> instance;
  Ref<Object> Hint;
  Ref<AudioSource> CleaningSound;

 private:
  void ShowNext() { Show(Nextbtn); }

  // Reached by name through the schema; nothing in this file calls it directly.
  void CureFaceTumer() {
    Show(InjectionObj);
    Hide(Tumer_WatchAdBtn);
  }

  Ref<Object> EarBudCleaner, EyeDirt2, EarBudImg2, EarBudImgdirt, Tumer_WatchAdBtn, InjectionObj, Nextbtn;
};

/// On the lid cleaner: each entry into the lid wipes it, and the one that finds it clean ends the step.
class EarBudCol : public ToolTrigger {
 public:
  bool Counts(const Object& other) const override {
    // The lid is recognised by its object's name, so renaming it in the scene would stop the
    // wiping.
    return other.name == "EyeLid2" && object().Get<BoxCollider>()->Enabled();
  }

 private:
  void Count(Object& other) override {
    EyeCleaning& cleaning = *EyeCleaning::instance;
    Log().Info("Colide with eye");
    Hide(cleaning.Hint);
    const Ref<SpriteRenderer> lid = other.Get<SpriteRenderer>();
    // From alpha 1 at 0.1 a stroke, about ten entries wipe the lid and the one after ends the
    // step. Rounding may leave a trace above 0 that costs one more stroke.
    if (lid->color.a > 0) return cleaning.Wipe(lid);
    Log().Info("Done Completed");
    // Run on EyeCleaning, whose members the routine uses, rather than on this trigger.
    cleaning.Run(cleaning.Disabledrag());
    cleaning.CleaningSound->Stop();
  }
};

/// The player plucks a lower lash and then an upper one.
class LashController : public Component {
 public:
  // The scene's references go straight into the two Lash members, under names that keep lower and
  // upper apart.
  void Describe(Schema& schema) override {
    schema.Field("LashTool", lower_.tool);
    schema.Field("hintLashLower", lower_.hint);
    schema.Field("LowerLash", lower_.hair);
    schema.Field("LashToolPos", lower_.target);
    schema.Field("LashTool2", upper_.tool);
    schema.Field("hintLashUpper", upper_.hint);
    schema.Field("UpperLash", upper_.hair);
    schema.Field("LashToolPosUpper", upper_.target);
  }

  void Start() override { instance = this; }

  void Lash_Tool_In() {
    Run(lower_.TweezersIn([this] { StartWorkingLashPick(); }));
  }

  static inline Ref<LashController> instance;

 private:
  void StartWorkingLashPick() { Run(LashRemove()); }

  // Waits for the whole removal before the second tweezers come in, so the two lashes are never
  // worked on together.
  Routine LashRemove() {
    co_await lower_.Remove();
    Lash_Tool_InUpper();
  }

  void Lash_Tool_InUpper() {
    Run(upper_.TweezersIn([this] { StartWorkingUpperLashPick(); }));
  }

  void StartWorkingUpperLashPick() { Run(UpperLashRemove()); }

  Routine UpperLashRemove() {
    co_await upper_.Remove();
    EyeCleaning::instance->Run(EyeCleaning::instance->EarBud_Tool_In());
  }

  // Their routines and callbacks keep using these members after the starting call returns, so the
  // controller must stay alive until the upper lash is out.
  Lash lower_{kLowerPluck}, upper_{kUpperPluck};
};

// Size and place both take one second, but only the move is returned; awaiting it covers the zoom
// as well.
Tween& Glide(Ref<Camera> camera, float size, Vec3 place) {
  Zoom(camera, size, 1);
  return MoveLocal(camera->object(), place, 1);
}

void PlayToolOut() { LenseTeatment::instance->ToolOutSound->Play(); }

void LenseTeatment::Describe(Schema& schema) {
  schema.Field("_cam", _cam);
  schema.Field("orthoSize", orthoSize);
  schema.Field("pos_Cam", pos_Cam);
  schema.Field("EyeUpperPart", EyeUpperPart);
  schema.Field("EarBudAnimator", EarBudAnimator);
  schema.Field("EarBud_Tool", EarBud_Tool);
  schema.Field("Tuser_tool", Tuser_tool);
  schema.Field("hintEarBud", hintEarBud);
  schema.Field("hintTuser", hintTuser);
  schema.Field("Lense_Pos", Lense_Pos);
  schema.Field("TuserPos", TuserPos);
  schema.Field("Dirty_Lense", Dirty_Lense);
  schema.Field("DrawSound", DrawSound);
  schema.Field("ComeOutSound", ComeOutSound);
  schema.Field("ToolOutSound", ToolOutSound);
  schema.Field("TuserPluckSound", TuserPluckSound);
  schema.Method("Start_Eye_treatment", &LenseTeatment::Start_Eye_treatment);
  schema.Method("PlaySoundDraw", [this] { DrawSound->Play(); });
  schema.Method("PlaySoundOutLense", [this] { ComeOutSound->Play(); });
  schema.Method("EarBudToolBack", &LenseTeatment::EarBudToolBack);
}

Routine LenseTeatment::Start_Eye_treatment() {
  co_await Glide(_cam, orthoSize, pos_Cam);
  co_await Hop(EarBud_Tool, {1.95f, -0.21f, 0}, kLowHop);
  AddToolDrag(EarBud_Tool, "EarBud", Lense_Pos, [this] { StartWorking_Lense(); });
  Show(hintEarBud);
}

void LenseTeatment::StartWorking_Lense() {
  Hide(hintEarBud);
  Run(StretchEye());
}

// Ends once the cotton bud's animator is on. The chain goes on only when EarBudToolBack is called
// by name.
Routine LenseTeatment::StretchEye() {
  EyeUpperPart->SetEnabled(true);
  EyeUpperPart->Play("EyeStretch");
  co_await Seconds(0.85f);
  EarBudAnimator->SetEnabled(true);
}

Routine LenseTeatment::EarBudToolBack() {
  // Switched off before the hop, so the animator and the tween do not both drive the tool.
  EarBudAnimator->SetEnabled(false);
  co_await Hop(EarBud_Tool, {15.99f, -0.21f, 0}, kHighHop);
  ToolOutSound->Play();
  co_await Glide(_cam, 5.55f, {1.25f, -0.5f, -10});
  co_await Hop(Tuser_tool, {1.1f, 0.19f, 0}, kHighHop);
  AddToolDrag(Tuser_tool, "ClipperLense", TuserPos, [this] { TakeLenseOut(); });
  Show(hintTuser);
}

void LenseTeatment::TakeLenseOut() {
  Hide(hintTuser);
  Run(PickLense());
}

Routine LenseTeatment::PickLense() {
  Hop(Tuser_tool, {1.29f, 1.45f, 0}, {.power = 2, .seconds = 0.4f});
  co_await Seconds(0.4f);
  Turn(Tuser_tool->Child(0), -2.47f, 0.4f);
  // Every piece of the lens hangs on the tweezers before they turn and leave, so it is carried
  // along.
  for (const Ref<Object>& lens : Dirty_Lense) lens->SetParent(Tuser_tool);
  TuserPluckSound->Play();
  co_await Seconds(0.6f);
  Turn(Tuser_tool, -52.17f, 0.4f);
  co_await Seconds(0.5f);
  // The tweezers leave 0.4 + 0.6 + 0.5 = 1.5 s after the start. The eye closes back when their hop
  // ends, about when the wait below lets the lash tool in.
  Hop(Tuser_tool, {21.89f, 1.37f, 0}, kLowHop).Then(this, [this] {
    EyeUpperPart->Rebind();
    EyeUpperPart->Play("EyeStretchBack");
  });
  co_await Seconds(0.5f);
  LashController::instance->Lash_Tool_In();
}

// The offer waits until the camera is back at size 10, with the wider view in place.
Routine LenseTeatment::CamBackForsurgery() {
  co_await Glide(_cam, 10, {0, -1.66f, -10});
  EyeCleaning::instance->ShowWatchAdTumer();
}

}  // namespace Makeover

void RegisterEyeLens(Catalogue& catalogue) {
  catalogue.Add<Makeover::LenseTeatment>("LenseTeatment");
  catalogue.Add<Makeover::LashController>("LashController");
  catalogue.Add<Makeover::EyeCleaning>("EyeCleaning");
  catalogue.Add<Makeover::EarBudCol>("EarBudCol");
}

}  // namespace spruce
