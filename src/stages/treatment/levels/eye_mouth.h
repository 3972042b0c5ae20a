#pragma once

#include "stages/common/stage.h"

namespace spruce::Makeover {

/// The Eye level's mouth: a ring is cut from the lip and the lip is creamed, and then the mouth opens on its
/// worms.
class MouthController : public Component {
 public:
  void Describe(Schema& schema) override;
  void Start() override { instance = this; }

  void StartWorkingOnTeeth();
  /// Undoes the opening, once the teeth are done.
  void CloseMouth();

  static inline Ref<MouthController> instance;

 private:
  Routine StartWorkingOnMouth();
  void CutterDragged() { Run(CutterWork()); }
  Routine CutterWork();
  Routine StartTubeWorking();
  Routine TubeWork(Ref<Object> cream);
  Routine ZoomInFadeOut();
  void AimAtTeeth();
  void OpenWide();
  void CallNext();
  void ShowNext() { Show(Nextbtn); }

  Ref<Camera> _cam;
  /// The framing of the next camera move.
  float orthoSize = 9;
  Vec3 pos_Cam{};
  Ref<Object> _HintCutter, Cutter, Tube, TubeCap, RingObj, Cream, Creamlocation, DestObj;
  Ref<Animator> RingObjAnim;
  Ref<Object> OpenMouth, MouthWorms, YellowTartar, FoundatioFace, BlackBg, FaceBtn, Nextbtn;
  /// A sprite that moves with the jaw. While it is opaque, `FaceBtn` is offered before the teeth.
  Ref<Object> TeethWorms;
};

}  // namespace spruce::Makeover
