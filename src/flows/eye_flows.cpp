/*
 * Runs the close-up eye levels from their start to the finish screen. Start notes the active
 * scene's name and then lets the level hide what its stored flags say has been treated, so work
 * done in the first scene still shows in the second. FinalCharacter_Show moves the camera as the
 * level's Ending says, shows the before picture, may ask for a rating and pops the buttons in.
 * E_RockStar also shares a static mark with its dress-up panel, which decides where the lice stage
 * leads.
 */
#include <string>

#include "flows/eye_panels.h"
#include "flows/flags.h"
#include "flows/flow_object.h"
#include "flows/shot.h"
#include "monetization/ads_manager.h"

namespace spruce {
namespace {

/// How a close-up level draws back for its finish screen.
struct Finale {
  Shot shot{.size = 9.1f};
  float buttons_after = 2;
  /// The before picture waits for the camera to arrive.
  bool picture_last = false;
};

/// What the Eye set's flow objects share.
class EyeFlow : public FlowObject {
 public:
  void FinalCharacter_Show() override {
    const Finale finale = Ending();
    Show(BgCanvas);
    Tween& move = Centre(_cam, finale.shot);
    if (finale.picture_last) {
      move.Then(this, [this] { Show(BeforeImg); });
    } else {
      Show(BeforeImg);
    }
    AskForRating(RateUsPanel);
    Run(FinalBtns());
  }

  void Describe(Schema& schema) override {
    FlowObject::Describe(schema);
    schema.Optional("BgCanvas", BgCanvas);
    schema.Method("startFoundation", &EyeFlow::startFoundation);
    schema.Method("Scene2", &EyeFlow::Scene2);
    schema.Method("FinalBtns", &EyeFlow::FinalBtns);
  }

  void Start() override {
    scene = Scenes().ActiveName();
    HideWhatIsTreated();
    AdsManager::Instance->ShowBanner();
  }

 protected:
  using FlowObject::FlowObject;

  // Start calls this once scene is set, so an override may compare it. E_RockStar's also shows the
  // controller of the stage that follows.
  virtual void HideWhatIsTreated() = 0;
  virtual void startFoundation() = 0;
  // One finish asks for this twice, for the shot and again in FinalBtns for the delay, so both
  // calls must give the same answer.
  virtual Finale Ending() const = 0;

  std::string scene;

 private:
  Routine FinalBtns() { return PopButtons(Ending().buttons_after, 0.8f); }

  Ref<Object> BgCanvas;
};

/// A level that offers eye drops for a red eye.
class RedEyeFlow : public EyeFlow {
 public:
  void Describe(Schema& schema) override {
    EyeFlow::Describe(schema);
    schema.Optional("HairsSp1", HairsSp1);
    schema.Optional("HairsSp2", HairsSp2);
    schema.Optional("RedEye", RedEye);
    schema.Optional("EyedropCanvas", EyedropCanvas);
    schema.Optional("OtherItems", OtherItems);
    schema.Method("EyeDropAgain", [this] { Show(EyeFlag("EyeDrops") ? OtherItems : EyedropCanvas); });
  }

 protected:
  using EyeFlow::EyeFlow;

  void startFoundation() override { Sort(12, {HairsSp1, HairsSp2}); }

  Ref<Object> RedEye;

 private:
  Layer HairsSp1, HairsSp2;
  Ref<Object> EyedropCanvas, OtherItems;
};

/// The Alexa level.
class MonaLisaObj : public RedEyeFlow {
 public:
  MonaLisaObj() : RedEyeFlow("Alexa") {}

 private:
  void HideWhatIsTreated() override {
    // In the first scene the red eye stays, whatever the flag says.
    if (scene != "Alexa2" || EyeFlag("EyeDrops") != 1) return;
    Hide(RedEye);
    Log().Info("Alexa eye check");
  }

  Finale Ending() const override { return {}; }
};

/// The LadyChar level.
class Eye_LadyCharObj : public RedEyeFlow {
 public:
  Eye_LadyCharObj() : RedEyeFlow("LadyChar") {}

  void Describe(Schema& schema) override {
    RedEyeFlow::Describe(schema);
    schema.Method("CheckEyeDropOption", &Eye_LadyCharObj::CheckEyeDropOption);
  }

 private:
  // The scene can pass an object of its own, while HideWhatIsTreated passes the red eye, so one
  // flag governs both. Unlike the other levels here, this one does not look at the scene's name.
  void CheckEyeDropOption(Ref<Object> eyedropcanvas) {
    if (EyeFlag("EyeDrops") == 1) Hide(eyedropcanvas);
  }

  void HideWhatIsTreated() override { CheckEyeDropOption(RedEye); }

  Finale Ending() const override {
    const bool raised = scene == "LadyChar2" || scene == "E_RockStar2";
    return {.shot = {9.1f, raised ? 2.f : 0.f}, .picture_last = true};
  }
};

/// The Tribe level.
class Eye_TribeGirlObj : public RedEyeFlow {
 public:
  Eye_TribeGirlObj() : RedEyeFlow("Tribe") {}

  void Describe(Schema& schema) override {
    RedEyeFlow::Describe(schema);
    schema.Optional("R_EyeBrow", R_EyeBrow);
    schema.Optional("L_EyeBrow", L_EyeBrow);
    schema.Optional("CleanEyeLens", CleanEyeLens);
    schema.Optional("RightEyeBg", RightEyeBg);
    schema.Optional("EyeWax", EyeWax);
  }

 private:
  void HideWhatIsTreated() override {
    if (scene != "Tribe2") return;
    // Wax has its own flag and is checked before the return below: with the wax done and the drops
    // not, the wax goes and the red eye stays.
    if (EyeFlag("EyeWax") == 1) Hide(EyeWax);
    if (EyeFlag("EyeDrops") != 1) return;
    Hide(RedEye);
    CleanEyeLens->color = RightEyeBg->color = White();
  }

  void startFoundation() override {
    RedEyeFlow::startFoundation();
    Sort(13, {R_EyeBrow, L_EyeBrow});
  }

  Finale Ending() const override {
    // Tribe2 is framed closer, at size 7.6 and height 2 over half a second, while Tribe keeps the
    // default size of 9.1.
    if (scene == "Tribe2") return {.shot = {7.6f, 2, 0.5f}, .buttons_after = 1};
    return {.buttons_after = 1};
  }

  Layer R_EyeBrow, L_EyeBrow, CleanEyeLens, RightEyeBg;
  Ref<Object> EyeWax;
};

/// The E_RockStar level.
class Eye_RockStarObj : public EyeFlow {
 public:
  Eye_RockStarObj() : EyeFlow("E_RockStar") {}

  void Describe(Schema& schema) override {
    EyeFlow::Describe(schema);
    schema.Optional("HairsSp", HairsSp);
    schema.Optional("R_EyeBrow", R_EyeBrow);
    schema.Optional("L_EyeBrow", L_EyeBrow);
    schema.Optional("Lice1", Lice1);
    schema.Optional("Lice2", Lice2);
    schema.Optional("Lice3", Lice3);
    schema.Optional("Lice", Lice);
    schema.Optional("_EyeBrowController", _EyeBrowController);
    schema.Optional("LiceCanvas", LiceCanvas);
    schema.Optional("_Eye_RockStarOtherObj", _Eye_RockStarOtherObj);
    schema.Method("Lice2nd", &Eye_RockStarObj::Lice2nd);
  }

  void Start() override {
    // The mark is static and outlives this object, so it has to be lowered before the panel's
    // Start raises it. Left raised from an earlier run, it would send the first lice stage
    // straight to the finish screen.
    Eye_RockStarOtherObj::SecondTime = false;
    EyeFlow::Start();
  }

 private:
  void HideWhatIsTreated() override {
    // If the lice went in the first scene, the second one opens at the brow stage.
    if (scene != "E_RockStar2" || EyeFlag("Lice") != 1) return;
    Show(_EyeBrowController);
    Hide(LiceCanvas, Lice);
  }

  void startFoundation() override {
    Sort(12, {HairsSp});
    Sort(13, {R_EyeBrow, L_EyeBrow});
    Sort(14, {Lice1, Lice2, Lice3});
  }

  void Lice2nd() {
    // Until the dress-up has begun, the lice stage leads on to the brows; after that nothing is
    // left but the finish.
    Eye_RockStarOtherObj::SecondTime ? FinalCharacter_Show() : Show(_EyeBrowController);
    Hide(LiceCanvas);
  }

  Finale Ending() const override { return {.shot = {9.1f, 1.01f}, .buttons_after = 1}; }

  Layer HairsSp, R_EyeBrow, L_EyeBrow, Lice1, Lice2, Lice3;
  Ref<Object> Lice, _EyeBrowController, LiceCanvas;
  Ref<Eye_RockStarOtherObj> _Eye_RockStarOtherObj;
};

}  // namespace

void RegisterEyeFlows(Catalogue& catalogue) {
  catalogue.Add<MonaLisaObj>("MonaLisaObj");
  catalogue.Add<Eye_LadyCharObj>("Eye_LadyCharObj");
  catalogue.Add<Eye_TribeGirlObj>("Eye_TribeGirlObj");
  catalogue.Add<Eye_RockStarObj>("Eye_RockStarObj");
}

}  // namespace spruce
