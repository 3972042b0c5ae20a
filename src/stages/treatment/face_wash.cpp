/*
 * Three face washes share one stage, which differs by a constant set of positions, arcs and names.
 * The stage brings in the bottle, whose counter calls `ShowerWork` on reaching the target; that
 * completes the foam, parks the bottle and brings in the shower, and `Completion` clears up and
 * finishes. Counters find their stage through the controller's `_instance`, and share with it the
 * static `Foaming` gate, which follows whether a tool is held.
 */
#include "stages/treatment/scene_aware.h"
#include "stages/treatment/wash.h"

namespace spruce {
namespace {

constexpr DragStyle FaceWashDrag;
constexpr DragStyle Eye_FaceWashDrag = FaceWashDrag;
constexpr DragStyle _ArmyFaceWashDrag = FaceWashDrag;

/// What tells one set's face wash from another's.
struct FaceWashSet {
  // These defaults are the makeover's values, and the other sets override what differs. A changed
  // default therefore reaches each set that does not name that member.
  Framing framing{.size = 9, .size_field = "OrthoSize", .y_field = "YPos"};
  DragStyle drag;
  std::string_view bottle_field;
  Vec3 bottle_entry{1.08f, -5.36f, 0};
  Arc bottle_in{.power = 2, .seconds = 0.5f}, bottle_out{.power = 3, .seconds = 0.5f};
  Vec3 shower_entry{1.96f, -5.96f, 0};
  Arc shower_arc{.power = 3, .seconds = 0.5f};
  Exit exit = AfterCallback(1);
};

constexpr FaceWashSet kEye{.drag = Eye_FaceWashDrag,
                           .bottle_field = "Eye_FoamBottle",
                           .bottle_entry = {1.08f, -2.63f, 0},
                           .bottle_in = {.power = 1, .seconds = 0.6f},
                           .bottle_out = {.power = 1, .seconds = 0.6f},
                           .shower_entry = {1.96f, -2.15f, 0},
                           .shower_arc = {.power = 1, .seconds = 0.5f}};
constexpr FaceWashSet kMakeover{.drag = FaceWashDrag, .bottle_field = "FoamBottle"};
// Naming `framing` replaces the whole default, so the two field names given there are dropped as
// well, not just the size.
constexpr FaceWashSet kArmy{.framing = {.size = 9},
                            .drag = _ArmyFaceWashDrag,
                            .bottle_field = "_ArmyFoamBottle",
                            .exit = AfterHandOver(2)};

/// The player foams the face with a bottle and rinses it with a shower. Each tool is done when it has touched
/// all but five of the bubbles.
class FaceWashStage : public Stage {
 public:
  // Both are kept as references and must outlive the stage; the sets are namespace constants and
  // the gates static members.
  FaceWashStage(const FaceWashSet& set, Static<bool>& gate) : set_(set), gate_(gate) {}

  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    camera_.Describe(schema);
    // The bottle's key comes from the set, so `set_` must be in place before the stage is
    // described.
    schema.Field(set_.bottle_field, FoamBottle);
    schema.Field("FoamParent", FoamParent);
    schema.Field("Shower", Shower);
    schema.Field("DestPos", DestPos);
    schema.Field("DirtObj", DirtObj);
    schema.Field("AllShampooBubbles", AllShampooBubbles);
    schema.Field("Foam1", Foam1);
    schema.Field("AfterSoap_Work", AfterSoap_Work);
  }

  void Start() override { Run(Opening()); }

  // Lathers the whole list, so the bubbles the player missed are foamed too before the shower
  // comes.
  void ShowerWork() {
    for (const Ref<Object>& bubble : AllShampooBubbles) Lather(*bubble);
    // The bottle can still be held at this moment, so its animation is stopped here and not left
    // to the release handler.
    FoamBottle->Get<Animator>()->SetEnabled(false);
    ParkBottle();
    Run(Work2());
  }

  Routine Completion() {
    Sounds().StopSound();
    Hide(Shower->Child(0));
    ClearFoam(AllShampooBubbles);
    gate_ = false;
    // Removed before the hop, so that a player still holding the shower does not pull against it.
    // The 0.5 s wait below equals the shower arc of each set.
    RemoveDragAndCollider(Shower);
    Park(Shower, DestPos, set_.shower_arc);
    co_await Seconds(0.5f);
    Hide(Foam1, Shower, FoamBottle, FoamParent);
    Finish("FaceWash", AfterSoap_Work, set_.exit);
  }

  int TargetBubbles = 0;

 protected:
  // Overrides add their own event around this, and call it to remove the drag and send the bottle
  // off.
  virtual void ParkBottle() {
    RemoveDragAndCollider(FoamBottle);
    Park(FoamBottle, DestPos, set_.bottle_out);
  }

 private:
  Routine Opening() {
    camera_.Frame();
    // Nothing is held yet, so the gate starts closed; the press handlers open it.
    gate_ = false;
    // With 30 children the target is 25. The parent needs more than five for the target to be
    // above zero.
    TargetBubbles = FoamParent->ChildCount() - 5;
    BringIn(FoamBottle, set_.bottle_entry, set_.bottle_in);
    co_await Seconds(0.5f);
    AddDrag(FoamBottle, set_.drag,
            {.name = "FoamBottle",
             .on_press = [this](ToolDrag&) { Pump(true); },
             .on_release = [this](ToolDrag&) { Pump(false); }});
  }

  Routine Work2() {
    co_await Seconds(0.2f);
    BringIn(Shower, set_.shower_entry, set_.shower_arc);
    // The dirt goes as the shower enters, when the foam is already complete, so rinsing uncovers a
    // clean face.
    Hide(DirtObj);
    co_await Seconds(0.5f);
    AddDrag(Shower, set_.drag,
            {.name = "Shower",
             .on_press = [this](ToolDrag&) { Spray(true); },
             .on_release = [this](ToolDrag&) { Spray(false); }});
  }

  // Ties the gate to the grip, so a bottle at rest on the face does not count as foaming.
  void Pump(bool held) {
    gate_ = held;
    FoamBottle->Get<Animator>()->SetEnabled(held);
  }

  void Spray(bool held) {
    gate_ = held;
    if (held) {
      RunWater(Shower, 0.4f);
    } else {
      StopWater(Shower);
    }
  }

  const FaceWashSet& set_;
  /// The member's `Foaming`: open only while a tool is held.
  Static<bool>& gate_;
  StageCamera camera_{set_.framing};
  Ref<Object> FoamBottle, FoamParent, Shower, DestPos, DirtObj, Foam1;
  std::vector<Ref<Object>> AllShampooBubbles;
  Event AfterSoap_Work;
};

/// Counts the bubbles that the bottle foams.
template <class Controller>
class FoamCounter : public WashCounter {
 public:
  FoamCounter() : WashCounter(kLathering, Controller::Foaming) {}

 private:
  void Counted() override {
    // Tests for equality, so the handover comes as the count lands on the target and not again for
    // higher counts.
    if (count != Controller::_instance->TargetBubbles) return;
    // `ShowerWork` leaves the gate alone, so it is closed here first; otherwise it would stay open
    // until the bottle is released.
    Controller::Foaming = false;
    Controller::_instance->ShowerWork();
  }
};

}  // namespace

/// The close-up levels' face wash.
class Eye_FaceWashController : public Instanced<Eye_FaceWashController, FaceWashStage> {
 public:
  Eye_FaceWashController() : Instanced(kEye, Foaming) {}

  void Describe(Schema& schema) override {
    FaceWashStage::Describe(schema);
    schema.Field("InBetween", InBetween);
  }

  // Static because `RinseCounter` takes it as a template argument. Each controller has its own, so
  // one wash cannot open another's gate.
  static inline Static<bool> Foaming;

 private:
  void ParkBottle() override {
    FaceWashStage::ParkBottle();
    InBetween.Raise();
  }

  Event InBetween;
};

using Eye_FoamBottle = FoamCounter<Eye_FaceWashController>;
using Eye_ShowerCol = RinseCounter<Eye_FaceWashController, Eye_FaceWashController::Foaming>;

namespace Makeover {

/// Also washes the one-scene levels' subjects, and there takes their spots off with the dirt.
class FaceWashController : public SceneAware<FaceWashController, FaceWashStage> {
 public:
  FaceWashController() : SceneAware(kMakeover, Foaming) {}

  void Describe(Schema& schema) override {
    FaceWashStage::Describe(schema);
    schema.Field("InBetween", InBetween);
    schema.Optional("SmallDots", SmallDots);
    schema.Optional("LargeDost", LargeDost);
  }

  static inline Static<bool> Foaming;

 private:
  void ParkBottle() override {
    // Raised before the bottle's drag is removed, whereas the close-up wash raises its event
    // afterwards.
    InBetween.Raise();
    FaceWashStage::ParkBottle();
    // Only these three scenes use the two optional fields. Elsewhere they can be left unset, since
    // nothing else in the class reads them.
    if (scene == "Feet" || scene == "Hand" || scene == "Eye") Hide(SmallDots, LargeDost);
  }

  Event InBetween;
  Ref<Object> SmallDots, LargeDost;
};

using FoamBottle = FoamCounter<FaceWashController>;
using ShowerCol = RinseCounter<FaceWashController, FaceWashController::Foaming>;

}  // namespace Makeover

namespace Army {

/// Has a fixed framing, and no event between the tools.
class _ArmyFaceWashController : public Instanced<_ArmyFaceWashController, FaceWashStage> {
 public:
  _ArmyFaceWashController() : Instanced(kArmy, Foaming) {}

  static inline Static<bool> Foaming;
};

using _ArmyFoamBottle = FoamCounter<_ArmyFaceWashController>;
using _ArmyShowerCol = RinseCounter<_ArmyFaceWashController, _ArmyFaceWashController::Foaming>;

}  // namespace Army

// The keys carry no namespace, so each controller and counter needs a name of its own across all
// three sets.
void RegisterFaceWash(Catalogue& catalogue) {
  catalogue.Add<Eye_FaceWashController>("Eye_FaceWashController");
  catalogue.Add<Eye_FoamBottle>("Eye_FoamBottle");
  catalogue.Add<Eye_ShowerCol>("Eye_ShowerCol");
  catalogue.Add<Makeover::FaceWashController>("FaceWashController");
  catalogue.Add<Makeover::FoamBottle>("FoamBottle");
  catalogue.Add<Makeover::ShowerCol>("ShowerCol");
  catalogue.Add<Army::_ArmyFaceWashController>("_ArmyFaceWashController");
  catalogue.Add<Army::_ArmyFoamBottle>("_ArmyFoamBottle");
  catalogue.Add<Army::_ArmyShowerCol>("_ArmyShowerCol");
}

}  // namespace spruce
