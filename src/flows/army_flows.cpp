/*
 * Holds the flows of four levels, built on a shared `ArmyFlow`. Each `Describe` ties names to the
 * fields and to the steps that can be called by name, calling its base first so that the inherited
 * ones are tied too. The steps mostly fade, hide or swap layers, and `ApplyFoundation` gives the
 * layers their sorting numbers. `RegisterArmyFlows` makes the flows available by name.
 */
#include "flows/army_flows.h"

#include "flows/flags.h"

namespace spruce {
namespace Army {

void ArmyFlow::Describe(Schema& schema) {
  WholeFaceFlow::Describe(schema);
  schema.Optional("Foundation", Foundation);
  schema.Optional("Hairs", Hairs);
  schema.Optional("DestObj", DestObj);
  // The function is virtual, so this one entry runs the version of whichever level is loaded. A
  // level that overrides it need not list it again.
  schema.Method("ApplyFoundation", &ArmyFlow::ApplyFoundation);
  schema.Method("DestRemainingObj", [this] { DestroyAll(DestObj); });
}

void ArmyFemalObj::Describe(Schema& schema) {
  ArmyFlow::Describe(schema);
  schema.Optional("BadNose", BadNose);
  schema.Optional("Body", Body);
  schema.Optional("HairImg", HairImg);
  schema.Optional("EyeDefected", EyeDefected);
  schema.Optional("CleanBody", CleanBody);
  schema.Optional("CleanTeeth", CleanTeeth);
  schema.Optional("DirtyEye1", DirtyEye1);
  schema.Optional("GoodEye", GoodEye);
  schema.Optional("BracesController", BracesController);
  schema.Optional("AllController", AllController);
  schema.Optional("HairAfterWash", HairAfterWash);
  schema.Optional("SimpleLips", SimpleLips);
  // Swaps the picture within the same layer, so its place, colour and sorting stay as they are.
  schema.Method("HairChange", [this] { HairImg->sprite = HairAfterWash; });
  schema.Method("BodyClean", [this] { Fade(CleanBody, 1, 0.4f); });
  schema.Method("EyeChanger", &ArmyFemalObj::EyeChanger);
  schema.Method("TeethChanger", &ArmyFemalObj::TeethChanger);
  schema.Method("AfterBraces_Next", &ArmyFemalObj::AfterBraces_Next);
}

void ArmyFemalObj::Start() {
  // With this flag at 1 the eyes begin as `EyeChanger` would leave them, without the fade. Any
  // other value leaves the scene's own colours.
  if (Flag("AEyes") != 1) return;
  GoodEye->color = White();
  DirtyEye1->color = EyeDefected->color = White(0);
}

void ArmyFemalObj::ApplyFoundation() {
  // The numbers set the order, not the sequence of calls: the foundation has the lowest and the
  // hair the highest, with eye, nose and teeth between.
  Sort(16, {Foundation});
  Sort(17, {EyeDefected, BadNose});
  Sort(18, {CleanTeeth});
  Sort(20, {Hairs});
}

void ArmyFemalObj::EyeChanger() {
  // Both fades start together and take equally long, so the good eye appears as the others vanish.
  // Nothing here waits for them.
  Fade(GoodEye, 1, 0.4f);
  FadeAll({DirtyEye1, EyeDefected}, 0, 0.4f);
}

Routine ArmyFemalObj::TeethChanger() {
  co_await Seconds(1);
  // No wait separates these three, so the lips appear, the nose goes and the braces are destroyed
  // in one step.
  Show(SimpleLips);
  Hide(BadNose);
  Destroy(BracesController);
}

Routine ArmyFemalObj::AfterBraces_Next() {
  // Counts game time, so it stretches when the clock is slowed and stands still at scale 0.
  co_await Seconds(2);
  Scene2();
}

namespace {

/// The ArmyFemale2 level.
class ArmyFemal2Obj : public ArmyFlow {
 public:
  ArmyFemal2Obj() : ArmyFlow("ArmyFemale2") {}

  void Describe(Schema& schema) override {
    ArmyFlow::Describe(schema);
    schema.Optional("BadLips", BadLips);
    schema.Optional("DirtyDress_Sp", DirtyDress_Sp);
    // Works by removing the dirty layers, where `ArmyFemalObj` answers the same name by fading in
    // a clean one.
    schema.Method("BodyClean", [this] { FadeAll(DirtyDress_Sp, 0, 0.5f); });
    // Goes on to the next scene at once, without the two seconds that `ArmyFemalObj` waits after
    // the braces.
    schema.Method("AfterFoundation_next", &ArmyFemal2Obj::Scene2);
  }

 private:
  // Number 17 is left out here: the lips take 18, and the hair stays highest at 20.
  void ApplyFoundation() override {
    Sort(16, {Foundation});
    Sort(18, {BadLips});
    Sort(20, {Hairs});
  }

  Layer BadLips;
  std::vector<Layer> DirtyDress_Sp;
};

/// What the two men's levels share.
class SoldierFlow : public ArmyFlow {
 public:
  void Describe(Schema& schema) override {
    ArmyFlow::Describe(schema);
    schema.Optional("BadNose", BadNose);
    schema.Optional("Body", Body);
    schema.Optional("HairImg", HairImg);
    schema.Optional("BeforeInjImg", BeforeInjImg);
    // Fades the layer out, to reveal what lies beneath it.
    schema.Method("InjWork", [this] { Fade(BeforeInjImg, 0, 0.5f); });
    schema.Method("AfterFoundation_next", &SoldierFlow::Scene2);
  }

 protected:
  using ArmyFlow::ArmyFlow;

  // The hair shares 17 with the nose, directly after the foundation, and is not raised to 20 as in
  // the two other levels.
  void ApplyFoundation() override {
    Sort(16, {Foundation});
    Sort(17, {Hairs, BadNose});
  }

  Layer BadNose, Body, HairImg, BeforeInjImg;
};

/// The ArmyChar level.
class ArmyChar1Obj : public SoldierFlow {
 public:
  ArmyChar1Obj() : SoldierFlow("ArmyChar") {}

  void Describe(Schema& schema) override {
    SoldierFlow::Describe(schema);
    schema.Optional("BeforeBodyInj", BeforeBodyInj);
    schema.Optional("AllController", AllController);
    schema.Optional("CleanBody", CleanBody);
    schema.Optional("HairAfterWash", HairAfterWash);
    schema.Method("HairChange", [this] { HairImg->sprite = HairAfterWash; });
    // Fades its layer in, whereas `InjWork` fades one out.
    schema.Method("BodyChange", [this] { Fade(BeforeBodyInj, 1, 0.3f); });
  }

 private:
  Layer BeforeBodyInj;
  std::vector<Ref<Object>> AllController;
  Sprite CleanBody, HairAfterWash;
};

/// The SovietSoldier level.
class SovietCharObj : public SoldierFlow {
 public:
  SovietCharObj() : SoldierFlow("SovietSoldier") {}

  void Describe(Schema& schema) override {
    SoldierFlow::Describe(schema);
    schema.Optional("BadLips", BadLips);
    schema.Optional("Beared", Beared);
    schema.Optional("BadDress", BadDress);
    schema.Optional("DirtHair", DirtHair);
    // Hides a whole object at once, where `ArmyChar1Obj` swaps a sprite under the same name.
    schema.Method("HairChange", [this] { Hide(DirtHair); });
    schema.Method("DressClean", [this] { Fade(BadDress, 0, 0.5f); });
  }

 private:
  void ApplyFoundation() override {
    // Comes from the base so that foundation, hair and nose keep their numbers. Lips and beard
    // then join the hair and nose at 17.
    SoldierFlow::ApplyFoundation();
    Sort(17, {BadLips, Beared});
  }

  Layer BadLips, Beared, BadDress;
  Ref<Object> DirtHair;
};

}  // namespace
}  // namespace Army

// Three of the classes are visible only in this source file, so they have to be added from here.
// The strings are the names they are found by, and do not follow if a class is renamed.
void RegisterArmyFlows(Catalogue& catalogue) {
  catalogue.Add<Army::ArmyFemalObj>("ArmyFemalObj");
  catalogue.Add<Army::ArmyFemal2Obj>("ArmyFemal2Obj");
  catalogue.Add<Army::ArmyChar1Obj>("ArmyChar1Obj");
  catalogue.Add<Army::SovietCharObj>("SovietCharObj");
}

}  // namespace spruce
