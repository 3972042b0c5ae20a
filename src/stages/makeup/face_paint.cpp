#include "stages/makeup/painting.h"

namespace spruce {
namespace {

constexpr DragStyle FacePaintingDrag = kPaintingDrag;

constexpr PaintingKind kFacePaint{
    .tool = "PaintBrush",
    .masks = {"MaskData"},
    .grid = {.canvas = "FacePaintCanvas", .painted = {"FacePaintObj"}, .variants = {"PaintBrush_sp"}},
};

constexpr Painting kMakeover{
    .kind = kFacePaint,
    .set = kMakeoverOneCard,
    .framing = {.size = 6.4f, .size_field = "Cam_Ortho", .y_field = "Cam_y"},
    .drag = FacePaintingDrag,
    .arrival = {.place = {0.86f, -3.25f, 0}, .angle = {}},
    .ending = {.label = "FacePaint_Next"},
};

}  // namespace

namespace Makeover {

/// A design painted on the face.
class FacePaintingController : public Instanced<FacePaintingController, PaintingStage> {
 public:
  FacePaintingController() : Instanced(kMakeover) {}
};

}  // namespace Makeover

namespace Army {

/// The Army set has no face paint: a scene may carry this, and it does nothing.
class FacePaintController : public Component {};

}  // namespace Army

void RegisterFacePaint(Catalogue& catalogue) {
  catalogue.Add<Makeover::FacePaintingController>("FacePaintingController");
  catalogue.Add<Army::FacePaintController>("FacePaintController");
}

}  // namespace spruce
