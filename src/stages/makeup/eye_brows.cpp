/*
 * Defines the eyebrow stages mostly as data for the shared painting stages. `kBrows` holds the
 * scene names common to all sets, and each `Painting` adds a set's framing, drag, arrival and
 * ending. A controller passes its table to the base and overrides just the hooks where it differs.
 * The close-up swaps out the plain brows and picks a shot by scene, while the Army one brings its
 * own drag and its own way to finish.
 */
#include "stages/makeup/painting.h"

namespace spruce {
namespace {

constexpr DragStyle EyeBrowsDrag = kPaintingDrag;
constexpr DragStyle Eye_EyeBrowsDrag = kPaintingDrag;

// It names no kit, so the arrivals below give a pause and a place for the tool alone.
constexpr PaintingKind kBrows{
    .tool = "EyeBrush",
    .grid = {.canvas = "EyeBrowsCanvas",
             .painted = {"REyeBrows", "LEyeBrows"},
             .variants = {"RighEyeBrows_sp", "LeftEyeBrows_sp"}},
};

constexpr Painting kMakeover{
    .kind = kBrows,
    .set = kMakeoverTwoCards,
    .framing = {.size = 6.4f},
    .drag = EyeBrowsDrag,
    .arrival = {.pause = 0.5f, .place = {0.77f, -2.87f, 0}},
    .ending = {.label = "Eyebrows_Next"},
};
constexpr Painting kEye{
    .kind = kBrows,
    .set = kEyeSet,
    .framing = kEyeFraming,
    .drag = Eye_EyeBrowsDrag,
    .arrival = {.pause = 0.5f, .place = {1.24f, 2.87f, 0}},
    .ending = {.label = "Eyebrows"},
};
constexpr Painting kArmy{
    .kind = kBrows,
    .set = kArmyTwoCards,
    .framing = kArmyFraming,
    .drag = kPaintingDrag,
    .arrival = {.pause = 0.5f, .place = {0.77f, -1.5f, 0}},
    .ending = {.label = "EyeBrow", .event = "AfterEyeBrow", .linger = 0.1f},
};

}  // namespace

namespace Makeover {

/// Both eyebrows, drawn with a pencil.
class EyeBrowsController : public Instanced<EyeBrowsController, HintedPaintingStage> {
 public:
  EyeBrowsController() : Instanced(kMakeover) {}
};

}  // namespace Makeover

/// An eyebrow, close up. The drawn brows take the place of the plain ones.
class Eye_EyeBrowsController : public Instanced<Eye_EyeBrowsController, CloseUpPaintingStage> {
 public:
  Eye_EyeBrowsController() : Instanced(kEye) {}

  void Describe(Schema& schema) override {
    CloseUpPaintingStage::Describe(schema);
    // Optional, as a scene may have no plain brows; Painted tests the reference before hiding it.
    schema.Optional("Def_EyeBrows", Def_EyeBrows);
  }

 private:
  void Painted() override {
    CloseUpPaintingStage::Painted();
    if (Def_EyeBrows) Hide(Def_EyeBrows);
  }

  WideShot ShotIn(std::string_view scene) const override {
    if (scene == "Tribe2") return {1.7f};
    // The two comparisons are joined before the choice is made: `LadyChar2` and `RockStar2` both
    // give 2, and a scene with no case here gives 1.
    return {scene == "LadyChar2" || scene == "RockStar2" ? 2.f : 1};
  }

  Ref<Object> Def_EyeBrows;
};

namespace Army {

/// Wiggles the pencil while it is held.
class _ArmyEyeBrowsDrag : public ToolDrag {
 public:
  using ToolDrag::ToolDrag;

  void OnPress() override {
    ToolDrag::OnPress();
    Turn(object(), -5, 0.15f).Yoyo(kForever);
  }

  void OnRelease() override {
    // The swing repeats forever, so it has to be killed or it would fight the last Turn. Killing
    // it ahead of the base release also spares any tween which that release may start on the tool.
    KillTweens(object());
    ToolDrag::OnRelease();
    Turn(object(), 5, 0.3f);
  }
};

/// Both eyebrows, in silence, with or without a grid.
class _ArmyEyeBrowsController : public Instanced<_ArmyEyeBrowsController, HintedPaintingStage> {
 public:
  _ArmyEyeBrowsController() : Instanced(kArmy) {}

  void Describe(Schema& schema) override {
    HintedPaintingStage::Describe(schema);
    // Lets the scene set the base's `HaveGrid`, so one controller serves scenes with and without a
    // tray.
    schema.Field("Have_GridItems", HaveGrid);
  }

 private:
  void AttachDrag(ToolJob job) override { tool_->Add<_ArmyEyeBrowsDrag>(table_.drag, std::move(job)); }
  // Empty, so that a stroke gets no response from the stage.
  void Rubbed() override {}

  void NextBtn() override {
    HideCards();
    End();
  }

  void End() override {
    // The table's label is a view, so it is copied into a string for Finish. The linger of 0.1 in
    // `kArmy` becomes the AfterCallback time.
    Finish(std::string(table_.ending.label), done_, AfterCallback(table_.ending.linger));
  }
};

}  // namespace Army

void RegisterEyeBrows(Catalogue& catalogue) {
  catalogue.Add<Makeover::EyeBrowsController>("EyeBrowsController");
  catalogue.Add<Eye_EyeBrowsController>("Eye_EyeBrowsController");
  catalogue.Add<Army::_ArmyEyeBrowsController>("_ArmyEyeBrowsController");
}

}  // namespace spruce
