// The stages that take something out of the skin: pimples, maggots, a shard, a crust.

#include "stages/treatment/maggots.h"
#include "support/stage_test.h"

namespace spruce {
namespace {

// Builds a small scene as text, an ailment and the stage that treats it, then works the stage's
// tools through the pointer. A tool that has done its part loses its ToolDrag, so the tests read a
// missing drag as work done.
class PluckingTest : public StageTest {
 protected:
  /// A running rig named `Rig`, with any further keys, whose parameter `param` is an ailment named `Ail`.
  static std::string Rig(std::string_view rig, std::string_view param, std::string_view ailment,
                         std::string_view keys = "") {
    // Doubled braces print as one, so `template: ailments/maggots` becomes `Ail: {template:
    // ailments/maggots}`. The ailment and the keys are pasted in raw and have to be valid inside
    // such a mapping. The arguments follow the order of the text, not that of the parameters.
    return fmt::format(
        "Ail: {{{}}}\n"
        "Rig: {{template: stages/{}, active: true, with: {{{}: Ail, next: [Done.SetActive(true)]}}, {}}}\n",
        ailment, rig, param, keys);
  }

  // False both when the component is gone and when it is there but not running; the Ref is tested
  // first, so a missing drag is not dereferenced.
  static bool HasDrag(std::string_view tool) {
    const Ref<ToolDrag> drag = At<ToolDrag>(tool);
    return drag && drag->Running();
  }

  /// Waits for a tool to be ready, brings it onto a target and lets go.
  void Use(std::string_view tool, std::string_view target) {
    // The checks go from the object to its drag to whether it follows, so the last one has a drag
    // to call. A tool that is never ready costs 600 steps and is then grabbed all the same, which
    // leaves the failure to the test's expectations instead of a hang.
    for (int step = 0; step < 600 && !(At(tool) && HasDrag(tool) && At<ToolDrag>(tool)->Follows()); ++step)
      Steps();
    Steps(2);
    Grab(tool);
    DragTo(At(target)->Position());
    Release();
  }

  /// Draws a stroke of so many points, `gap` apart, from the middle of the cut. The finger that traces the
  /// way stands aside while it is drawn.
  void Stroke(int points, float gap) {
    const Vec3 start(At<Collider>("Ail/Wound")->WorldShape().centre, 0);
    Press(OnScreen(start));
    // The first point is the pressed one, so a stroke spans one gap less than its points: 6 points
    // 0.15 apart reach 0.75 down.
    for (int i = 0; i < points; ++i) {
      MoveTo(OnScreen(start + Vec3(0, -gap * static_cast<float>(i), 0)));
      EXPECT_FALSE(At("Ail/Wound/Guide/Finger")->ActiveSelf()) << i;
    }
    Release();
  }
};

constexpr std::string_view kCrust = "sprite: characters/tribe-girl/lips-crust";
constexpr std::string_view kIdleArmyMaggots =
    "Holes: {template: ailments/army/maggots}\n"
    "Maggots: {template: stages/army/maggots, active: true, with: {holes: Holes, start: []}}\n";

TEST_F(PluckingTest, EachFirstToolRestsAtItsSetsPlaceAndHasItsSetsReach) {
  // `tool` is a path below Rig and `target` a full path; `rest` is a local position. Rows depend
  // on what earlier ones leave behind, so army/stitches must stay after army/maggots.
  const struct {
    std::string_view rig, param, ailment, tool, target;
    Vec2 rest;
    float reach;
  } cases[] = {
      {"large-pop",
       "pimple",
       "template: ailments/large-pimple",
       "PinTool",
       "Ail/Spot",
       {0.97f, -2.08f},
       0.7f},
      {"army/large-pop",
       "pimple",
       "template: ailments/large-pimple",
       "PinTool",
       "Ail/Spot",
       {1.37f, -2.5f},
       0.7f},
      {"eye/large-pop",
       "pimple",
       "template: ailments/eye/large-pimple",
       "PinTool",
       "Ail/Spot",
       {1.75f, 2.34f},
       0.7f},
      {"small-pop",
       "pimples",
       "template: ailments/small-pimples",
       "PinTool",
       "Ail/Pimple3",
       {0.97f, -2.08f},
       0.7f},
      {"army/small-pop",
       "pimples",
       "template: ailments/small-pimples",
       "PinTool",
       "Ail/Pimple3",
       {0.97f, -2.08f},
       0.3f},
      {"eye/small-pop",
       "pimples",
       "template: ailments/eye/small-pimples",
       "PinTool",
       "Ail/Pimple3",
       {1.05f, 2.95f},
       0.7f},
      {"maggots", "holes", "template: ailments/maggots", "Clipper", "Ail/Hole1", {-0.6f, -1}, 0.7f},
      {"army/maggots",
       "holes",
       "template: ailments/army/maggots",
       "Clipper",
       "Ail/Hole1",
       {-0.6f, -1.34f},
       0.5f},
      {"eye/maggots",
       "holes",
       "template: ailments/eye/maggots",
       "Clipper",
       "Ail/Hole2",
       {0.65f, 2.87f},
       0.7f},
      {"stitches", "cut", "template: ailments/cut", "Clipper", "Ail/Wound", {-0.23f, -3.87f}, 0.5f},
      // The Army maggots above have left this one's gate open.
      {"army/stitches", "cut", "template: ailments/army/cut", "Clipper", "Ail/Wound", {1.14f, -1.8f}, 1.2f},
      {"eye/stitches", "cut", "template: ailments/eye/cut", "Clipper", "Ail/Wound", {0.51f, 2.81f}, 0.5f},
      {"lips-scratch", "crust", kCrust, "CutterRest/Cutter", "Ail", {1.83f, -0.42f}, 0.6f},
      {"army/lips-scratch", "crust", kCrust, "CutterRest/Cutter", "Ail", {1.83f, -0.42f}, 0.6f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rig);
    Open(Rig(c.rig, c.param, c.ailment));
    Pass(1.4f);
    const std::string tool = fmt::format("Rig/{}", c.tool);
    const Ref<ToolDrag> drag = At<ToolDrag>(tool);
    EXPECT_THAT(At(tool)->LocalPosition(), IsAt(c.rest.x, c.rest.y));
    Grab(tool);
    // Comes in from straight above, so the height is the whole distance. With a reach of 0.7 the
    // tool stops at 0.72, where it must still have its drag, and then at 0.68, where it must have
    // lost it.
    DragTo(At(c.target)->Position() + Vec3(0, c.reach + 0.02f, 0));
    EXPECT_TRUE(drag);
    DragTo(At(c.target)->Position() + Vec3(0, c.reach - 0.02f, 0));
    EXPECT_FALSE(drag);
    Release();
  }
}

TEST_F(PluckingTest, OnlyTheMakeoverOintmentLeavesNoTreatedPatchAndTheHeadGoesWithTheBurst) {
  // `blob` is the final x scale of the cream and `patch` the final alpha of the treated skin, 0
  // where no patch may stay.
  const struct {
    std::string_view rig, ailment;
    float blob, patch;
  } cases[] = {{"large-pop", "template: ailments/large-pimple", 0.6f, 0},
               {"army/large-pop", "template: ailments/large-pimple", 0.6f, 1},
               {"eye/large-pop", "template: ailments/eye/large-pimple", 0.3f, 1}};
  const auto head_shows = [] {
    return At("Ail/Spot/Head")->ActiveInHierarchy() && At<SpriteRenderer>("Ail/Spot/Head")->color.a > 0;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rig);
    Open(Rig(c.rig, "pimple", c.ailment));
    for (const char* tool : {"Rig/PinTool", "Rig/BlisterTool"}) Use(tool, "Ail/Spot");
    // The loop presses the head flat, and it bursts with the pimple: nothing of it is left in the ring that
    // the tube is offered for.
    Pass(1.2f);
    EXPECT_TRUE(head_shows());
    // Waits without grabbing, so the head is checked on the first frame the tube is offered,
    // before any use of the tube could hide it.
    for (int step = 0; step < 600 && !HasDrag("Rig/OintTube"); ++step) Steps();
    ASSERT_TRUE(HasDrag("Rig/OintTube"));
    EXPECT_FALSE(head_shows());
    Use("Rig/OintTube", "Ail/Spot");
    // The burst pimple has gone under the full blob, which is about to fade.
    Pass(2.4f);
    EXPECT_FALSE(At("Ail/Spot/Burst")->ActiveSelf());
    EXPECT_FALSE(head_shows());
    Pass(0.9f);
    EXPECT_FALSE(Done());
    Pass(0.4f);
    EXPECT_TRUE(Done());
    EXPECT_FLOAT_EQ(At("Ail/Cream")->LocalScale().x, c.blob);
    EXPECT_FLOAT_EQ(At<SpriteRenderer>("Ail/Spot/Soothed")->color.a, c.patch);
    EXPECT_FALSE(At("Ail/Spot/Head")->ActiveSelf());
  }
}

// The pimples sit 0.5 apart, inside small-pop's reach of 0.7, so a pin dropped right on the second
// also reaches the first. List order, not nearness, decides: Pimple1 loses its core, and the same
// drop has to be made again for Pimple2.
TEST_F(PluckingTest, OfTwoPimplesInReachTheFirstListedIsPoppedAndTheOtherWaits) {
  Open(Rig("small-pop", "pimples", "template: ailments/small-pimples, with: {at: [[-1.5, 0], [-1, 0]]}"));
  Use("Rig/PinTool", "Ail/Pimple2");
  Pass(4.5f);
  EXPECT_FALSE(At("Ail/Pimple1/Core"));
  EXPECT_FALSE(At("Ail/Pimple2/Head")->ActiveSelf());
  EXPECT_FALSE(Done());
  Use("Rig/PinTool", "Ail/Pimple2");
  Pass(4.2f);
  EXPECT_TRUE(Done());
}

TEST_F(PluckingTest, TheSkinFollowsTheTugAndSpringsBackWithoutTheMaggot) {
  Open(Rig("maggots", "holes", "template: ailments/maggots"));
  const Ref<Object> lip = At("Ail/Hole1/Lip"), maggot = At("Ail/Hole1/Maggot"), slime = maggot->Find("Slime");
  const Vec3 rest = lip->Position();
  Use("Rig/Clipper", "Ail/Hole1");
  Pass(1.62f);
  // The expected shift is 0.239 * 0.6, about 0.143. As a distance has no sign, this checks how far
  // the lip moves, not which way.
  EXPECT_NEAR(distance(lip->Position(), rest), (1.3f - 1.061f) * 0.6f, 0.01f);
  Pass(1.1f);
  EXPECT_FALSE(maggot);
  EXPECT_FALSE(slime);
  EXPECT_THAT(At("Ail/Hole1/Lip")->Position(), IsAt(rest.x, rest.y));
}

TEST_F(PluckingTest, TheTubeIsHeldStillWhileItSqueezesAndTheArmyStageMayGoBeforeItsCallback) {
  // These lists name one maggot and two creams, so one use of the clipper and two of the tube
  // finish the stage.
  Open(Rig("army/maggots", "holes", "template: ailments/army/maggots",
           "_ArmyMaggotsController: {Maggots_List: [Ail/Hole1/Maggot], Cream_List: [Ail/Hole1/Cream, "
           "Ail/Hole2/Cream]}"));
  Use("Rig/Clipper", "Ail/Hole1");
  Use("Rig/TubeRest/Tube", "Ail/Hole1");
  Pass(0.5f);
  // The tube is grabbed in the middle of its squeeze and pulled towards the second hole; it must
  // ignore that and end at its waiting place, 0.3 to the right of the first hole and 0.4 above it.
  Grab("Rig/TubeRest/Tube");
  DragTo(At("Ail/Hole2")->Position());
  Release();
  Pass(1.3f);
  const Vec3 hole = At("Ail/Hole1")->Position();
  EXPECT_THAT(At("Rig/TubeRest/Tube")->Position(), IsAt(hole.x + 0.3f, hole.y + 0.4f));

  // With an ad due, the stage is gone at its end while `next` has not run yet, so Rig is missing
  // though Done is false. The drag flag belongs to the class and outlives the stage, so it has to
  // be cleared by then.
  MakeAdDue();
  Use("Rig/TubeRest/Tube", "Ail/Hole2");
  Pass(6.5f);
  EXPECT_FALSE(At("Rig"));
  EXPECT_FALSE(Done());
  EXPECT_FALSE(Army::_ArmyMaggotsController::Dragging);
  EXPECT_FALSE(At<SpriteRenderer>("Ail/Hole2/Sore")->Enabled());
  EXPECT_TRUE(At<SpriteRenderer>("Ail/Hole3/Sore")->Enabled());
}

TEST_F(PluckingTest, ATubeLetGoShortGoesHomeAsItFirstStoodEvenAfterABlob) {
  Open(Rig("maggots", "holes", "template: ailments/maggots",
           "MaggotsController: {Maggots_List: [Ail/Hole1/Maggot], Cream_List: [Ail/Hole1/Cream, "
           "Ail/Hole2/Cream]}"));
  Use("Rig/Clipper", "Ail/Hole1");
  const Ref<Object> tube = At("Rig/TubeRest/Tube");
  for (int step = 0; step < 600 && !HasDrag(tube->Path()); ++step) Steps();
  Steps(2);
  const Vec3 home = tube->LocalPosition();
  const float laid = tube->LocalAngle();
  EXPECT_NEAR(laid, -90, 0.01f);

  // Let go short before any blob, it comes home as it is.
  Grab(tube->Path());
  DragTo({2, 1, 0});
  Release();
  Pass(0.1f);
  EXPECT_EQ(tube->LocalAngle(), laid);

  Pass(0.3f);
  Use(tube->Path(), "Ail/Hole1");
  Pass(2.1f);
  EXPECT_NEAR(tube->LocalAngle(), 44, 0.01f);
  Grab(tube->Path());
  DragTo({2, 1, 0});
  Release();
  Pass(0.15f);
  // After 0.15 seconds the tube has already turned more than 10 degrees away from its angle beside
  // the blob; at 0.35 it lies at -90 again, so the turn goes along with the move.
  EXPECT_GT(std::abs(tube->LocalAngle() - 44), 10);
  Pass(0.2f);
  EXPECT_THAT(tube->LocalPosition(), IsAt(home.x, home.y));
  EXPECT_NEAR(tube->LocalAngle(), laid, 0.01f);

  // And it works on from there.
  Use(tube->Path(), "Ail/Hole2");
  Pass(4);
  EXPECT_TRUE(Done());
}

TEST_F(PluckingTest, AToolRestHoldsTheTubeAsideAgainBesideEachBlobOnlyWhereItIsToEachTime) {
  for (const bool each : {false, true}) {
    Open(Rig(
        "maggots", "holes", "template: ailments/maggots",
        fmt::format("MaggotsController: {{Maggots_List: [Ail/Hole1/Maggot], Cream_List: [Ail/Hole1/Cream, "
                    "Ail/Hole2/Cream]}}, override: {{TubeRest: {{pos: [0.5, 0], ToolRest: {{Tool: Tube, "
                    "Aside: [0, -1], Seconds: 0.2, EachWait: {}}}}}}}",
                    each)));
    const Ref<Object> rest = At("Rig/TubeRest");
    EXPECT_THAT(rest->LocalPosition(), IsAt(0.5f, -1)) << each;
    Use("Rig/Clipper", "Ail/Hole1");
    const Ref<Object> tube = At("Rig/TubeRest/Tube");
    Use(tube->Path(), "Ail/Hole1");
    Pass(0.3f);
    EXPECT_THAT(rest->LocalPosition(), IsAt(0.5f, each ? 0 : -1)) << each;
    const Vec3 hole = At("Ail/Hole1")->Position();
    EXPECT_THAT(tube->Position(), IsAt(hole.x, hole.y)) << each;

    // Left to wait beside the blob, the tube is held aside once more.
    Pass(1.6f);
    // The tube is a child of the rest, so lowering the rest by 1 carries it down too. With
    // EachWait the rest was back at y 0 for the blob and drops again, which leaves the tube at 0.4
    // - 1 = -0.6 from the hole; without it the rest stayed at -1 and the offset is 0.4.
    const Vec3 waits = hole + Vec3(0.3f, 0.4f - (each ? 1 : 0), 0);
    EXPECT_THAT(tube->Position(), IsAt(waits.x, waits.y)) << each;
    EXPECT_THAT(rest->LocalPosition(), IsAt(0.5f, -1)) << each;
    Use(tube->Path(), "Ail/Hole2");
    Pass(4);
    EXPECT_TRUE(Done()) << each;
  }
}

TEST_F(PluckingTest, AToolRestThatTakesItHomeSendsTheTubeLeftAtEachBlobBackToItsRestUnlessItIsHeld) {
  Open(Rig(
      "maggots", "holes", "template: ailments/maggots",
      "MaggotsController: {Maggots_List: [Ail/Hole1/Maggot], Cream_List: [Ail/Hole1/Cream, Ail/Hole2/Cream, "
      "Ail/Hole3/Cream]}, override: {TubeRest: {pos: [0.5, 0], ToolRest: {Tool: Tube, Aside: [0, -1], "
      "Seconds: 0.2, EachWait: true, Home: true}}}"));
  Use("Rig/Clipper", "Ail/Hole1");
  const Ref<Object> tube = At("Rig/TubeRest/Tube");
  while (!HasDrag(tube->Path())) Steps();
  // A world position, taken while the rest is already held aside, so going home means coming back
  // to the lowered place.
  const Vec3 rest = tube->Position();

  // Let go on the blob, it goes back to wait where it first waited.
  Use(tube->Path(), "Ail/Hole1");
  Pass(2.3f);
  EXPECT_THAT(tube->Position(), IsAt(rest.x, rest.y));
  EXPECT_THAT(At("Rig/TubeRest")->LocalPosition(), IsAt(0.5f, -1));

  // Held through its work, it stays in hand until it is let go.
  Grab(tube->Path());
  const Vec3 next = At("Ail/Hole2")->Position();
  DragTo(next);
  Pass(2.3f);
  EXPECT_THAT(tube->Position(), IsAt(next.x, next.y));
  Release();
  Pass(0.4f);
  EXPECT_THAT(tube->Position(), IsAt(rest.x, rest.y));

  Use(tube->Path(), "Ail/Hole3");
  Pass(4);
  EXPECT_TRUE(Done());
}

TEST_F(PluckingTest, AStitchTakesOneStrokeOfMorePointsThanTheCount) {
  Open(Rig("stitches", "cut", "template: ailments/cut", "StitchesController: {DirectStitch: true}"));
  Pass(0.6f);
  EXPECT_FALSE(At("Rig/Clipper")->ActiveSelf());
  // Two strokes of 5 points do not add up to one of 10, and 10 points only 0.04 apart do not sew
  // either; 6 points 0.15 apart do.
  Stroke(5, 0.15f);
  Stroke(5, 0.15f);
  Stroke(10, 0.04f);
  EXPECT_FALSE(At("Ail/Stitched")->ActiveSelf());
  // After a stroke that does not sew, it traces again.
  EXPECT_TRUE(At("Ail/Wound/Guide/Finger")->ActiveSelf());
  Stroke(6, 0.15f);
  EXPECT_TRUE(At("Ail/Stitched")->ActiveSelf());
  Pass(0.6f);
  EXPECT_TRUE(Done());
}

TEST_F(PluckingTest, TheArmyStitchClipperMovesOnlyWhileTheArmyMaggotsGateIsOpen) {
  // The shut case has to run first, because a gate once open outlasts its scene, as the table of
  // first tools shows.
  for (const bool open : {false, true}) {
    Open(Rig("army/stitches", "cut", "template: ailments/army/cut") +
         std::string(open ? kIdleArmyMaggots : ""));
    Use("Rig/Clipper", "Ail/Wound");
    Pass(2.9f);
    EXPECT_EQ(At("Ail/Wound/Guide")->ActiveSelf(), open);
  }
}

TEST_F(PluckingTest, TheStitchHintAndTheCuttersOwnEntryBelongToTheirScenes) {
  for (const std::string scene : {"Feet", "Hand", "RockStar"}) {
    SCOPED_TRACE(scene);
    Open(Rig("stitches", "cut", "template: ailments/cut"), scene);
    EXPECT_EQ(At("Ail/Wound/Hint")->ActiveSelf(), scene == "Feet");
    Use("Rig/Clipper", "Ail/Wound");
    EXPECT_FALSE(At("Ail/Wound/Hint")->ActiveSelf());

    Open(Rig("lips-scratch", "crust", kCrust, "LipsScratchController: {CutterPosition: [2.5, -3]}"), scene);
    Pass(0.6f);
    // RockStar ignores the given CutterPosition and keeps the 1.83 at which the cutter rests
    // without one; the other scenes take 2.5.
    EXPECT_FLOAT_EQ(At("Rig/CutterRest/Cutter")->LocalPosition().x, scene == "RockStar" ? 1.83f : 2.5f);
  }
}

}  // namespace
}  // namespace spruce
