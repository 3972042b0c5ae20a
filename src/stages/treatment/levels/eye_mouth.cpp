/*
 * Plays the mouth part of the Eye level as a chain in which one step starts the next: the cutter,
 * the tube, the cream and a zoom out. From there the mouth opens on the worms, either at once or
 * when the scene calls StartWorkingOnTeeth. TeethYellowRemove is started by the scene on its own,
 * and repeats a drag and a chipping routine until its list is empty. The tube and the clipper
 * share the static gate MaggotsController::Dragging.
 */
#include "stages/treatment/levels/eye_mouth.h"

#include "stages/treatment/levels/eye_lens.h"
#include "stages/treatment/maggots.h"
#include "stages/treatment/tube.h"

namespace spruce {
namespace Makeover {
namespace {

constexpr float kTeethSize = 3.67f;

/// Gives a tool the clipper's drag, and opens the gate that it shares with the maggots.
void AddClipperDrag(Ref<Object> tool, ToolJob job) {
  AddDrag(tool, ClipperDrag, Gated(MaggotsController::Dragging, std::move(job)));
  MaggotsController::Dragging = true;
}

}  // namespace

/// The player chips the tartar off the teeth, one deposit at a time and in any order.
class TeethYellowRemove : public Instanced<TeethYellowRemove> {
 public:
  void Describe(Schema& schema) override {
    schema.Field("Tatar_List", Tatar_List);
    schema.Field("Clipper", Clipper);
    schema.Field("ClipperAnimator", ClipperAnimator);
    schema.Field("YellowP1", YellowP1);
    schema.Field("YellowP2", YellowP2);
    schema.Field("Clipper_Sp", Clipper_Sp);
    schema.Field("Child_SP", Child_SP);
    schema.Field("MaggotSound", MaggotSound);
    schema.Field("MaggotOut", MaggotOut);
    schema.Field("ToolAnimSound", ToolAnimSound);
    schema.Field("ToolClips", ToolClips);
    schema.Field("AfterTeeth_Work", AfterTeeth_Work);
    schema.Method("MaggotControl_Start", &TeethYellowRemove::StartWorking);
  }

 private:
  static constexpr Vec3 kRest{0.48f, -3.6f, 0};

  /// The deposits that have an animation, in the order of `ToolClips`.
  static constexpr struct {
    // Matched against the object's name in the scene. The place in this table picks the clip, so
    // yellow3, at index 2, plays ToolClips[2] and is given 3.4 seconds. Reordering one list
    // without the other pairs clips with the wrong waits.
    std::string_view name;
    float seconds;
  } kDeposits[] = {{"yellow1", 3.5f}, {"yellow2", 1.8f}, {"yellow3", 3.4f}, {"yellow4", 1.6f}};

  Routine StartWorking() {
    BringIn(Clipper, kRest, {.power = 2, .seconds = 0.5f});
    Turn(Clipper, -95, 0.5f);
    PlayToolOut();
    co_await Seconds(0.5f);
    AddTartarDrag();
  }

  /// Readies the clipper for a further deposit.
  void AddDrag() {
    // Inside this class the name AddDrag hides the free function that takes a tool, which is
    // reached through AddClipperDrag instead.
    Turn(Clipper, -94.5f, 0.5f);
    AddTartarDrag();
  }

  void AddTartarDrag() {
    // `i` is a place in Tatar_List as it stands when the targets are gathered. Work2 erases the
    // finished deposit before it asks for a new drag, so the places match again: with index 1
    // gone, the old index 2 is reported as 1.
    const auto chip = [this](std::size_t i) { ClipperWork(Tatar_List[i]); };
    AddClipperDrag(Clipper, Errand("tool", TargetsIn(Tatar_List), 0.4f, chip));
    MaggotSound->Play();
  }

  void ClipperWork(Ref<Object> tartar) {
    Clipper_Sp->order = 11;
    Child_SP->order = 3;
    Run(Work2(tartar));
  }

  /// Starts a deposit's animation, if it has one, and says how long that takes.
  float PlayClipOf(const Object& tartar) {
    // A deposit outside the table plays no clip and gives 0, so Work2 goes on to clear it without
    // a wait for one. If ToolClips is shorter than the table, `at` throws for the rows past its
    // end.
    for (std::size_t i = 0; i < std::size(kDeposits); ++i) {
      if (kDeposits[i].name != tartar.name) continue;
      Restart(ClipperAnimator);
      ClipperAnimator->Play(ToolClips.at(i));
      return kDeposits[i].seconds;
    }
    return 0;
  }

  // Takes the reference by value, because the routine outlives the call that starts it and erases
  // the list entry the reference came from.
  Routine Work2(Ref<Object> tartar) {
    co_await Seconds(0.3f);
    const float seconds = PlayClipOf(*tartar);
    Vibration::Vibrate(30);
    ToolAnimSound->Play();
    co_await Seconds(seconds);

    ToolAnimSound->Stop();
    ClipperAnimator->SetEnabled(false);
    MoveY(tartar, -100, 1);
    if (tartar->name == "yellow1") Hide(YellowP1, YellowP2);
    tartar->Get<SpriteRenderer>()->color = {0, 0, 0, 0};
    MaggotOut->Play();
    co_await Seconds(0.3f);

    MaggotSound->Stop();
    MoveLocal(Clipper, kRest, 0.6f);
    // The deposit's move takes a second and is already 0.3 seconds old here, so it has ended
    // before Destroy. For yellow1 the whole routine lasts 0.3 + 3.5 + 0.3 + 1 = 5.1 seconds.
    co_await Seconds(1);

    std::erase(Tatar_List, tartar);
    Destroy(tartar);
    if (Tatar_List.empty()) {
      Hide(Clipper);
      AfterTeeth_Work.Raise();
    } else {
      AddDrag();
    }
  }

  std::vector<Ref<Object>> Tatar_List;
  Ref<Object> Clipper, YellowP1, YellowP2;
  Ref<Animator> ClipperAnimator;
  Ref<SpriteRenderer> Clipper_Sp, Child_SP;
  Ref<AudioSource> MaggotSound, MaggotOut, ToolAnimSound;
  std::vector<std::string> ToolClips;
  Event AfterTeeth_Work;
};

void MouthController::Describe(Schema& schema) {
  schema.Field("_cam", _cam);
  schema.Field("orthoSize", orthoSize);
  schema.Field("pos_Cam", pos_Cam);
  schema.Field("_HintCutter", _HintCutter);
  schema.Field("Cutter", Cutter);
  schema.Field("Tube", Tube);
  schema.Field("TubeCap", TubeCap);
  schema.Field("RingObj", RingObj);
  schema.Field("Cream", Cream);
  schema.Field("Creamlocation", Creamlocation);
  schema.Field("RingObjAnim", RingObjAnim);
  schema.Field("DestObj", DestObj);
  schema.Field("OpenMouth", OpenMouth);
  schema.Field("MouthWorms", MouthWorms);
  schema.Field("YellowTartar", YellowTartar);
  schema.Field("FoundatioFace", FoundatioFace);
  schema.Field("TeethWorms", TeethWorms);
  schema.Field("BlackBg", BlackBg);
  schema.Field("FaceBtn", FaceBtn);
  schema.Field("Nextbtn", Nextbtn);
  schema.Method("StartWorkingOnMouth", &MouthController::StartWorkingOnMouth);
  schema.Method("ZoomInFadeOut", &MouthController::ZoomInFadeOut);
  schema.Method("StartWorkingOnTeeth", &MouthController::StartWorkingOnTeeth);
}

Routine MouthController::StartWorkingOnMouth() {
  co_await Glide(_cam, orthoSize, pos_Cam);
  Show(_HintCutter);
  PlayToolOut();
  co_await BringIn(Cutter, {-0.13f, -2.57f, 0}, {.power = 3, .seconds = 0.5f});
  AddDrag(Cutter, LargePopDrag,
          Errand("CutterLipRing", RingObj, kLargePopReach, [this] { CutterDragged(); }));
}

Routine MouthController::CutterWork() {
  Hide(_HintCutter);
  co_await Seconds(0.1f);
  co_await PlayFor(RingObjAnim, 3);
  JumpLocal(Cutter, {22.6f, -1.82f, 0}, {.power = 3, .seconds = 1});
  co_await Seconds(0.5f);
  Hide(Cutter);
  Run(StartTubeWorking());
}

Routine MouthController::StartTubeWorking() {
  PlayToolOut();
  co_await LayOutTube(Tube, TubeCap, {.place = {0, -2.96f, 0}});
  AddClipperDrag(Tube, Errand("TubeLip", Creamlocation, 0.7f, [this] { Run(TubeWork(Cream)); }));
}

Routine MouthController::TubeWork(Ref<Object> cream) {
  MaggotsController::Dragging = false;
  co_await ApplyCream(Tube, cream, {0.4f, 0.4f, 1.5f});
  co_await Seconds(0.3f);
  co_await PutTubeAway(Tube, DestObj);
  Hide(Tube);
  // Set before the zoom out because the FaceBtn branch of ZoomInFadeOut leaves the framing alone,
  // and StartWorkingOnTeeth, when the scene calls it later, glides to whatever orthoSize and
  // pos_Cam hold.
  AimAtTeeth();
  Run(ZoomInFadeOut());
}

Routine MouthController::ZoomInFadeOut() {
  co_await Glide(_cam, 6, {0, 0, -10});
  if (TeethWorms->Get<SpriteRenderer>()->color.a >= 1) {
    Show(FaceBtn);
    Invoke(1, [this] { ShowNext(); });
  } else {
    AimAtTeeth();
    StartWorkingOnTeeth();
  }
}

void MouthController::AimAtTeeth() {
  orthoSize = kTeethSize;
  pos_Cam = {0, -1.65f, -10};
}

void MouthController::StartWorkingOnTeeth() {
  Show(BlackBg);
  Glide(_cam, orthoSize, pos_Cam).Then(this, [this] { OpenWide(); });
}

void MouthController::OpenWide() {
  Hide(FoundatioFace);
  // Opening puts the sprite at y -6.4 and CloseMouth puts it at -4.23, which is 2.17 higher. The
  // two positions belong together.
  TeethWorms->SetLocalPosition({-0.8f, -6.4f, 0});
  Show(OpenMouth, MouthWorms, YellowTartar);
  // The worms' controller gets the size the camera has just reached, 3.67, and has to have it
  // before CallNext starts it 0.7 seconds later.
  MouthWorms->Get<MaggotsController>()->orthoSize() = kTeethSize;
  Invoke(0.7f, [this] { CallNext(); });
}

void MouthController::CallNext() { MouthWorms->Get<MaggotsController>()->MaggotControl_Start(); }

void MouthController::CloseMouth() {
  Hide(OpenMouth);
  TeethWorms->SetLocalPosition({-0.68f, -4.23f, 0});
}

}  // namespace Makeover

void RegisterEyeMouth(Catalogue& catalogue) {
  catalogue.Add<Makeover::MouthController>("MouthController");
  catalogue.Add<Makeover::TeethYellowRemove>("TeethYellowRemove");
}

}  // namespace spruce
