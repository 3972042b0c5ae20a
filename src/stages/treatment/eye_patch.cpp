/*
 * A single-tool stage: the patch hops in, the player drags it to the dark circle, and a timed
 * routine then fades the circle, parks the patch and finishes. The circle's sprite is both the
 * drag's target and the thing that fades.
 */
#include "stages/treatment/close_up.h"

namespace spruce {

constexpr DragStyle Eye_DarkCirclePatchDrag{.child_held = 48, .child_home = -2};

/// A gel patch that draws the dark circle out from under the eye.
class Eye_DarkCirclePatchController : public Instanced<Eye_DarkCirclePatchController, CloseUpStage> {
 public:
  void Describe(Schema& schema) override {
    CloseUpStage::Describe(schema);
    schema.Field("Patch", Patch);
    schema.Field("DarkCirlce", DarkCirlce);
    schema.Field("After_Work", After_Work);
    schema.Field("BetweenWork", BetweenWork);
  }

 private:
  Routine Opening() override {
    camera_.Frame();
    BringIn(Patch, {1.219f, 0.812f, 0}, kHop);
    co_await Seconds(0.51f);
    const auto apply = [this] { Run(PatchWork()); };
    AddDrag(Patch, Eye_DarkCirclePatchDrag, Errand({}, DarkCirlce->object(), 0.3f, apply, Restore::kBoth));
  }

  Routine PatchWork() {
    Jump(Patch, DarkCirlce->object().Position(), kHop);
    co_await Seconds(0.5f);
    Fade(DarkCirlce, 0, 1);
    BetweenWork.Raise();
    // The fade takes 1 s, so the patch rests for about another second on cleared skin before it
    // leaves.
    co_await Seconds(2);
    Park(Patch, DestPos, kHop);
    Finish("EyePatch", After_Work, AfterCallback(1));
  }

  Ref<Object> Patch;
  Ref<SpriteRenderer> DarkCirlce;
  Event After_Work, BetweenWork;
};

void RegisterEyePatch(Catalogue& catalogue) {
  catalogue.Add<Eye_DarkCirclePatchController>("Eye_DarkCirclePatchController");
}

}  // namespace spruce
