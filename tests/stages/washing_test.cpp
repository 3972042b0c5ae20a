// The washes, the syringes, the antiseptic and the teeth.

#include "stages/common/stage.h"
#include "support/stage_test.h"

namespace spruce {
namespace {

// Stands each stage beside three grazes and works it in one of two ways: by handing bubbles
// straight to a tool's trigger, or by real pointer moves. A tool that loses its ToolDrag has
// finished, and the helpers count up to that moment.
class WashingTest : public StageTest {
 protected:
  /// Opens a rig beside the sprites `A`, `B` and `C` and any further objects.
  void OpenRig(std::string_view rig, std::string_view with, const std::string& scene = "Fixture",
               std::string_view objects = "") {
    // `with` must not be empty, since `next` follows it after a comma. A and B lie 0.2 apart, so a
    // place between them is within reach of both.
    Open(fmt::format("A: {{template: ailments/graze, pos: [1, 2.9]}}\n"
                     "B: {{template: ailments/graze, pos: [1, 3.1]}}\n"
                     "C: {{template: ailments/graze, pos: [0, -1.7]}}\n{}\n"
                     "Rig: {{template: stages/{}, active: true, with: {{{}, next: [Done.SetActive(true)]}}}}",
                     objects, rig, with),
         scene);
  }

  static bool On(std::string_view path) { return At(path)->ActiveSelf(); }
  static bool Draggable(std::string_view tool) { return static_cast<bool>(At<ToolDrag>(tool)); }
  static float Alpha(std::string_view path) { return At<SpriteRenderer>(path)->color.a; }

  /// Has a tool enter the children of a group one by one until it loses its drag, and says how many it did
  /// not need to.
  static int Spared(std::string_view tool, std::string_view group) {
    // Counts down from the last child, so what is left is the number never entered: with 8
    // children and the drag lost on the third, 5. A result of 0 can also mean that the whole group
    // was entered and the tool still has its drag.
    int left = At(group)->ChildCount();
    while (left > 0 && Draggable(tool)) At<ToolTrigger>(tool)->OnTriggerEnter(*At(group)->Child(--left));
    return left;
  }

  /// Wiggles the held tool about a place until it loses its drag, and counts the frames.
  int FramesOfRubbing(std::string_view tool, Vec3 place) {
    // Keeps the offset between the pointer and the held tool, so that the tool and not the finger
    // lands on the place. Pointer at x 2.5, tool at 2 and place at 1 give a pointer target of 1.5.
    const Vec3 pointer = Camera::Main()->ScreenToWorld(Pointer().Position()) + place - At(tool)->Position();
    // The x offset goes 1, 0, 1, 0, so the pointer keeps moving from frame to frame. The count
    // takes in the frame on which the drag goes; it gives up at 200, more than any count expected
    // below.
    int frames = 0;
    while (frames < 200 && Draggable(tool)) MoveTo(OnScreen(pointer) + Vec2(++frames % 2, 0));
    return frames;
  }

  void Inject() {
    Pass(3.8f);
    Grab("Rig/Injection");
    DragTo(At("Rig/Subject/Place")->Position());
    Release();
  }
};

TEST_F(WashingTest, FaceWashCountsOnlyWhileHeldAndSparesFiveBubbles) {
  const std::pair<std::string_view, float> cases[] = {
      {"face-wash", 1}, {"eye/face-wash", 1}, {"army/face-wash", 2}};
  for (const auto& [rig, lingers] : cases) {
    SCOPED_TRACE(rig);
    OpenRig(rig, "dirt: A");
    Pass(0.7f);
    // Not held, the bottle passes through the whole group without finishing; held, it needs all
    // but 5 of the same bubbles.
    ASSERT_EQ(Spared("Rig/BottleRest/FoamBottle", "Rig/Subject/Foam"), 0);
    Grab("Rig/BottleRest/FoamBottle");
    EXPECT_EQ(Spared("Rig/BottleRest/FoamBottle", "Rig/Subject/Foam"), 5);
    EXPECT_EQ(At("Rig/Subject/Foam/Puff1")->tag, "ShowerBubble");
    Release();
    Pass(0.8f);
    EXPECT_FALSE(On("A"));

    Grab("Rig/Shower");
    EXPECT_EQ(Spared("Rig/Shower", "Rig/Subject/Foam"), 5);
    Release();
    Pass(0.55f);
    EXPECT_TRUE(Done());
    // `next` runs before the rig goes: with a linger of 1 the rig is still there 1.35 seconds
    // after the shower is let go and gone by 1.65.
    Pass(lingers - 0.2f);
    EXPECT_TRUE(At("Rig"));
    Pass(0.3f);
    EXPECT_FALSE(At("Rig"));
  }
}

TEST_F(WashingTest, FaceWashTakesTheSpotsOffOnlyInTheOneSceneLevels) {
  for (const std::string scene : {"Hand", "Feet", "Eye", "Witch"}) {
    OpenRig("face-wash", "dirt: A, spots: B, blotches: C", scene);
    Pass(0.7f);
    Grab("Rig/BottleRest/FoamBottle");
    Spared("Rig/BottleRest/FoamBottle", "Rig/Subject/Foam");
    Release();
    EXPECT_EQ(On("B"), scene == "Witch") << scene;
    EXPECT_EQ(On("C"), scene == "Witch") << scene;
  }
}

TEST_F(WashingTest, SpareBubblesStandInForMissedOnes) {
  OpenRig("face-wash", "dirt: A");
  Pass(0.7f);
  Grab("Rig/BottleRest/FoamBottle");
  ASSERT_EQ(Spared("Rig/BottleRest/FoamBottle", "Rig/Subject/Spare"), 0);
  // Each spare bubble takes the place of one foam bubble, so 2 spares would leave 5 + 2 = 7 foam
  // bubbles untouched.
  EXPECT_EQ(Spared("Rig/BottleRest/FoamBottle", "Rig/Subject/Foam"),
            5 + At("Rig/Subject/Spare")->ChildCount());
}

TEST_F(WashingTest, HairWashGoesThroughItsThreeToolsByEachSetsNumbers) {
  const struct {
    std::string_view rig, with;
    float drop_size, closing;
  } cases[] = {{"hair-wash", "junk: A, lathered: [B.SetActive(false)]", 0.4f, 1},
               {"army/hair-wash", "lathered: [B.SetActive(false)]", 0.3f, 1.7f}};
  for (const auto& [rig, with, drop_size, closing] : cases) {
    SCOPED_TRACE(rig);
    OpenRig(rig, with, "Fixture", "Egg: {template: ailments/egg, with: {sprite: characters/witch/egg}}");
    Pass(0.6f);
    // Unlike the face wash bottle, the shampoo and the brush count without being grabbed, so the
    // bubbles are handed over at once.
    EXPECT_EQ(Spared("Rig/BottleRest/Shampoo", "Rig/Subject/Drops"), 3);
    Pass(0.9f);
    EXPECT_FLOAT_EQ(At("Rig/Subject/Drops/Drop1")->LocalScale().x, drop_size);
    EXPECT_EQ(Spared("Rig/HairBrush", "Rig/Subject/Foam"), 6);
    Pass(0.7f);
    EXPECT_TRUE(On("B"));
    Pass(0.2f);
    EXPECT_FALSE(On("B"));

    const float egg_x = At("Egg")->Position().x;
    Grab("Rig/Shower");
    DragTo(At("Egg")->Position());
    Release();
    Pass(1.1f);
    EXPECT_THAT(At("Egg")->Position(), IsAt(egg_x + 2.5f, -14));

    Spared("Rig/Shower", "Rig/Subject/Foam");
    Pass(closing - 0.1f);
    EXPECT_FALSE(Done());
    Pass(0.2f);
    EXPECT_TRUE(Done());
  }
}

TEST_F(WashingTest, EachSyringeHasItsOwnReachAndTiming) {
  const struct {
    std::string_view rig;
    float reach, tells, ends;
  } cases[] = {{"injection", 0.3f, 1.3f, 2.6f},
               {"army/injection", 0.3f, 2.3f, 2.6f},
               {"fat-reduce", 0.2f, 0.8f, 3.1f}};
  for (const auto& [rig, reach, tells, ends] : cases) {
    SCOPED_TRACE(rig);
    OpenRig(rig, "skin: A, injected: [B.SetActive(false)]");
    Pass(3.8f);
    const Vec3 place = At("Rig/Subject/Place")->Position();
    Grab("Rig/Injection");
    DragTo(place + Vec3(reach + 0.01f, 0, 0));
    ASSERT_TRUE(Draggable("Rig/Injection"));
    EXPECT_EQ(At<SpriteRenderer>("Rig/Injection/Liquid")->order, 49);
    DragTo(place + Vec3(reach - 0.01f, 0, 0));
    Release();
    EXPECT_EQ(At<SpriteRenderer>("Rig/Injection/Liquid")->order, 39);
    EXPECT_EQ(At<SpriteRenderer>("Rig/Injection/Plunger")->order, 38);

    // The checks fall 0.1 before and after each moment. For `injection` that is 1.2 and 1.4
    // seconds for the event, then 2.5 and 2.7 for the end.
    Pass(tells - 0.1f);
    EXPECT_TRUE(On("B"));
    Pass(0.2f);
    EXPECT_FALSE(On("B"));
    Pass(ends - tells - 0.2f);
    EXPECT_FALSE(Done());
    Pass(0.2f);
    EXPECT_TRUE(Done());
    EXPECT_EQ(Alpha("A"), 0);
  }
}

TEST_F(WashingTest, TheEyeLevelsPreferenceMeansNothingToOtherInjections) {
  Prefs().SetInt("FaceLockBtn2", 1);
  OpenRig("injection", "skin: A", "Witch");
  Inject();
  Pass(2.8f);
  EXPECT_TRUE(Done());
}

TEST_F(WashingTest, TheAutomaticInjectionRunFromTheDressUpOpensTheFinishEvenOnceItIsGone) {
  for (const bool second_time : {false, true}) {
    OpenRig(
        "army/auto-injection", "skin: A, flow: Flow", "Fixture",
        "Before: {active: false}\n"
        "Flow: {ArmyFemalObj: {_cam: Camera, BgImg: Backdrop, BeforeImg: Before, RateUsPanel: RateUsPanel}}");
    Level().SecondTimeInj = second_time;
    MakeAdDue();
    Pass(11);
    ASSERT_FALSE(At("Rig"));
    LoadingAd::_instance->NextClick();
    Pass(3);
    if (Kept("interstitial/Close")) CloseAd();
    Pass(3);
    // Just one way out is taken: the first time `next` runs, the second time the finish shows its
    // Before picture instead. Both must work with the rig already destroyed, which the ASSERT
    // above makes sure of.
    EXPECT_EQ(On("Before"), second_time);
    EXPECT_EQ(Done(), !second_time);
  }
}

TEST_F(WashingTest, WoundsInReachFadeTogetherAndGoOnTheFrameAfterTheirLastDab) {
  const struct {
    std::string_view rig;
    int dabs;
    bool stay_active;
  } cases[] = {{"payodine", 91, false}, {"army/payodine", 91, true}, {"eye/payodine", 101, false}};
  for (const auto& [rig, dabs, stay_active] : cases) {
    SCOPED_TRACE(rig);
    OpenRig(rig, "wounds: [A, B]");
    Pass(4.1f);
    Grab("Rig/Plaier");
    // 0.86 to the side of A is out of reach, so nothing fades yet. The rubbing place (1, 3) is 0.1
    // from both wounds, and 91 dabs take 92 frames, because the drag goes one frame after the last
    // dab.
    DragTo({1.86f, 2.9f, 0});
    EXPECT_EQ(Alpha("A"), 1);
    EXPECT_EQ(FramesOfRubbing("Rig/Plaier", {1, 3, 0}), dabs + 1);
    Release();
    EXPECT_EQ(On("A"), stay_active);
    EXPECT_EQ(On("B"), stay_active);
    Pass(0.4f);
    EXPECT_TRUE(Done());
  }
}

TEST_F(WashingTest, WoundHintsShowWhileThePliersAreHeld) {
  const std::pair<std::string_view, float> cases[] = {
      {"payodine", 0.6f}, {"army/payodine", 0.7f}, {"eye/payodine", 0}};
  for (const auto& [rig, alpha] : cases) {
    OpenRig(rig, "wounds: [A]");
    Pass(4.1f);
    Grab("Rig/Plaier");
    Pass(0.3f);
    EXPECT_NEAR(Alpha("A/Hint"), alpha, 0.02f) << rig;
    Release();
    Pass(0.1f);
    EXPECT_EQ(Alpha("A/Hint"), 0) << rig;
  }
}

TEST_F(WashingTest, EveryGrazeStillToCleanKeepsARingWhileThePliersWait) {
  // Whether any ring shows on a graze, as the stage's own or one that the level leaves there.
  const auto ringed = [](const Object& graze) {
    std::vector<Ref<SpriteRenderer>> pictures;
    graze.Collect(pictures);
    // The graze's own picture does not count, and a ring has to be switched on, named as one and
    // more than faintly visible. The sprite is tested before its name is read, so a picture
    // without one is passed over.
    return std::ranges::any_of(pictures, [&](const Ref<SpriteRenderer>& picture) {
      return &picture->object() != &graze && picture->object().ActiveInHierarchy() && picture->sprite &&
             picture->sprite->name.find("ring") != std::string::npos && picture->color.a > 0.1f;
    });
  };
  const struct {
    const char *level, *first, *grazes;
  } cases[] = {{"SovietSoldier", "HairWash", "Grazes"},
               {"LadyCharMakeover", "FaceWash", "Lady/Grazes"},
               {"TribeGirl", "PaintRemover", "TribeGirl/Grazes"},
               {"E_RockStar", "FaceWash", "Singer/Ailments/Grazes"}};
  for (const auto& [level, first, grazes_path] : cases) {
    SCOPED_TRACE(level);
    Scenes().Load(level);
    Steps(2);
    At(first)->SetActive(false);
    At("Payodine")->SetActive(true);
    for (int frame = 0; frame < 600 && !Draggable("Payodine/Plaier"); ++frame) Steps();
    Pass(0.5f);
    const Object& grazes = *At(grazes_path);
    const Ref<Object> healed = grazes.Child(0);
    Grab("Payodine/Plaier");
    DragTo(healed->Position());
    // Healing can show in two ways, a graze switched off or one left active at alpha 0, so either
    // ends the rubbing.
    for (int frame = 0; frame < 200 && healed->ActiveInHierarchy() && Alpha(healed->Path()) > 0; ++frame)
      MoveTo(Pointer().Position() + Vec2(frame % 2 ? 1 : -1, 0));
    Steps(2);
    Release();
    Pass(0.5f);
    // The pliers must still be offered, because the other grazes are not done; the loop below
    // starts at child 1, as child 0 is the healed one.
    ASSERT_TRUE(Draggable("Payodine/Plaier"));
    EXPECT_FALSE(healed->ActiveInHierarchy() && ringed(*healed));
    for (int child = 1; child < grazes.ChildCount(); ++child)
      EXPECT_TRUE(ringed(*grazes.Child(child))) << grazes.Child(child)->Path();
  }
}

TEST_F(WashingTest, TeethAreWorkedOnlyByAMovingToolForEachSetsNumberOfFrames) {
  const std::pair<std::string_view, int> cases[] = {{"teeth-clean", 102}, {"army/teeth-clean", 92}};
  for (const auto& [rig, rinses] : cases) {
    SCOPED_TRACE(rig);
    OpenRig(rig, "brushed: [A.SetActive(false)]");
    Pass(3);
    const Vec3 mouth = At("Rig/Subject/Mouth")->Position();
    Grab("Rig/Brush");
    // The move shows one frame late, so of the two frames here only the second counts.
    Steps();
    DragTo(mouth + Vec3(0, 0.1f, 0));
    // A second of holding still adds nothing: the lather stays at 0.01, the one scrub made by the
    // move.
    Pass(1);
    EXPECT_FLOAT_EQ(Alpha("Rig/Subject/Mouth/Foam/Lather"), 0.01f);
    // One frame to get going, the rest of the 101 scrubs, and one to find the foam full.
    EXPECT_EQ(FramesOfRubbing("Rig/Brush", mouth), 1 + 100 + 1);
    Release();
    Pass(1.1f);
    EXPECT_FALSE(On("A"));

    Grab("Rig/WaterFloss");
    Steps();
    // No rinse has counted yet, so all of them are left here: 1 + 102 + 1 = 104 frames, or 94 for
    // the Army.
    EXPECT_EQ(FramesOfRubbing("Rig/WaterFloss", mouth), 1 + rinses + 1);
    Release();
    Pass(0.6f);
    EXPECT_TRUE(Done());
  }
}

TEST_F(WashingTest, TheEyeLevelOnlyFlossesAndItsFilmGoesWithTheFoam) {
  OpenRig("teeth-clean", "teeth: C, foam: 1, opening: []", "Eye");
  Pass(1.1f);
  EXPECT_FALSE(On("Rig/Brush"));
  EXPECT_EQ(Camera::Main()->size, 7.6f);
  Grab("Rig/WaterFloss");
  // The brush is off, so the floss is the first tool here, and C stands for the film on the teeth,
  // which must fade out completely.
  FramesOfRubbing("Rig/WaterFloss", At("C")->Position());
  EXPECT_LE(Alpha("C"), 0);
}

}  // namespace
}  // namespace spruce
