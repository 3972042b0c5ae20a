/*
 * Runs a one-card painting stage with a guide sprite laid over it. PaintingStage drives the
 * sequence, and the overrides here hang the guide on its steps: a press brings it to alpha 0.2, a
 * release to 0, and finishing the card hides it. Each of the other overrides calls the base first,
 * because the base frames the camera and opens and closes the card's input.
 */
#include "stages/makeup/painting.h"

namespace spruce {
namespace {

constexpr DragStyle _ArmyNeckTattooDrag = kPaintingDrag;

constexpr PaintingKind kTattoo{
    .tool = "TattooMaker",
    .tool_name = "TattooMaker",
    .masks = {"Mask1"},
    .grid = {.canvas = "NeckTattooCanvas", .painted = {"TattooSp"}, .variants = {"Tattoo_sp"}},
};

constexpr Painting kArmy{
    .kind = kTattoo,
    .set = {.cards = {Card::Fields{"TattooRubmask", "TattooRubmask_Erase"}},
            .working = {"WorkingSp"},
            .grid_y = 186},
    .framing = {.size = 6.4f},
    .drag = _ArmyNeckTattooDrag,
    .arrival = {.pause = 0.5f, .place = {-0.85f, -5.85f, 0}, .angle = {}},
    .ending = kSilentEnding,
};

}  // namespace

namespace Army {

/// A tattoo on the neck, traced over a guide that shows faintly while the machine is held.
class _ArmyNeckTattooController : public Instanced<_ArmyNeckTattooController, PaintingStage> {
 public:
  _ArmyNeckTattooController() : Instanced(kArmy) {}

  void Describe(Schema& schema) override {
    PaintingStage::Describe(schema);
    schema.Field("HintSps", HintSps);
  }

 private:
  // This is the first step of the opening, so the camera is already sliding during the 0.5 s pause
  // before the tool jumps.
  void Frame() override {
    PaintingStage::Frame();
    MoveLocalY(camera_._cam->object(), -1.6f, 0.5f);
  }

  void Pressed(ToolDrag& drag) override {
    PaintingStage::Pressed(drag);
    HintSps->color = White(0.2f);
  }

  void Released() override {
    PaintingStage::Released();
    HintSps->color = White(0);
  }

  void Painted() override { Hide(HintSps); }

  Ref<SpriteRenderer> HintSps;
};

}  // namespace Army

void RegisterNeckTattoo(Catalogue& catalogue) {
  catalogue.Add<Army::_ArmyNeckTattooController>("_ArmyNeckTattooController");
}

}  // namespace spruce
