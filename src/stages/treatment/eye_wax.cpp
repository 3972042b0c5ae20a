#include "stages/treatment/close_up.h"

namespace spruce {

constexpr DragStyle EyeWaxDrag{.child_held = 51, .child_home = 1};

/// One piece of wax, which clings to the bud crumb by crumb as that wipes along it.
class WaxObj : public Component {
 public:
  void Describe(Schema& schema) override {
    schema.Field("pos1", pos1);
    schema.Field("pos2", pos2);
    schema.Field("Bones", Bones);
    schema.Field("Waxsp", Waxsp);
  }

  void WaxHandler(Ref<Object> bud) {
    CottonBud = bud;
    Waxsp->order = 20;
    Move(CottonBud, pos1->Position(), 0.2f);
    Run(HandlerWork());
  }

 private:
  Routine HandlerWork();

  /// Where the wipe starts and ends.
  Ref<Object> pos1, pos2;
  std::vector<Ref<Object>> Bones;
  Ref<Object> CottonBud;
  Ref<SpriteRenderer> Waxsp;
};

/// A cotton bud that, once brought to the eye, wipes every piece of wax away. The player may skip it.
class EyeWaxController : public Instanced<EyeWaxController, CloseUpStage> {
 public:
  void Describe(Schema& schema) override {
    CloseUpStage::Describe(schema);
    schema.Field("EyeWaxObjs", EyeWaxObjs);
    schema.Field("CottonBud", CottonBud);
    schema.Field("AfterWork", AfterWork);
  }

  /// The first piece has come away.
  void ResetBud() {
    EyeWaxObjs.erase(EyeWaxObjs.begin());
    if (!EyeWaxObjs.empty()) return CottonBud_Work(CottonBud);
    Park(CottonBud, DestPos, kHop);
    Finish("EyeWax", AfterWork, AfterHandOver(2));
  }

 private:
  Routine Opening() override {
    MarkTaken("EyeWax");
    co_await FrameAndBringIn(CottonBud, {1.02f, 2.4f, 0});
    const auto wipe = [this] { CottonBud_Work(CottonBud); };
    AddDrag(CottonBud, EyeWaxDrag, Errand("CottonBud", EyeWaxObjs.at(0)->object(), 0.7f, wipe));
  }

  void CottonBud_Work(Ref<Object> bud) { EyeWaxObjs.front()->WaxHandler(bud); }

  std::vector<Ref<WaxObj>> EyeWaxObjs;
  Ref<Object> CottonBud;
  Event AfterWork;
};

Routine WaxObj::HandlerWork() {
  co_await Seconds(0.21f);
  const Ref<Animator> twirl = CottonBud->Get<Animator>();
  twirl->SetEnabled(true);
  MoveAtSpeed(CottonBud, pos2->Position(), 0.8f);
  for (const Ref<Object>& bone : Bones) {
    bone->SetParent(CottonBud);
    MoveLocal(bone, Vec3{Random().Range(-0.2f, 0.2f), Random().Range(-0.2f, 0.2f), 0}, 0.17f);
    co_await Seconds(0.072f);
  }
  co_await Seconds(0.3f);
  twirl->SetEnabled(false);
  object().SetParent(CottonBud);
  EyeWaxController::_instance->ResetBud();
}

void RegisterEyeWax(Catalogue& catalogue) {
  catalogue.Add<EyeWaxController>("EyeWaxController");
  catalogue.Add<WaxObj>("WaxObj");
}

}  // namespace spruce
