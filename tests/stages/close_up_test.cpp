// The stages that only the Eye set has: fold, stud, patch, drops, bandage, wax, worms and lice.

#include <algorithm>
#include <functional>

#include "flows/eye_panels.h"
#include "stages/common/tool_drag.h"
#include "support/stage_test.h"

namespace spruce {
namespace {

// The one scene that all the rigs are opened on. The empty objects stand in for parts of the face
// that a stage takes as a parameter, and the rigs below refer to these names, so the two must
// change together.
constexpr std::string_view kFace = R"(
Lid: {}
Brow: {}
RedEye: {}
Holes: {active: false}
Late: {active: false}
Eyes: {template: characters/blink}
Circle: {sprite: characters/alexa/dark-r, pos: [1.14, 2.78]}
Swelling: {template: ailments/eye/swelling}
Piercing: {template: ailments/eye/stud}
Wax: {template: ailments/eye/wax}
Worms: {template: ailments/eye/worms}
Lice: {template: ailments/eye/lice}
)";

/// A rig under stages/eye, its parameters, and its first tool.
struct Rig {
  // The second field is pasted into the rig's parameters as it stands, and the third is the path
  // of the tool in the scene.
  std::string_view name, with, tool;
};

constexpr Rig kFold{"fold", "swelling: Swelling, maggots: Holes", "Rig/Clipper"};
constexpr Rig kStud{"stud", "stud: Piercing", "Rig/ClipperRest/Clipper"};
constexpr Rig kPatch{"patch", "circle: Circle", "Rig/Gel"};
constexpr Rig kDrops{"drops", "who: alexa, lid: Lid, redEye: RedEye", "Rig/DropperRest/EyeDrop"};
// Borrows the lump of the worms as its wound.
constexpr Rig kBandage{"bandage", "wound: Worms/Lump, lid: Lid, brow: Brow", "Rig/Bandage"};
constexpr Rig kWax{"wax", "wax: Wax", "Rig/CottonBud"};
constexpr Rig kWorms{"worms", "worms: Worms", "Rig/CutterRest/Cutter"};
// The late event is the alternative to next: it turns on Late instead of Done, so a test can tell
// which of the two ran.
constexpr Rig kLice{"lice", "lice: Lice, late: [Late.SetActive(true)]", "Rig/CanRest/LiceBottle"};

class CloseUpTest : public StageTest {
 protected:
  // The keys are added beside the rig's own, at its top level, not among its parameters. The next
  // event is the same for every rig, which lets Done tell when any of them hands over.
  void Begin(const Rig& rig, std::string_view keys = "") {
    Open(fmt::format(
        "{}Rig: {{template: stages/eye/{}, active: true, with: {{{}, next: [Done.SetActive(true)]}}, {}}}\n",
        kFace, rig.name, rig.with, keys));
  }

  // A tool has its drag only while it is wanted: it is missing before the stage is ready for the
  // tool and again once the tool has done its work.
  static bool HasDrag(std::string_view tool) { return bool{At<ToolDrag>(tool)}; }
  // Needs the drag to be there, so tests read the target before the move that ends it.
  static Vec3 Target(std::string_view tool) { return At<ToolDrag>(tool)->Job().targets().front(); }

  /// The time that passes until something holds, or 10 s.
  float SecondsUntil(const std::function<bool()>& holds) {
    // Gives 0 if the condition already holds. Running out of time is not an error here, but it
    // gives about 10, which fails the time checks that use the result.
    int steps = 0;
    for (; steps < 600 && !holds(); ++steps) Steps();
    return static_cast<float>(steps) * kStep;
  }

  void GrabWhenReady(std::string_view tool) {
    SecondsUntil([tool] { return HasDrag(tool); });
    Steps(2);
    Grab(tool);
  }

  // Dragging right to the target is what sets the tool to work; the release then lets the stage go
  // on.
  void Use(std::string_view tool) {
    GrabWhenReady(tool);
    DragTo(Target(tool));
    Release();
  }

  /// Moves the held spray to and fro about a place, once a frame, until the frames or its drag are over.
  void Wave(Vec3 place, int frames) {
    DragTo(place);
    // DragTo has put the can at the place, so the waving starts from where the finger ended up.
    // Even frames move it 5 to the side and odd ones bring it back, so it moves in every frame.
    const Vec2 finger = Pointer().Position();
    for (int i = 0; i < frames && HasDrag(kLice.tool); ++i) MoveTo(finger + Vec2(i % 2 ? 0 : 5, 0));
  }
};

// Tests either side of the limit by 0.02. For the patch, with a reach of 0.3, the gel is still
// held 0.32 below the target and has gone to work at 0.28. The lice are not in the table, as their
// spray has to be waved.
TEST_F(CloseUpTest, EachFirstToolRestsAtItsPlaceAndActsOnlyWithinItsReach) {
  const struct {
    Rig rig;
    Vec2 rest;
    float reach;
  } cases[] = {{kFold, {0.65f, 2.87f}, 0.7f},      {kStud, {0.65f, 2.87f}, 0.7f},
               {kPatch, {1.219f, 0.812f}, 0.3f},   {kDrops, {1.081f, 1.826f}, 0.8f},
               {kBandage, {1.081f, 1.826f}, 0.8f}, {kWax, {1.02f, 2.4f}, 0.7f},
               {kWorms, {0.74f, 2.3f}, 0.7f}};
  for (const auto& [rig, rest, reach] : cases) {
    SCOPED_TRACE(rig.name);
    Begin(rig);
    GrabWhenReady(rig.tool);
    EXPECT_THAT(At(rig.tool)->LocalPosition(), IsAt(rest.x, rest.y));
    const Vec3 target = Target(rig.tool);
    DragTo(target - Vec3(0, reach + 0.02f, 0));
    EXPECT_TRUE(HasDrag(rig.tool));
    DragTo(target - Vec3(0, reach - 0.02f, 0));
    EXPECT_FALSE(HasDrag(rig.tool));
    Release();
  }
}

TEST_F(CloseUpTest, OneDragPlaysTheTreatmentThroughToItsHandOver) {
  const struct {
    Rig rig;
    std::string_view keys, label;
    float seconds;
  } cases[] = {{kFold, "", "EyeFold", 1.7f},
               {kPatch, "", "EyePatch", 2.5f},
               {kDrops, "", "EyeDrops", 3.5f},
               {kDrops, "Eye_EyeDropController: {WhiteEye: Healthy, OkLens: Circle}", "EyeDrops", 4.5f},
               {kBandage, "", "EyeBandage", 3.2f},
               {kWax, "", "EyeWax", 2.55f}};
  for (const auto& [rig, keys, label, seconds] : cases) {
    SCOPED_TRACE(rig.name);
    Begin(rig, keys);
    Use(rig.tool);
    // Counted from the release. With the extra keys the drops take a second longer.
    EXPECT_NEAR(SecondsUntil(Done), seconds, 0.1f);
    EXPECT_EQ(LastLabel(), label);
    EXPECT_TRUE(At("Lid")->ActiveSelf());
  }
}

TEST_F(CloseUpTest, AnOptionalStageCountsAsTakenFromItsStart) {
  for (const auto& [rig, flag] :
       {std::pair{kDrops, "WitchEyeDrops"}, {kWax, "WitchEyeWax"}, {kLice, "WitchLice"}}) {
    // Read just before the stage opens, so it also shows that the stages before it did not set
    // this flag.
    EXPECT_EQ(Prefs().GetInt(flag), 0) << flag;
    Begin(rig);
    EXPECT_EQ(Prefs().GetInt(flag), 1) << flag;
  }
}

TEST_F(CloseUpTest, TheCutterWaitsAsideAndCutsWhereTheLumpLies) {
  Begin(kWorms);
  GrabWhenReady(kWorms.tool);
  const Ref<Object> rest = At("Rig/CutterRest");
  EXPECT_GT(glm::length(rest->LocalPosition()), 0.5f);
  DragTo(Target(kWorms.tool));
  Release();
  Pass(0.45f);
  // The rest starts more than 0.5 off and must end at exactly zero, which brings the cutter over
  // the lump.
  EXPECT_EQ(rest->LocalPosition(), Vec3(0));
  EXPECT_NEAR(glm::distance(At(kWorms.tool)->Position(), At("Worms/Lump")->Position()), 0, 1e-4f);
}

TEST_F(CloseUpTest, TheClipperComesBackForEveryWormButNotAfterTheLast) {
  Begin(kWorms);
  Use(kWorms.tool);
  // Use waits for the clipper's drag to come back, so each round also shows that it did.
  for (int worm = 0; worm < 3; ++worm) {
    EXPECT_FALSE(Done());
    Use("Rig/ClipperRest/Clipper");
  }
  EXPECT_NEAR(SecondsUntil(Done), 3, 0.1f);
  // A further second, in which a clipper offered once too often would show up.
  Pass(1);
  EXPECT_FALSE(HasDrag("Rig/ClipperRest/Clipper"));
}

TEST_F(CloseUpTest, TheBandagesRingGoesAsThePlasterIsPutOnWhileTheWoundStillHeals) {
  Begin(kBandage);
  Use(kBandage.tool);
  // Checked straight after the release, when the lump is still more than half visible.
  EXPECT_FALSE(At("Rig/Hint")->ActiveSelf());
  EXPECT_GT(At<SpriteRenderer>("Worms/Lump")->color.a, 0.5f);
  EXPECT_FALSE(Done());
}

TEST_F(CloseUpTest, TheRingGoesAsTheWorkIsDoneWhileTheToolStillGoesHomeBeforeTheHandOver) {
  // The clipper pulls the last worm out and the last louse pops: the ring has nothing left to mark from then
  // on, though each stage hands over only once its tool is home.
  const struct {
    Rig rig;
    // A std::function because the work captures the fixture; the check after it captures nothing,
    // so a plain pointer will do.
    std::function<void()> work;
    bool (*worked)();
    float home;
  } cases[] = {{kWorms,
                [this] {
                  Use(kWorms.tool);
                  for (int worm = 0; worm < 3; ++worm) Use("Rig/ClipperRest/Clipper");
                },
                [] { return bool{At("Rig/ClipperRest/Clipper/Worm")}; }, 1.5f},
               {kLice,
                [this] {
                  GrabWhenReady(kLice.tool);
                  // More than enough, as the spray is done somewhere between 100 and 112 counted
                  // frames.
                  Wave(Target(kLice.tool), 120);
                  Release();
                },
                [] {
                  return std::ranges::all_of(At("Lice/Swarm")->Children(),
                                             [](const auto& louse) { return louse->LocalScale().x < 0.01f; });
                },
                0.8f}};
  for (const auto& [rig, work, worked, home] : cases) {
    SCOPED_TRACE(rig.name);
    Begin(rig);
    work();
    const Ref<Object> ring = At("Rig/Hint");
    EXPECT_TRUE(ring->ActiveSelf());
    // Stops at the very frame the ring goes, so the checks below show the order: the work is done
    // by then, and the hand over is still to come.
    SecondsUntil([&] { return !ring->ActiveSelf(); });
    EXPECT_TRUE(worked());
    EXPECT_FALSE(Done());
    EXPECT_NEAR(SecondsUntil(Done), home, 0.1f);
  }
}

TEST_F(CloseUpTest, SprayCountsOnlyWhileItMovesOverTheBrowAndAddsUpAcrossPresses) {
  Begin(kLice);
  GrabWhenReady(kLice.tool);
  const Vec3 brow = Target(kLice.tool);
  // These 150 waved frames out of reach, and the 150 held still after them, would each finish the
  // job if they counted.
  Wave(brow - Vec3(0, 0.65f, 0), 150);
  DragTo(brow);
  Steps(150);
  Wave(brow, 60);
  Release();
  Pass(0.4f);
  Grab(kLice.tool);
  // With the 60 from the first press this makes 100, not yet enough. The 12 after it make 112,
  // which ends the drag.
  Wave(brow, 40);
  ASSERT_TRUE(HasDrag(kLice.tool));
  Wave(brow, 12);
  EXPECT_FALSE(HasDrag(kLice.tool));
  EXPECT_FALSE(At<AudioSource>("Rig/CanRest/LiceBottle/Mist")->IsPlaying());
}

TEST_F(CloseUpTest, SprayShowsItsMistOnlyWhileTheSprayingCounts) {
  // Pressed, the can hisses wherever it is; its mist blows only while it is waved within reach of the brow.
  const auto mist = [] {
    const DrawList frame = ComposeFrame();
    return std::ranges::count_if(frame.drawings, [](const Drawing& drawing) {
      // Drawings of another shape give null here and are passed over.
      const Quad* quad = std::get_if<Quad>(&drawing.shape);
      return quad && quad->sprite && std::string_view(quad->sprite->name) == "tools/lice-spray/mist";
    });
  };
  Begin(kLice);
  GrabWhenReady(kLice.tool);
  const Vec3 brow = Target(kLice.tool);
  Wave(brow + Vec3(0, -1.5f, 0), 60);
  EXPECT_EQ(mist(), 0) << "waved out of reach";
  DragTo(brow);
  Steps(60);
  EXPECT_EQ(mist(), 0) << "held still over the lice";
  // Short of the 100 or more that finish the job, so the can is still held when the mist is
  // counted.
  Wave(brow, 20);
  EXPECT_GT(mist(), 10) << "waved over the lice";
  EXPECT_TRUE(HasDrag(kLice.tool));
  Release();
}

TEST_F(CloseUpTest, SprayWhoseMistFallsOnTheFarthestLouseSpraysTheBrow) {
  Begin(kLice);
  GrabWhenReady(kLice.tool);
  const Vec3 brow = Target(kLice.tool);
  Vec3 farthest = brow;
  for (const auto& spot : At("Lice/Spots")->Children()) {
    if (distance(spot->Position(), brow) > distance(farthest, brow)) farthest = spot->Position();
  }
  // The mist lands a little either side of the working point along its way: its far side on the louse.
  const float side = farthest.x < brow.x ? -0.25f : 0.25f;
  Wave(farthest + Vec3(side, 0, 0), 150);
  EXPECT_FALSE(HasDrag(kLice.tool));
}

TEST_F(CloseUpTest, LiceChooseTheirEventWhenTheCallbackRunsEvenIfTheStageIsGone) {
  Begin(kLice);
  MakeAdDue();
  GrabWhenReady(kLice.tool);
  Wave(Target(kLice.tool), 120);
  Release();
  Pass(6);
  ASSERT_FALSE(At("Rig"));
  // Set once the rig is gone and before the callback runs. Late turning on, and not Done, shows
  // that the choice is made at the callback.
  Eye_RockStarOtherObj::SecondTime = true;
  LoadingAd::_instance->NextClick();
  Pass(3);
  // An ad may or may not be up at this point, so it is closed only if it is there.
  if (Kept("interstitial/Close")) CloseAd();
  Pass(3);
  EXPECT_TRUE(At("Late")->ActiveSelf());
  EXPECT_FALSE(Done());
}

TEST_F(CloseUpTest, ALouseThatDrawsTheSpotItStandsOnFacesRightAndLetsTheFrameEnd) {
  // Its one point is the louse itself, so the way to it has no length and gives no direction. The
  // starting angle of 70 must turn to 0 instead of something undefined.
  Open("Louse: {sprite: ailments/louse/louse, rot: 70, LiceMovement: {Points: [.], Lice: .}}\n");
  Pass(0.1f);
  EXPECT_NEAR(At("Louse")->LocalAngle(), 0, 1e-3f);
  EXPECT_TRUE(At<SpriteRenderer>("Louse")->flip_y);
  // The flip has changed back by now, so the louse keeps moving on from spot to spot over the
  // frames instead of looping within one.
  Pass(0.2f);
  EXPECT_FALSE(At<SpriteRenderer>("Louse")->flip_y);
}

}  // namespace
}  // namespace spruce
