#include "stages/common/card.h"
#include "stages/common/stage.h"

namespace spruce {
namespace Army {

/// The old hair, rubbed off with a bare finger. It raises no event: its scene watches `MaskData`.
class _ArmyOldHairCutController : public Instanced<_ArmyOldHairCutController, Stage> {
 public:
  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    _Rubmask.Describe(schema, kOnlyCard);
    schema.Field("MaskData", MaskData);
    schema.Field("WorkingSP", WorkingSP);
  }

  void Start() override {
    _Rubmask.SwitchToErase();
    _Rubmask.Watch(this, &_ArmyOldHairCutController::EraseProgress);
    _Rubmask.mask->InputEnabled = true;
  }

  /// The last progress reported.
  float Prog = 0;

 private:
  void EraseProgress(float progress) {
    Prog = progress;
    if (_Rubmask.FinishRubbingOff(progress)) CompleteWork();
  }

  void CompleteWork() { Hide(MaskData, WorkingSP); }

  Card _Rubmask;
  Ref<Object> MaskData, WorkingSP;
};

}  // namespace Army

void RegisterOldHair(Catalogue& catalogue) {
  catalogue.Add<Army::_ArmyOldHairCutController>("_ArmyOldHairCutController");
}

}  // namespace spruce
