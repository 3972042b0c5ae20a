#pragma once

#include <vector>

#include "engine/engine.h"

// Small components that any scene may use.

namespace spruce {

/// A button of a grid, which shows its mark from its own tap until that of another beside it.
class ChoiceTile : public Component {
 public:
  void Describe(Schema& schema) override { schema.Field("mark", mark_); }
  void Awake() override;

 private:
  void Choose();

  Ref<Object> mark_;
};

/// Pops a button's picture in whenever the button is switched on. The button takes no press until then, so
/// the second half of a double tap cannot land on one that has just taken another's place.
class PopIn : public Component {
 public:
  void Describe(Schema& schema) override { schema.Field("picture", picture_); }
  void OnEnable() override { Run(Appear()); }

 private:
  Routine Appear();

  Ref<Object> picture_;
};

/// Fades a sprite in when it starts, and slowly out on request.
class FadeObj : public Component {
 public:
  void Fade() { spruce::Fade(bloodSp, 0, 3); }

  void Describe(Schema& schema) override;
  void Start() override { spruce::Fade(bloodSp, 1, 0.5f); }

  Ref<SpriteRenderer> bloodSp;
};

/// Marks an object as the rating prompt.
class RateUs : public Component {};

/// Holds a scene's list of bubbles.
class RotRandom : public Component {
 public:
  void Describe(Schema& schema) override { schema.Field("Bubble", Bubble); }

  std::vector<Ref<Object>> Bubble;
};

/// Holds a scene's list of sprites.
class SortingChange : public Component {
 public:
  void Describe(Schema& schema) override { schema.Field("Spss", Spss); }

  std::vector<Ref<SpriteRenderer>> Spss;
};

namespace Makeover {

/// Pops a Next button in a moment after it is switched on.
class NextBtnDelay : public Component {
 public:
  void OnEnable() override;

  Ref<Object> NextBtn;

 private:
  Routine PopIn();
};

}  // namespace Makeover
}  // namespace spruce
