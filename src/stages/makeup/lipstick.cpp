/*
 * Sets up two lipstick stages purely as data: each table goes to the base constructor, and
 * PaintingStage then runs the whole stage, so neither controller adds behaviour. Both tables share
 * one kind, so a changed field name there reaches both, while card set, framing, resting height
 * and ending differ.
 */
#include "stages/makeup/painting.h"

namespace spruce {
namespace {

constexpr DragStyle LipstickDrag = kPaintingDrag;
constexpr DragStyle _ArmyLipstickDrag = kPaintingDrag;

constexpr PaintingKind kLipstick{
    .tool = "Lipstick",
    .tool_name = "Lipstick",
    .masks = {"MaskData"},
    .grid = {.canvas = "LipstickCanvas", .painted = {"LipstickObj"}, .variants = {"Lipstick_sp"}},
};

// The empty angle makes Arrive skip its turn. Leaving the field out would not, as it defaults to 0
// and the tool would be turned to that.
constexpr Painting kMakeover{
    .kind = kLipstick,
    .set = kMakeoverOneCard,
    .framing = kMakeoverFraming,
    .drag = LipstickDrag,
    .arrival = {.place = {0.86f, -3.25f, 0}, .angle = {}},
    .ending = {.label = "Lipstick_Next"},
};
// With no label in its ending, End hides the card and destroys the stage's object 0.1 s later
// instead of calling Finish.
constexpr Painting kArmy{
    .kind = kLipstick,
    .set = kArmyOneCard,
    .framing = kArmyFraming,
    .drag = _ArmyLipstickDrag,
    .arrival = {.place = {0.86f, -2.5f, 0}, .angle = {}},
    .ending = kSilentEnding,
};

}  // namespace

namespace Makeover {

/// Colour on the lips.
class LipstickController : public Instanced<LipstickController, PaintingStage> {
 public:
  LipstickController() : Instanced(kMakeover) {}
};

}  // namespace Makeover

namespace Army {

/// Lipstick that ends with no hand-over.
class _ArmyLipstickController : public Instanced<_ArmyLipstickController, PaintingStage> {
 public:
  _ArmyLipstickController() : Instanced(kArmy) {}
};

}  // namespace Army

void RegisterLipstick(Catalogue& catalogue) {
  catalogue.Add<Makeover::LipstickController>("LipstickController");
  catalogue.Add<Army::_ArmyLipstickController>("_ArmyLipstickController");
}

}  // namespace spruce
