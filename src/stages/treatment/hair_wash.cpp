#include "stages/treatment/wash.h"

namespace spruce {
namespace {

constexpr DragStyle HairWashDrag;
constexpr DragStyle _ArmyHairWashDrag = HairWashDrag;

/// What tells one set's hair wash from another's.
struct HairWashSet {
  DragStyle drag;
  Vec3 bottle_entry;
  /// From the last bubble until the shower leaves.
  float closing_wait;
};

constexpr HairWashSet kMakeover{
    .drag = HairWashDrag, .bottle_entry = {1.04f, -3.45f, 0}, .closing_wait = 0.5f};
constexpr HairWashSet kArmy{
    .drag = _ArmyHairWashDrag, .bottle_entry = {1.04f, -2.9f, 0}, .closing_wait = 1.2f};

/// Every tool comes and goes by this jump.
constexpr Arc kHop{.power = 2, .seconds = 0.5f};

/// A blob of shampoo, which pops up when the bottle passes over it.
class Drop : public Component {
 public:
  explicit Drop(float size) : size_(size) {}

  void Describe(Schema& schema) override {
    schema.Field("sp", sp);
    schema.Method("ShowerWork", [this] { PopOut(object()); });
  }

  void BubbleWork() { PopIn(sp, Vec3(size_), Sounds().DropShampoo); }

 private:
  float size_;
  Ref<SpriteRenderer> sp;
};

void Squirt(Object& drop) {
  drop.tag = "Untagged";
  drop.Get<Drop>()->BubbleWork();
}

constexpr WashPhase kShampooing{"ShampooDrop", Squirt};

/// The player squirts shampoo on the hair, brushes it into a lather and rinses it off.
class HairWashStage : public Stage {
 public:
  HairWashStage(const HairWashSet& set, Static<bool>& gate) : set_(set), gate_(gate) {}

  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    camera_.Describe(schema);
    schema.Field("Shower", Shower);
    schema.Field("HairBrush", HairBrush);
    schema.Field("ShampooBottle", ShampooBottle);
    schema.Field("FaceFoams", FaceFoams);
    schema.Field("ShampooDrops", ShampooDrops);
    schema.Field("DestPos", DestPos);
    schema.Field("AllBubbles", AllBubbles);
    schema.Field("AllShampooBubbles", AllShampooBubbles);
    schema.Field("Foam1Obj", Foam1Obj);
    schema.Field("Foam2Obj", Foam2Obj);
    schema.Field("RoughItems_Down", RoughItems_Down);
    schema.Field("AfterFaceWash", AfterFaceWash);
  }

  void Start() override { Run(Opening()); }

  Routine HairBrushWork() {
    for (const Ref<Object>& drop : AllShampooBubbles) Squirt(*drop);
    ParkBottle();
    co_await Seconds(0.3f);
    gate_ = true;
    BringIn(HairBrush, {1.16f, -4.88f, 0}, kHop);
    co_await Seconds(0.5f);
    Show(FaceFoams);
    Hide(ShampooBottle);
    AddSoapyDrag(HairBrush, "HairBrush");
  }

  Routine ShowerWork() {
    for (const Ref<Object>& bubble : AllBubbles) Lather(*bubble);
    RemoveDrag(HairBrush);
    SendOff(HairBrush);
    co_await Seconds(0.3f);
    ClearHair();
    gate_ = true;
    BringIn(Shower, {1.08f, -5.05f, 0}, kHop);
    co_await Seconds(0.5f);
    Hide(HairBrush);
    ReadyShower();
  }

  Routine Completion() {
    ClearFoam(AllBubbles);
    RemoveDrag(Shower);
    Sounds().StopSound();
    Hide(Shower->Child(0));
    co_await Seconds(set_.closing_wait);
    ParkShower();
    co_await Seconds(0.5f);
    Hide(Foam1Obj, Foam2Obj, Shower);
    Close();
  }

  int TargetBubbles = 0, TargetShampoo = 0;

 protected:
  virtual void ParkBottle() {
    RemoveDrag(ShampooBottle);
    SendOff(ShampooBottle);
  }

  virtual void ClearHair() { Hide(ShampooDrops); }

  virtual void ReadyShower() {
    AddDrag(Shower, set_.drag,
            {.name = "Shower",
             .on_press = [this](ToolDrag&) { RunWater(Shower, 0.6f); },
             .on_release = [this](ToolDrag&) { StopWater(Shower); },
             .follows_if = &gate_});
  }

  virtual void ParkShower() { SendOff(Shower); }
  virtual void Close() = 0;

  StageCamera camera_{{.size = 9, .size_field = "orthoSize", .y_field = "YPos"}};
  Event RoughItems_Down, AfterFaceWash;

 private:
  Routine Opening() {
    camera_.Frame();
    TargetShampoo = ShampooDrops->ChildCount() - 3;
    TargetBubbles = FaceFoams->ChildCount() - 6;
    gate_ = true;
    BringIn(ShampooBottle, set_.bottle_entry, kHop);
    co_await Seconds(0.5f);
    Show(ShampooDrops);
    AddSoapyDrag(ShampooBottle, "Shampoo");
  }

  /// The tool's first child, its soap, shows while it is held.
  void AddSoapyDrag(Ref<Object> tool, std::string_view name) {
    AddDrag(tool, set_.drag,
            {.name = name,
             .on_press = [tool](ToolDrag&) { Show(tool->Child(0)); },
             .on_release = [tool](ToolDrag&) { Hide(tool->Child(0)); },
             .follows_if = &gate_});
  }

  /// The parking spot's world position is taken as a local one.
  void SendOff(Ref<Object> tool) { JumpLocal(tool, DestPos->Position(), kHop); }

  const HairWashSet& set_;
  /// The member's `Dragging`: closed while one tool makes way for the next.
  Static<bool>& gate_;
  Ref<Object> Shower, HairBrush, ShampooBottle, FaceFoams, ShampooDrops, DestPos, Foam1Obj, Foam2Obj;
  std::vector<Ref<Object>> AllBubbles, AllShampooBubbles;
};

/// Counts the drops that the bottle squirts.
template <class Controller>
class ShampooCounter : public WashCounter {
 public:
  ShampooCounter() : WashCounter(kShampooing, Controller::Dragging) {}

 private:
  void Counted() override {
    Controller& stage = *Controller::_instance;
    if (count != stage.TargetShampoo) return;
    Controller::Dragging = false;
    stage.Run(stage.HairBrushWork());
  }
};

/// Counts the bubbles that its tool lathers, and closes the gate at the target.
template <class Controller>
class LatherCounter : public WashCounter {
 public:
  LatherCounter() : WashCounter(kLathering, Controller::Dragging) {}

 private:
  void Counted() override {
    if (count != Controller::_instance->TargetBubbles) return;
    Controller::Dragging = false;
    Lathered(*Controller::_instance);
  }
  virtual void Lathered(HairWashStage&) {}
};

/// The brush's lather counter, which goes on to call for the shower.
template <class Controller>
class BrushCounter : public LatherCounter<Controller> {
  void Lathered(HairWashStage& stage) override { stage.Run(stage.ShowerWork()); }
};

/// The shower's counter, which also knocks an egg out of the hair, whatever the gate says.
template <class Controller>
class HairRinseCounter : public RinseCounter<Controller, Controller::Dragging> {
 public:
  void OnTriggerEnter(Object& other) override {
    ToolTrigger::OnTriggerEnter(other);
    if (other.tag != "Egg") return;
    Egg = other;
    Destroy(Egg->Get<BoxCollider>());
    Turn(Egg, 260, 1);
    JumpLocal(Egg, {Egg->LocalPosition().x + 2.5f, -14, 0}, {.power = 3, .seconds = 1});
  }

 private:
  Ref<Object> Egg;
};

}  // namespace

namespace Makeover {

/// Hides what is stuck in the hair under the lather.
class HairWashController : public Instanced<HairWashController, HairWashStage> {
 public:
  HairWashController() : Instanced(kMakeover, Dragging) {}

  void Describe(Schema& schema) override {
    HairWashStage::Describe(schema);
    schema.Field("RoughItems", RoughItems);
    schema.Field("InBetween", InBetween);
  }

  static inline Static<bool> Dragging;

 private:
  void ParkBottle() override {
    HairWashStage::ParkBottle();
    RoughItems_Down.Raise();
  }

  void ClearHair() override {
    Hide(RoughItems);
    HairWashStage::ClearHair();
  }

  void ReadyShower() override {
    HairWashStage::ReadyShower();
    InBetween.Raise();
  }

  void Close() override { Finish("HairWash", AfterFaceWash, AfterCallback(1)); }

  Ref<Object> RoughItems;
  Event InBetween;
};

/// The larger drop.
class ShampoDrop : public Drop {
 public:
  ShampoDrop() : Drop(0.4f) {}
};

using ShampooCol = ShampooCounter<HairWashController>;
using HairBrushCol = BrushCounter<HairWashController>;
using FoamCol = LatherCounter<HairWashController>;
using HairShowerCol = HairRinseCounter<HairWashController>;

}  // namespace Makeover

namespace Army {

/// Raises `RoughItems_Down` only once the shower is ready, and centres the camera as it closes.
class _ArmyHairWashController : public Instanced<_ArmyHairWashController, HairWashStage> {
 public:
  _ArmyHairWashController() : Instanced(kArmy, Dragging) {}

  static inline Static<bool> Dragging;

 private:
  void ReadyShower() override {
    RoughItems_Down.Raise();
    HairWashStage::ReadyShower();
  }

  void ParkShower() override {
    HairWashStage::ParkShower();
    MoveLocalY(camera_._cam->object(), 0, 0.5f);
  }

  void Close() override {
    const auto callback = [done = AfterFaceWash] {
      Log().Info("value of char" + Level().CharName);
      done.Raise();
      Log().Info("here after facewash");
    };
    Finish("HairWash", callback, AfterHandOver(2));
  }
};

/// The smaller drop.
class _ArmyShampoDrop : public Drop {
 public:
  _ArmyShampoDrop() : Drop(0.3f) {}
};

using _ArmyShampooCol = ShampooCounter<_ArmyHairWashController>;
using _ArmyHairBrushCol = BrushCounter<_ArmyHairWashController>;
using _ArmyFoamCol = LatherCounter<_ArmyHairWashController>;
using _ArmyHairShowerCol = HairRinseCounter<_ArmyHairWashController>;

}  // namespace Army

void RegisterHairWash(Catalogue& catalogue) {
  catalogue.Add<Makeover::HairWashController>("HairWashController");
  catalogue.Add<Makeover::ShampoDrop>("ShampoDrop");
  catalogue.Add<Makeover::ShampooCol>("ShampooCol");
  catalogue.Add<Makeover::HairBrushCol>("HairBrushCol");
  catalogue.Add<Makeover::FoamCol>("FoamCol");
  catalogue.Add<Makeover::HairShowerCol>("HairShowerCol");
  catalogue.Add<Army::_ArmyHairWashController>("_ArmyHairWashController");
  catalogue.Add<Army::_ArmyShampoDrop>("_ArmyShampoDrop");
  catalogue.Add<Army::_ArmyShampooCol>("_ArmyShampooCol");
  catalogue.Add<Army::_ArmyHairBrushCol>("_ArmyHairBrushCol");
  catalogue.Add<Army::_ArmyFoamCol>("_ArmyFoamCol");
  catalogue.Add<Army::_ArmyHairShowerCol>("_ArmyHairShowerCol");
}

}  // namespace spruce
