#include "stages/treatment/close_up.h"

namespace spruce {

constexpr DragStyle EyeWormDrag = Eye_EyeDropDrag;

/// Worms under the skin: a cutter lets them out, and a clipper takes them away one at a time.
class EyeWormController : public Instanced<EyeWormController, CloseUpStage> {
 public:
  void Describe(Schema& schema) override {
    CloseUpStage::Describe(schema);
    schema.Field("EyeWormsObj", EyeWormsObj);
    schema.Field("Cutter", Cutter);
    schema.Field("Clipper", Clipper);
    schema.Field("EyeCut1", EyeCut1);
    schema.Field("EyeCut2", EyeCut2);
    schema.Field("ClipperHand_Sp", ClipperHand_Sp);
    schema.Field("AfterWork", AfterWork);
  }

 private:
  static constexpr float kReach = 0.7f;

  Routine Opening() override {
    co_await FrameAndBringIn(Cutter, {0.74f, 2.3f, 0});
    AddDrag(Cutter, EyeWormDrag, Errand("Cutter", EyeCut1->object(), kReach, [this] { Run(Cutter_Work()); }));
  }

  Routine Cutter_Work() {
    MoveLocal(Cutter, EyeCut1->object().Position(), 0.4f);
    co_await Seconds(0.5f);
    MoveLocalY(Cutter, Cutter->Position().y - 0.1f, 0.4f).Yoyo(4);
    co_await Seconds(1);
    Hide(EyeCut1);
    Show(EyeCut2);
    for (const Ref<Object>& worm : EyeWormsObj) {
      SortChild(worm, 0, 0);
      MoveLocalX(worm, worm->LocalPosition().x - 1.3f, Random().Range(0.6f, 1));
    }
    co_await Seconds(1);
    Park(Cutter, DestPos, kHop);
    co_await BringClipper();
  }

  Routine BringClipper() {
    BringIn(Clipper, {0.77f, 2.68f, 0}, {.power = 1, .seconds = 0.6f});
    co_await Seconds(0.6f);
    const auto grip = [this] { Run(Clipper_Work()); };
    AddDrag(Clipper, EyeWormDrag, Errand("Clipper", EyeWormsObj.at(0), kReach, grip, Restore::kNone));
  }

  Routine Clipper_Work() {
    const Ref<Object> worm = EyeWormsObj.front(), jaw = ClipperHand_Sp->object();
    Move(Clipper, worm->Position(), 0.5f);
    Turn(Clipper, -115, 0.3f);
    co_await Seconds(0.7f);
    Turn(jaw, -2.8f, 0.2f);
    worm->SetParent(Clipper);
    SortChild(worm, 0, 49);
    co_await Seconds(0.8f);
    // The ring goes as the last worm is pulled out of it.
    if (EyeWormsObj.size() == 1) WorkDone();
    Park(Clipper, DestPos, {.power = 0.6f, .seconds = 1.5f});
    co_await Seconds(1.5f);
    jaw->SetLocalAngle(0.19f);
    Destroy(worm);
    EyeWormsObj.erase(EyeWormsObj.begin());
    if (EyeWormsObj.empty()) {
      Finish("EyeWorm", AfterWork, AfterHandOver(2));
    } else {
      co_await BringClipper();
    }
  }

  /// The worms that are left, taken from the front. Each one's picture is its first child.
  std::vector<Ref<Object>> EyeWormsObj;
  Ref<Object> Cutter, Clipper;
  /// The cut, closed and opened.
  Ref<SpriteRenderer> EyeCut1, EyeCut2;
  Ref<SpriteRenderer> ClipperHand_Sp;
  Event AfterWork;
};

void RegisterEyeWorm(Catalogue& catalogue) { catalogue.Add<EyeWormController>("EyeWormController"); }

}  // namespace spruce
