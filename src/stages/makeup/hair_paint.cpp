#include "stages/makeup/painting.h"

namespace spruce {
namespace {

constexpr DragStyle HairPaintDrag = kPaintingDrag;

constexpr Kit kBowl{
    .place = {0.42f, -11.14f, 0}, .opens_for = 1.5f, .opening_sound = &SoundManagerObj::RazorCome};

constexpr Painting kMakeover{
    .kind = {.tool = "PaintBrush", .kit = "PaintBowl", .kit_animator = "PaintBowlAnim"},
    .set = kMakeoverTwoCards,
    .framing = {.size = 6.4f, .size_field = "OrthroSize", .y_field = "Cam_y"},
    .drag = HairPaintDrag,
    .arrival = {.kit = kBowl, .place = {0.25f, -6.54f, 0}, .angle = -163.81f},
    .ending = {.label = "HairPaint"},
};

}  // namespace

namespace Makeover {

/// Dye on both halves of the hair, with a brush out of a bowl. There is no grid.
class HairPaintController : public Instanced<HairPaintController, PaintingStage> {
 public:
  HairPaintController() : Instanced(kMakeover) {}
};

}  // namespace Makeover

void RegisterHairPaint(Catalogue& catalogue) {
  catalogue.Add<Makeover::HairPaintController>("HairPaintController");
}

}  // namespace spruce
