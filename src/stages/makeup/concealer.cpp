/*
 * Runs a rubbing stage for two eyes from one shared routine, with a small constant table for what
 * differs between sets. Start launches Opening, which readies both cards, brings the tools in and
 * puts a drag on the brush. The drag switches the cards' input, the cards report progress, and
 * CompleteWork counts the finished eyes. The second one clears the tools away and hands over
 * through Finish. Each controller picks its table, and the Makeover one adds a camera move.
 */
#include "stages/common/card.h"
#include "stages/common/stage.h"

namespace spruce {
namespace {

// The two styles below are copies of this one, so a change here reaches all three sets.
constexpr DragStyle DarkCircleDrag{.child_held = 51, .child_home = 1, .sets_clicked = true};
constexpr DragStyle Eye_DarkCircleDrag = DarkCircleDrag;
constexpr DragStyle _ArmyDarkCircleDrag = DarkCircleDrag;

/// What tells one set's concealer stage from another's.
struct ConcealerSet {
  Framing framing;
  DragStyle drag;
  /// Whether it has `Dark1` and `Dark2` to hide at the end.
  bool hides_circles = true;
  Exit exit;
};

constexpr ConcealerSet kEye{.framing = {.size = 6.5f}, .drag = Eye_DarkCircleDrag, .exit = AfterCallback(1)};
constexpr ConcealerSet kMakeover{
    .framing = {.size = 8, .size_field = "Cam_Orthosize"}, .drag = DarkCircleDrag, .exit = AfterCallback(1)};
constexpr ConcealerSet kArmy{
    .framing = {.size = 6.5f}, .drag = _ArmyDarkCircleDrag, .hides_circles = false, .exit = kStays};

/// A brush comes out of its bottle and rubs away the dark circle under each eye.
class ConcealerStage : public Stage {
 public:
  explicit ConcealerStage(const ConcealerSet& set) : camera_(set.framing), set_(set) {}

  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    camera_.Describe(schema);
    hints_.Describe(schema);
    _LRubmask.Describe(schema, {"_LRubmask", "_LRubmask_Erase"});
    _RRubmask.Describe(schema, {"_RRubmask", "_RRubmask_Erase"});
    schema.Field("ConcelerBottle", ConcelerBottle);
    schema.Field("ConcelerBrush", ConcelerBrush);
    schema.Field("DestPos", DestPos);
    schema.Field("ConcelerBottle_Anim", ConcelerBottle_Anim);
    schema.Field("MaskData1", MaskData1);
    schema.Field("MaskData2", MaskData2);
    schema.Field("AfterDarkCircle_Work", AfterDarkCircle_Work);
    // The same flag guards the hide in CompleteWork. The two tests must agree, because a set that
    // stops here has nothing bound to `Dark1` and `Dark2`.
    if (!set_.hides_circles) return;
    schema.Field("Dark1", Dark1);
    schema.Field("Dark2", Dark2);
  }

  void Start() override { Run(Opening()); }

 protected:
  StageCamera camera_;

 private:
  Routine Opening() {
    camera_.Frame();
    // Both cards go into erase mode before they are watched, so the progress they report is that
    // of rubbing off.
    _LRubmask.SwitchToErase();
    _RRubmask.SwitchToErase();
    _LRubmask.Watch(this, &ConcealerStage::LEraseProgress);
    _RRubmask.Watch(this, &ConcealerStage::REraseProgress);
    BringIn(ConcelerBottle, {1.08f, -5.19f, 0}, {3, 0.5f});
    co_await Seconds(0.6f);

    Sounds().Play_ToolEffect(Sounds().CapOpen, 0.6f);
    co_await PlayFor(ConcelerBottle_Anim, 1);

    JumpLocal(ConcelerBrush, {-0.2f, 3.02f, 0}, {2, 0.5f});
    Turn(ConcelerBrush, -180, 0.5f);
    // Slightly longer than the 0.5 s jump and turn, so both are over before the brush changes
    // parent and its local coordinates change meaning.
    co_await Seconds(0.51f);

    // Done before the bottle is parked, so that the bottle's exit cannot carry the brush along.
    ConcelerBrush->SetParent(object());
    Park(ConcelerBottle, DestPos, {3, 0.7f});
    AddDrag(ConcelerBrush, set_.drag,
            {.name = "ConcelerBrush",
             .on_press = [this](ToolDrag& drag) { Pressed(drag); },
             .on_release = [this](ToolDrag&) { TakeInput(false); }});
  }

  void Pressed(ToolDrag& drag) {
    TakeInput(true);
    drag.Run(hints_.HintSps_work());
  }

  // One brush works on either eye, so both masks take and lose input together.
  void TakeInput(bool enabled) { _LRubmask.mask->InputEnabled = _RRubmask.mask->InputEnabled = enabled; }

  void LEraseProgress(float progress) { EraseProgress(_LRubmask, progress); }
  void REraseProgress(float progress) { EraseProgress(_RRubmask, progress); }

  void EraseProgress(const Card& card, float progress) {
    PlayWhileHeld(Sounds().MassageSound);
    if (card.FinishRubbingOff(progress)) Run(CompleteWork());
  }

  // Runs once per finished eye. The first call raises `CompCounter` to 1 and leaves after stopping
  // the sound; the second raises it to 2 and goes on to close the stage.
  Routine CompleteWork() {
    Sounds().MassageSound->Stop();
    if (++CompCounter < 2) co_return;

    Hide(MaskData1, MaskData2);
    // The drag goes before the brush is parked, so the player cannot pull against the move.
    RemoveDrag(ConcelerBrush);
    Park(ConcelerBrush, DestPos, {2, 0.5f});
    if (set_.hides_circles) Hide(Dark1, Dark2);
    // As long as the brush's exit, so Finish comes after it has left.
    co_await Seconds(0.5f);

    Finish("DarkCircle", AfterDarkCircle_Work, set_.exit);
  }

  // A reference, so the table must outlive the stage. The ones passed in this file are constants
  // at namespace scope.
  const ConcealerSet& set_;
  HintBlink hints_;
  Card _LRubmask, _RRubmask;
  Ref<Object> ConcelerBottle, ConcelerBrush, DestPos, MaskData1, MaskData2, Dark1, Dark2;
  Ref<Animator> ConcelerBottle_Anim;
  int CompCounter = 0;
  Event AfterDarkCircle_Work;
};

}  // namespace

/// The concealer, close up.
class Eye_DarkCircleController : public Instanced<Eye_DarkCircleController, ConcealerStage> {
 public:
  Eye_DarkCircleController() : Instanced(kEye) {}
};

namespace Makeover {

/// Also moves the camera, a little faster than it zooms.
class DarkCircleController : public Instanced<DarkCircleController, ConcealerStage> {
 public:
  DarkCircleController() : Instanced(kMakeover) {}

  void Describe(Schema& schema) override {
    ConcealerStage::Describe(schema);
    schema.Field("Cam_y", Cam_y);
  }

  void Start() override {
    // Runs alongside the shared opening, which does not wait for its 0.4 s.
    MoveLocalY(camera_._cam->object(), Cam_y, 0.4f);
    ConcealerStage::Start();
  }

 private:
  float Cam_y = 6.5f;
};

}  // namespace Makeover

namespace Army {

/// The concealer, with no dark circles to hide at the end.
class _ArmyDarkCircleController : public Instanced<_ArmyDarkCircleController, ConcealerStage> {
 public:
  _ArmyDarkCircleController() : Instanced(kArmy) {}
};

}  // namespace Army

void RegisterConcealer(Catalogue& catalogue) {
  catalogue.Add<Eye_DarkCircleController>("Eye_DarkCircleController");
  catalogue.Add<Makeover::DarkCircleController>("DarkCircleController");
  catalogue.Add<Army::_ArmyDarkCircleController>("_ArmyDarkCircleController");
}

}  // namespace spruce
