/*
 * Runs a foot's treatment in two halves: a cutter peels the layers, then a tube creams the sores.
 * In both, a drag reports the index of the place reached, and a routine plays the work, erases
 * that place from its list, and either gives the tool a new drag or moves on. `StartWorking` and
 * `StartTube` are offered to the scene by name, and the second has to follow the first. The static
 * `Dragging` gate is shared by both tools.
 */
#include <algorithm>

#include "stages/treatment/tools.h"
#include "stages/treatment/tube.h"

namespace spruce {
namespace Makeover {

/// Patches of wormy skin, peeled off a foot one at a time, and a tube of cream for the sores beneath.
class WormsLayerController : public Stage {
 public:
  void Describe(Schema& schema) override {
    Stage::Describe(schema);
    schema.Field("Wormlayer", Wormlayer);
    schema.Field("CuttingAnims", CuttingAnims);
    schema.Field("Cream_List", Cream_List);
    schema.Field("WormLayerTool", WormLayerTool);
    schema.Field("DestObj", DestObj);
    schema.Field("Hint", Hint);
    schema.Field("TubeWorm", TubeWorm);
    schema.Field("TubeCap", TubeCap);
    schema.Field("CutterAnim", CutterAnim);
    schema.Field("PeelingSound", PeelingSound);
    schema.Field("WormCutt_Work", WormCutt_Work);
    schema.Field("AfterWormLayer_Work", AfterWormLayer_Work);
    schema.Method("StartWorking", &WormsLayerController::StartWorking);
    schema.Method("StartTube", &WormsLayerController::StartTube);
  }

  void Start() override { instance = this; }

  static inline Ref<WormsLayerController> instance;
  static inline Static<bool> Dragging;

 private:
  /// While the gate is closed the tool is still carried about, but it hits nothing and does not go home.
  static void AddToolDrag(Ref<Object> tool, std::string_view name, const std::vector<Ref<Object>>& places,
                          std::function<void(std::size_t)> arrived) {
    // The gate is read anew whenever the targets are asked for, so closing it takes effect on a
    // drag that already exists.
    const Targets targets = [all = TargetsIn(places)] { return *Dragging ? all() : std::vector<Vec3>(); };
    ToolJob job = Errand(name, targets, kLipsScratchReach, std::move(arrived));
    job.returns_if = &Dragging;
    AddDrag(tool, LipsScratchDrag, std::move(job));
  }

  Routine StartWorking() {
    Dragging = true;
    co_await BringPeeler();
    Show(Hint);
  }

  Routine BringPeeler() {
    BringIn(WormLayerTool, {2.6f, -2, 0}, {.power = 2, .seconds = 0.5f});
    co_await Seconds(0.5f);
    AddToolDrag(WormLayerTool, "WormsTool", Wormlayer, [this](std::size_t i) { Peel(i); });
  }

  void Peel(std::size_t layer) {
    // Has to come first: it sets `count`, which `CutterWork` reads after its waits, and switches
    // on the animator that the routine later stops.
    AssignAnim(layer);
    Run(CutterWork(Wormlayer[layer]));
  }

  void AssignAnim(std::size_t num) {
    count = num;
    Restart(CutterAnim);
    CutterAnim->Play(CuttingAnims.at(num));
    PeelingSound->Play();
  }

  Routine CutterWork(Ref<Object> layer) {
    Hide(Hint);
    layer->Get<SpriteRenderer>()->order = 14;
    co_await Seconds(1.4f);
    Vibration::Vibrate(12);
    // Stays off until `Restart` switches it on for the next layer.
    CutterAnim->SetEnabled(false);
    PeelingSound->Stop();
    // As a child of the tool, the peeled layer turns and leaves with it.
    layer->SetParent(WormLayerTool);
    co_await Seconds(0.1f);
    Turn(WormLayerTool, 0, 0.8f);
    co_await Seconds(0.3f);
    Park(WormLayerTool, DestObj, {.power = 1, .seconds = 1});
    // Half of the 1 s park, so the layer is destroyed while the tool is still on its way out.
    co_await Seconds(0.5f);

    std::erase(Wormlayer, layer);
    Destroy(layer);
    // Both lists shrink together to keep their indices matched: peeling layer 1 of three leaves
    // old layer 2 at index 1, with its state beside it.
    CuttingAnims.erase(std::ranges::find(CuttingAnims, CuttingAnims[count]));
    if (Wormlayer.empty()) {
      Hide(WormLayerTool);
      Show(TubeWorm);
      // The tube is only shown by now; it gets its drag once `StartTube` has run.
      WormCutt_Work.Raise();
    } else {
      co_await BringPeeler();
    }
  }

  Routine StartTube() {
    Dragging = false;
    co_await LayOutTube(TubeWorm, TubeCap);
    AddTubeDrag();
  }

  void AddTubeDrag() {
    Dragging = true;
    AddToolDrag(TubeWorm, "TubeWorm", Cream_List, [this](std::size_t i) { Run(TubeWork(Cream_List[i])); });
  }

  Routine TubeWork(Ref<Object> cream) {
    // Closed while the routine moves the tube itself, so that no other blob can be reached;
    // `AddTubeDrag` opens it again.
    Dragging = false;
    co_await ApplyCream(TubeWorm, cream, Vec3(1));
    std::erase(Cream_List, cream);
    // Outlasts the 0.3 s hop that `ApplyCream` leaves running, so the next move starts from rest.
    co_await Seconds(0.5f);
    if (!Cream_List.empty()) {
      AddTubeDrag();
      co_return;
    }
    co_await PutTubeAway(TubeWorm, DestObj);
    Hide(TubeWorm);
    Finish("FeetWormsLayerClear", AfterWormLayer_Work, AfterCallback(1));
  }

  std::vector<Ref<Object>> Wormlayer, Cream_List;
  /// The state of `CutterAnim` that peels each layer, index for index.
  std::vector<std::string> CuttingAnims;
  Ref<Object> WormLayerTool, DestObj, Hint, TubeWorm, TubeCap;
  Ref<Animator> CutterAnim;
  Ref<AudioSource> PeelingSound;
  /// The layer being peeled.
  std::size_t count = 0;
  Event WormCutt_Work, AfterWormLayer_Work;
};

}  // namespace Makeover

void RegisterWormsLayer(Catalogue& catalogue) {
  catalogue.Add<Makeover::WormsLayerController>("WormsLayerController");
}

}  // namespace spruce
