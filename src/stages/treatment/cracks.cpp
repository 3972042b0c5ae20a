/*
 * Takes a heel through three tools in turn, each step starting the next. Pedicure_Start brings the
 * machine, whose passes raise the alpha of the dust sprites; at full alpha CrackCol ends the step
 * and the scraper comes, whose passes lower it again. When ScraperCol finds the dust gone, the
 * cream bottle comes, and applying it leads to Finish. The scripts on the tools and the stage meet
 * only through the static _instance, so the stage's Start has to run before any pass counts.
 */
#include "stages/treatment/tools.h"

namespace spruce {
namespace Makeover {

/// A cracked heel: ground to dust with a machine, scraped clean, and healed with a bottle of cream.
class CracksRemovingController : public Stage {
 public:
  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    schema.Field("CrackTool", CrackTool);
    schema.Field("ScraperTool", ScraperTool);
    schema.Field("CreamTool", CreamTool);
    schema.Field("cracks", cracks);
    schema.Field("CrackAnimator", CrackAnimator);
    schema.Field("CleaningSound", CleaningSound);
    schema.Field("machineSound", machineSound);
    schema.Field("CracksImgs", CracksImgs);
    schema.Field("crackBoxcolliders", crackBoxcolliders);
    schema.Field("AfterCracks_Work", AfterCracks_Work);
    schema.Method("Pedicure_Start", &CracksRemovingController::Pedicure_Start);
  }

  // Nothing moves yet: the first tool waits for Pedicure_Start, which is bound by name in
  // Describe.
  void Start() override { _instance = this; }

  void Disabledrag() {
    // Chained to the jump that Dismiss returns, so the scraper sets off only when the machine is
    // gone, after 1 s of delay and 0.5 s of flight.
    Dismiss(CrackTool).Then(this, [this] { Run(BringScraper()); });
  }
  void DisabledragScraper() {
    Dismiss(ScraperTool).Then(this, [this] { Run(BringCream()); });
  }

  static inline Ref<CracksRemovingController> _instance;
  Ref<AudioSource> CleaningSound, machineSound;

 private:
  static constexpr Arc kHop{.power = 2, .seconds = 0.5f};

  /// Brings in a tool that is rubbed over the heel.
  static Routine BringToHeel(Ref<Object> tool, ToolJob job) {
    BringIn(tool, {2.41f, -3.6f, 0}, kHop);
    Turn(tool, 18, 0.5f);
    co_await Seconds(0.5f);
    AddDrag(tool, LipsScratchDrag, std::move(job));
  }

  /// Takes such a tool out of the player's hand, and gives the jump that carries it off a second later.
  static Tween& Dismiss(Ref<Object> tool) {
    RemoveDrag(tool);
    // With the collider off, the tool makes no further contacts during the second it still lingers
    // over the heel.
    tool->Get<BoxCollider>()->SetEnabled(false);
    Turn(tool, 0, 0.5f);
    // The caller gets the tween itself, so that it can chain the next step to its end.
    return JumpLocal(tool, {12.68f, 0.39f, 0}, {.power = 1, .seconds = 0.5f}).Eased(Ease::kLinear).Delayed(1);
  }

  // The empty job gives the machine no press or release handlers, unlike the scraper.
  Routine Pedicure_Start() { return BringToHeel(CrackTool, {}); }

  Routine BringScraper() {
    // The scraper's second child is drawn at order 51 while held and goes back to 11 on release.
    const ToolJob job{.name = "ScraperTool",
                      .on_press = [this](ToolDrag&) { SortChild(ScraperTool, 1, 51); },
                      .on_release = [this](ToolDrag&) { SortChild(ScraperTool, 1, 11); }};
    co_await BringToHeel(ScraperTool, job);
    // The crack colliders are switched on only once the scraper is in place and can be dragged.
    for (const Ref<BoxCollider>& collider : crackBoxcolliders) collider->SetEnabled(true);
  }

  Routine BringCream() {
    BringIn(CreamTool, {1.88f, -2.29f, 0}, kHop);
    co_await Seconds(0.5f);
    const auto apply = [this] { Run(StartApplyCream()); };
    // The cream is not rubbed on: bringing the bottle within reach of the cracks runs the routine
    // once the errand is fulfilled.
    AddDrag(CreamTool, LipsScratchDrag, Errand("CreamBottle", cracks, kLipsScratchReach, apply));
  }

  Routine StartApplyCream() {
    co_await PlayFor(CrackAnimator->Get<Animator>(), 4.5f);
    JumpLocal(CreamTool, {14.68f, -2.29f, 0}, kHop);
    for (const Ref<SpriteRenderer>& crack : CracksImgs) Fade(crack, 0, 3);
    // The wait is shorter than the 3 s fades, so Finish is called while the cracks are in their
    // last half second of fading.
    co_await Seconds(2.5f);
    Finish("CracksRemove", AfterCracks_Work, kStays);
  }

  Ref<Object> CrackTool, ScraperTool, CreamTool, cracks, CrackAnimator;
  std::vector<Ref<SpriteRenderer>> CracksImgs;
  std::vector<Ref<BoxCollider>> crackBoxcolliders;
  Event AfterCracks_Work;
};

/// A script on a tool that changes the heel's dust a little with each pass, and ends its step once.
class HeelRubbing : public ToolTrigger {
 public:
  void Describe(Schema& schema) override {
    schema.Field("dirt1", dirt1);
    schema.Field("dirt2", dirt2);
  }

  // The end is polled from the sprites' alpha rather than counted in passes, so it follows
  // whatever alpha they started with. The flag keeps EndStep from running again on later frames,
  // when the alpha still meets the condition.
  void Update() override {
    if (!check || !Finished()) return;
    Log().Info("Done Completed");
    EndStep(*CracksRemovingController::_instance);
    check = false;
  }

 protected:
  Ref<SpriteRenderer> dirt1, dirt2;

 private:
  virtual bool Finished() const = 0;
  virtual void EndStep(CracksRemovingController& stage) = 0;

  bool check = true;
};

/// The machine's passes build the dust up.
class CrackCol : public HeelRubbing {
 public:
  void Describe(Schema& schema) override {
    HeelRubbing::Describe(schema);
    schema.Field("DirtP", DirtP);
  }

  // A sprite already at full alpha no longer counts, so passing over it brings neither sound nor
  // particles.
  bool Counts(const Object& other) const override {
    return other.name == "yellowDirt1" && other.Get<SpriteRenderer>()->color.a < 1;
  }

 private:
  void Count(Object& other) override {
    // Each pass raises the touched sprite and dirt2 together. From alpha 0 that takes 13 passes,
    // since 12 steps of 0.08 reach only 0.96.
    for (const Ref<SpriteRenderer>& dust : {other.Get<SpriteRenderer>(), dirt2}) StepAlpha(dust, 0.08f);
    KeepPlaying(CracksRemovingController::_instance->machineSound);
    DirtP->Play();
  }

  bool Finished() const override { return dirt1->color.a >= 1 && dirt2->color.a >= 1; }

  void EndStep(CracksRemovingController& stage) override {
    DirtP->Stop();
    stage.Disabledrag();
    stage.machineSound->Stop();
  }

  Ref<ParticleSystem> DirtP;
};

/// The scraper's passes clear it away.
class ScraperCol : public HeelRubbing {
 public:
  void Describe(Schema& schema) override {
    HeelRubbing::Describe(schema);
    schema.Field("dirt3", dirt3);
    schema.Field("dirt4", dirt4);
  }

  // Contact with a sprite that is already clear is ignored, so the cleaning sound stays tied to
  // dust that can still come off.
  bool Counts(const Object& other) const override {
    return other.name == "c1" && other.Get<SpriteRenderer>()->color.a > 0;
  }

 private:
  void Count(Object& other) override {
    // The step is half the machine's, so clearing a sprite from full alpha takes about 25 passes.
    // The other three layers fall with each pass, whichever sprite is touched.
    for (const Ref<SpriteRenderer>& dust : {other.Get<SpriteRenderer>(), dirt2, dirt3, dirt4})
      StepAlpha(dust, -0.04f);
    KeepPlaying(CracksRemovingController::_instance->CleaningSound);
  }

  // Only dirt1 decides; the remaining layers are lowered along the way but not checked.
  bool Finished() const override { return dirt1->color.a <= 0; }

  void EndStep(CracksRemovingController& stage) override {
    stage.DisabledragScraper();
    stage.CleaningSound->Stop();
  }

  Ref<SpriteRenderer> dirt3, dirt4;
};

}  // namespace Makeover

// The scripts are added beside the stage because they are separate components on the tools.
// HeelRubbing is abstract and cannot be created, so it has no entry.
void RegisterCracks(Catalogue& catalogue) {
  catalogue.Add<Makeover::CracksRemovingController>("CracksRemovingController");
  catalogue.Add<Makeover::CrackCol>("CrackCol");
  catalogue.Add<Makeover::ScraperCol>("ScraperCol");
}

}  // namespace spruce
