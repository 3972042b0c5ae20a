#pragma once

#include <vector>

#include "stages/common/stage.h"

namespace spruce::Makeover {

/// The Eye level's first step: an ear bud loosens the dirty contact lens, and tweezers carry it off. The
/// lashes and the lid follow by themselves.
class LenseTeatment : public Component {
 public:
  void Describe(Schema& schema) override;
  void Start() override { instance = this; }

  /// Leaves the eye for the whole figure, and then has the injection offered.
  Routine CamBackForsurgery();

  static inline Ref<LenseTeatment> instance;
  /// Played by the level's other steps too.
  Ref<AudioSource> ToolOutSound, TuserPluckSound;

 private:
  Routine Start_Eye_treatment();
  void StartWorking_Lense();
  Routine StretchEye();
  /// The last event of the ear bud's animation.
  Routine EarBudToolBack();
  void TakeLenseOut();
  Routine PickLense();

  Ref<Camera> _cam;
  float orthoSize = 9;
  Vec3 pos_Cam{};
  Ref<Animator> EyeUpperPart, EarBudAnimator;
  Ref<Object> EarBud_Tool, Tuser_tool, hintEarBud, hintTuser, Lense_Pos, TuserPos;
  std::vector<Ref<Object>> Dirty_Lense;
  Ref<AudioSource> DrawSound, ComeOutSound;
};

/// Every camera move of the Eye level takes a second. Gives the move.
Tween& Glide(Ref<Camera> camera, float size, Vec3 place);
/// The sound of a tool coming or going.
void PlayToolOut();

}  // namespace spruce::Makeover
