#pragma once

#include <vector>

#include "stages/treatment/tools.h"

namespace spruce {

namespace Makeover {
class MaggotsIK;
}
struct MaggotsSet;

/// Maggots pulled from their holes with a clipper, one at a time, and a tube of cream for the wounds.
class MaggotsStage : public Stage {
 public:
  MaggotsStage(const MaggotsSet& set, Static<bool>& gate);

  void Describe(Schema& schema) override;
  /// Opens the gate, and sets the maggots wriggling.
  void Start() override;

  void MaggotControl_Start() { Run(StartWorking()); }
  /// The camera's size while the clipper works. Set it before the start.
  float& orthoSize() { return camera_.framing.size; }

 private:
  Routine StartWorking();
  void ClipperWork(Ref<Object> maggot);
  Routine Work2(Ref<Object> maggot);
  Routine StartTubeWorking();
  Routine TubeWork(Ref<Object> cream);

  const MaggotsSet& set_;
  /// The member's `Dragging`: closed while cream is being applied, and after the last of it.
  Static<bool>& gate_;
  StageCamera camera_;
  std::vector<Ref<Object>> Maggots_List, Cream_List;
  Ref<Object> Clipper, ClipperHand, Tube, TubeCap, DestObj;
  /// The clipper's angle in a hole's space while it grips.
  float Rotz = 0;
  /// The hole of the maggot in hand.
  Ref<Makeover::MaggotsIK> _MaggotsIK;
  Ref<SpriteRenderer> Clipper_Sp, ClipperHand_Sp;
  Ref<AudioSource> MaggotSound, MaggotOut;
  Event AfterMaggot_Work;
};

/// The close-up levels' maggots, whose clipper waits for the camera.
class Eye_MaggotsController : public Instanced<Eye_MaggotsController, MaggotsStage> {
 public:
  Eye_MaggotsController();

  static inline Static<bool> Dragging;
};

namespace Makeover {

/// Also started by the Hand and Eye levels. The Eye level's lip cream and tartar share its gate.
class MaggotsController : public Instanced<MaggotsController, MaggotsStage> {
 public:
  MaggotsController();

  static inline Static<bool> Dragging;
};

}  // namespace Makeover

namespace Army {

/// Its gate also holds the Army stitches' clipper.
class _ArmyMaggotsController : public Instanced<_ArmyMaggotsController, MaggotsStage> {
 public:
  _ArmyMaggotsController();

  static inline Static<bool> Dragging;
};

}  // namespace Army

}  // namespace spruce
