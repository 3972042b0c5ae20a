#pragma once

#include <string_view>

#include "flows/dress_up.h"

namespace spruce {

/// What the Eye set's panels share: they begin with lenses, and no grid slides and no Next hides.
class EyePanel : public DressUp {
 protected:
  explicit EyePanel(std::string_view flow);

  /// Draws back from the close-up to a height, and opens the lenses.
  void Begin(float y, float seconds);

  Step& lenses_;
};

/// E_RockStar: lenses, a tattoo and piercings, and then the lice if they are still there.
class Eye_RockStarOtherObj : public EyePanel {
 public:
  Eye_RockStarOtherObj();

  void Describe(Schema& schema) override;
  void Start() override;

  /// The dress-up has begun, so the lice stage ends at the finish screen.
  static inline Static<bool> SecondTime;

 private:
  void Starting();
  void PearcingNext_Click();

  Step &tattoo_, &piercings_;
  Ref<Object> LiceCanvas;
};

}  // namespace spruce
