#pragma once

// What the face wash and the hair wash have in common.

#include <string_view>
#include <vector>

#include "stages/common/stage.h"

namespace spruce {

namespace Makeover {

/// A puff of foam, which pops up when it is lathered and shrinks away when it is rinsed.
class BubbleSpa : public Component {
 public:
  void Describe(Schema& schema) override;

  void BubbleWork();
  void ShowerWork();

 protected:
  Ref<SpriteRenderer> sp;

 private:
  Ref<Animator> anim;
  Vec3 BubbleSScale{1};
  std::vector<Sprite> AllBubbles;
};

}  // namespace Makeover

void PopIn(Ref<SpriteRenderer> sprite, Vec3 scale, const Clip& sound);
void PopOut(Ref<Object> object);
/// Shows a bubble and makes it rinsable.
void Lather(Object& bubble);
/// Shrinks a bubble away, and takes its collider.
void Rinse(Object& bubble);
/// Shrinks away whatever foam the shower missed.
void ClearFoam(const std::vector<Ref<Object>>& bubbles);
/// The water of a shower is its first two children.
void RunWater(Ref<Object> shower, float volume);
void StopWater(Ref<Object> shower);

/// One phase of a wash: the tag of what its tool looks for, and what becomes of each that it touches.
struct WashPhase {
  std::string_view tag;
  /// Has to see to it that the object is not counted again.
  void (*treat)(Object&);
};

inline constexpr WashPhase kLathering{"SpaBubble", Lather};
inline constexpr WashPhase kRinsing{"ShowerBubble", Rinse};

/// The trigger script of a washing tool. While the stage's gate is open it treats and counts what it touches.
class WashCounter : public ToolTrigger {
 public:
  WashCounter(WashPhase phase, Static<bool>& gate) : phase_(phase), gate_(gate) {}

  bool Counts(const Object& other) const override { return *gate_ && Wants(other); }
  bool Wants(const Object& other) const override { return other.tag == phase_.tag; }

 protected:
  int count = 0;

 private:
  void Count(Object& other) override;
  /// After each object has been counted.
  virtual void Counted() = 0;

  WashPhase phase_;
  Static<bool>& gate_;
  Ref<Object> Bubble;
};

/// Counts the bubbles that a shower rinses, and closes the stage at its target.
template <class Controller, Static<bool>& gate>
class RinseCounter : public WashCounter {
 public:
  RinseCounter() : WashCounter(kRinsing, gate) {}

 private:
  void Counted() override {
    Controller& stage = *Controller::_instance;
    if (count == stage.TargetBubbles) stage.Run(stage.Completion());
  }
};

}  // namespace spruce
