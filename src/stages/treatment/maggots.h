#pragma once

#include <vector>

#include "stages/treatment/tube.h"

namespace spruce {

/// Carries the maggots' clipper and tube, and the Eye level's lip cream and tartar clipper.
inline constexpr DragStyle ClipperDrag{.child_held = 48, .child_home = -3, .home_power = 0.5f, .flat = true};

/// The same job for a tool that neither moves nor goes home while `gate` is closed.
ToolJob Gated(Static<bool>& gate, ToolJob job);

struct MaggotsSet;

/// Maggots pulled from their holes with a clipper, one at a time, and a tube of cream for the wounds.
class MaggotsStage : public Stage {
 public:
  void MaggotControl_Start() { Run(StartWorking()); }
  /// The camera's size while the clipper works. Set it before the start.
  float& orthoSize() { return camera_.framing.size; }

  void Describe(Schema& schema) override;
  /// Opens the gate, and sets the maggots wriggling.
  void Start() override;

 protected:
  MaggotsStage(const MaggotsSet& set, Static<bool>& gate);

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
  Ref<SpriteRenderer> Clipper_Sp, ClipperHand_Sp;
  Ref<AudioSource> MaggotSound, MaggotOut;
  Event AfterMaggot_Work;
};

class Eye_MaggotsController : public Instanced<Eye_MaggotsController, MaggotsStage> {
 public:
  Eye_MaggotsController();
  static inline Static<bool> Dragging;
};

namespace Makeover {

class MaggotsController : public Instanced<MaggotsController, MaggotsStage> {
 public:
  MaggotsController();
  static inline Static<bool> Dragging;
};

}  // namespace Makeover

class _ArmyMaggotsController : public Instanced<_ArmyMaggotsController, MaggotsStage> {
 public:
  _ArmyMaggotsController();
  static inline Static<bool> Dragging;
};

}  // namespace spruce
