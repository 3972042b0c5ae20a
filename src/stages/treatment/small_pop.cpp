/*
 * Runs a stage that clears small pimples one by one. PinTool_Start gives the player the pin; a
 * pimple in reach goes to PinTool_Work, which pricks it, and then to BlisterTool_Work, which
 * empties it and either starts the next round or finishes the stage. Both routines and the moves
 * inherited from PimpleStage share one set of fields for the pimple in hand, filled at the start
 * of PinTool_Work, so two pimples cannot be worked on at once.
 */
#include "stages/treatment/pimple.h"

namespace spruce {
namespace {

constexpr DragStyle SmallPopDrag = LargePopDrag;
constexpr DragStyle Eye_SmallPopDrag = SmallPopDrag;
constexpr DragStyle _ArmySmallPopDrag = SmallPopDrag;

/// What tells one set's small pimples from another's.
struct SmallPopSet {
  Framing framing;
  DragStyle drag;
  Vec3 pin_entry{0.97f, -2.08f, 0};
  /// Of every jump, in and out.
  float power = 3;
  float reach = 0.7f;
};

constexpr SmallPopSet kEye{.framing = {.size_field = "orthoSize", .position_field = "CamPos"},
                           .drag = Eye_SmallPopDrag,
                           .pin_entry = {1.05f, 2.95f, 0},
                           .power = 1};
constexpr SmallPopSet kMakeover{.framing = {.size_field = "orthoSize"}, .drag = SmallPopDrag};
constexpr SmallPopSet kArmy{.framing = {.y_field = "CamYPosition"}, .drag = _ArmySmallPopDrag, .reach = 0.3f};

/// A scatter of small pimples. The player pricks one at a time, and the blister tool empties it by itself.
class SmallPopStage : public PimpleStage {
 public:
  explicit SmallPopStage(const SmallPopSet& set) : PimpleStage(set.framing), set_(set) {}

  void Describe(Schema& schema) override {
    PimpleStage::Describe(schema);
    schema.Field("All_Blisters", All_Blisters);
    schema.Field("AfterSmallPop", AfterSmallPop);
    schema.Method("StartSmallPop_Working", &SmallPopStage::PinTool_Start);
  }

 protected:
  virtual void Frame() { camera_.Frame(); }

 private:
  Routine PinTool_Start() {
    Frame();
    BringIn(Pin_Tool, set_.pin_entry, {.power = set_.power, .seconds = 0.5f});
    // Undoes the working angle of 38 left by the last prick.
    Turn(Pin_Tool, 0, 0.4f);
    co_await Seconds(0.5f);
    const auto prick = [this](std::size_t i) { Run(PinTool_Work(All_Blisters[i])); };
    AddDrag(Pin_Tool, set_.drag, Errand("PinTool", TargetsIn(All_Blisters), set_.reach, prick));
  }

  Routine PinTool_Work(Ref<Object> blister) {
    BlisterWork = blister;
    // The order of the children is fixed. The head and pos1 must be set before Prick, which aims
    // at them.
    Blister_Dot = blister->Child(0);
    pos1 = blister->Child(1);
    Cyst = blister->Child(2);
    Blist1 = blister->Child(3)->Get<SpriteRenderer>();
    BlisterSp = blister->Get<SpriteRenderer>();
    co_await Prick();
    SendOff(Pin_Tool, set_.power);
    Show(Blister_Tool);
    co_await Seconds(0.5f);
    Hide(Pin_Tool);
    Run(BlisterTool_Work());
  }

  Routine BlisterTool_Work() {
    co_await Approach(Blister_Tool);
    // Three legs of 0.24 seconds, on, off and on again, so the tool ends on the head after 0.72
    // seconds. The burst comes at 0.6, during the last press.
    Squeeze(3);
    co_await Seconds(0.3f);
    ScaleY(Blister_Dot, 0.6f, 0.15f);
    Sounds().Play_ToolEffect(Sounds().SplashCyst, 0.6f);
    co_await Seconds(0.3f);
    Burst();
    co_await Seconds(1);
    // The core now leaves with the tool. As it is no longer a child of the pimple, it is destroyed
    // separately below.
    Cyst->SetParent(Blister_Tool);
    Blister_Dot->SetLocalScale(Vec3(2.05f));
    SendOff(Blister_Tool, set_.power);
    co_await Seconds(0.5f);
    std::erase(All_Blisters, BlisterWork);
    Destroy(Cyst);
    // With two pimples, the first round leaves one and brings the pin back; the second leaves none
    // and ends the stage.
    if (All_Blisters.empty()) {
      Hide(Blister_Tool);
      Finish("SmallPop", AfterSmallPop, kStays);
    } else {
      Run(PinTool_Start());
    }
  }

  void Burst() {
    Vibration::Vibrate(10);
    Show(Cyst, Blist1);
    Scale(Cyst, 3, 0.3f);
    // The popped look is in after 0.3 seconds, while the old one takes 0.5 to fade, so the spot is
    // not left bare in between.
    Fade(Blist1, 1, 0.3f);
    Fade(BlisterSp, 0, 0.5f);
  }

  const SmallPopSet& set_;
  /// Each has four children: its head, the tools' approach point, its core and its popped look.
  std::vector<Ref<Object>> All_Blisters;
  Ref<Object> BlisterWork, Cyst;
  Ref<SpriteRenderer> BlisterSp, Blist1;
  Event AfterSmallPop;
};

}  // namespace

/// The close-up levels' small pimples.
class Eye_SmallPopController : public Instanced<Eye_SmallPopController, SmallPopStage> {
 public:
  Eye_SmallPopController() : Instanced(kEye) {}
};

namespace Makeover {

/// Zooms, and leaves the camera where it stands.
class SmallPopController : public Instanced<SmallPopController, SmallPopStage> {
 public:
  SmallPopController() : Instanced(kMakeover) {}
};

}  // namespace Makeover

namespace Army {

/// Centres the camera, and wants the pin nearer.
class _ArmySmallPopController : public Instanced<_ArmySmallPopController, SmallPopStage> {
 public:
  _ArmySmallPopController() : Instanced(kArmy) {}

 private:
  // Replaces camera_.Frame(): x is fixed at 0 and z at -10, and only y and the size come from the
  // framing.
  void Frame() override {
    Zoom(camera_._cam, camera_.framing.size, 0.5f);
    Move(camera_._cam->object(), {0, camera_.framing.y, -10}, 0.5f);
  }
};

}  // namespace Army

void RegisterSmallPop(Catalogue& catalogue) {
  catalogue.Add<Eye_SmallPopController>("Eye_SmallPopController");
  catalogue.Add<Makeover::SmallPopController>("SmallPopController");
  catalogue.Add<Army::_ArmySmallPopController>("_ArmySmallPopController");
}

}  // namespace spruce
