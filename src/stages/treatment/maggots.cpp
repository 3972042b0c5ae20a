/*
 * Runs a stage in which a clipper pulls maggots out one at a time and a tube then puts cream on
 * the wounds. StartWorking hands the clipper to the player; a maggot in reach leads through
 * ClipperWork to Work2, which pulls it out and either starts another round or goes on to
 * StartTubeWorking. From there TubeWork shortens Cream_List until the last cream ends the stage.
 * MaggotsIK makes the skin follow the pull, and its calls have a fixed order: ChangeParent,
 * MaggotBone_Parent, IKBoneReset, ParentReset.
 */
#include "stages/treatment/maggots.h"

#include "stages/treatment/tube.h"

namespace spruce {

/// What tells one set's maggots from another's.
struct MaggotsSet {
  Framing framing;
  DragStyle drag;
  float reach = 0.7f;
  /// How long the camera has to itself before the clipper comes.
  float framing_wait = 0;
  Vec3 clipper_entry;
  Arc clipper_arc{.power = 2, .seconds = 0.5f};
  /// The sorting orders of the clipper and its hand while they grip.
  int grip_order = 11, hand_order = 8;
  TubeEntry tube_entry{};
  Vec3 blob_scale;
  Exit exit = AfterCallback(1);
};

namespace {

constexpr DragStyle Eye_ClipperDrag = kClipperDrag;
constexpr DragStyle _ArmyClipperDrag = kClipperDrag;

constexpr MaggotsSet kEye{.framing = {.size_field = "orthoSize", .position_field = "CamPos"},
                          .drag = Eye_ClipperDrag,
                          .framing_wait = 0.5f,
                          .clipper_entry = {0.65f, 2.87f, 0},
                          .clipper_arc = {.power = 1, .seconds = 0.7f},
                          .grip_order = 20,
                          .hand_order = 7,
                          .tube_entry = {.place = {0.93f, 2.67f, 0},
                                         .power = 1,
                                         .cap_thrown_to = {-0.8f, -6.9f, 0},
                                         .cap_arc = {.power = 2, .seconds = 0.2f}},
                          .blob_scale = Vec3(0.9f)};
constexpr MaggotsSet kMakeover{.framing = {.size_field = "orthoSize", .y_field = "Cam_y"},
                               .drag = ClipperDrag,
                               .clipper_entry = {-0.6f, -1, 0},
                               .blob_scale = {1.3f, 1.3f, 1.5f}};
constexpr MaggotsSet kArmy{.framing = {.position_field = "CamMove", .in_world = true},
                           .drag = _ArmyClipperDrag,
                           .reach = 0.5f,
                           .clipper_entry = {-0.6f, -1.34f, 0},
                           .blob_scale = Vec3(1.1f),
                           .exit = AfterHandOver(4)};

}  // namespace

namespace Makeover {

/// The skin around a maggot's hole: bones that the clipper drags along, and that spring back afterwards.
class MaggotsIK : public Component {
 public:
  void Describe(Schema& schema) override {
    schema.Field("IKBones", IKBones);
    schema.Field("IKBones_Parent", IKBones_Parent);
    schema.Field("MaggotBone", MaggotBone);
    schema.Field("Pos2", Pos2);
  }

  void ChangeParent(Ref<Object> t) {
    for (const Ref<Object>& bone : IKBones) bone->SetParent(t);
  }

  // The bone's position has to be read before the new parent is set, since it is local to the old
  // one. ParentReset needs both values saved here. IKBones must not be empty, or at(0) throws.
  void MaggotBone_Parent(Ref<Object> maggot) {
    Maggot = maggot;
    pos = MaggotBone->LocalPosition();
    MaggotBone->SetParent(IKBones.at(0));
  }

  // A bone must be back under its own parent before it moves, because Pos2 is local to that
  // parent. IKBones_Parent and Pos2 run parallel to IKBones: if either is shorter, at() throws.
  void IKBoneReset() {
    for (std::size_t i = 0; i < IKBones.size(); ++i) {
      IKBones[i]->SetParent(IKBones_Parent.at(i));
      MoveLocal(IKBones[i], Pos2.at(i), 0.4f).Eased(Ease::kOutBounce);
    }
  }

  void ParentReset() {
    MaggotBone->SetParent(Maggot);
    MaggotBone->SetLocalPosition({pos, 0});
  }

 private:
  /// The bones, with the parent and the local position of each at rest.
  std::vector<Ref<Object>> IKBones, IKBones_Parent;
  std::vector<Vec3> Pos2;
  Ref<Object> MaggotBone, Maggot;
  Vec2 pos{};
};

}  // namespace Makeover

/// The close-up levels' name for the same skin.
class Eye_MaggotsIK : public Makeover::MaggotsIK {};

namespace Army {

/// The Army set's name for the same skin.
class _ArmyMaggotsIK : public Makeover::MaggotsIK {};

}  // namespace Army

MaggotsStage::MaggotsStage(const MaggotsSet& set, Static<bool>& gate)
    : set_(set), gate_(gate), camera_(set.framing) {}

void MaggotsStage::Describe(Schema& schema) {
  Stage::Describe(schema);
  camera_.Describe(schema);
  schema.Field("Maggots_List", Maggots_List);
  schema.Field("Cream_List", Cream_List);
  schema.Field("Clipper", Clipper);
  schema.Field("ClipperHand", ClipperHand);
  schema.Field("Tube", Tube);
  schema.Field("TubeCap", TubeCap);
  schema.Field("Rotz", Rotz);
  schema.Field("DestObj", DestObj);
  schema.Field("Clipper_Sp", Clipper_Sp);
  schema.Field("ClipperHand_Sp", ClipperHand_Sp);
  schema.Field("MaggotSound", MaggotSound);
  schema.Field("MaggotOut", MaggotOut);
  schema.Field("AfterMaggot_Work", AfterMaggot_Work);
  schema.Method("MaggotControl_Start", &MaggotsStage::MaggotControl_Start);
}

// TubeWork leaves the gate closed at the end of a stage, so it is opened here. The turns repeat
// for ever, with a duration of 0.8 to 1.3 seconds drawn for each maggot, until Work2 kills them
// for the one it pulls.
void MaggotsStage::Start() {
  gate_ = true;
  for (const Ref<Object>& maggot : Maggots_List) {
    const float angle = Random().Range(-5, 5);
    const float seconds = Random().Range(0.8f, 1.3f);
    const float delay = Random().Range(0, 1);
    Turn(maggot, angle, seconds).Delayed(delay).Yoyo(kForever);
  }
}

Routine MaggotsStage::StartWorking() {
  camera_.Frame();
  if (set_.framing_wait > 0) co_await Seconds(set_.framing_wait);
  co_await BringClipperIn(Clipper, ClipperHand, set_.clipper_entry, set_.clipper_arc);
  const auto grip = [this](std::size_t i) { ClipperWork(Maggots_List[i]); };
  AddDrag(Clipper, set_.drag,
          Gated(gate_, Errand("Clipper", TargetsIn(Maggots_List), set_.reach, grip, Restore::kBoth)));
  MaggotSound->Play();
}

// The clipper becomes a child of the hole, so the same local place and angle fit it to a hole
// wherever that lies. The moves take 0.3 seconds, which Work2 waits out first.
void MaggotsStage::ClipperWork(Ref<Object> maggot) {
  Clipper->SetParent(maggot->Parent());
  MoveLocal(Clipper, {1.061f, 0.22f, 0}, 0.3f);
  Turn(Clipper, Rotz, 0.3f);
  Clipper_Sp->order = set_.grip_order;
  ClipperHand_Sp->order = set_.hand_order;
  Run(Work2(maggot));
}

Routine MaggotsStage::Work2(Ref<Object> maggot) {
  co_await Seconds(0.3f);
  // Has to come before the maggot is moved to the clipper: after that, its parent is no longer the
  // hole that carries the skin.
  _MaggotsIK = maggot->Parent()->Get<Makeover::MaggotsIK>();
  maggot->SetParent(Clipper);
  _MaggotsIK->ChangeParent(Clipper);
  Turn(ClipperHand, -2.7f, 0.3f);
  KillTweens(maggot);
  co_await Seconds(0.3f);

  _MaggotsIK->MaggotBone_Parent(maggot);
  // Five legs of 0.2 seconds take 1 second, so the wait of 1.06 lets them end. An odd number
  // leaves the clipper at x = 1.3 and not back at 1.061.
  MoveLocalX(Clipper, 1.3f, 0.2f).Yoyo(5);
  co_await Seconds(1.06f);

  MaggotOut->Play();
  Vibration::Vibrate(30);
  _MaggotsIK->IKBoneReset();
  MaggotSound->Stop();
  Jump(Clipper, DestObj->Position(), {.power = 4, .seconds = 1.1f});
  co_await Seconds(0.1f);
  // For 0.1 seconds the bone has sprung back with the first skin bone; now it rejoins the maggot,
  // before that is destroyed.
  _MaggotsIK->ParentReset();
  co_await Seconds(0.8f);

  std::erase(Maggots_List, maggot);
  Destroy(maggot);
  Clipper->SetParent(object().Parent());
  // With two maggots, the first pull leaves one and starts another round, and the second leaves
  // none and brings the tube. The test comes only after a pull, so the list needs at least one
  // maggot at the start.
  if (Maggots_List.empty()) {
    Hide(Clipper);
    Run(StartTubeWorking());
  } else {
    Run(StartWorking());
  }
}

Routine MaggotsStage::StartTubeWorking() {
  co_await LayOutTube(Tube, TubeCap, set_.tube_entry);
  const auto squeeze = [this](ToolDrag& drag, std::size_t i) {
    drag.RestoreOrder();
    Run(TubeWork(Cream_List[i]));
  };
  const ToolJob job{
      .name = "Tube", .targets = TargetsIn(Cream_List), .reach = set_.reach, .on_reach = squeeze};
  AddDrag(Tube, set_.drag, Gated(gate_, job));
}

// The gate stays closed until 0.3 seconds after the cream is off the list, to keep the tube from
// starting on another one meanwhile. With three creams it opens again after the first and the
// second, but not after the third.
Routine MaggotsStage::TubeWork(Ref<Object> cream) {
  gate_ = false;
  co_await ApplyCream(Tube, cream, set_.blob_scale);
  std::erase(Cream_List, cream);
  co_await Seconds(0.3f);
  if (!Cream_List.empty()) {
    gate_ = true;
    co_return;
  }
  RemoveDrag(Tube);
  co_await PutTubeAway(Tube, DestObj);
  Hide(Tube);
  Finish("MaggotsClear", AfterMaggot_Work, set_.exit);
}

Eye_MaggotsController::Eye_MaggotsController() : Instanced(kEye, Dragging) {}
Makeover::MaggotsController::MaggotsController() : Instanced(kMakeover, Dragging) {}
Army::_ArmyMaggotsController::_ArmyMaggotsController() : Instanced(kArmy, Dragging) {}

void RegisterMaggots(Catalogue& catalogue) {
  catalogue.Add<Eye_MaggotsController>("Eye_MaggotsController");
  catalogue.Add<Makeover::MaggotsController>("MaggotsController");
  catalogue.Add<Army::_ArmyMaggotsController>("_ArmyMaggotsController");
  // Work2 looks the skin up as Makeover::MaggotsIK, so the other two have to stay derived from it.
  catalogue.Add<Eye_MaggotsIK>("Eye_MaggotsIK");
  catalogue.Add<Makeover::MaggotsIK>("MaggotsIK");
  catalogue.Add<Army::_ArmyMaggotsIK>("_ArmyMaggotsIK");
}

}  // namespace spruce
