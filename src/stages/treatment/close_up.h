#pragma once

#include <string_view>

#include "stages/treatment/tools.h"

namespace spruce {

/// The drag of the eye drops, from which the other close-up stages' drags depart.
inline constexpr DragStyle Eye_EyeDropDrag{.child_held = 48, .child_home = -3};

/// A short stage of the Eye set: the camera frames the eye, a tool jumps in, and the player takes it there.
class CloseUpStage : public Stage {
 public:
  void Describe(Schema& schema) override;
  void Start() override { Run(Opening()); }

 protected:
  static constexpr Arc kHop{.power = 1, .seconds = 0.5f};
  /// Where the dropper, the bandage and the spray wait.
  static constexpr Vec3 kBelowEye{1.081f, 1.826f, 0};

  /// Ends with the first tool's drag added.
  virtual Routine Opening() = 0;

  /// Frames the eye and then brings a tool in, in 1 s.
  Routine FrameAndBringIn(Ref<Object> tool, Vec3 place);
  /// Flicks the cap off a bottle, in 0.4 s.
  static Routine FlickOff(Ref<Object> cap, Vec3 place, Arc arc);
  /// Parks a tool, in 0.5 s.
  Routine PutAway(Ref<Object> tool);
  /// Sets the character's flag for an optional stage, so that it is not offered again.
  static void MarkTaken(std::string_view option);

  StageCamera camera_{{.size_field = "orthoSize", .position_field = "CamPos"}};
  Ref<Object> DestPos;
};

}  // namespace spruce
