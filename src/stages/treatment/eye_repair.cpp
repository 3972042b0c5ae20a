#include "stages/treatment/close_up.h"

namespace spruce {

constexpr DragStyle EyeRepairDrag = Eye_EyeDropDrag;

/// A bandage under which a wound by the eye heals.
class EyeRepairController : public Instanced<EyeRepairController, CloseUpStage> {
 public:
  void Describe(Schema& schema) override {
    CloseUpStage::Describe(schema);
    schema.Field("EyeBandage", EyeBandage);
    schema.Field("Bone1", Bone1);
    schema.Field("Bone2", Bone2);
    schema.Field("EyeBandagePos", EyeBandagePos);
    schema.Field("EyeWound", EyeWound);
    schema.Field("AfterWork", AfterWork);
  }

 private:
  Routine Opening() override {
    co_await FrameAndBringIn(EyeBandage, kBelowEye);
    const Targets place = [this] { return std::vector{EyeBandagePos}; };
    AddDrag(EyeBandage, EyeRepairDrag,
            Errand("Bandage", place, 0.8f, [this](std::size_t) { Run(EyeBandage_Work()); }));
  }

  Routine EyeBandage_Work() {
    // The plaster is where its ring showed: the ring has nothing left to mark.
    WorkDone();
    MoveLocal(EyeBandage, EyeBandagePos, 0.5f);
    Scale(EyeBandage, 0.25f, 0.5f);
    co_await Seconds(0.5f);
    Twitch(Bone1, -3);
    Twitch(Bone2, 3);
    Fade(EyeWound, 0, 2);
    co_await Seconds(2.2f);
    co_await PutAway(EyeBandage);
    Finish("EyeBandage", AfterWork, AfterHandOver(2));
  }

  static void Twitch(Ref<Object> bone, float degrees) {
    Turn(bone, bone->LocalAngle() + degrees, 0.4f).Yoyo(4);
  }

  Ref<Object> EyeBandage, Bone1, Bone2;
  /// Aimed at as a world position, and then moved to as a local one.
  Vec3 EyeBandagePos{};
  Ref<SpriteRenderer> EyeWound;
  Event AfterWork;
};

void RegisterEyeRepair(Catalogue& catalogue) { catalogue.Add<EyeRepairController>("EyeRepairController"); }

}  // namespace spruce
