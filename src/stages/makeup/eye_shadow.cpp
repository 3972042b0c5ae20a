/*
 * Defines the eye shadow stages and the eyeliner as tables for the shared painting stages. All
 * four use `kShadow` for their scene names; PaletteAt fills in the palette's entry for the three
 * shadow tables, and the liner's table leaves it out. The shadow controllers pass their tables on,
 * with a shot chosen by scene in the close-up. The liner also extends the arrival, to do for its
 * brush what no kit entry does.
 */
#include "stages/makeup/painting.h"

namespace spruce {
namespace {

constexpr DragStyle EyeShadowDrag = kPaintingDrag;
constexpr DragStyle Eye_EyeShadowDrag = kPaintingDrag;
constexpr DragStyle _ArmyEyeShadowDrag = kPaintingDrag;
constexpr DragStyle EyeLinerDrag = kPaintingDrag;

// These strings are looked up in the scene as they are spelled, and the liner depends on them too,
// so a renamed field affects four controllers.
constexpr PaintingKind kShadow{
    .tool = "EyeBrush",
    .kit = "EyeKit",
    .kit_animator = "EyeKitAnim",
    .grid = {.canvas = "EyeShadowCanvas",
             .painted = {"REyeShadow", "LEyeShadow"},
             .variants = {"RighEyeShadoe_sp", "LeftEyeShadow_sp"}},
};

// One opening time and sound for the three palettes: a change to the 2.1 s here shifts the start
// of all three shadow stages but not of the liner.
constexpr Kit PaletteAt(Vec3 place) {
  return {.place = place, .opens_for = 2.1f, .opening_sound = &SoundManagerObj::RazorCome};
}

constexpr Painting kMakeover{
    .kind = kShadow,
    .set = kMakeoverTwoCards,
    .framing = kMakeoverFraming,
    .drag = EyeShadowDrag,
    .arrival = {.kit = PaletteAt({0.86f, -4.74f, 0}), .place = {0.77f, -2.87f, 0}},
    .ending = {.label = "EyeShadow_NextBtn"},
};
constexpr Painting kEye{
    .kind = kShadow,
    .set = kEyeSet,
    .framing = kEyeFraming,
    .drag = Eye_EyeShadowDrag,
    .arrival = {.kit = PaletteAt({1.28f, 1.98f, 0}), .place = {1.3f, 2.47f, 0}},
    .ending = {.label = "EyeShadows"},
};
// The brush's place is far above the palette's, 1 against -3.74 in y, and is set on its own.
constexpr Painting kArmy{
    .kind = kShadow,
    .set = kArmyTwoCards,
    .framing = kArmyFraming,
    .drag = _ArmyEyeShadowDrag,
    .arrival = {.kit = PaletteAt({0.86f, -3.74f, 0}), .place = {0.77f, 1, 0}},
    .ending = kSilentEnding,
};
// The liner goes by the shadow's field names.
constexpr Painting kLiner{
    .kind = kShadow,
    .set = kEyeSet,
    .framing = kEyeFraming,
    .drag = EyeLinerDrag,
    .arrival = {.place = {1.28f, 3.24f, 0}, .angle = {}},
    .ending = {.label = "EyeLiner"},
};

}  // namespace

namespace Makeover {

/// Eye shadow on both lids, with a brush out of a palette.
class EyeShadowController : public Instanced<EyeShadowController, HintedPaintingStage> {
 public:
  EyeShadowController() : Instanced(kMakeover) {}
};

}  // namespace Makeover

/// Eye shadow, close up.
class Eye_EyeShadowController : public Instanced<Eye_EyeShadowController, CloseUpPaintingStage> {
 public:
  Eye_EyeShadowController() : Instanced(kEye) {}

 private:
  WideShot ShotIn(std::string_view scene) const override {
    if (scene == "Tribe2") return {1.7f};
    return {scene == "LadyChar2" || scene == "E_RockStar2" ? 3.3f : 1};
  }
};

namespace Army {

/// Eye shadow that ends with no hand-over.
class _ArmyEyeShadowController : public Instanced<_ArmyEyeShadowController, HintedPaintingStage> {
 public:
  _ArmyEyeShadowController() : Instanced(kArmy) {}
};

}  // namespace Army

/// Eyeliner, close up. Its kit stays where it is.
class Eye_EyeLinerController : public Instanced<Eye_EyeLinerController, CloseUpPaintingStage> {
 public:
  Eye_EyeLinerController() : Instanced(kLiner) {}

 private:
  Routine Arrive() override {
    // The shared arrival is awaited to its end, so the sound and the change of parent come after
    // the brush's entry and not during it.
    co_await PaintingStage::Arrive();
    Sounds().Play_ToolEffect(Sounds().RazorCome, 0.6f);
    // From here the brush belongs to the stage and does not follow the object it came from.
    tool_->SetParent(object());
  }

  WideShot ShotIn(std::string_view scene) const override {
    // `LadyChar2` gives 3.3. A scene with no case here gives 0, where the shadow's version gives
    // 1.
    return {scene == "LadyChar2" || scene == "RockStar2" ? 3.3f : 0};
  }
};

void RegisterEyeShadow(Catalogue& catalogue) {
  catalogue.Add<Makeover::EyeShadowController>("EyeShadowController");
  catalogue.Add<Eye_EyeShadowController>("Eye_EyeShadowController");
  catalogue.Add<Army::_ArmyEyeShadowController>("_ArmyEyeShadowController");
  catalogue.Add<Eye_EyeLinerController>("Eye_EyeLinerController");
}

}  // namespace spruce
