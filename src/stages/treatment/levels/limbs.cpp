/*
 * Runs the ring cutting, ornaments and finish of the Hand level, and the nail polishing and finish
 * of the Feet level. Much of the order lies in the scene, which calls the methods bound by name in
 * Describe; a choice changes a sprite and brings the button for the next step a second later. Near
 * the end, Offer_ChangeDirtyNailButton reads from an object's active state whether the nails were
 * mended, and either repeats the offer or shows the finish. Both levels are left through the
 * shared ending_.
 */
#include "flows/level_ending.h"
#include "flows/shot.h"
#include "shell/loading_ad.h"
#include "stages/treatment/maggots.h"

namespace spruce {
namespace {

/// Gives a layer one of its choices, which are counted from 1.
void Dress(Ref<Object> layer, const std::vector<Sprite>& choices, int number) {
  // Choice 3 takes choices[2]. The index is not checked here, so callers first have to pass the
  // number through Offers.
  layer->Get<SpriteRenderer>()->sprite = choices[number - 1];
}

/// What the hand and the feet share: a last chance to mend the nails, and the way out of the level.
class LimbLevel : public Component {
 public:
  explicit LimbLevel(std::string_view level) : ending_(level) {}

  // A derived level has to call this from its own Describe, or the shared fields and buttons stay
  // unbound.
  void Describe(Schema& schema) override {
    schema.Field("NextBtnAfterOffer", NextBtnAfterOffer);
    schema.Optional("RateUsPanel", RateUsPanel);
    // The pointer names the base method, but the call is virtual, so the scene reaches the
    // override of the level that is running.
    schema.Method("Offer_ChangeDirtyNailButton", &LimbLevel::Offer_ChangeDirtyNailButton);
    schema.Method("CheckRatePanel", &LimbLevel::CheckRatePanel);
    schema.Method("ReplayBtn", [this] { ending_.Replay(); });
  }

 protected:
  void CheckRatePanel() { AskForRating(RateUsPanel); }

  void OfferAgain(Ref<Object> offer) {
    Show(offer);
    // The way past the offer appears a second after it, whether or not the player has taken it by
    // then.
    Invoke(1, [this] { AvoidAgainOffer(); });
  }
  void AvoidAgainOffer() { Show(NextBtnAfterOffer); }

  LevelEnding ending_;

 private:
  /// Makes the offer again if it was skipped, and otherwise ends the level.
  virtual void Offer_ChangeDirtyNailButton() = 0;

  Ref<Object> NextBtnAfterOffer, RateUsPanel;
};

}  // namespace

/// Runs the Hand level: it starts the maggots, cuts the old ring off, and dresses the hand.
class HandController : public LimbLevel {
 public:
  HandController() : LimbLevel("Hand") {}

  void Describe(Schema& schema) override {
    LimbLevel::Describe(schema);
    DescribeTreatment(schema);
    DescribeChoices(schema);
    schema.Field("Dirty_Nails", Dirty_Nails);
    schema.Field("DirtyNailButtonOffer", DirtyNailButtonOffer);
    schema.Field("NextBtnOffer", NextBtnOffer);
    schema.Field("DirtyNailButton", DirtyNailButton);
    schema.Field("BeforeImg", BeforeImg);
    schema.Field("NextBtnFinal", NextBtnFinal);
    schema.Method("ShowOffer", &HandController::ShowOffer);
    schema.Method("ChangeDirtyNails", [this] { Hide(Dirty_Nails); });
    schema.Method("CamZoomBackShowBeforeImg", &HandController::CamZoomBackShowBeforeImg);
    schema.Method("NextBtn", [this] { ending_.Next(); });
  }

  void Start() override {
    instance = this;
    Invoke(1.2f, [this] { StartScene(); });
  }

  static inline Ref<HandController> instance;

 private:
  void DescribeTreatment(Schema& schema) {
    schema.Field("maggotscontroller", maggotscontroller);
    schema.Field("_Hint", _Hint);
    schema.Field("Cutter", Cutter);
    schema.Optional("Ring", Ring);
    schema.Field("RingObj", RingObj);
    schema.Field("RingObjAnim", RingObjAnim);
    schema.Field("_cam", _cam);
    schema.Field("orthoSize", orthoSize);
    schema.Field("Cam_y", Cam_y);
    schema.Field("AfterRingCutting_Work", AfterRingCutting_Work);
    schema.Method("StartController", &HandController::StartController);
  }

  void DescribeChoices(Schema& schema) {
    schema.Field("NailPaints", NailPaints);
    schema.Field("Nail_Colors_Selection", Nail_Colors_Selection);
    schema.Field("NextbtnForRing", NextbtnForRing);
    schema.Field("RingHand", RingHand);
    schema.Field("Rings_Selection", Rings_Selection);
    schema.Field("NextForTatto", NextForTatto);
    schema.Field("Tatto", Tatto);
    schema.Field("Tatto_Selection", Tatto_Selection);
    schema.Field("positions_Tatto", positions_Tatto);
    schema.Field("NextForFinalScene", NextForFinalScene);
    schema.Method("ChangeNailColor", &HandController::ChangeNailColor);
    schema.Method("Ring_Select", &HandController::Ring_Select);
    schema.Method("Tatto_Select", &HandController::Tatto_Select);
  }

  void StartScene() { maggotscontroller->MaggotControl_Start(); }

  Routine StartController() {
    Frame(_cam, {orthoSize, Cam_y, 0.5f});
    Show(_Hint);
    BringIn(Cutter, {2.629999f, -0.1f, 0}, {.power = 3, .seconds = 0.5f});
    // The cutter's entry takes the same half second, so it can be dragged only once it has
    // arrived.
    co_await Seconds(0.5f);
    AddDrag(Cutter, LargePopDrag, Errand("CutterRing", RingObj, kLargePopReach, [this] { CutterDragged(); }));
  }

  void CutterDragged() { Run(CutterWork()); }

  Routine CutterWork() {
    Hide(_Hint);
    JumpLocal(Cutter, {-0.46f, 2.11f, 0}, {.power = 1, .seconds = 0.3f});
    // Matches the cutter's jump to the ring, so that the cutting starts when it has landed. In
    // all, the routine hands over after 0.3 + 3.4 + 0.5 = 4.2 seconds.
    co_await Seconds(0.3f);
    Sounds().Play_ToolEffect(Sounds().RazorCome, 0.6f);
    co_await PlayFor(RingObjAnim, 3.4f);
    Vibration::Vibrate(12);
    JumpLocal(Cutter, {22.6f, -1.82f, 0}, {.power = 3, .seconds = 1});
    // The jump away takes a second, and the cutter is hidden halfway through it.
    co_await Seconds(0.5f);
    Hide(Cutter);
    // The callback holds its own copy of the event instead of `this`, so it does not need the
    // controller whenever it is run.
    HandOver([done = AfterRingCutting_Work] { done.Raise(); }, "Ring_Cutting");
  }

  void ShowOffer() {
    Show(DirtyNailButtonOffer);
    Invoke(1.2f, [this] { NextBtnShow(); });
  }
  void NextBtnShow() { Show(NextBtnOffer); }

  void ChangeNailColor(int num) {
    // A number that is turned down leaves the nails as they are and brings no next button. The
    // ring and the tattoo follow the same rule.
    if (!Offers(Nail_Colors_Selection, num - 1)) return;
    Show(NailPaints);
    Dress(NailPaints, Nail_Colors_Selection, num);
    Invoke(1, [this] { NextRingSelect(); });
  }
  void NextRingSelect() { Show(NextbtnForRing); }

  void Ring_Select(int num) {
    if (!Offers(Rings_Selection, num - 1)) return;
    // The sprite is changed before Present, so the animation starts with the new ring already in
    // place.
    Dress(RingHand, Rings_Selection, num);
    Present(RingHand);
    Invoke(1, [this] { NextTattoSelect(); });
  }
  void NextTattoSelect() { Show(NextForTatto); }

  void Tatto_Select(int num) {
    if (!Offers(Tatto_Selection, num - 1)) return;
    Dress(Tatto, Tatto_Selection, num);
    Present(Tatto);
    // Draws one of the first two places, index 0 or 1. The list needs at least two entries, since
    // `at` throws past the end, and further entries are never drawn.
    Tatto->SetLocalPosition(positions_Tatto.at(Random().Index(2)));
    Invoke(1, [this] { NextToOffer(); });
  }
  void NextToOffer() { Show(NextForFinalScene); }

  /// Shows an ornament, with its animation from the start.
  static void Present(Ref<Object> ornament) {
    Show(ornament);
    // Each ornament has to carry an Animator. The restart makes a second choice play the animation
    // again.
    Restart(ornament->Get<Animator>());
  }

  void Offer_ChangeDirtyNailButton() override {
    // The active state of Dirty_Nails is the only record of whether the offer was taken:
    // ChangeDirtyNails hides it, and this check reads that.
    if (Dirty_Nails->ActiveSelf()) return OfferAgain(DirtyNailButton);
    Run(CamZoomBackShowBeforeImg());
  }

  // The scene can also call this by name, which goes to the finish without looking at the nails.
  // The picture and the button wait 0.3 seconds for the zoom.
  Routine CamZoomBackShowBeforeImg() {
    Zoom(_cam, orthoSize, 0.3f);
    co_await Seconds(0.3f);
    Show(BeforeImg, NextBtnFinal);
    CheckRatePanel();
  }

  Ref<Makeover::MaggotsController> maggotscontroller;
  Ref<Object> _Hint, Cutter, Ring, RingObj;
  Ref<Animator> RingObjAnim;
  Ref<Camera> _cam;
  /// The camera's size while the ring is cut and on the finish screen, and its height for the ring.
  float orthoSize = 7.6f, Cam_y = 0;
  Event AfterRingCutting_Work;

  Ref<Object> NailPaints, RingHand, Tatto;
  std::vector<Sprite> Nail_Colors_Selection, Rings_Selection, Tatto_Selection;
  std::vector<Vec3> positions_Tatto;
  Ref<Object> NextbtnForRing, NextForTatto, NextForFinalScene;

  Ref<Object> Dirty_Nails, DirtyNailButtonOffer, NextBtnOffer, DirtyNailButton, NextBtnFinal;
  Ref<Image> BeforeImg;
};

/// Runs the end of the Feet level: it turns from the sole to the toes, and has their nails polished.
class FeetManager : public LimbLevel {
 public:
  FeetManager() : LimbLevel("Feet") {}

  void Describe(Schema& schema) override {
    LimbLevel::Describe(schema);
    schema.Optional("maggotsController", maggotsController);
    schema.Field("BlackImg", BlackImg);
    schema.Field("feet_sole", feet_sole);
    schema.Field("BackLeg", BackLeg);
    schema.Field("front_feet", front_feet);
    schema.Field("Cracked_nail", Cracked_nail);
    schema.Optional("Nail_Polish_Grid", Nail_Polish_Grid);
    schema.Field("Toabtn", Toabtn);
    schema.Field("ToeNxtBtn", ToeNxtBtn);
    schema.Field("ToebtnagainOffer", ToebtnagainOffer);
    schema.Field("NextBtntoFinal", NextBtntoFinal);
    schema.Field("CompleteBtns", CompleteBtns);
    schema.Field("Nail_polishes", Nail_polishes);
    schema.Field("NailColor", NailColor);
    schema.Method("NailPolish_WorkingStart", &FeetManager::NailPolish_WorkingStart);
    schema.Method("Toe_Rewarded", [this] { Hide(Cracked_nail); });
    schema.Method("Select_NailColor", &FeetManager::Select_NailColor);
    // The way out of the level. The private NextBtn below is something else: it only shows
    // NextBtntoFinal after a colour is chosen.
    schema.Method("NextBtnCall", [this] { ending_.Next(); });
  }

 private:
  /// `BlackImg` hides the change of view. It is never switched off, so it has to clear by itself.
  Routine NailPolish_WorkingStart() {
    Show(BlackImg);
    // Gives the black image half a second before the sole is swapped for the toes. The button to
    // go on comes another half second later, so the offer in Toabtn is seen first.
    co_await Seconds(0.5f);
    Hide(feet_sole, BackLeg);
    Show(front_feet, Toabtn);
    co_await Seconds(0.5f);
    Show(ToeNxtBtn, BlackImg);
  }

  void Select_NailColor(int nm) {
    if (!Offers(Nail_polishes, nm - 1)) return;
    // Setting a sprite does not switch its renderer on, so this is done with every choice, in case
    // the scene starts with the polish off.
    NailColor->Get<SpriteRenderer>()->SetEnabled(true);
    Dress(NailColor, Nail_polishes, nm);
    Invoke(1, [this] { NextBtn(); });
  }
  void NextBtn() { Show(NextBtntoFinal); }

  void Offer_ChangeDirtyNailButton() override {
    // Toe_Rewarded hides Cracked_nail, and this check takes that as mended. While the nail still
    // shows, neither the finish buttons nor the rating come up from here.
    if (Cracked_nail->ActiveInHierarchy()) return OfferAgain(ToebtnagainOffer);
    Show(CompleteBtns);
    CheckRatePanel();
  }

  Ref<Makeover::MaggotsController> maggotsController;
  Ref<Object> BlackImg, feet_sole, BackLeg, front_feet, Cracked_nail, NailColor, Nail_Polish_Grid;
  Ref<Object> Toabtn, ToeNxtBtn, ToebtnagainOffer, NextBtntoFinal, CompleteBtns;
  std::vector<Sprite> Nail_polishes;
};

void RegisterLimbs(Catalogue& catalogue) {
  catalogue.Add<HandController>("HandController");
  catalogue.Add<FeetManager>("FeetManager");
}

}  // namespace spruce
