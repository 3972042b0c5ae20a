#pragma once

#include <string>

#include "engine/engine.h"

namespace spruce {

/// What the stages of one level scene share: the character's name, the plain sprite material, whether a tool
/// is held, and the looping vibration. It shows the banner when it starts.
class GameManager : public Instanced<GameManager> {
 public:
  /// Buzzes once a frame until `stopVib`.
  void Loopibration();
  void stopVib() { StopVibrate = true; }

  void Describe(Schema& schema) override;
  void Start() override;

  bool StopVibrate = false;
  /// A tool is held.
  static inline Static<bool> Clicked;
  std::string CharName = "Witch";
  /// The eye injection is being run again from the dress-up scene, and so ends at the finish screen.
  bool SecondTimeInj = false;
  /// Has the plain material, which painted sprites get back.
  Ref<SpriteRenderer> DefSp;

 private:
  Routine waitVibra();
};

}  // namespace spruce
