#pragma once

#include "stages/treatment/tools.h"

namespace spruce {

inline constexpr DragStyle InjectionDrag{.child_held = 48, .child_home = -2};

/// What tells one syringe from another.
struct SyringeSet {
  Framing framing;
  DragStyle drag;
  float reach = 0.3f;
  /// From the first push of the plunger to its sound, and from there to the end.
  float first_wait = 1, second_wait = 1;
  Exit exit = AfterCallback(1);
};

/// The player brings a syringe to a marked place, where it empties itself and the bad skin fades.
class SyringeStage : public Stage {
 public:
  explicit SyringeStage(const SyringeSet& set) : set_(set) {}

  void Describe(Schema& schema) override;
  void Start() override;

 protected:
  virtual Routine Opening() = 0;
  virtual void PushPlunger() = 0;
  virtual void HalfEmptied() { InBetween_Work.Raise(); }
  virtual void Emptied() {}
  virtual void HideTools() { Hide(Injection); }
  virtual void Close() { Finish("SkinInj", AfterInjection_Work, set_.exit); }

  void AddSyringeDrag();
  Routine InjectionWork();

  const SyringeSet& set_;
  /// Its first child is the plunger and its second the liquid.
  Ref<Object> Injection;
  Ref<Object> InjectionPlace, DestPos;
  Ref<Animator> _InjAnim;
  Ref<AudioSource> injFill;
  Event AfterInjection_Work, InBetween_Work;

 private:
  StageCamera camera_{set_.framing};
  Ref<SpriteRenderer> SkintoFade;
  Ref<AudioSource> InjEmpty;
};

struct Filling;

/// A syringe that first fills itself from a vial.
class InjectionStage : public SyringeStage {
 public:
  InjectionStage(const SyringeSet& set, const Filling& filling) : SyringeStage(set), filling_(filling) {}

  void Describe(Schema& schema) override;

 private:
  Routine Opening() override;
  /// What the full syringe does.
  virtual Routine Ready();
  void PushPlunger() override { _InjAnim->SetBool("EmptyInj", true); }
  void HideTools() override { Hide(Injection, InjBottle); }

  const Filling& filling_;
  Ref<Object> InjBottle;
};

/// An injection into a whole face, which tells the scene when it is under way.
class FaceInjectionStage : public InjectionStage {
 public:
  explicit FaceInjectionStage(const SyringeSet& set);

  void Describe(Schema& schema) override;
};

}  // namespace spruce
