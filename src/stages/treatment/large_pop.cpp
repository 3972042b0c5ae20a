/*
 * Treats one large pimple in three dragged steps: pin, blister tool and ointment tube. Each step
 * brings its tool in, waits for it to land and attaches a drag whose arrival runs the next
 * routine, from WorkStart through PinTool_Work, BlisterTool_Work and OintWorking_Start to
 * OintTube_Work, which finishes the stage. The sets share this path and differ in their
 * LargePopSet and in Heal, which decides when the pimple's head goes. The routines are timed by
 * fixed waits that must keep up with the moves they cover.
 */
#include "stages/treatment/pimple.h"
#include "stages/treatment/tube.h"

namespace spruce {
namespace {

constexpr DragStyle Eye_LargePopDrag = LargePopDrag;
constexpr DragStyle _ArmyLargePopDrag = LargePopDrag;

/// What tells one set's large pimple from another's.
struct LargePopSet {
  Framing framing;
  DragStyle drag;
  Vec3 pin_entry;
  // The defaults from here down serve kMakeover and kArmy; kEye replaces each of them.
  Vec3 blister_entry{0.97f, -2.08f, 0};
  float splash_scale = 2;
  Vec3 splash_place{};
  Vec3 tube_entry{1.09f, -2.38f, 0};
  float blob_scale = 0.6f;
};

constexpr LargePopSet kEye{.framing = {.size_field = "orthoSize", .position_field = "CamPos"},
                           .drag = Eye_LargePopDrag,
                           .pin_entry = {1.75f, 2.34f, 0},
                           .blister_entry = {1.75f, 2.34f, 0},
                           .splash_scale = 1.4f,
                           .splash_place = {0.87f, 2.86f, 0},
                           .tube_entry = {1.09f, 1.38f, 0},
                           .blob_scale = 0.3f};
constexpr LargePopSet kMakeover{.framing = {.size = 6.6f, .size_field = "orthoSize"},
                                .drag = LargePopDrag,
                                .pin_entry = {0.97f, -2.08f, 0}};
constexpr LargePopSet kArmy{
    .framing = {.size_field = "OthroSize"}, .drag = _ArmyLargePopDrag, .pin_entry = {1.37f, -2.5f, 0}};

/// One big pimple, pricked with a pin, burst with a blister tool and soothed with ointment.
class LargePopStage : public PimpleStage {
 public:
  explicit LargePopStage(const LargePopSet& set) : PimpleStage(set.framing), set_(set) {}

  void Describe(Schema& schema) override {
    PimpleStage::Describe(schema);
    // Blister_Dot is inherited, yet it is registered here along with this stage's own fields.
    schema.Field("Blister_Dot", Blister_Dot);
    schema.Field("pos1", pos1);
    schema.Field("BlisterSplash", BlisterSplash);
    schema.Field("OintTube", OintTube);
    schema.Field("OintCream", OintCream);
    schema.Field("Blister_sp", Blister_sp);
    schema.Field("Blist1_sp", Blist1_sp);
    schema.Field("Blist2_sp", Blist2_sp);
    schema.Field("BlisterSplash_sp", BlisterSplash_sp);
    schema.Field("Ointcream_sp", Ointcream_sp);
    schema.Field("TubeCap", TubeCap);
    schema.Field("_Hint", _Hint);
    schema.Field("AfterLargePop", AfterLargePop);
    schema.Method("StartController", &LargePopStage::WorkStart);
  }

 protected:
  /// The ointment's last 1.3 s, in which each set takes the pimple's head away at a moment of its own.
  virtual Routine Heal() = 0;

  // Returns after 0.3 s with the 0.7 s fade only just begun. A Heal must therefore wait at least
  // 0.7 s more, or OintTube_Work hides the ointment in the middle of its fade.
  Routine SoakIn() {
    co_await Seconds(0.3f);
    Fade(Ointcream_sp, 0, 0.7f);
  }

  Ref<SpriteRenderer> Blist2_sp;

 private:
  // The waits of 0.5 s after BringIn repeat this duration by hand, so a longer hop needs longer
  // waits.
  static constexpr Arc kHop{.power = 3, .seconds = 0.5f};

  // The work is passed as a member pointer and started only on arrival, as a routine of its own.
  // The tools share one drag style and one reach.
  void AddToolDrag(Ref<Object> tool, std::string_view name, Ref<Object> target,
                   Routine (LargePopStage::*work)()) {
    AddDrag(tool, set_.drag, Errand(name, target, kLargePopReach, [this, work] { Run((this->*work)()); }));
  }

  Routine WorkStart() {
    camera_.Frame();
    Show(_Hint);
    BringIn(Pin_Tool, set_.pin_entry, kHop);
    co_await Seconds(0.5f);
    AddToolDrag(Pin_Tool, "PinTool", Blister_Dot, &LargePopStage::PinTool_Work);
  }

  Routine PinTool_Work() {
    Hide(_Hint);
    co_await Prick();
    SendOff(Pin_Tool, kHop.power);
    // The pin stays visible for 0.2 + 0.5 = 0.7 s while it flies off, and the blister tool comes
    // in meanwhile.
    co_await Seconds(0.2f);
    BringIn(Blister_Tool, set_.blister_entry, kHop);
    co_await Seconds(0.5f);
    Hide(Pin_Tool);
    AddToolDrag(Blister_Tool, "BlisterTool", Blister_Dot, &LargePopStage::BlisterTool_Work);
  }

  // Counted from the end of Approach, the squeeze starts at 0.4 s, the head flattens at 0.9 s, the
  // burst comes at 1.3 s, the tool leaves at 1.9 s and the ointment follows at 3 s.
  Routine BlisterTool_Work() {
    co_await Approach(Blister_Tool);
    Move(Blister_Tool, pos1->Position(), 0.4f);
    co_await Seconds(0.4f);
    Squeeze(4);
    co_await Seconds(0.5f);
    ScaleY(Blister_Dot, 0.5f, 0.15f);
    co_await Seconds(0.4f);
    Burst();
    co_await Seconds(0.6f);
    // Starts 0.6 s into the one-second fade-in of Blist1_sp from Burst, so the two pictures
    // overlap and the skin is not left bare between them.
    Fade(Blister_sp, 0, 1);
    SendOff(Blister_Tool, kHop.power);
    co_await Seconds(0.8f);
    Hide(Blister_Tool);
    Fade(BlisterSplash_sp, 0, 1);
    // Shorter than the splash's fade, which runs on for another 0.7 s while the tube is coming in.
    co_await Seconds(0.3f);
    Run(OintWorking_Start());
  }

  // Starts everything at once and waits for nothing; BlisterTool_Work allows the 0.35 s splash its
  // time.
  void Burst() {
    Fade(Blist1_sp, 1, 1);
    Vibration::Vibrate(20);
    Sounds().Play_ToolEffect(Sounds().SplashCyst, 0.6f);
    Show(BlisterSplash);
    Scale(BlisterSplash, set_.splash_scale, 0.35f);
    MoveLocal(BlisterSplash, set_.splash_place, 0.35f);
  }

  Routine OintWorking_Start() {
    co_await OpenTube(OintTube, TubeCap, {.place = set_.tube_entry, .power = kHop.power, .cap_arc = kHop});
    AddToolDrag(OintTube, "OintTube", OintCream, &LargePopStage::OintTube_Work);
  }

  Routine OintTube_Work() {
    // Uses the ointment's local position, so the tube and the ointment must share a parent frame.
    JumpLocal(OintTube, OintCream->LocalPosition(), {.power = 2, .seconds = 0.5f});
    Turn(OintTube, kWorkingAngle, 0.5f);
    co_await Seconds(0.7f);
    Show(OintCream);
    Scale(OintCream, set_.blob_scale, 0.5f);
    Sounds().Play_ToolEffect(Sounds().CreamOut, 0.3f);
    co_await Seconds(0.7f);
    SendOff(OintTube, kHop.power);
    co_await Seconds(0.8f);
    Hide(OintTube);
    // The treated patch replaces the burst one here, before Heal lets the ointment fade and
    // uncover the place.
    Fade(Blist2_sp, 1, 0.1f);
    Hide(Blist1_sp);
    // Must be awaited: the ointment is hidden and the stage finished as soon as it returns.
    co_await Heal();
    Hide(OintCream);
    Finish("LargePop", AfterLargePop, kStays);
  }

  const LargePopSet& set_;
  Ref<Object> BlisterSplash, OintTube, OintCream, TubeCap, _Hint;
  Ref<SpriteRenderer> Blister_sp, Blist1_sp, BlisterSplash_sp, Ointcream_sp;
  Event AfterLargePop;
};

}  // namespace

/// Hides the pimple's head as the tube leaves.
class Eye_LargePopController : public Instanced<Eye_LargePopController, LargePopStage> {
 public:
  Eye_LargePopController() : Instanced(kEye) {}

 private:
  // The head goes at 0 s, before the ointment starts to fade at 0.3 s.
  Routine Heal() override {
    Hide(Blister_Dot);
    co_await SoakIn();
    co_await Seconds(1);
  }
};

namespace Makeover {

/// Alone among the sets, it leaves no treated patch behind.
class LargePopController : public Instanced<LargePopController, LargePopStage> {
 public:
  LargePopController() : Instanced(kMakeover) {}

 private:
  Routine Heal() override {
    co_await SoakIn();
    // Starts together with the ointment's fade and lasts as long, so both are gone at 0.3 + 0.7 =
    // 1 s, ahead of the end at 1.3 s.
    Fade(Blist2_sp, 0, 0.7f);
    Hide(Blister_Dot);
    co_await Seconds(1);
  }
};

}  // namespace Makeover

namespace Army {

/// Hides the pimple's head last of all.
class _ArmyLargePopController : public Instanced<_ArmyLargePopController, LargePopStage> {
 public:
  _ArmyLargePopController() : Instanced(kArmy) {}

 private:
  // The head stays until 1.3 s, when the ointment's fade has been over for 0.3 s.
  Routine Heal() override {
    co_await SoakIn();
    co_await Seconds(1);
    Hide(Blister_Dot);
  }
};

}  // namespace Army

void RegisterLargePop(Catalogue& catalogue) {
  catalogue.Add<Eye_LargePopController>("Eye_LargePopController");
  catalogue.Add<Makeover::LargePopController>("LargePopController");
  catalogue.Add<Army::_ArmyLargePopController>("_ArmyLargePopController");
}

}  // namespace spruce
