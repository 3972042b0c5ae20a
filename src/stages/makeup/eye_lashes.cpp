/*
 * Defines the mascara stages as tables for the shared painting stages, which run them. `kLashes`
 * names the tool, its kit and the tray once; MascaraAt builds the kit's entry for a given place;
 * each `Painting` then joins these to one set's camera, drag and ending. The controllers do little
 * more than pass a table on, and only the close-up adds behaviour, a shot chosen by scene.
 */
#include "stages/makeup/painting.h"

namespace spruce {
namespace {

constexpr DragStyle EyeLashesDrag = kPaintingDrag;
constexpr DragStyle Eye_EyeLashesDrag = kPaintingDrag;
constexpr DragStyle _ArmyEyeLashesDrag = kPaintingDrag;

constexpr PaintingKind kLashes{
    .tool = "EyeBrush",
    .kit = "EyeKit",
    .kit_animator = "EyeKitAnim",
    .grid = {.canvas = "EyeLashesCanvas",
             .painted = {"REyeLashes", "LEyeLashes"},
             .variants = {"RighEyeLashes_sp", "LeftEyeLashes_sp"}},
};

// Keeps the opening time and sound the same for all three sets, so they differ only in where the
// tube stands. The sound is a pointer to a member, not a loaded sound, which is what lets the
// tables be compile-time constants.
constexpr Kit MascaraAt(Vec3 place) {
  return {.place = place, .opens_for = 1.8f, .opening_sound = &SoundManagerObj::CapOpen};
}

// The kit's place and the wand's are separate numbers, here -4.74 and -2.87 in y. Moving one does
// not move the other, so adjust them as a pair.
constexpr Painting kMakeover{
    .kind = kLashes,
    .set = kMakeoverTwoCards,
    .framing = kMakeoverFraming,
    .drag = EyeLashesDrag,
    .arrival = {.kit = MascaraAt({0.86f, -4.74f, 0}), .place = {0.77f, -2.87f, 0}},
    .ending = {.label = "EyeLashes_NextBtn", .linger = 0.1f},
};
constexpr Painting kEye{
    .kind = kLashes,
    .set = kEyeSet,
    .framing = kEyeFraming,
    .drag = Eye_EyeLashesDrag,
    .arrival = {.kit = MascaraAt({1.23f, 1.65f, 0}), .place = {1.32f, 2.67f, 0}},
    .ending = {.label = "EyeLashes", .linger = 0.1f},
};
constexpr Painting kArmy{
    .kind = kLashes,
    .set = kArmyTwoCards,
    .framing = kArmyFraming,
    .drag = _ArmyEyeLashesDrag,
    .arrival = {.kit = MascaraAt({0.86f, -4.45f, 0}), .place = {0.77f, -1, 0}},
    .ending = kSilentEnding,
};

}  // namespace

namespace Makeover {

/// Mascara on both eyes, with a wand out of its tube.
class EyeLashesController : public Instanced<EyeLashesController, HintedPaintingStage> {
 public:
  EyeLashesController() : Instanced(kMakeover) {}
};

}  // namespace Makeover

/// Mascara, close up.
class Eye_EyeLashesController : public Instanced<Eye_EyeLashesController, CloseUpPaintingStage> {
 public:
  Eye_EyeLashesController() : Instanced(kEye) {}

 private:
  WideShot ShotIn(std::string_view scene) const override {
    if (scene == "Tribe2") return {1.7f};
    // `LadyChar2` and `RockStar2` give 3.3 and other scenes 1, apart from `Tribe2`, which has
    // already returned 1.7.
    return {scene == "LadyChar2" || scene == "RockStar2" ? 3.3f : 1};
  }
};

namespace Army {

/// Mascara that ends with no hand-over.
class _ArmyEyeLashesController : public Instanced<_ArmyEyeLashesController, HintedPaintingStage> {
 public:
  _ArmyEyeLashesController() : Instanced(kArmy) {}
};

}  // namespace Army

void RegisterEyeLashes(Catalogue& catalogue) {
  catalogue.Add<Makeover::EyeLashesController>("EyeLashesController");
  catalogue.Add<Eye_EyeLashesController>("Eye_EyeLashesController");
  catalogue.Add<Army::_ArmyEyeLashesController>("_ArmyEyeLashesController");
}

}  // namespace spruce
