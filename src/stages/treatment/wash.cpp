/*
 * Foam bubbles pop up when lathered and shrink away when rinsed, and a bubble's tag says which
 * phase wants it next. A `WashCounter` passes what its tool touches to the `treat` of its phase,
 * which comes back here to `Lather` or `Rinse`. Those reach the bubble through its `BubbleSpa`
 * component, so a tagged object has to carry one.
 */
#include "stages/treatment/wash.h"

namespace spruce {
namespace Makeover {

void BubbleSpa::Describe(Schema& schema) {
  schema.Optional("sp", sp);
  schema.Optional("anim", anim);
  schema.Field("BubbleSScale", BubbleSScale);
  schema.Optional("AllBubbles", AllBubbles);
}

void BubbleSpa::BubbleWork() { PopIn(sp, BubbleSScale, Sounds().ShampooBubble); }
void BubbleSpa::ShowerWork() { PopOut(object()); }

}  // namespace Makeover

/// The close-up levels' name for the same bubble.
class Eye_BubbleSpa : public Makeover::BubbleSpa {};

namespace Army {

/// A bubble that finds its own sprite.
class _ArmyBubbleSpa : public Makeover::BubbleSpa {
 public:
  void Awake() override { sp = object().Get<SpriteRenderer>(); }
};

}  // namespace Army

void PopIn(Ref<SpriteRenderer> sprite, Vec3 scale, const Clip& sound) {
  sprite->SetEnabled(true);
  Scale(sprite->object(), scale, 0.2f);
  Sounds().Play_ToolEffect(sound, 0.6f);
}

void PopOut(Ref<Object> object) { Scale(object, 0, 0.2f).Eased(Ease::kOutBounce); }

void Lather(Object& bubble) {
  // The new tag hides the bubble from the lathering tool, so it counts once, and lets the shower
  // find it.
  bubble.tag = kRinsing.tag;
  bubble.Get<Makeover::BubbleSpa>()->BubbleWork();
}

void Rinse(Object& bubble) {
  // A rinsed bubble keeps its tag, so losing the collider is what stops a second count.
  Destroy(bubble.Get<CircleCollider>());
  bubble.Get<Makeover::BubbleSpa>()->ShowerWork();
}

void ClearFoam(const std::vector<Ref<Object>>& bubbles) {
  for (const Ref<Object>& bubble : bubbles) bubble->Get<Makeover::BubbleSpa>()->ShowerWork();
}

void RunWater(Ref<Object> shower, float volume) {
  Show(shower->Child(0), shower->Child(1));
  Sounds().Play_Loop(Sounds().Shower, volume);
}

void StopWater(Ref<Object> shower) {
  Hide(shower->Child(0), shower->Child(1));
  Sounds().StopSound();
}

void WashCounter::Count(Object& other) {
  Bubble = other;
  // Raised before `Counted`, so that the hook's total includes this object: `RinseCounter` tests
  // for equality and closes the stage on exactly the target bubble.
  ++count;
  phase_.treat(other);
  Counted();
}

void RegisterWash(Catalogue& catalogue) {
  catalogue.Add<Eye_BubbleSpa>("Eye_BubbleSpa");
  catalogue.Add<Makeover::BubbleSpa>("BubbleSpa");
  catalogue.Add<Army::_ArmyBubbleSpa>("_ArmyBubbleSpa");
}

}  // namespace spruce
