/*
 * Changes the look of the character in five makeover levels by re-sorting its layers, fading them,
 * swapping their sprites and showing or hiding objects. Describe binds the fields and the named
 * methods to a schema, calling the base's Describe first so that the shared names are bound too.
 * Four of the levels inherit the foundation handling, with the sorting orders left to an override,
 * while TribeGirlObj does without it. Start reads a flag or a bound switch and so decides whether
 * the character begins already changed.
 */
#include "flows/flags.h"
#include "flows/flow_object.h"
#include "stages/common/eye_lens_movement.h"

namespace spruce {
namespace Makeover {
namespace {

/// What the Makeover set's flow objects share.
class MakeoverFlow : public WholeFaceFlow {
 public:
  void Describe(Schema& schema) override {
    WholeFaceFlow::Describe(schema);
    schema.Optional("AllController", AllController);
    schema.Method("Scene2", &MakeoverFlow::Scene2);
  }

 protected:
  using WholeFaceFlow::WholeFaceFlow;

  // Left to the derived classes to bind, since the name varies: FatObj calls it DestObj, while
  // RockStarObj and TribeGirlObj bind it under its own name.
  void RemainingController_Dest() { DestroyAll(AllController); }

 private:
  std::vector<Ref<Object>> AllController;
};

/// A Makeover flow object that sorts the character's layers around its foundation.
class FoundationFlow : public MakeoverFlow {
 public:
  void Describe(Schema& schema) override {
    MakeoverFlow::Describe(schema);
    schema.Optional("Foundation", Foundation);
    schema.Optional("Hairs", Hairs);
    schema.Optional("RoughItems", RoughItems);
    // A pointer to a virtual method dispatches on the object, so this one binding reaches the
    // override of each level.
    schema.Method("ApplyFoundation", &FoundationFlow::ApplyFoundation);
    // Bound where the loose items are to stay on; a scene that wants them to fall binds `RoughWork`.
    schema.Method("RoughItemsDown", [] {});
    schema.Method("RoughWork", &FoundationFlow::RoughWork);
  }

 protected:
  using MakeoverFlow::MakeoverFlow;

  // Sets the sorting orders of the foundation and the layers around it. In each override Hairs
  // gets 17 and Foundation less: 16 in FatObj and RockStarObj, 3 in BadNoseFlow.
  virtual void ApplyFoundation() = 0;

  Layer Foundation, Hairs;

 private:
  /// Has the loose items tumble off the character, one after another.
  Routine RoughWork() {
    for (const Ref<Object>& item : RoughItems) {
      // Waits before each item but the first, so three items set off at 0, 0.2 and 0.4 seconds.
      // With an empty list the body never runs, and front() is not called.
      if (item != RoughItems.front()) co_await Seconds(0.2f);
      Turn(item, 190, 0.5f);
      JumpLocal(item, {item->LocalPosition().x, -12, 0}, {1, 1});
    }
    // The last item's half-second turn has to end before the items are hidden; with three items
    // that is at about 1.4 seconds.
    co_await Seconds(1);
    for (const Ref<Object>& item : RoughItems) Hide(item);
  }

  std::vector<Ref<Object>> RoughItems;
};

/// The FatGirl level.
class FatObj : public FoundationFlow {
 public:
  FatObj() : FoundationFlow("FatGirl") {}

  void Describe(Schema& schema) override {
    FoundationFlow::Describe(schema);
    schema.Optional("SlimHair", SlimHair);
    schema.Optional("FitBody", FitBody);
    schema.Optional("SlimFace", SlimFace);
    schema.Optional("FatFaces", FatFaces);
    schema.Optional("EyeBrows", EyeBrows);
    schema.Optional("CleanBody", CleanBody);
    schema.Method("FaceSlim", &FatObj::FaceSlim);
    // The method is a protected member of the base, so C++ lets its address be taken here only
    // through the derived class's name.
    schema.Method("DestObj", &FatObj::RemainingController_Dest);
  }

  void Start() override {
    // FatShirt raises this flag when the eyebrows are picked, so an object that starts while it is
    // still up shows them without another pick.
    if (Flag("FatEyeBrow") != 1) return;
    for (const Ref<Object>& brow : EyeBrows) Show(brow);
  }

 private:
  void ApplyFoundation() override {
    Sort(16, {Foundation});
    Sort(17, {Hairs});
  }

  // The slim face is switched on at once, the slim hair and body are in after 0.6 seconds, and the
  // fat faces are gone only after a full second, so old and new overlap.
  void FaceSlim() {
    Show(SlimFace);
    FadeAll({SlimHair, FitBody}, 1, 0.6f);
    FadeAll(FatFaces, 0, 1);
  }

  Layer SlimHair, FitBody, SlimFace;
  std::vector<Layer> FatFaces;
  std::vector<Ref<Object>> EyeBrows;
  Sprite CleanBody;
};

/// A level whose character has a nose to be mended.
class BadNoseFlow : public FoundationFlow {
 public:
  void Describe(Schema& schema) override {
    FoundationFlow::Describe(schema);
    schema.Optional("BadNose", BadNose);
    schema.Optional("Body", Body);
    schema.Optional("AfterInj", AfterInj);
    schema.Optional("CleanBody", CleanBody);
    schema.Optional("AppFoundatio", AppFoundatio);
    schema.Method("BodyChange", [this] { Fade(AfterInj, 1, 0.5f); });
  }

  void Start() override {
    // A scene that binds AppFoundatio as true begins with the foundation's sorting in place,
    // without a call to the bound method.
    if (AppFoundatio) ApplyFoundation();
  }

 protected:
  using FoundationFlow::FoundationFlow;

 private:
  void ApplyFoundation() override {
    Sort(3, {Foundation});
    Sort(17, {Hairs, BadNose});
  }

  Layer BadNose, Body, AfterInj;
  Sprite CleanBody;
  bool AppFoundatio = false;
};

/// The LadyCharMakeover level.
struct LadyCharObj : BadNoseFlow {
  LadyCharObj() : BadNoseFlow("LadyCharMakeover") {}
};

/// The Witch level.
struct WitchObj : BadNoseFlow {
  WitchObj() : BadNoseFlow("Witch") {}
};

/// The RockStar level.
class RockStarObj : public FoundationFlow {
 public:
  RockStarObj() : FoundationFlow("RockStar") {}

  void Describe(Schema& schema) override {
    FoundationFlow::Describe(schema);
    schema.Optional("CreepyLips", CreepyLips);
    schema.Optional("RDarkCircle", RDarkCircle);
    schema.Optional("LDarkCircle", LDarkCircle);
    schema.Optional("WhiteTeeth", WhiteTeeth);
    schema.Optional("DressSp1", DressSp1);
    schema.Optional("DressSp2", DressSp2);
    schema.Optional("BodyAfterInj", BodyAfterInj);
    schema.Method("RemainingController_Dest", &RockStarObj::RemainingController_Dest);
    schema.Method("Dress_AfterInj", [this] { DressSp1->sprite = DressSp2->sprite = BodyAfterInj; });
  }

  void Start() override {
    // The flag is raised by LipsShirt's LipsClick; the old lips go here, when the flow object next
    // starts, and not at the click.
    if (Flag("RLips") == 1) Hide(CreepyLips);
  }

 private:
  // The three orders keep the teeth one step above the lips and the lips one step above the
  // foundation. The dark circles are switched on here too, so the method does more than sort.
  void ApplyFoundation() override {
    Sort(16, {Foundation});
    Sort(17, {CreepyLips, Hairs, RDarkCircle, LDarkCircle});
    Sort(18, {WhiteTeeth});
    Show(RDarkCircle, LDarkCircle);
  }

  Layer CreepyLips, RDarkCircle, LDarkCircle, WhiteTeeth, DressSp1, DressSp2;
  Sprite BodyAfterInj;
};

/// The TribeGirl level.
class TribeGirlObj : public MakeoverFlow {
 public:
  TribeGirlObj() : MakeoverFlow("TribeGirl") {}

  void Describe(Schema& schema) override {
    MakeoverFlow::Describe(schema);
    schema.Optional("FaceSps", FaceSps);
    schema.Optional("EyeWhiteSps", EyeWhiteSps);
    schema.Optional("LensSps", LensSps);
    schema.Optional("OldFace", OldFace);
    schema.Optional("DefaultLens", DefaultLens);
    schema.Optional("DefaultEyeWhite", DefaultEyeWhite);
    schema.Optional("StrtInj", StrtInj);
    schema.Optional("LipsController", LipsController);
    schema.Optional("NextWork", NextWork);
    schema.Method("InjectionWork", &TribeGirlObj::InjectionWork);
    schema.Method("RemainingController_Dest", &TribeGirlObj::RemainingController_Dest);
    // Besides LipsNextClick, TribeGirlOtherObj reads this flag, to decide whether its dress step
    // goes straight to the finish screen.
    schema.Method("LipsClick", [] { RaiseFlag("TribeLips"); });
    schema.Method("LipsNextClick", [this] { Show(Flag("TribeLips") == 1 ? LipsController : NextWork); });
  }

  void Start() override {
    if (StrtInj) InjectionWork();
  }

 private:
  // Swaps the eye sprites at once, while the new face fades in and the lenses slide down over half
  // a second. oldFc runs alongside: the old face starts to fade at 0.3 seconds and is gone at 0.8.
  void InjectionWork() {
    FadeAll(FaceSps, 1, 0.5f);
    for (const Layer& white : EyeWhiteSps) white->sprite = DefaultEyeWhite;
    for (const Layer& lens : LensSps) {
      lens->sprite = DefaultLens;
      MoveLocalY(lens->object(), -0.364f, 0.5f);
    }
    Run(oldFc());
  }

  Routine oldFc() {
    co_await Seconds(0.3f);
    FadeAll(OldFace, 0, 0.5f);
    // Switched on again, the lenses take their new places for home.
    LetLensesFollow(false);
    // The two waits add up to 0.6 seconds, just past the lenses' half-second slide. Were they
    // shorter, the lenses would be switched on again before reaching their new places.
    co_await Seconds(0.3f);
    LetLensesFollow(true);
  }

  // Each object in LensSps must carry an EyeLensMovement, because the result of Get is used
  // without a check.
  void LetLensesFollow(bool follow) {
    for (const Layer& lens : LensSps) lens->object().Get<EyeLensMovement>()->SetEnabled(follow);
  }

  std::vector<Layer> FaceSps, EyeWhiteSps, LensSps, OldFace;
  Sprite DefaultLens, DefaultEyeWhite;
  bool StrtInj = false;
  Ref<Object> LipsController, NextWork;
};

}  // namespace
}  // namespace Makeover

// Enters the concrete level objects and leaves out the classes that serve only as their bases. The
// strings are the catalogue's names and do not follow when a class is renamed.
void RegisterMakeoverFlows(Catalogue& catalogue) {
  catalogue.Add<Makeover::FatObj>("FatObj");
  catalogue.Add<Makeover::LadyCharObj>("LadyCharObj");
  catalogue.Add<Makeover::WitchObj>("WitchObj");
  catalogue.Add<Makeover::RockStarObj>("RockStarObj");
  catalogue.Add<Makeover::TribeGirlObj>("TribeGirlObj");
}

}  // namespace spruce
