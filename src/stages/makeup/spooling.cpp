/*
 * Lets one stroke work two masks: the base's card, which paints the new brow, and DefEyeMask,
 * which erases the old one. Both open on a press and close on a release, but only the base's card
 * reports progress and so decides when the stage is done. The ending is handed over directly, with
 * no grid between.
 */
#include "stages/makeup/painting.h"

namespace spruce {
namespace {

constexpr DragStyle SpoolingEye_EyeBrowsDrag = kPaintingDrag;

// The arrival names no angle, so the default of 0 applies and the brush is turned upright to it as
// it jumps.
constexpr Painting kSpooling{
    .kind = {.tool = "EyeBrush"},
    .set = kEyeSet,
    .framing = kEyeFraming,
    .drag = SpoolingEye_EyeBrowsDrag,
    .arrival = {.pause = 0.5f, .place = {1.24f, 3.11f, 0}},
    .ending = {.label = "Spoolingbrows"},
};

}  // namespace

/// Combs an eyebrow: the same strokes paint the new brow on and rub the unkempt one off. Only the new one is
/// measured.
class SpoolingEye_EyeBrowsController : public Instanced<SpoolingEye_EyeBrowsController, PaintingStage> {
 public:
  SpoolingEye_EyeBrowsController() : Instanced(kSpooling) {}

  void Describe(Schema& schema) override {
    PaintingStage::Describe(schema);
    schema.Field("DefEyeMask", DefEyeMask);
    schema.Field("DefEyebrows", DefEyebrows);
    schema.Field("LEyeBrows", LEyeBrows);
  }

 private:
  void AttachDrag(ToolJob job) override {
    PaintingStage::AttachDrag(std::move(job));
    DefEyeMask->SetMode(RubmaskAsset::ScratchMode::Erase);
  }

  void Pressed(ToolDrag& drag) override {
    PaintingStage::Pressed(drag);
    DefEyeMask->InputEnabled = true;
  }

  // Without this the old brow's mask would go on taking input after the brush is let go.
  void Released() override {
    PaintingStage::Released();
    DefEyeMask->InputEnabled = false;
  }

  // However much of the old brows is left unrubbed, they vanish here, and the left brow appears
  // without being painted.
  void Painted() override {
    Show(LEyeBrows);
    for (const Ref<Object>& brow : DefEyebrows) Hide(brow);
  }

  // Replaces the base version, which would also deal with a kit and a grid; this table names
  // neither.
  Routine GridAct() override {
    co_await ParkTool();
    co_await Seconds(0.5f);
    End();
  }

  Ref<RubmaskAsset::Rubmask> DefEyeMask;
  std::vector<Ref<Object>> DefEyebrows;
  Ref<SpriteRenderer> LEyeBrows;
};

void RegisterSpooling(Catalogue& catalogue) {
  catalogue.Add<SpoolingEye_EyeBrowsController>("SpoolingEye_EyeBrowsController");
}

}  // namespace spruce
