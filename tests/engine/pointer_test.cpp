/*
 * Drives fingers and the wheel through whole engine steps and reads from the probes' journal who
 * was told what. The tests cover which collider or button gets a press, what counts as a click or
 * a scroll, when a trigger reports, and in which order a frame is drawn. Screen positions are in
 * pixels from the middle, scene positions in units.
 */
#include "engine/probe.h"

namespace spruce {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MachineEvent::Kind;

/// A hundred pixels to the unit.
class PointerTest : public ProbeTest {
 protected:
  // The journal is emptied after the first steps, so tests don't see the waking hooks.
  void Show(const std::string& objects) {
    Load("Camera: {pos: [0, 0, -10], Camera: {size: 6.4}}\n" + objects);
    Steps();
    Journal();
  }
};

TEST_F(PointerTest, TheTopmostListeningColliderTakesAPressUnlessTheUiCoversIt) {
  Show(R"(
High: {Probe: {}, SpriteRenderer: {}, order: 5, BoxCollider: {size: [4, 1]}, rot: 45}
Low: {Probe: {}, SpriteRenderer: {}, order: 1, CircleCollider: {radius: 3}}
Deaf: {Probe: {enabled: false}, SpriteRenderer: {}, order: 9, CircleCollider: {radius: 3}}
Ui: {Canvas: {}, children: {Cover: {pos: [-100, -100], Blocker: {size: 50}}}})");
  // The point is 1.41 units along the slanted box, within its half length of 2. `Deaf` lies above
  // it, but its probe is disabled. The press then keeps the drag although the finger leaves the
  // box.
  Press({100, 100});
  MoveTo({900, 900});
  Steps();
  Release();
  EXPECT_THAT(Journal(), ElementsAre("High OnPress", "High OnDrag", "High OnDrag", "High OnRelease"));
  // Here the box is 1.41 units off to the side, beyond its half width of 0.5, so the circle below
  // is hit.
  Tap({100, -100});
  EXPECT_THAT(Journal(), ElementsAre("Low OnPress", "Low OnRelease"));
  Tap({-100, -100});
  Tap({250, 250});
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(PointerTest, AFlickWithinOneStepStillCountsAndOnlyTheFirstFingerSteers) {
  Show("A: {Probe: {}, CircleCollider: {}}");
  Pointer().multi_touch = false;
  for (const MachineEvent& event : {MachineEvent{kPress, {0, 0}, 0},
                                    {kPress, {5, 5}, 1},
                                    {kMove, {40, 0}, 0},
                                    {kRelease, {5, 5}, 1},
                                    {kRelease, {80, 0}, 0}}) {
    // Press, move and release are queued before a step runs, and none may be lost.
    backend.Inject(event);
  }
  Steps(3);
  EXPECT_THAT(Journal(), ElementsAre("A OnPress", "A OnDrag", "A OnRelease"));
  EXPECT_THAT(Pointer().Position(), IsAt(80, 0));
  EXPECT_THAT(Pointer().Touches(), IsEmpty());
}

TEST_F(PointerTest, ATriggerReportsEntriesOnly) {
  Show("Tool: {Probe: {}, BoxCollider: {size: 1, trigger: true}}\nSpot: {pos: [2, 0], CircleCollider: {}}");
  const auto visit = [&](Vec3 place) {
    At("Tool")->SetPosition(place);
    Steps(3);
    return Journal();
  };
  EXPECT_THAT(visit({1.1f, 0.9f, 0}), IsEmpty());  // The boxes around them overlap, but not the shapes.
  EXPECT_THAT(visit({1.1f, 0, 0}), ElementsAre("Tool Enter Spot"));
  // Staying inside and leaving are silent; coming back reports again.
  EXPECT_THAT(visit({2, 0, 0}), IsEmpty());
  EXPECT_THAT(visit({0, 0, 0}), IsEmpty());
  EXPECT_THAT(visit({2, 0, 0}), ElementsAre("Tool Enter Spot"));
}

TEST_F(PointerTest, ButtonsInAListClickUnlessThePressScrollsOrStrays) {
  Show(R"(
Ui:
  Probe: {}
  Canvas: {}
  children:
    List:
      ScrollView: {size: [400, 400], content: Rows, travel: 300}
      children:
        Rows:
          Grid: {cell: 150, columns: 1}
          children: {Row: {each: [a, b, c], Button: {size: 140, onClick: [Ui.Note($item)]}}})");
  Tap({0, -150});
  EXPECT_THAT(Journal(), ElementsAre("Ui b"));
  // Rows stand at 0, -150 and -300, while the window ends at -200.
  Tap({0, -300});  // The third row is outside the list's window.
  Press({0, 0});
  MoveTo({300, 0});
  Release();
  Press({0, -150});
  MoveTo({0, 900});
  // The list stops at its travel of 300, and moving back by 100 takes effect at once: 200, not
  // 950.
  MoveTo({0, 800});
  Pass(0.5f);
  Release();
  EXPECT_THAT(Journal(), IsEmpty());
  EXPECT_THAT(At("Ui/List/Rows")->LocalPosition(), IsAt(0, 200));
  // Scrolled by 200, the third row now stands at -100.
  Tap({0, -100});
  EXPECT_THAT(Journal(), ElementsAre("Ui c"));

  backend.Inject({.kind = kWheel, .wheel = 9});
  Pass(1);
  EXPECT_THAT(At("Ui/List/Rows")->LocalPosition(), IsAt(0, 0));

  // A drag that ends in the background is over when the game comes back.
  Press({0, 0});
  MoveTo({0, 50});
  Pass(0.5f);
  backend.Inject({.kind = kBackground});
  Release();
  MoveTo({0, 190});
  backend.Inject({.kind = kForeground});
  Pass(1);
  EXPECT_THAT(At("Ui/List/Rows")->LocalPosition(), IsAt(0, 50));
}

TEST_F(PointerTest, AFrameIsSortedByOrderThenTreeAndCanvasesIgnoreTheCamera) {
  Show(R"(
Stage:
  pos: [1, 0]
  order: 5
  children:
    Ui: {Canvas: {order: -1}, children: {Bar: {anchor: bottom, pos: [0, 40], Image: {size: [200, 20], fillAmount: 0.5}}}}
    First: {MeshRenderer: {color: "#ff0000"}}
    Clear: {MeshRenderer: {alpha: -1}}
    Away: {pos: [30, 0], MeshRenderer: {}}
    Second: {MeshRenderer: {alpha: 3}})");
  const DrawList frame = ComposeFrame();
  // `Clear` has no opacity and `Away` is off the screen, so neither is drawn.
  ASSERT_EQ(frame.drawings.size(), 3);
  // The bar's middle is 40 above the bottom, at -600. Half of its 200 width is filled, from -100
  // to 0, and `Stage`'s position doesn't shift it.
  EXPECT_THAT(std::get<Quad>(frame.drawings[0].shape).corners[2], IsAt(0, -590));
  EXPECT_EQ(frame.drawings[1].color, (Color{1, 0, 0}));
  EXPECT_THAT(std::get<Quad>(frame.drawings[1].shape).corners[0], IsAt(50, -50));
  EXPECT_EQ(frame.drawings[2].color, White());
}

}  // namespace
}  // namespace spruce
