#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "flows/level_ending.h"
#include "stages/common/scenery.h"

namespace spruce {

/// One of the sprites that a character is stacked from.
using Layer = Ref<SpriteRenderer>;

/// Runs the steps that span a two-scene level: it changes the character between stages, moves on to the
/// second scene and shows the finish screen. It stands in both scenes, and each gives only the references
/// that it uses.
class FlowObject : public Component {
 public:
  /// Shows the finish screen.
  virtual void FinalCharacter_Show() = 0;

  void Describe(Schema& schema) override;

 protected:
  explicit FlowObject(std::string_view level) : level_(level), ending_(level) {}

  void Scene2() { MoveToSecondScene(level_); }
  /// Bounces the finish buttons in, one after another.
  Routine PopButtons(float wait, float scale);

  Ref<Camera> _cam;
  Ref<Object> BeforeImg, RateUsPanel;

 private:
  std::string_view level_;
  LevelEnding ending_;
  std::vector<Ref<Object>> CompBtns;
};

/// The flow object of a level that treats the whole face, as those of the Makeover and Army sets do.
class WholeFaceFlow : public FlowObject {
 public:
  void FinalCharacter_Show() override;

  void Describe(Schema& schema) override;

 protected:
  using FlowObject::FlowObject;

 private:
  Routine SelectionScene() { return PopButtons(2, 0.9f); }

  Ref<Image> BgImg;
  Sprite FinalBg;
};

/// Gives the layers one sorting order.
void Sort(int order, std::initializer_list<Layer> layers);
void FadeAll(const std::vector<Layer>& layers, float alpha, float seconds);
void DestroyAll(const std::vector<Ref<Object>>& objects);

}  // namespace spruce
