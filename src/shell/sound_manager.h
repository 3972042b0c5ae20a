#pragma once

#include "engine/engine.h"

namespace spruce {

/// Plays the tools' sounds in a level scene, and holds their clips. It switches multi-touch off.
class SoundManagerObj : public Component {
 public:
  /// Plays the clip once, unless the source is busy. Its clip and volume are replaced either way.
  void Play_ToolEffect(const Clip& clip, float Volume);
  void Play_Loop(const Clip& clip, float Volume);
  void StopSound();
  /// The short buzz of picking a tool up.
  void tapTool();

  void Describe(Schema& schema) override;
  void Awake() override { instance = this; }
  void Start() override { Pointer().multi_touch = false; }

  Ref<AudioSource> A_Source;
  /// The rubbing sound, which the painting stages start and stop themselves.
  Ref<AudioSource> MassageSound;
  Clip CystOpen, Dryer, DryerCome, Larva, PopPimple, Razor, RazorCome, Scissor, ShampooBubble, ShampooClick,
      SplashCyst, Tap, DropShampoo, Mirror, Shower, CapOpen, CreamOut;
  static inline Ref<SoundManagerObj> instance;
};

}  // namespace spruce
