#include <cmath>

#include "flows/eye_panels.h"
#include "stages/treatment/close_up.h"

namespace spruce {

constexpr DragStyle LiceDrag = Eye_EyeDropDrag;
/// What each second of spraying over the brow adds, and what the spraying has to pass to be done.
constexpr float kSpraying = 0.11f, kSprayed = 0.2f;

/// Walks a louse from one spot to another, drawn at random, for ever.
class LiceMovement : public Component {
 public:
  void Describe(Schema& schema) override {
    schema.Field("Points", Points);
    schema.Field("Lice", Lice);
  }

  void Start() override {
    LiceSp = Lice->Get<SpriteRenderer>();
    Movement();
    Run(Scuttle());
  }

 private:
  /// A walk of no length still ends in a later step, so drawing the spot underfoot cannot loop.
  void Movement() {
    Rand = Random().Index(Points.size());
    const Vec3 spot = Points.at(Rand)->LocalPosition(), way = spot - Lice->LocalPosition();
    Lice->SetLocalAngle(length(way) > 1e-5f ? glm::degrees(std::atan2(way.y, way.x)) : 0);
    MoveLocalAtSpeed(Lice, spot, Random().Range(0.3f, 1)).Then(this, [this] { Movement(); });
  }

  /// The legs are drawn in mid-stride, so the mirror image is the next step.
  Routine Scuttle() {
    for (bool flipped = true;; flipped = !flipped) {
      LiceSp->flip_y = flipped;
      co_await Seconds(0.2f);
    }
  }

  std::vector<Ref<Object>> Points;
  Ref<Object> Lice;
  std::size_t Rand = 0;
  Ref<SpriteRenderer> LiceSp;
};

/// A spray that is waved over the eyebrow until its lice pop. The player may skip it, or take it late.
class LiceController : public Instanced<LiceController, CloseUpStage> {
 public:
  void Describe(Schema& schema) override {
    CloseUpStage::Describe(schema);
    schema.Field("LiceBottle", LiceBottle);
    schema.Field("BottleCap", BottleCap);
    schema.Field("BottleHead", BottleHead);
    schema.Field("EyeBrowPos", EyeBrowPos);
    schema.Field("AllLices", AllLices);
    schema.Field("BottlePar", BottlePar);
    schema.Field("AfterWork", AfterWork);
    schema.Field("After2ndWork", After2ndWork);
    schema.Field("LicePop", LicePop);
    schema.Field("SpraySound", SpraySound);
  }

 private:
  Routine Opening() override {
    MarkTaken("Lice");
    co_await FrameAndBringIn(LiceBottle, kBelowEye);
    co_await FlickOff(BottleCap, {9.6f, 0, 0}, {.power = 2, .seconds = 0.5f});
    AddDrag(LiceBottle, LiceDrag,
            {.name = "LiceBottle",
             .on_press = [this](ToolDrag&) { StartSpray(); },
             .on_release = [this](ToolDrag&) { StopSpray(); },
             .targets = TargetAt(EyeBrowPos),
             .reach = 0.6f,
             .rubs = true,
             .rubbing = kSprayed / kSpraying,
             .on_reach = [this](ToolDrag& drag, std::size_t) { Soak(drag); }});
  }

  void StartSpray() {
    MoveLocalY(BottleHead, 0, 0.1f);
    BottlePar->Play();
    SpraySound->Play();
  }

  void StopSpray() {
    MoveLocalY(BottleHead, 0.44f, 0.1f);
    BottlePar->Stop();
    SpraySound->Stop();
  }

  void Soak(ToolDrag& drag) {
    if (!drag.moving) return;
    // The mist shows only as the spraying counts.
    BottlePar->Feed(Time().delta);
    Counter += Time().delta * kSpraying;
    if (Counter <= kSprayed) return;
    drag.OnEnableFalse();
    Run(Bottle_Work());
  }

  Routine Bottle_Work() {
    StopSpray();
    for (const Ref<Object>& louse : AllLices) {
      Scale(louse, 0, 0.15f);
      LicePop->Play();
      co_await Seconds(0.26f);
    }
    // The ring goes with the last louse, while the can is still to go home.
    WorkDone();
    co_await Seconds(0.3f);
    co_await PutAway(LiceBottle);
    const auto callback = [first = AfterWork, second = After2ndWork] {
      (Eye_RockStarOtherObj::SecondTime ? second : first).Raise();
    };
    Finish("LiceSpray", callback, AfterHandOver(2));
  }

  Ref<Object> LiceBottle, BottleCap, BottleHead, EyeBrowPos;
  std::vector<Ref<Object>> AllLices;
  Ref<ParticleSystem> BottlePar;
  /// How far the spraying has got. It adds up across presses.
  float Counter = 0;
  /// The second is raised in place of the first once the dress-up has been reached.
  Event AfterWork, After2ndWork;
  Ref<AudioSource> LicePop, SpraySound;
};

void RegisterLice(Catalogue& catalogue) {
  catalogue.Add<LiceController>("LiceController");
  catalogue.Add<LiceMovement>("LiceMovement");
}

}  // namespace spruce
