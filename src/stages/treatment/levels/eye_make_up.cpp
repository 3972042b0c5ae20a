/*
 * Drives the last steps of the Eye level through methods that the scene calls by the names bound
 * in Describe. StartMakeUp closes the mouth behind a transition and then shows the eye shadow.
 * LenseChange puts the chosen sprite on both eyes, SkipLense pulls the camera back to the finish
 * buttons, and the level is left through ending_. MouthController::instance must be set before
 * StartMakeUp runs.
 */
#include "flows/level_ending.h"
#include "stages/treatment/levels/eye_lens.h"
#include "stages/treatment/levels/eye_mouth.h"
#include "stages/treatment/tools.h"

namespace spruce {
namespace Makeover {

/// The end of the Eye level: eye shadow, a choice of lenses, and the finish buttons.
class MakeUpController : public Component {
 public:
  void Describe(Schema& schema) override {
    schema.Field("_cam", _cam);
    schema.Field("orthoSize", orthoSize);
    schema.Field("pos_Cam", pos_Cam);
    schema.Field("BlackTranisition", BlackTranisition);
    schema.Field("EyeShadowObj", EyeShadowObj);
    schema.Field("lense1", lense1);
    schema.Field("lense2", lense2);
    schema.Field("GridLense", GridLense);
    schema.Field("NextbtnForSkipLense", NextbtnForSkipLense);
    schema.Field("CompleteBtns", CompleteBtns);
    schema.Field("Lense_selection", Lense_selection);
    schema.Optional("RateUsPanel", RateUsPanel);
    schema.Method("StartWorkingOnFace", &MakeUpController::StartMakeUp);
    schema.Method("LenseGrid_Selection", [this] { Show(GridLense); });
    schema.Method("LenseChange", &MakeUpController::LenseChange);
    schema.Method("SkipLense", &MakeUpController::SkipLense);
    schema.Method("NextBtn", &MakeUpController::NextBtn);
    schema.Method("ReplayBtn", [this] { ending_.Replay(); });
  }

  void Start() override { instance = this; }

  static inline Ref<MakeUpController> instance;

 private:
  Routine StartMakeUp() {
    Show(BlackTranisition);
    Restart(BlackTranisition);
    Glide(_cam, orthoSize, pos_Cam);
    // The glide is not awaited. It takes a second, so the mouth closes at 0.8 seconds while the
    // camera still moves, and the eye shadow comes at 0.8 + 1.5 = 2.3 seconds.
    co_await Seconds(0.8f);
    MouthController::instance->CloseMouth();
    co_await Seconds(1.5f);
    Show(EyeShadowObj);
  }

  /// `num` counts from 1.
  void LenseChange(int num) {
    // Choice 1 is index 0. A number that Offers turns down changes neither eye and brings no next
    // button.
    if (!Offers(Lense_selection, num - 1)) return;
    lense1->sprite = lense2->sprite = Lense_selection[num - 1];
    Invoke(0.6f, [this] { ShowNextBtn(); });
  }

  void ShowNextBtn() { Show(NextbtnForSkipLense); }

  Routine SkipLense() {
    Hide(GridLense, NextbtnForSkipLense);
    co_await Glide(_cam, 12, {0, -2, -10});
    Show(CompleteBtns);
    // A last choice may have brought the button back meanwhile.
    Hide(NextbtnForSkipLense);
  }

  void NextBtn() {
    // Once the ending is over, a further press neither asks for a rating again nor moves on.
    if (ending_.Over()) return;
    AskForRating(RateUsPanel);
    ending_.Next();
  }

  Ref<Camera> _cam;
  float orthoSize = 9;
  Vec3 pos_Cam{};
  Ref<Animator> BlackTranisition;
  Ref<Object> EyeShadowObj, GridLense, NextbtnForSkipLense, CompleteBtns, RateUsPanel;
  Ref<SpriteRenderer> lense1, lense2;
  std::vector<Sprite> Lense_selection;
  LevelEnding ending_{"Eye"};
};

}  // namespace Makeover

void RegisterEyeMakeUp(Catalogue& catalogue) {
  catalogue.Add<Makeover::MakeUpController>("MakeUpController");
}

}  // namespace spruce
