/*
 * Loads small scenes written as YAML and follows objects through waking, stepping, loading and
 * destruction by the journal of their probes. Hooks hung on a probe let a test act from inside a
 * callback, where destroying or switching off objects is hardest. Later tests build scenes from
 * templates and feed in broken or ever-growing content, which must be refused without harm to the
 * running scene. Destruction and loads take effect during a later step, so tests call `Steps`
 * before they look.
 */
#include "engine/probe.h"

namespace spruce {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using SceneTest = ProbeTest;

TEST_F(SceneTest, AComponentLivesThroughItsHooksInOrder) {
  // `B` is inactive and doesn't even wake; `C` is active with its probe off, so it wakes but is
  // neither enabled nor started.
  Load("A: {Probe: {}, children: {B: {active: false, Probe: {}}}}\nC: {Probe: {enabled: false}}");
  EXPECT_THAT(Journal(), ElementsAre("A Awake", "A OnEnable", "C Awake"));

  // Hung on after loading, yet in time, since `Start` waits for the first step. `B` then goes
  // through its whole beginning within that step.
  At<Probe>("A")->hooks["Start"] = [] { At("A/B")->SetActive(true); };
  Steps();
  EXPECT_THAT(Journal(), ElementsAre("A Start", "B Awake", "B OnEnable", "B Start"));

  At("A")->SetActive(false);
  At("A")->SetActive(true);
  Steps();
  // Switching off and on reaches the child too, but `Start` isn't repeated.
  EXPECT_THAT(Journal(), ElementsAre("A OnDisable", "B OnDisable", "A OnEnable", "B OnEnable"));

  const Ref<Probe> inner = At<Probe>("A/B");
  Destroy(At("A"));
  // Destroying twice must not run the hooks twice. The reference holds until the step is over.
  Destroy(At("A"));
  EXPECT_TRUE(inner);
  Steps();
  EXPECT_THAT(Journal(), ElementsAre("A OnDisable", "A OnDestroy", "B OnDisable", "B OnDestroy"));
  Scenes().Root().AddChild("TakesTheSlot").Add<Probe>();
  // The old reference must stay empty even if a new probe takes the place of the one it named.
  EXPECT_FALSE(inner);
}

TEST_F(SceneTest, AnEmptyReferenceIsLoggedWithItsPathAndTheGameGoesOn) {
  Load("A: {children: {B: {Probe: {}}}}\nC: {Probe: {}}");
  At<Probe>("A/B")->hooks["Start"] = [] { At("Nowhere")->SetActive(true); };
  Journal();
  Steps();
  // The failed hook ends alone, and `C` still starts.
  EXPECT_THAT(Journal(), ElementsAre("B Start", "C Start"));
  EXPECT_THAT(TakeErrors(), ElementsAre("A/B: used an empty reference"));
}

TEST_F(SceneTest, LoadsWaitForTheEndOfTheStepAndSpareKeptObjects) {
  Assets().AddDocument("scenes/Next", "N: {Probe: {}}");
  Load("Kept: {Probe: {}}\nGone: {Probe: {}}");
  const Ref<Probe> kept = At<Probe>("Kept");
  Scenes().KeepAcrossLoads(kept->object());
  Scenes().loaded.Connect(kept, [kept] { kept->Note("loaded"); });
  Steps();
  Journal();

  Scenes().LoadInBackground("Next");
  Steps();
  // The old scene is still the active one here; the next steps bring the change.
  EXPECT_EQ(Scenes().ActiveName(), "Fixture");
  Steps();
  EXPECT_THAT(Journal(),
              ElementsAre("Gone OnDisable", "Gone OnDestroy", "N Awake", "N OnEnable", "Kept loaded"));
  EXPECT_FALSE(Scenes().SceneStarted());

  // The second name would lead to a document that exists, but a scene name may not be a path out
  // of its folder.
  for (const char* unknown : {"", "../scenes/Next", "Missing"}) {
    Scenes().Load(unknown);
    Steps();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no scene named")));
    EXPECT_EQ(Scenes().ActiveName(), "Next");
    EXPECT_TRUE(Scenes().SceneStarted());
  }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
  Load("A: {pos: [1, 2], rot: 90, scale: 2}\nB: {pos: [1, 4], rot: 30}");
  At("B")->SetParent(At("A"));
  const Ref<Object> moved = At("A/B");
  EXPECT_THAT(moved->Position(), IsAt(1, 4));
  // `B` is (0, 2) away from `A`. Turned back by 90 degrees that is (2, 0), and halved for the
  // scale (1, 0). The angle becomes 30 - 90 = -60.
  EXPECT_THAT(moved->LocalPosition(), IsAt(1, 0));
  EXPECT_THAT(moved->LocalScale(), IsAt(0.5f, 0.5f));
  EXPECT_NEAR(moved->LocalAngle(), -60, 1e-3);
  // `moved` is a child of `A`, so this would close a ring.
  EXPECT_THROW(At("A")->SetParent(moved), std::logic_error);
}

TEST_F(SceneTest, AnEventOutlivesItsOwnerAndSkipsListenersThatHaveGone) {
  Load(
      "S: {Probe: {event: [A.Note(1), B.Note(2), C.Note(3)]}}\nA: {Probe: {}}\nB: {Probe: {}}\nC: {Probe: "
      "{}}");
  Event copy = At<Probe>("S")->event;
  // The copy has its own list, so `A` is taken from the original alone and still hears the copy.
  At<Probe>("S")->event.Disconnect(At<Probe>("A"));
  At<Probe>("A")->hooks["1"] = [&] { copy.Disconnect(At<Probe>("C")); };
  Destroy(At("S"));
  Destroy(At("B"));
  Steps();
  Journal();
  copy.Raise();
  // `A` cuts off `C` while the event is being raised, and `B` is destroyed, so neither hears it
  // although both were listed.
  EXPECT_THAT(Journal(), ElementsAre("A 1"));
}

// Takes the function by value, since the routine runs on after the caller's temporary is gone.
Routine Later(std::function<void()> call) {
  co_await NextFrame();
  call();
  co_await NextFrame();
  call();
}

TEST_F(SceneTest, AnythingCanBeDestroyedFromAnywhere) {
  // Each blow is struck from each of the twelve places below. A hook may run again when `A` is
  // already gone or hidden, hence the checks before it is used.
  const std::function<void()> blows[] = {
      [] { Destroy(At("A")); },
      [] { At("A") ? Destroy(At<Probe>("A")) : void(); },
      [] { At("A") ? At("A")->SetActive(false) : void(); },
      [] { Scenes().Load("Fixture"); },
  };
  for (const auto& blow : blows) {
    for (const std::string place : {"Start", "Update", "OnPress", "OnDrag", "OnRelease", "Enter B",
                                    "OnDisable", "OnDestroy", "event", "routine", "call", "tween"}) {
      // `A` notes "event" twice, so when the first note strikes there is still a listener to come.
      // `B` lies within `A`'s circle, which brings about "Enter B".
      Load(R"(Camera: {Camera: {}}
A: {Probe: {event: [.Note(event), .Note(event)]}, CircleCollider: {trigger: true}, children: {C: {Probe: {}}}}
B: {Probe: {}, CircleCollider: {radius: 0.1}, pos: [0.5, 0]})");
      const Ref<Probe> probe = At<Probe>("A");
      probe->hooks[place] = blow;
      // The routine, the call, the tween, the event and the press give each named place its chance
      // to run.
      probe->Run(Later([probe] { probe->Note("routine"); }));
      probe->Invoke(0, [probe] { probe->Note("call"); });
      Move(At("A"), {}, kStep).Then(probe, [probe] { probe->Note("tween"); });
      probe->event.Raise();
      Press({0, 0});
      Steps();
      Release();
      // If the blow loaded the scene again, this destroys the new `A`; the old probe must be gone
      // either way.
      Destroy(At("A"));
      Steps(2);
      EXPECT_FALSE(probe) << place;
    }
  }
}

TEST_F(SceneTest, TheMainCameraIsOneThatIsLeftOn) {
  Load("Wide: {Camera: {}}\nClose: {Camera: {}}");
  At("Close")->SetActive(false);
  EXPECT_EQ(Camera::Main(), At<Camera>("Wide"));
  Load("Dark: {}");
  EXPECT_FALSE(Camera::Main());
}

TEST_F(SceneTest, StaticsAreNewAtEachLaunch) {
  // Made once for the whole program, so the fresh value after `Launch` has to come from `Static`
  // itself.
  static Static<bool> flag;
  flag = true;
  Load("A: {}");
  EXPECT_TRUE(*flag);
  Launch();
  EXPECT_FALSE(*flag);
}

TEST_F(SceneTest, TemplatesTakeArgumentsOverridesAndRepeats) {
  Assets().AddDocument("templates/row", R"(
params: {spots: ~, first: 1, second: "${first}0", then: []}
Probe: {number: $second, others: Dots/*, event: [$then, .Note(own)]}
children:
  Mark: {}
  Dots: {children: {Dot: {each: $spots, pos: $item, Probe: {number: $index, other: Mark}}}})");
  Load(R"(
Mark: {Probe: {}}
Row:
  template: row
  with: {spots: [[1, 2], [3, 4]], first: 7, then: [Far.SetActive(false)]}
  Probe: {other: Far}
  override: {Dots/Dot1: {rot: 45, Probe: ~}}
  children: {Extra: {}}
Far: {})");
  const Ref<Probe> row = At<Probe>("Row"), second = At<Probe>("Row/Dots/Dot2");
  // `second` is "${first}0", and `first` is given as 7, hence 70. Naming `other` in the scene adds
  // to the template's probe and leaves its number alone.
  EXPECT_EQ(row->number, 70);
  EXPECT_EQ(row->other, At("Far"));
  EXPECT_THAT(row->others, ElementsAre(At("Row/Dots/Dot1"), At("Row/Dots/Dot2")));
  EXPECT_TRUE(At("Row/Extra"));
  // The override sets this probe to `~`, which removes it.
  EXPECT_FALSE(At<Probe>("Row/Dots/Dot1"));
  EXPECT_THAT(second->object().Position(), IsAt(3, 4));
  // Indices count from 0, while the names of repeated objects count from 1.
  EXPECT_EQ(second->number, 1);
  // Both the scene and the template have a `Mark`; a name in a template finds its own first.
  EXPECT_EQ(second->other, At("Row/Mark"));
  Journal();
  row->event.Raise();
  EXPECT_FALSE(At("Far")->ActiveSelf());
  EXPECT_THAT(Journal(), ElementsAre("Row own"));
}

TEST_F(SceneTest, AStarInAPathStandsForEveryChild) {
  Load(R"(
Host: {Probe: {others: Holes/*/Ring, event: [Holes/*/Ring.SetActive(false)]}}
Holes: {children: {Hole: {each: [a, b], children: {Ring: {}}}}})");
  const Ref<Probe> host = At<Probe>("Host");
  EXPECT_THAT(host->others, ElementsAre(At("Holes/Hole1/Ring"), At("Holes/Hole2/Ring")));
  host->event.Raise();
  for (const Ref<Object>& ring : host->others) EXPECT_FALSE(ring->ActiveSelf());
}

TEST_F(SceneTest, AStoredTemplateWakesWithItsFieldsSet) {
  Assets().AddDocument("templates/Prefabs/Some Panel", "Relay: {onEnable: [Host.Note(woke)]}");
  Load("Host: {Probe: {}}");
  Journal();
  const Ref<Object> panel = Scenes().Instantiate("Prefabs/Some Panel");
  // Nothing has stepped yet, so the event was already filled in when the panel was enabled.
  EXPECT_THAT(Journal(), ElementsAre("Host woke"));
  Steps();
  EXPECT_EQ(At("Some Panel"), panel);
  EXPECT_THROW(Scenes().Instantiate("../scenes/Fixture"), ContentError);
}

TEST_F(SceneTest, BrokenContentNamesItsFileLineAndObjectAndLeavesTheSceneAlone) {
  Assets().AddDocument("templates/t", "params: {p: ~}\nchildren: {C: {}}");
  Assets().AddDocument("templates/loop", "children: {Bad: {template: loop}}");
  // A scene that loads well, to be found untouched at the end.
  Load("Old: {}", "Old");
  const std::pair<std::string, std::string> cases[] = {
      {"{Probes: {}}", "'Probes' is neither"},
      {"{Probe: {numbr: 1}}", "has no field 'numbr'"},
      {"{Probe: {number: 1x}}", "expected a number"},
      {"{Probe: {number: $n}}", "unknown parameter"},
      {"{Probe: {other: Nobody}}", "no object 'Nobody'"},
      {"{Probe: {other: X}, children: {A: {children: {X: {}}}, B: {children: {X: {}}}}}", "could be in"},
      {"{Probe: {event: [.Jump]}}", "no method"},
      {"{Probe: {event: [.Note]}}", "takes one argument"},
      {"{ScrollView: {}}", "needs 'content'"},
      {"{Canvas: {camera: Good}}", "lacks the component"},
      {"{sprite: no/such}", "no sprite"},
      {"{AudioSource: {clip: none}}", "no sound"},
      {"{BoxCollider: {}}", "needs a size"},
      {"{template: none}", "no template"},
      {"{template: t}", "needs the parameter 'p'"},
      {"{template: t, with: {p: 1, q: 2}}", "no parameter 'q'"},
      {"{template: t, with: {p: 1}, override: {D: {}}}", "no 'D' to override"},
  };
  for (const auto& [object, problem] : cases) {
    Load("Good: {Probe: {}}\nBad: " + object);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Fixture.yaml:2: Bad: "), HasSubstr(problem))));
  }
  Load("Bad: {template: loop}");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("holds itself")));
  // A list left open, a key given twice, and a list that contains itself.
  for (const char* text : {"a: [", "a: 1\na: 2", "&a [*a]"})
    EXPECT_THROW(Data::Parse(text, "f"), ContentError);
  EXPECT_EQ(Scenes().ActiveName(), "Old");
  // `Good` was sound, but its probe must not wake in a scene that is refused.
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(SceneTest, ContentThatWouldGrowWithoutEndOrClashIsRefused) {
  // In each link, `@` is its number and `#` that of the one before.
  const auto chain = [](const std::string& link, int links = 40) {
    std::string text;
    for (int i = 1; i <= links; ++i) {
      for (const char c : link)
        text += c == '@' ? std::to_string(i) : c == '#' ? std::to_string(i - 1) : std::string(1, c);
    }
    return text;
  };
  // The 25 nested repeats would make 2^25 objects, over 33 million. A template that holds itself
  // with a tripled argument has no end at all, so the limit has to act while it grows.
  const std::pair<std::string, std::string> cases[] = {
      {"{" + chain("children: {A: {each: [1, 2], ", 25) + chain("}}", 25) + "}", "too large"},
      {"params: {p0: x" + chain(", p@: $p#$p#") + "}", "too large"},
      {"params: {p0: x" + chain(", p@: [$p#, $p#]") + "}", "too large"},
      {"params: {p0: x" + chain(", p@: [[[$p#]]]") + "}", "too deep"},
      {"{params: {p: x}, template: t, with: {p: [$p, $p, $p]}}", "too large"},
      {"{params: {p: x}, template: t, with: {p: $p$p$p}}", "too large"},
      {"params: {p0: &p0 x" + chain(", p@: &p@ [*p#, *p#]") + "}", "too large"},
      {"{params: {a: children, b: children}, children: {}, $a: {}, $b: {C: {}}, template: ui/hint}",
       "given twice"},
      {"{params: {p: x}, tag: '${p-q}'}", "unknown parameter"},
  };
  for (const auto& [text, problem] : cases) {
    const auto place = [&text = text] {
      Assets().AddDocument("templates/t", text);
      Scenes().Instantiate("t");
    };
    // Unlike `Load`, which logs the error, `Instantiate` throws it to the caller.
    EXPECT_THAT(place, testing::ThrowsMessage<ContentError>(HasSubstr(problem))) << text;
  }
}

}  // namespace
}  // namespace spruce
