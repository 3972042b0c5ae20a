/*
 * Drives the engine step by step and checks when waits, routines, tweens, animators and sounds
 * take effect. SetUp loads objects A and B and empties the journal, so that a test sees only what
 * it causes itself. Probes write notes into that journal, and reading it also empties it;
 * StepsToNote relies on this to count the steps from one note to the next. The expected numbers
 * rest on 60 steps to a second.
 */
#include "engine/probe.h"

namespace spruce {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimeTest : public ProbeTest {
 protected:
  void SetUp() override {
    ProbeTest::SetUp();
    Load("A: {Probe: {}}\nB: {Probe: {}}");
    Steps();
    Journal();
    probe = At<Probe>("A");
    thing = At("B");
  }

  /// How many steps pass before a probe next writes something.
  int StepsToNote() {
    int steps = 0;
    // The read that finds a note also removes it, so the next call waits for the next one. A note
    // that is already there gives 0, and 1000 means that none came.
    for (; Journal().empty() && steps < 1000; ++steps) Steps();
    return steps;
  }

  Routine NoteAfter(Wait wait) {
    co_await wait;
    probe->Note("over");
  }

  Routine Chain() {
    probe->Note("begun");
    co_await NoteAfter(Seconds(0.5f));
    co_await MoveLocal(thing, {1, 0, 0}, 0.5f);
    probe->Note("moved");
  }

  Ref<Probe> probe;
  Ref<Object> thing;
};

TEST_F(TimeTest, WaitsTakeExactNumbersOfSteps) {
  // A wait is rounded up to whole steps and takes at least one: 0.51 s is 30.6 steps and so 31,
  // while 0.00025 s is 1.
  for (const auto& [seconds, steps] :
       {std::pair{0.f, 1}, {0.00025f, 1}, {0.1f, 6}, {0.51f, 31}, {2.1f, 126}, {8.f, 480}}) {
    probe->Run(NoteAfter(Seconds(seconds)));
    EXPECT_EQ(StepsToNote(), steps) << seconds;
  }
}

TEST_F(TimeTest, ARoutineBeginsInsideTheCallAndAwaitsRoutinesAndTweens) {
  probe->Run(Chain());
  // The first note is written before Run returns, hence 0. The other two follow the 0.5 s wait and
  // the 0.5 s tween, 30 steps each.
  EXPECT_EQ(StepsToNote(), 0);
  EXPECT_EQ(StepsToNote(), 30);
  EXPECT_EQ(StepsToNote(), 30);
  EXPECT_EQ(thing->LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(TimeTest, OnlyRealTimeIgnoresTheScaleAndNothingRunsWhileSuspended) {
  Time().scale = 0;
  probe->Run(NoteAfter(Seconds(0.1f)));
  probe->Run(NoteAfter(RealSeconds(1)));
  EXPECT_EQ(StepsToNote(), 60);
  Time().scale = 1;
  Engine::Current().suspended = true;
  Pass(1);
  Engine::Current().suspended = false;
  // The whole 0.1 s is still to go: neither the 60 steps at scale 0 nor the suspended second
  // counted towards it.
  EXPECT_EQ(StepsToNote(), 6);
}

TEST_F(TimeTest, SwitchingOffEndsRoutinesButNotDelayedCallsOrTweens) {
  probe->Run(NoteAfter(Seconds(0.1f)));
  probe->Invoke(0.2f, [this] { probe->Note("called"); });
  MoveLocalY(At("A"), 3, 0.3f);
  At("A")->SetActive(false);
  Pass(1);
  EXPECT_THAT(Journal(), ElementsAre("A OnDisable", "A called"));
  EXPECT_THAT(At("A")->Position(), IsAt(0, 3));
}

TEST_F(TimeTest, TweensFollowTheirCurves) {
  const struct {
    std::function<void()> start;
    float after;
    Vec2 place;
  } cases[] = {
      {[&] {
         // The default curve slows towards its end: halfway through, 4 * (1 - 0.5 * 0.5) = 3.
         MoveLocal(thing, {4, 0, 0}, 1);
       },
       0.5f,
       {3, 0}},
      {[&] {
         JumpLocal(thing, {4, 0, 0}, {.power = 3, .seconds = 1}).Eased(Ease::kLinear);
       },
       0.5f,
       {2, 3}},
      {[&] { MoveLocalX(thing, 4, 0.2f).Yoyo(4); }, 1, {0, 0}},
      {[&] { MoveLocalX(thing, 4, 0.2f).Yoyo(5); }, 1, {4, 0}},
      {[&] { MoveLocalX(thing, 4, 1).Yoyo(kForever); }, 9.5f, {3, 0}},
      {[&] {
         MoveAtSpeed(thing, {4, 0, 0}, 2).Eased(Ease::kLinear);
       },
       1,
       {2, 0}},
      // A delayed tween starts from wherever the object has got to by then.
      {[&] { MoveLocalX(thing, 2, 0.1f), MoveLocalX(thing, 6, 1).Delayed(1); }, 1.5f, {5, 0}},
      // The later wins, even after it has ended; on another axis it takes nothing away.
      {[&] {
         MoveLocal(thing, {9, 9, 0}, 2), MoveLocal(thing, {1, 1, 0}, 0.5f);
       },
       3,
       {1, 1}},
      {[&] { MoveLocalX(thing, 1, 1), MoveLocalY(thing, 2, 0.5f); }, 1, {1, 2}},
      {[&] { MoveLocal(thing, Vec3(9), 2), MoveLocalY(thing, 1, 0.5f); }, 3, {9, 1}},
  };
  for (const auto& [start, after, place] : cases) {
    // The endless Yoyo would otherwise go on moving the object during the rows after it. At 9.5 s
    // it is halfway through its tenth leg, which runs the curve backwards and so stands at 3, not
    // 1.
    KillTweens(thing);
    thing->SetLocalPosition({});
    start();
    Pass(after);
    EXPECT_THAT(thing->LocalPosition(), IsAt(place.x, place.y));
  }
}

TEST_F(TimeTest, TurnsTakeTheShortWay) {
  Turn(thing, 260, 1).Eased(Ease::kLinear);
  Pass(0.5f);
  // 260 degrees is the same direction as -100, and half of that turn is -50.
  EXPECT_NEAR(thing->LocalAngle(), -50, 0.01);
}

TEST_F(TimeTest, ATweenCompletesOnALaterStepAndNotOnceItIsKilledOrOrphaned) {
  const auto note = [this] { probe->Note("done"); };
  // The tween starts inside an Update, on the first counted step. Though it lasts 0 s it completes
  // on the next one, which makes 2.
  probe->hooks["Update"] = [&, once = true]() mutable {
    if (std::exchange(once, false)) Move(thing, {}, 0).Then(probe, note);
  };
  EXPECT_EQ(StepsToNote(), 2);

  Scale(thing, 2, 0.1f).Then(probe, note);
  KillTweens(thing);
  Ref<Object> brief = Scenes().Root().AddChild("Brief");
  Scale(brief, 2, 0.1f).Then(probe, note);
  // Here the tween's target lives on, but the object its callback is tied to does not.
  Turn(thing, 2, 0.1f).Then(brief, note);
  Destroy(brief);
  Pass(1);
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(TimeTest, AnAnimatorPlaysStatesAndEventsAndPausesWhileDisabled) {
  Load(R"(
A:
  Probe: {}
  Animator:
    states:
      Rest: {}
      Go: {when: Going, linear: true, tracks: {B.x: {0: 0, 1: 4}}, events: {0: [.Note(first)], 1: [.Note(last)]}}
B: {})");
  Pass(1);
  Journal();
  const Ref<Animator> animator = At<Animator>("A");
  animator->SetBool("Going", true);
  Pass(0.5f);
  animator->SetEnabled(false);
  Pass(1);
  EXPECT_THAT(At("B")->Position(), IsAt(2, 0));
  animator->SetEnabled(true);
  Pass(0.5f);
  EXPECT_THAT(Journal(), ElementsAre("A first", "A last"));

  At("B")->SetPosition({7, 0, 0});
  // Setting Going again does not replay Go, which has already run to its end, so B stays at x = 7
  // until Rebind.
  animator->SetBool("Going", true);
  Pass(1);
  EXPECT_THAT(At("B")->Position(), IsAt(7, 0));
  animator->Rebind();
  animator->SetBool("Going", true);
  Pass(0.25f);
  EXPECT_THAT(At("B")->Position(), IsAt(1, 0));
}

TEST_F(TimeTest, ASoundLastsAsLongAsItsClipOrItsObject) {
  Load("Once: {AudioSource: {clip: tap, playOnEnable: true}}\nLoop: {AudioSource: {clip: tap, loop: true}}");
  At<AudioSource>("Loop")->Play();
  // Two paused seconds leave Once playing, though two unpaused ones are enough to end it.
  Audio().SetPaused(true);
  Pass(2);
  EXPECT_TRUE(At<AudioSource>("Once")->IsPlaying());
  Audio().SetPaused(false);
  Pass(2);
  EXPECT_FALSE(At<AudioSource>("Once")->IsPlaying());
  EXPECT_TRUE(At<AudioSource>("Loop")->IsPlaying());
  Load("Empty: {}");
  EXPECT_THAT(Audio().Playing(), IsEmpty());
}

}  // namespace
}  // namespace spruce
