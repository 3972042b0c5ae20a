/*
 * Defines four cheek stages as constant tables over one shared kind, and registers them. Each
 * controller passes its table to the painting stage beneath it, which does the work. What a table
 * cannot say is an override: the close-up stages choose a camera shot by scene name, and the army
 * stage replaces the grid step.
 */
#include "stages/makeup/painting.h"

namespace spruce {
namespace {

// Four equal copies, so that one stage's drag can be changed without touching the others.
constexpr DragStyle BlushOnDrag = kPaintingDrag;
constexpr DragStyle Eye_BlushOnDrag = kPaintingDrag;
constexpr DragStyle FaceGlitterDrag = kPaintingDrag;
constexpr DragStyle _ArmyBlushOnDrag = kPaintingDrag;

// Pairs list the right side first, the order in which ColourGrid unpacks its painted sprites.
constexpr PaintingKind kBlush{
    .tool = "BlushBrush",
    .kit = "BlushOnKit",
    .kit_animator = "BlushOnKitAnim",
    .masks = {"MaskData1", "MaskData2"},
    .grid = {.canvas = "BlushOnCanvas",
             .painted = {"RBlushOn", "LBlushOn"},
             .variants = {"RightBlush_sp", "LeftBlush_sp"}},
};

constexpr Kit CompactAt(Vec3 place) {
  return {.place = place, .opens_for = 1.8f, .opened_sound = &SoundManagerObj::RazorCome};
}

// Shared by kEye and kGlitter, so a change here moves the compact and the brush in both.
constexpr Arrival kCloseUpArrival{.kit = CompactAt({1.23f, 0.96f, 0}), .place = {1.14f, 2.02f, 0}};

constexpr Painting kMakeover{
    .kind = kBlush,
    .set = kMakeoverTwoCards,
    .framing = kMakeoverFraming,
    .drag = BlushOnDrag,
    .arrival = {.kit = CompactAt({0.64f, -3.86f, 0}), .place = {0.77f, -2.37f, 0}},
    .ending = {.label = "BlushOn_Next"},
};
constexpr Painting kEye{
    .kind = kBlush,
    .set = kEyeSet,
    .framing = kEyeFraming,
    .drag = Eye_BlushOnDrag,
    .arrival = kCloseUpArrival,
    .ending = {.label = "BlushOns"},
};
constexpr Painting kGlitter{
    .kind = kBlush,
    .set = kEyeSet,
    .framing = kEyeFraming,
    .drag = FaceGlitterDrag,
    .arrival = kCloseUpArrival,
    .ending = {.label = "FaceGlitter"},
};
// Gives an event and a linger where the other tables give a label. The path without a grid passes
// its own label to Finish.
constexpr Painting kArmy{
    .kind = kBlush,
    .set = kArmyTwoCards,
    .framing = kArmyFraming,
    .drag = _ArmyBlushOnDrag,
    .arrival = {.kit = CompactAt({0.64f, -2.86f, 0}), .place = {0.77f, 1.3f, 0}},
    .ending = {.event = "AfterBlushWork", .linger = 0.1f},
};

/// A stage on the cheeks, whose grid a scene may leave out.
template <class Base>
class BlushStage : public Base {
 public:
  using Base::Base;

  void Describe(Schema& schema) override {
    Base::Describe(schema);
    // The base is a template parameter, so the member is found only through this.
    schema.Field("HaveGrid", this->HaveGrid);
  }
};

}  // namespace

namespace Makeover {

/// Blush on both cheeks, with a brush out of a compact.
class BlusOnController : public Instanced<BlusOnController, BlushStage<PaintingStage>> {
 public:
  BlusOnController() : Instanced(kMakeover) {}
};

}  // namespace Makeover

/// Blush, close up.
class Eye_BlusOnController : public Instanced<Eye_BlusOnController, BlushStage<CloseUpPaintingStage>> {
 public:
  Eye_BlusOnController() : Instanced(kEye) {}

 private:
  WideShot ShotIn(std::string_view scene) const override {
    // Tribe2 sets just the first value and keeps the defaults for the rest, while other scenes
    // keep the default first value and set y and seconds.
    return scene == "Tribe2" ? WideShot{3.3f} : WideShot{.y = 0, .seconds = 0.4f};
  }
};

/// Glitter on the cheekbone, close up.
class FaceGlitterController : public Instanced<FaceGlitterController, BlushStage<CloseUpPaintingStage>> {
 public:
  FaceGlitterController() : Instanced(kGlitter) {}

 private:
  WideShot ShotIn(std::string_view scene) const override { return {scene == "RockStar2" ? 3.3f : 1}; }
};

namespace Army {

/// Blush that hands over only if it has no grid, and then does so with the brush still in hand.
class _ArmyBlusOnController : public Instanced<_ArmyBlusOnController, BlushStage<PaintingStage>> {
 public:
  _ArmyBlusOnController() : Instanced(kArmy) {}

 private:
  Routine GridAct() override {
    if (HaveGrid) {
      co_await PaintingStage::GridAct();
    } else {
      // The stage object goes 0.1 seconds after the hand-over starts, perhaps before the callback
      // runs. Finish captures its own copy of done_, so the callback does not reach into the stage
      // for it.
      Finish("BlushOn", done_, AfterHandOver(0.1f));
    }
  }
};

}  // namespace Army

// The namespaces are dropped from the registered names, so each bare name has to differ from the
// others.
void RegisterBlush(Catalogue& catalogue) {
  catalogue.Add<Makeover::BlusOnController>("BlusOnController");
  catalogue.Add<Eye_BlusOnController>("Eye_BlusOnController");
  catalogue.Add<FaceGlitterController>("FaceGlitterController");
  catalogue.Add<Army::_ArmyBlusOnController>("_ArmyBlusOnController");
}

}  // namespace spruce
