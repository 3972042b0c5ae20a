/*
 * Runs a stage in which pliers hold a ball of cotton to wounds until their opacity is gone.
 * WorkStart is a timed scene: bottle and pliers arrive, the bottle is opened and tilted, the
 * cotton takes on its stain, and only then does AddPliersDrag let the player move the pliers. From
 * there Dab does the work, fading the wounds in reach and shortening AllWounds; once that is empty
 * it runs PlaierWork, which ends the stage. The sets differ in the numbers of a PayodineSet and in
 * three virtual methods for hints and healed wounds.
 */
#include "stages/treatment/tools.h"

namespace spruce {
namespace {

constexpr DragStyle PayodineDrag{.child_held = 48};
constexpr DragStyle Eye_PayodineDrag = PayodineDrag;
constexpr DragStyle _ArmyPayodineDrag = PayodineDrag;

/// Where the bottle and the pliers go while the cotton is soaked, and at what pace.
struct Soaking {
  Vec3 bottle, pliers, pouring;
  Arc arc;
  float turn_seconds;
  // Each is counted from the start of the move before it. The first and the last must not be
  // shorter than the arc: at the eye, 0.75 covers 0.7. The cap's may be, as the cap is hidden in
  // flight, there 0.47 seconds into 0.7.
  float arrival_wait, cap_wait, tilt_wait;
  Arc bottle_out, pliers_out;
};

constexpr Soaking kAtEye{.bottle = {0.465f, 4.456f, 0},
                         .pliers = {1.19f, 3.05f, 0},
                         .pouring = {0.956f, 3.754f, 0},
                         .arc = {.power = 1, .seconds = 0.7f},
                         .turn_seconds = 0.6f,
                         .arrival_wait = 0.75f,
                         .cap_wait = 0.47f,
                         .tilt_wait = 0.75f,
                         .bottle_out = {.power = 1, .seconds = 0.6f},
                         .pliers_out = {.power = 1, .seconds = 0.5f}};
constexpr Soaking kAtFace{.bottle = {-1.74f, -1.4f, 0},
                          .pliers = {1.98f, -4.04f, 0},
                          .pouring = {1.5f, -2.29f, 0},
                          .arc = {.power = 3, .seconds = 0.5f},
                          .turn_seconds = 0.4f,
                          .arrival_wait = 0.55f,
                          .cap_wait = 0.4f,
                          .tilt_wait = 0.5f,
                          .bottle_out = {.power = 3, .seconds = 0.5f},
                          .pliers_out = {.power = 3, .seconds = 0.5f}};

/// What tells one set's antiseptic stage from another's.
struct PayodineSet {
  Framing framing;
  DragStyle drag;
  Soaking soaking;
  /// The opacity that a wound loses on each frame within reach.
  float dab;
  Exit exit;
};

constexpr PayodineSet kEye{.framing = {.size_field = "orthoSize", .position_field = "CamPos"},
                           .drag = Eye_PayodineDrag,
                           .soaking = kAtEye,
                           .dab = 0.01f,
                           .exit = AfterHandOver(2)};
constexpr PayodineSet kMakeover{.framing = {.size_field = "orthoSize", .y_field = "Cam_y"},
                                .drag = PayodineDrag,
                                .soaking = kAtFace,
                                .dab = 0.011f,
                                .exit = AfterHandOver(4)};
constexpr PayodineSet kArmy{.framing = {.size_field = "Cam_zoom"},
                            .drag = _ArmyPayodineDrag,
                            .soaking = kAtFace,
                            .dab = 0.011f,
                            .exit = AfterHandOver(4)};

// Needs a first child with a sprite. The Eye set's wounds can do without, since the base class's
// hint methods do nothing.
Ref<SpriteRenderer> HintOf(Ref<SpriteRenderer> wound) {
  return wound->object().Child(0)->Get<SpriteRenderer>();
}

/// A bottle soaks a ball of cotton in antiseptic, and the player holds it on each wound until that has faded.
class PayodineStage : public Stage {
 public:
  explicit PayodineStage(const PayodineSet& set) : set_(set) {}

  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    camera_.Describe(schema);
    schema.Field("PayoBottle", PayoBottle);
    schema.Field("BottleCap", BottleCap);
    schema.Field("Plaier", Plaier);
    schema.Field("DestPos", DestPos);
    schema.Field("AllWounds", AllWounds);
    schema.Field("PayoPar", PayoPar);
    schema.Field("CottonDrop", CottonDrop);
    schema.Field("SpunchSound", SpunchSound);
    schema.Field("AfterPayodine_Work", AfterPayodine_Work);
    schema.Method("StartPaydine", &PayodineStage::WorkStart);
  }

 private:
  virtual void ShowHint(Ref<SpriteRenderer> /*wound*/) {}
  virtual void HideHint(Ref<SpriteRenderer> /*wound*/) {}
  virtual void Heal(Ref<SpriteRenderer> wound) { Hide(wound); }

  // The waits add up to 3.87 seconds at the eye (0.4 + 0.75 + 0.47 + 0.75 + 0.5 + 1) and 3.35 at
  // the face before the pliers can be dragged.
  Routine WorkStart() {
    const Soaking& soaking = set_.soaking;
    camera_.Frame();
    co_await Seconds(0.4f);
    BringIn(PayoBottle, soaking.bottle, soaking.arc);
    BringIn(Plaier, soaking.pliers, soaking.arc);
    co_await Seconds(soaking.arrival_wait);
    JumpLocal(BottleCap, {-10.16f, 2.94f, 0}, soaking.arc);
    Turn(BottleCap, 150, soaking.turn_seconds);
    co_await Seconds(soaking.cap_wait);
    Hide(BottleCap);
    JumpLocal(PayoBottle, soaking.pouring, soaking.arc);
    Turn(PayoBottle, -145, soaking.turn_seconds);
    co_await Seconds(soaking.tilt_wait);
    PayoPar->Play();
    co_await Seconds(0.5f);
    Fade(CottonDrop, 1, 1);
    co_await Seconds(1);
    PayoPar->Stop();
    // Nothing waits for the bottle to leave: the pliers get their drag while it is still on its
    // way.
    Turn(PayoBottle, 0, 0.4f);
    Park(PayoBottle, DestPos, soaking.bottle_out);
    AddPliersDrag();
  }

  // The index that comes with on_reach is dropped, because Dab tests each wound itself and so can
  // fade two that lie close together.
  void AddPliersDrag() {
    AddDrag(Plaier, set_.drag,
            {.name = "Plaier",
             .on_press = [this](ToolDrag&) { PickUp(); },
             .on_release = [this](ToolDrag&) { PutDown(); },
             .on_home = [this](ToolDrag& drag) { SortChild(Plaier, 1, drag.Sort + 1); },
             .targets = [this] { return WoundPlaces(); },
             .reach = 0.85f,
             .on_reach = [this](ToolDrag& drag, std::size_t) { Dab(drag); }});
  }

  // The stain goes to order 51 when the pliers are picked up; on_home sets it to one above the
  // drag's own Sort.
  void PickUp() {
    SortChild(Plaier, 1, 51);
    for (const Ref<SpriteRenderer>& wound : AllWounds) ShowHint(wound);
  }

  void PutDown() {
    for (const Ref<SpriteRenderer>& wound : AllWounds) HideHint(wound);
  }

  std::vector<Vec3> WoundPlaces() const {
    std::vector<Vec3> places;
    for (const Ref<SpriteRenderer>& wound : AllWounds) places.push_back(wound->object().Position());
    return places;
  }

  // A wound in reach that starts at opacity 1, with a dab of 0.011, is used up after 91 calls, and
  // the next call heals it.
  void Dab(ToolDrag& drag) {
    // Over a copy, so that a wound that heals does not make the next one miss its turn.
    for (const Ref<SpriteRenderer>& wound : std::vector(AllWounds)) {
      if (!drag.InReach(wound->object().Position())) continue;
      if (wound->color.a > 0) {
        KeepPlaying(SpunchSound);
        StepAlpha(wound, -set_.dab);
      } else {
        Heal(wound);
        // The reference points into the copy, so it stays valid while the erasure shifts the
        // elements of AllWounds.
        std::erase(AllWounds, wound);
      }
    }
    if (!AllWounds.empty()) return;
    drag.OnEnableFalse();
    Run(PlaierWork());
  }

  Routine PlaierWork() {
    co_await Seconds(0.3f);
    Park(Plaier, DestPos, set_.soaking.pliers_out);
    Finish("Payodine", AfterPayodine_Work, set_.exit);
  }

  // Must stay above camera_, whose initialiser reads it: members are initialised in the order of
  // their declaration.
  const PayodineSet& set_;
  StageCamera camera_{set_.framing};
  Ref<Object> PayoBottle, BottleCap, DestPos;
  /// Its second child is the stain on its cotton.
  Ref<Object> Plaier;
  std::vector<Ref<SpriteRenderer>> AllWounds;
  Ref<ParticleSystem> PayoPar;
  Ref<SpriteRenderer> CottonDrop;
  Ref<AudioSource> SpunchSound;
  Event AfterPayodine_Work;
};

}  // namespace

/// The close-up levels' antiseptic, which shows no hints.
class Eye_PayodineController : public Instanced<Eye_PayodineController, PayodineStage> {
 public:
  Eye_PayodineController() : Instanced(kEye) {}
};

namespace Makeover {

/// Its hints blink twice whenever the pliers are picked up.
class PayodineController : public Instanced<PayodineController, PayodineStage> {
 public:
  PayodineController() : Instanced(kMakeover) {}

 private:
  // Four legs of 0.3 seconds: up to 0.6 and back, twice, in 1.2 seconds.
  void ShowHint(Ref<SpriteRenderer> wound) override { Fade(HintOf(wound), 0.6f, 0.3f).Yoyo(4); }

  void HideHint(Ref<SpriteRenderer> wound) override {
    // The blink has to be stopped first, or after a release within those 1.2 seconds it would go
    // on writing the opacity.
    KillTweens(HintOf(wound));
    HintOf(wound)->color.a = 0;
  }
};

}  // namespace Makeover

namespace Army {

/// Its hints show for as long as the pliers are held, and its healed wounds stay active.
class _ArmyPayodineController : public Instanced<_ArmyPayodineController, PayodineStage> {
 public:
  _ArmyPayodineController() : Instanced(kArmy) {}

 private:
  void ShowHint(Ref<SpriteRenderer> wound) override { HintOf(wound)->color.a = 0.7f; }
  void HideHint(Ref<SpriteRenderer> wound) override { HintOf(wound)->color.a = 0; }
  // Dab takes the wound off AllWounds right after this, so PutDown no longer reaches its hint,
  // which would otherwise stay at 0.7.
  void Heal(Ref<SpriteRenderer> wound) override { HideHint(wound); }
};

}  // namespace Army

void RegisterPayodine(Catalogue& catalogue) {
  catalogue.Add<Eye_PayodineController>("Eye_PayodineController");
  catalogue.Add<Makeover::PayodineController>("PayodineController");
  catalogue.Add<Army::_ArmyPayodineController>("_ArmyPayodineController");
}

}  // namespace spruce
