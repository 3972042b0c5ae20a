// The stages that paint a layer on or rub one off with a single tool: hair, concealer, foundation, mask,
// beard.

#include "stages/common/card.h"
#include "stages/common/stage.h"
#include "support/stage_test.h"

namespace spruce {
namespace {

using RubmaskAsset::EraseProgress;
using RubmaskAsset::Rubmask;

// Opens one painting or rubbing stage at a time under the name `Rig` and checks when it hands
// over, what it leaves behind and how its tools behave. Most tests skip the strokes: they raise
// the progress event of the stage's card with a chosen figure, let time run with `Pass`, and look
// at `Done`, which the stage's `next` list switches on. Others grab and drag the real tools, to
// check reach, resting places and sounds. A stage must have been given time to bring its first
// tool before anything is reported or grabbed.
constexpr std::string_view kHair = "hair: New, rough: Old";
// These fragments are pasted between the braces of the rig's `with:` and followed by a comma and
// `next`, so they must be non-empty and have no trailing comma.
constexpr std::string_view kCutHair = "hair: New, rough: Old, color: '#000000'";
constexpr std::string_view kBeard = "beard: Old, color: '#000000'";
constexpr std::string_view kCircles = "left: Old, right: New";

class CoveringTest : public StageTest {
 protected:
  /// Opens a rig over the layers `Old` and `New`, whose shadow marks what is still to paint, and waits for
  /// its first tool. The tired skin and its shades are for a foundation that takes them off as well.
  void OpenRig(std::string_view rig, std::string_view with) {
    // Doubled braces come out of `fmt::format` as single ones; the two bare `{}` take the rig's
    // template path and its parameters, in that order.
    Open(fmt::format(
        "Old: {{sprite: characters/witch/dark-l}}\n"
        "New: {{template: stages/parts/paint-layer, with: {{sprite: characters/witch/dark-r}}}}\n"
        "Dull: {{sprite: characters/witch/dark-l}}\n"
        "DullNeck: {{sprite: characters/witch/dark-r}}\n"
        "EarShade: {{template: stages/parts/shade, with: {{sprite: characters/witch/dark-l, order: 1}}}}\n"
        "NeckShade: {{template: stages/parts/shade, with: {{sprite: characters/witch/body, order: -4}}}}\n"
        "Rig: {{template: stages/{}, active: true, with: {{{}, next: [Done.SetActive(true)]}}}}",
        rig, with));
    Pass(3);
  }

  // Cards are numbered in the order in which `Collect` finds them under the rig, so the
  // concealer's two eyes are 0 and 1. A number past the last throws from `at` instead of reading
  // beyond the vector.
  static Ref<EraseProgress> Reporter(std::size_t card = 0) {
    std::vector<Ref<EraseProgress>> reporters;
    At("Rig")->Collect(reporters);
    return reporters.at(card);
  }
  // Raises the event itself, with no stroke behind it, so that a test can give an exact figure on
  // either side of a threshold.
  static void Report(float hidden, std::size_t card = 0) { Reporter(card)->OnProgress.Raise(hidden); }
};

TEST_F(CoveringTest, EachMemberEndsJustPastItsThresholdAndLeavesInItsOwnTime) {
  // Stands for a rig that stays, and also serves as the time to watch it: such a rig must still be
  // there about 9.6 s after the report that ends its work.
  constexpr float kNever = 9;
  const struct {
    std::string_view rig, with;
    // The sign of `step` tells which way the work runs. Painting brings the figure down, so
    // hair-cut ends at 0.34 and not at 0.35; rubbing off brings it up, so the beard ends at 0.81
    // and not at 0.8.
    float threshold, step;
    std::string_view label;
    float lingers;
  } cases[] = {
      {"hair-cut", kCutHair, 0.35f, -0.01f, "HairCut", 1},
      {"army/hair-cut", kCutHair, 0.2f, -0.01f, "HairCut", 4},
      {"hair-style", kHair, 0.2f, -0.01f, "HairStyle", 1},
      {"army/hair-style", kHair, 0.2f, -0.01f, "HairStyle", kNever},
      {"foundation", "skin: New", 0.2f, -0.01f, "Foundation", 1},
      {"army/foundation", "skin: New", 0.2f, -0.01f, "Foundation", 2},
      {"eye/foundation-close", "skin: New", 0.62f, -0.01f, "Foundation", 3},
      {"beard", kBeard, 0.8f, 0.01f, "Beard", 1},
      {"army/beard", kBeard, 0.8f, 0.01f, "Beard", 2},
      {"paint-remover", "paint: Old", 0.8f, 0.01f, "FacePaint", 1},
  };
  for (const auto& [rig, with, threshold, step, label, lingers] : cases) {
    SCOPED_TRACE(rig);
    OpenRig(rig, with);
    // The threshold itself must not count. The second that follows is longer than the hand-over
    // takes, so a stage that had wrongly ended would show as done here.
    Report(threshold);
    Pass(1);
    ASSERT_FALSE(Done());

    Report(threshold + step);
    // Brackets the hand-over between 0.45 s and 0.55 s after the report.
    Pass(0.45f);
    EXPECT_FALSE(Done());
    Pass(0.1f);
    EXPECT_TRUE(Done());
    EXPECT_EQ(LastLabel(), label);

    // 0.55 s have gone by already, so the two looks fall at `lingers` + 0.4 and `lingers` + 0.6
    // after the report. With a hand-over at 0.5 s, that allows a tenth of a second either way.
    Pass(lingers - 0.15f);
    EXPECT_TRUE(At("Rig"));
    Pass(0.2f);
    EXPECT_EQ(bool(At("Rig")), lingers == kNever);
  }
}

TEST_F(CoveringTest, AShadeBesideTheFoundationLiftsAsTheFaceIsPainted) {
  Open(
      "New: {template: stages/parts/paint-layer, with: {sprite: characters/witch/dark-r}}\n"
      "Neck:\n"
      "  template: stages/parts/shade\n"
      "  with: {sprite: characters/witch/body, order: -4}\n"
      "  Wane: {with: Rig/MaskData/Card}\n"
      "Rig:\n"
      "  template: stages/foundation\n"
      "  active: true\n"
      "  with:\n"
      "    skin: New\n"
      "    opened: ['Neck:Animator.SetEnabled(true)']\n"
      "    next: [Neck.FadeOut(0.5), Done.SetActive(true)]");
  Pass(3);
  const Ref<SpriteRenderer> neck = At<SpriteRenderer>("Neck");
  EXPECT_FLOAT_EQ(neck->color.a, 0.32f) << "as dim as the face until the first stroke";
  // The shade's alpha is its starting 0.32 times the reported figure: 0.16 at 0.5 and 0.08 at
  // 0.25.
  Report(0.5f);
  EXPECT_FLOAT_EQ(neck->color.a, 0.16f);
  Report(0.25f);
  EXPECT_FLOAT_EQ(neck->color.a, 0.08f);
  // Below the foundation's threshold of 0.2, so `next` runs and fades the neck out. The proportion
  // alone would leave it at 0.032, not at the 0 expected below.
  Report(0.1f);
  Pass(3);
  EXPECT_TRUE(Done());
  EXPECT_EQ(neck->color.a, 0);
}

TEST_F(CoveringTest, TheArmyFoundationShadesTheEarsAndTheNeckWithTheFaceUntilItIsDone) {
  OpenRig("army/foundation", "skin: New");
  const float face = At<SpriteRenderer>("New/Unpainted")->color.a;
  // Without this, shades and face that were all invisible would pass the comparison that follows.
  EXPECT_GT(face, 0);
  for (const std::string_view shade : {"EarShade", "NeckShade"})
    EXPECT_EQ(At<SpriteRenderer>(shade)->color.a, face);
  Report(0.1f);
  Pass(3);
  ASSERT_TRUE(Done());
  for (const std::string_view shade : {"EarShade", "NeckShade"})
    EXPECT_EQ(At<SpriteRenderer>(shade)->color.a, 0);
}

TEST_F(CoveringTest, TheCloseUpFoundationsShadeTheEarsAndTheNeckWithTheFaceUntilTheLastStroke) {
  // `who` is the object that holds the character's parts in that level, under which `part` looks
  // them up.
  const struct {
    std::string_view level, who;
  } cases[] = {{"Alexa", "Alexa"}, {"E_RockStar", "Singer"}, {"LadyChar", "Lady"}};
  for (const auto& [level, who] : cases) {
    SCOPED_TRACE(level);
    Scenes().Load(level);
    Steps(2);
    // The levels open on a stage of one name or the other; whichever is found is switched off so
    // that it doesn't run beside the foundation.
    for (const std::string_view first : {"FaceWash", "Opening"})
      if (const Ref<Object> stage = At(first)) stage->SetActive(false);
    At("FaceFoundation")->SetActive(true);
    Pass(3);
    const auto part = [&](std::string_view name) {
      return At<SpriteRenderer>(fmt::format("{}/{}", who, name));
    };
    const Ref<SpriteRenderer> face = part("Foundation/Unpainted"), ears = part("EarShade"),
                              neck = part("NeckShade");
    EXPECT_GT(face->color.a, 0);
    EXPECT_EQ(ears->color.a, face->color.a);
    EXPECT_EQ(neck->color.a, face->color.a);

    const Ref<EraseProgress> card = At<EraseProgress>("FaceFoundation/MaskData/Card");
    card->OnProgress.Raise(0.5f);
    // The neck has halved while `face` keeps its alpha, so the face's own renderer still serves as
    // the full value to compare with.
    EXPECT_FLOAT_EQ(neck->color.a, face->color.a / 2);
    // The player may stay at the Next arrow for as long as they like: the shades have gone by then.
    MakeAdDue();
    card->OnProgress.Raise(0.01f);
    Pass(1);
    EXPECT_EQ(ears->color.a, 0);
    EXPECT_EQ(neck->color.a, 0);
  }
}

TEST_F(CoveringTest, TheEyeFoundationTellsOfItsPaintedCardBeforeItClearsIt) {
  for (const std::string_view rig : {"eye/foundation", "eye/foundation-close"}) {
    SCOPED_TRACE(rig);
    // A listener that hid the layer again would undo the clearing, had it come after it.
    OpenRig(rig, "skin: New, painted: [Rig/MaskData/Card.FillInstantly]");
    const Ref<Rubmask> card = Reporter()->Card;
    Report(0.01f);
    // No time passes between the report and this look, so the card has to be cleared within the
    // report itself.
    EXPECT_THAT(card->RenderTexture().texels, testing::Each(0));
    Pass(4);
    EXPECT_TRUE(Done());
  }
}

TEST_F(CoveringTest, TheConcealerNeedsBothEyesAndCountsEachOnce) {
  for (const std::string_view rig : {"concealer", "eye/concealer", "army/concealer"}) {
    SCOPED_TRACE(rig);
    OpenRig(rig, kCircles);
    // The same eye reports twice past its end. If each report counted, the two would make up the
    // pair and the stage would be done with the other eye untouched.
    Report(0.9f, 1);
    Report(1, 1);
    Pass(1);
    ASSERT_FALSE(Done());

    Report(0.9f, 0);
    Pass(0.6f);
    EXPECT_EQ(LastLabel(), "DarkCircle");
    const bool army = rig.starts_with("army");
    // The army's concealer leaves the circle's object on and its rig in place; the other two
    // switch the circle off and are gone within 2.6 s of the last report.
    EXPECT_EQ(At("Old")->ActiveSelf(), army);
    Pass(2);
    EXPECT_EQ(bool(At("Rig")), army);
  }
}

TEST_F(CoveringTest, TheConcealerEndsOnceAllThatShowsOfTheCirclesIsRubbedOff) {
  Open(
      "Face: {children: {Old: {sprite: characters/witch/dark-l}, New: {sprite: characters/witch/dark-r}}}\n"
      "Rig: {template: stages/concealer, with: {left: Old, right: New, next: [Done.SetActive(true)]}}");
  // The upper half of each circle lies under an eye.
  std::vector<Rect> shown;
  for (const std::string_view circle : {"Face/Old", "Face/New"}) {
    const Rect whole = At<SpriteRenderer>(circle)->WorldBounds();
    // The eye is as large as the circle and centred on its top edge. For a circle from y 0 to 2 it
    // spans 1 to 3, which leaves 0 to 1 in `shown`.
    Object& eye = At("Face")->AddChild("Eye");
    eye.SetPosition({whole.Centre().x, whole.max.y, 0});
    eye.Add<MeshRenderer>().size = whole.Size();
    shown.push_back({whole.min, {whole.max.x, whole.Centre().y}});
  }
  // The rig is opened switched off and started only now, so that the eyes already lie over the
  // circles when the stage begins.
  At("Rig")->SetActive(true);
  Pass(3);

  Grab("Rig/ConcelerBrush");
  for (const Rect& part : shown) {
    // Real strokes this time, in rows 0.1 apart over the lower halves alone. Were the hidden
    // halves counted too, about half of each card would stay undone.
    for (float y = part.min.y; y < part.max.y; y += 0.1f) {
      for (float x = part.min.x; x < part.max.x; x += 0.1f) DragTo({x, y, 0});
    }
  }
  Pass(3);
  EXPECT_TRUE(Done());
}

TEST_F(CoveringTest, TheBottlePoursWithinReachAndTheSpongeWaitsForTheLastDrop) {
  const struct {
    std::string_view rig;
    float reach, pours_for, second_drop;
  } cases[] = {
      {"foundation", 4, 3.7f, 1}, {"eye/foundation", 3, 3.8f, 1}, {"eye/foundation-close", 3, 2.3f, 0}};
  for (const auto& [rig, reach, pours_for, second_drop] : cases) {
    SCOPED_TRACE(rig);
    OpenRig(rig, "skin: New");
    const Vec3 point = At("Rig/FaceDrop")->Position();
    // The drop point may lie at another depth than the dragged bottle, and the reach is measured
    // through depth as well. The way down is therefore the other side of a right triangle: for a
    // distance of 3 and a depth of 1, about 2.83. The distance must be no less than the depth, or
    // the root is not a number.
    const auto from_point = [&](float distance) {
      return point - Vec3(0, std::sqrt(distance * distance - point.z * point.z), 0);
    };
    Grab("Rig/BottleRest/FoundationBottel");
    DragTo(from_point(reach + 0.01f));
    ASSERT_TRUE(At<ToolDrag>("Rig/BottleRest/FoundationBottel"));
    DragTo(from_point(reach - 0.01f));
    // The bottle loses its drag as soon as it comes within reach, before the finger lets go.
    ASSERT_FALSE(At<ToolDrag>("Rig/BottleRest/FoundationBottel"));
    Release();

    // The sponge must become draggable between 0.08 s before and 0.04 s after the stated time.
    Pass(pours_for - 0.08f);
    EXPECT_FALSE(At<ToolDrag>("Rig/SpongeRest/Spunch"));
    Pass(0.12f);
    EXPECT_TRUE(At<ToolDrag>("Rig/SpongeRest/Spunch"));
    // The close-up pours a single drop, so its second stays at scale 0, and its pour is 1.5 s
    // shorter than that of the other eye foundation.
    EXPECT_EQ(At("Rig/MaskData/Drop2")->LocalScale().x, second_drop);
  }
}

TEST_F(CoveringTest, TheCloseUpBottleWaitsAsideAndPoursWhereTheStagePoursIt) {
  OpenRig("eye/foundation-close", "skin: New");
  const Ref<Object> rest = At("Rig/BottleRest");
  const Vec3 aside = rest->LocalPosition();
  Pass(1.5f);
  EXPECT_GT(glm::length(aside), 1);
  EXPECT_EQ(rest->LocalPosition(), aside);
  // A miss sends the bottle home, which is still aside.
  Grab("Rig/BottleRest/FoundationBottel");
  // Half a unit down from where it waits is too short a way to bring the bottle to the drop point.
  DragTo(At("Rig/BottleRest/FoundationBottel")->Position() + Vec3(0, -0.5f, 0));
  Release();
  Pass(0.5f);
  EXPECT_EQ(rest->LocalPosition(), aside);

  const Vec3 point = At("Rig/FaceDrop")->Position();
  Grab("Rig/BottleRest/FoundationBottel");
  DragTo({point.x, point.y, 0});
  Release();
  Pass(0.7f);
  // Pouring brings the frame to its origin, and the bottle then stands at its own place within the
  // frame.
  EXPECT_EQ(rest->LocalPosition(), Vec3(0));
  EXPECT_NEAR(glm::length(At("Rig/BottleRest/FoundationBottel")->LocalPosition() - Vec3(1.64f, 2.37f, 0)), 0,
              1e-4f);
}

TEST_F(CoveringTest, AHalfTurnedBottleFrameComesHomeWhereTheSceneStandsItAndPoursOverTheDrops) {
  OpenRig("foundation", "skin: New");
  const Ref<Object> rest = At("Rig/BottleRest");
  EXPECT_NEAR(glm::length(rest->LocalPosition() - Vec3(2.36f, -10.36f, 0)), 0, 1e-4f);
  const Vec3 point = At("Rig/FaceDrop")->Position();
  Grab("Rig/BottleRest/FoundationBottel");
  DragTo({point.x, point.y, 0});
  Release();
  Pass(0.7f);
  EXPECT_NEAR(glm::length(rest->LocalPosition() - Vec3(3.52f, -2.28f, 0)), 0, 1e-4f);

  // Its places are mirrored through the frame's middle, so that it pours first on the cheek on the left,
  // where the first drop is. The spout rocks as it pumps, a little above and below the drop's middle.
  const auto spout_over = [](std::string_view drop) {
    const Vec3 spout = At("Rig/BottleRest/FoundationBottel/Spout")->Position(), under = At(drop)->Position();
    EXPECT_NEAR(spout.x, under.x, 0.05f) << drop;
    EXPECT_NEAR(spout.y, under.y, 0.3f) << drop;
  };
  spout_over("Rig/MaskData/Drop1");
  Pass(1.5f);
  spout_over("Rig/MaskData/Drop2");
}

TEST_F(CoveringTest, TheMaskIsPaintedWithTheBrushAndThenRubbedOffWithTheRemover) {
  OpenRig("face-mask", "mask: New, color: '#ffffff'");
  const Ref<Rubmask> card = Reporter()->Card;
  Grab("Rig/MaskBrush");
  // 0.19 ends the painting half. The same card is then turned over to erasing, with the remover in
  // place of the brush as the point that rubs.
  Report(0.19f);
  Pass(2.1f);
  EXPECT_FALSE(card->InputEnabled) << "the brush is never released, so the stage has to end its stroke";
  EXPECT_EQ(card->Mode(), RubmaskAsset::ScratchMode::Erase);
  EXPECT_EQ(card->BrushPos, At("Rig/Lifted/FoamRemover"));
  EXPECT_FALSE(Done());

  // The rubbing half must end the stage without adding a progression event, so the count is taken
  // between the halves.
  const std::size_t events = services->trace.Progression().size();
  Report(0.81f);
  Pass(0.6f);
  EXPECT_TRUE(Done());
  EXPECT_EQ(services->trace.Progression().size(), events);
}

TEST_F(CoveringTest, TheOldHairTakesInputFromTheStartAndGoesWithoutAHandOver) {
  OpenRig("army/old-hair", "hair: Old");
  const std::size_t events = services->trace.Progression().size();
  Report(0.8f);
  EXPECT_TRUE(Reporter()->Card->InputEnabled);
  EXPECT_TRUE(At("Old")->ActiveSelf());
  // The hair goes within the report that passes 0.8, with no wait, while `Done` is given a second
  // to come on.
  Report(0.81f);
  EXPECT_FALSE(At("Old")->ActiveSelf());
  Pass(1);
  EXPECT_TRUE(Done());
  EXPECT_EQ(services->trace.Progression().size(), events);
}

TEST_F(CoveringTest, ADryerThatFinishesInTheHandFallsSilent) {
  OpenRig("hair-style", kHair);
  Grab("Rig/BlowDryer");
  ASSERT_TRUE(Sounds().A_Source->IsPlaying());
  ASSERT_FALSE(Level().StopVibrate);
  // Ends the work while the dryer is still held. Nothing releases it and no time passes, so the
  // stage itself has to stop the sound and the vibration.
  Report(0.1f);
  EXPECT_FALSE(Sounds().A_Source->IsPlaying());
  EXPECT_TRUE(Level().StopVibrate);
}

TEST_F(CoveringTest, ARazorCaughtOnItsWayHomeStaysInTheHand) {
  // Flying on home in the hand, it would shave a straight band from where it was caught.
  OpenRig("army/beard", kBeard);
  const Vec3 home = At("Rig/BladeHandle")->Position();
  Grab("Rig/BladeHandle");
  DragTo(home + Vec3(-1, 2, 0));
  Release();
  // Three steps let the razor set off without getting home; the assertion below makes sure that it
  // is caught well on its way.
  Steps(3);
  const Vec3 caught = At("Rig/BladeHandle")->Position();
  ASSERT_GT(distance(caught, home), 0.5f);
  Grab("Rig/BladeHandle");
  // Looks after every step, not only at the end, so that even a brief drift out of the hand fails.
  for (float held = 0; held < 0.5f; held += kStep) {
    Steps();
    ASSERT_LT(distance(At("Rig/BladeHandle")->Position(), caught), 0.01f) << held;
  }
  Release();
  Pass(0.5f);
  EXPECT_LT(distance(At("Rig/BladeHandle")->Position(), home), 0.01f);
}

TEST_F(CoveringTest, TheRazorIsHeardOnlyWhileHairComesOff) {
  OpenRig("beard", kBeard);
  const Ref<AudioSource> sound = At<AudioSource>("Rig/RazorSound");
  Grab("Rig/BladeHandle");
  // A report of nothing rubbed off must not start the sound, though the razor is already in the
  // hand.
  Report(0);
  EXPECT_FALSE(sound->IsPlaying());
  Report(0.1f);
  EXPECT_TRUE(sound->IsPlaying());
}

}  // namespace
}  // namespace spruce
