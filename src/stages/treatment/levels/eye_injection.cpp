#include "stages/treatment/injection.h"
#include "stages/treatment/levels/eye_mouth.h"
#include "stages/treatment/scene_aware.h"

namespace spruce {
namespace {

constexpr SyringeSet kMakeover{.framing = {.size_field = "OrthroSize"}, .drag = InjectionDrag};

/// In the Eye level a preference chooses what follows the injection.
void ContinueEyeLevel(const Event& done) {
  if (Prefs().GetInt("FaceLockBtn2") == 1) {
    Makeover::MouthController::instance->StartWorkingOnTeeth();
    Log().Info("Here playerpref 1");
  } else {
    done.Raise();
    Log().Info("Here playerpref 0");
  }
}

}  // namespace

namespace Makeover {

/// The whole set's injection. It is kept with the Eye level, where it may lead straight to the teeth.
class InjectionController : public SceneAware<InjectionController, FaceInjectionStage> {
 public:
  InjectionController() : SceneAware(kMakeover) {}

 private:
  void Close() override {
    if (scene != "Eye") return FaceInjectionStage::Close();
    const auto callback = [done = AfterInjection_Work] { ContinueEyeLevel(done); };
    Finish("SkinInj", callback, set_.exit);
  }
};

}  // namespace Makeover

void RegisterEyeInjection(Catalogue& catalogue) {
  catalogue.Add<Makeover::InjectionController>("InjectionController");
}

}  // namespace spruce
