#pragma once

#include <vector>

#include "flows/flow_object.h"

namespace spruce::Army {

/// What the Army set's flow objects share.
class ArmyFlow : public WholeFaceFlow {
 public:
  void Describe(Schema& schema) override;

 protected:
  using WholeFaceFlow::WholeFaceFlow;

  virtual void ApplyFoundation() = 0;

  Layer Foundation, Hairs;

 private:
  std::vector<Ref<Object>> DestObj;
};

/// The ArmyFemaleAva level. Its eye injection opens the finish screen when it is run from the dress-up.
class ArmyFemalObj : public ArmyFlow {
 public:
  ArmyFemalObj() : ArmyFlow("ArmyFemaleAva") {}

  void Describe(Schema& schema) override;
  void Start() override;

 private:
  void ApplyFoundation() override;
  void EyeChanger();
  Routine TeethChanger();
  Routine AfterBraces_Next();

  Layer BadNose, Body, HairImg, EyeDefected, CleanBody, CleanTeeth, DirtyEye1, GoodEye;
  Ref<Object> BracesController, SimpleLips;
  std::vector<Ref<Object>> AllController;
  Sprite HairAfterWash;
};

}  // namespace spruce::Army
