/*
 * Checks blinking characters at three moments: open, half shut and fully shut. The tests load a
 * character, let time pass until the wanted moment, and compare the sprite names, alphas and
 * scales found on the open eye and under its Shut object. Shut being active is the sign that the
 * closed lids have taken over, so tests assert it before they look at the lids. Two tests load no
 * scene of their own and compare the open and shut pictures directly, because a wrong fold shows
 * in the art's bounds.
 */
#include <algorithm>

#include "engine/render/mask.h"
#include "stages/common/tool_drag.h"
#include "support/stage_test.h"

namespace spruce {
namespace {

constexpr std::string_view kArt = "characters/army-female-2/";

/// The pilot with her shadow and lashes on, from the start of her blinking.
class BlinkTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // Both alphas are set to known values, 1 and 0.6, so that a test can see them copied to the
    // closed lid.
    Open(
        "Pilot: {template: characters/army-female-2, override: {ShadowR: {alpha: 1}, Eyes/LashesR: {alpha: "
        "0.6}}}");
  }

  static Ref<SpriteRenderer> Closed(std::string_view path) {
    return At<SpriteRenderer>(fmt::format("Pilot/Eyes/Shut/{}", path));
  }
};

TEST_F(BlinkTest, AClosedLidWearsTheMakeUpOfTheOpenOneAsChosenAndOnceItIsPainted) {
  // Chosen before the first blink, so the closed lid has to derive its picture from the one worn:
  // shadow-r-3 gives shadow-r-3-shut.
  At<SpriteRenderer>("Pilot/ShadowR")->sprite = Assets().FindSprite(fmt::format("{}shadow-r-3", kArt));
  // Lands inside a shut phase, and the 3.82 s further down lands in a later one. The asserts after
  // them fail first if the timing of the blink changes.
  Pass(3.7f);
  ASSERT_TRUE(At("Pilot/Eyes/Shut")->ActiveInHierarchy());
  const Ref<SpriteRenderer> shadow = Closed("OnLids/ShutShadowR"),
                            lashes = Closed("FoldR/FlapR/TurnR/FoldedR/ShutLashesR");
  EXPECT_EQ(shadow->sprite->name, fmt::format("{}shadow-r-3-shut", kArt));
  EXPECT_EQ(shadow->color.a, 1);
  EXPECT_EQ(lashes->sprite->name, fmt::format("{}lashes-r-shut", kArt));
  EXPECT_EQ(lashes->color.a, 0.6f);

  // While a card still masks the open shadow and lashes, the closed lid waits for them.
  At<SpriteRenderer>("Pilot/ShadowR")->material =
      std::make_shared<Material>(Material{{}, std::make_shared<Mask>(1, 1)});
  At<SpriteRenderer>("Pilot/Eyes/LashesR")->material =
      std::make_shared<Material>(Material{{}, std::make_shared<Mask>(1, 1)});
  Pass(3.82f);
  ASSERT_TRUE(At("Pilot/Eyes/Shut")->ActiveInHierarchy());
  EXPECT_EQ(shadow->color.a, 0);
  EXPECT_EQ(lashes->color.a, 0);
}

// The squeeze has to go below 0.7 but stay above 0.55, and has to show in at least four frames
// before the shut lids appear.
TEST_F(BlinkTest, HalfShutTheOpenLidsAreSeenToFallAndTheirLashesKeepAboutTheirLength) {
  // Squeezed to half before the shut lids take over, the lashes show as stubs under a hairline of liner;
  // squeezed by only a quarter, the lids hardly seem to move before they are shut.
  const Ref<Object> lashes = At("Pilot/Eyes/LashesR");
  int half_shut = 0;
  float least = 1;
  Pass(3.5f);
  for (int frame = 0; frame < 30; ++frame, Steps()) {
    // Skipped frames still advance, as the step is in the loop's header.
    if (At("Pilot/Eyes/Shut")->ActiveInHierarchy()) continue;
    // Dividing by the width cancels the scale of the character, so 1 means not squeezed, however
    // large she is drawn.
    const float squeeze = lashes->WorldScale().y / lashes->WorldScale().x;
    if (squeeze < 0.99f) ++half_shut;
    least = std::min(least, squeeze);
    EXPECT_GT(squeeze, 0.55f) << "frame " << frame;
  }
  EXPECT_GE(half_shut, 4);
  EXPECT_LT(least, 0.7f);
}

TEST_F(BlinkTest, UnderTheLatherAShutLidWearsFoamThatSwellsAndIsRinsedWithIt) {
  Open(
      "Dirt: {template: ailments/graze}\n"
      "Star: {template: characters/rock-star, override: {Eyes/Shut/OnLids: {children: {LidFoam: {template: "
      "stages/parts/lid-foam, with: {wash: Rig}}}}}}\n"
      "Rig: {template: stages/face-wash, active: true, with: {dirt: Dirt, next: [Done.SetActive(true)]}}",
      "RockStar");
  // Steps to a moment when the lids are shut, for at most 300 frames, and returns at once if they
  // already are. A failed assert in here ends only the lambda, not the test.
  const auto blink = [&] {
    for (int frame = 0; frame < 300 && !At("Star/Eyes/Shut")->ActiveInHierarchy(); ++frame) Steps();
    ASSERT_TRUE(At("Star/Eyes/Shut")->ActiveInHierarchy());
  };
  // Touches the tool to every puff by calling its trigger directly, so the outcome does not depend
  // on a path across the face. The tool must be held meanwhile, hence the grab and release around
  // the loops.
  const auto lather = [&](std::string_view tool) {
    Grab(tool);
    for (const std::string_view group : {"Rig/Subject/Foam", "Rig/Subject/Spare"})
      for (const auto& puff : At(group)->Children()) At<ToolTrigger>(tool)->OnTriggerEnter(*puff);
    Release();
  };
  const Ref<Object> lid = At("Star/Eyes/Shut/OnLids/LidFoam");
  Pass(0.7f);
  blink();
  // Before any lather the puffs on the lid exist but have no picture.
  for (const auto& puff : lid->Children()) EXPECT_EQ(puff->Get<SpriteRenderer>()->sprite, nullptr);

  lather("Rig/BottleRest/FoamBottle");
  // Time for the foam to swell to its full size and for the stage to move on to the shower.
  Pass(4);
  blink();
  for (const auto& puff : lid->Children()) {
    SCOPED_TRACE(puff->name);
    ASSERT_NE(puff->Get<SpriteRenderer>()->sprite, nullptr);
    // As large as the lather round the eye.
    EXPECT_EQ(puff->LocalScale(), At("Rig/Subject/Foam/Puff1")->LocalScale());
  }

  lather("Rig/Shower");
  Pass(4);
  blink();
  for (const auto& puff : lid->Children())
    EXPECT_TRUE(!puff->Get<SpriteRenderer>()->sprite || puff->LocalScale().x < 0.01f) << puff->name;
}

TEST_F(BlinkTest, EveryCharacterClosesOntoLidsOfItsOwn) {
  for (const std::string_view who : {"army-female-2", "army-female-ava", "fat-girl", "witch", "rock-star",
                                     "army-char", "soviet-soldier", "eye", "lady-makeover", "tribe-girl"}) {
    SCOPED_TRACE(who);
    // The surfer's template calls her by her name.
    Open(fmt::format("Surfer: {{template: characters/{}}}", who), std::string(who));
    // The eye character has its eyes one level deeper than the others.
    const std::string eyes = who == "eye" ? "Surfer/EyeLine/Eyes" : "Surfer/Eyes";
    EXPECT_EQ(At<SpriteRenderer>(eyes + "/Shut/Lids")->sprite->name,
              fmt::format("characters/{}/eyes-shut", who));
  }
}

/// The object of this name at any depth, or null.
Object* Named(Object& object, std::string_view name) {
  // Depth first and starting with the object itself, so of several objects with the name the first
  // one met is returned.
  if (object.name == name) return &object;
  for (const auto& child : object.Children())
    if (Object* found = Named(*child, name)) return found;
  return nullptr;
}

/// How many objects show a picture, unsqueezed and unfaded.
int SeenWhole(const Object& object, const std::string& picture) {
  int seen = 0;
  const auto sprite = object.Get<SpriteRenderer>();
  // The height is compared without its sign, so a mirrored object counts. Inactive objects are
  // still walked through, but neither they nor what hangs below them can count.
  if (object.ActiveInHierarchy() && sprite && sprite->sprite && sprite->sprite->name == picture &&
      sprite->color.a == 1 && std::abs(std::abs(object.WorldScale().y) - 1) < 0.01f)
    ++seen;
  for (const auto& child : object.Children()) seen += SeenWhole(*child, picture);
  return seen;
}

TEST_F(BlinkTest, HalfShutTheCloseUpsKeepTheirEyeShadowAndWhatTheirLowerLidsWear) {
  struct CloseUp {
    std::string_view who;
    std::vector<std::string_view> layers;
    bool sore;
  };
  // The layers differ by face because not every close-up has both liner and lashes. The last field
  // says whether the face has a sore eye, which decides the final check.
  for (const CloseUp& face :
       {CloseUp{"e-rock-star", {"lashes"}, false}, CloseUp{"alexa", {"liner", "lashes"}, true},
        CloseUp{"lady-char", {"liner"}, true}, CloseUp{"tribe", {"lashes"}, true}}) {
    SCOPED_TRACE(face.who);
    std::string eye_makeup;
    // The doubled braces come out as single ones: lashes give {name: lashes, layer: lashes, order:
    // 18}.
    for (const std::string_view layer : face.layers)
      eye_makeup += fmt::format("{{name: {}, layer: {}, order: 18}}, ", layer, layer);
    Open(fmt::format(
        "Face: {{template: characters/close-up/treated, with: {{who: {}, makeup: [], ornaments: [], "
        "eyeMakeup: [{}]}}}}",
        face.who, eye_makeup));
    std::vector<std::string_view> worn = face.layers;
    // The shadow is part of the face itself, so it is dressed here without being asked for in
    // eyeMakeup.
    worn.push_back("Shadow");
    for (const std::string_view layer : worn)
      for (const std::string_view side : {"R", "L"}) {
        Object* const object = Named(*At("Face"), fmt::format("{}{}", layer, side));
        ASSERT_TRUE(object);
        object->SetActive(true);
        // The grid's fourth choice, whose lashes have lower ones.
        const Ref<SpriteRenderer> sprite = object->Get<SpriteRenderer>();
        // Both sides take the right-hand picture, which is why one name is expected twice in the
        // counts below.
        sprite->sprite = Assets().FindSprite(
            fmt::format("characters/{}/{}-r-4", face.who, layer == "Shadow" ? "shadow" : layer));
        sprite->color.a = 1;
      }
    while (At("Face/Eyes")->WorldScale().y > 0.8f) Steps();
    // The eyes are now squeezed to 0.8 or less and the shut lids are not out yet. Anything still
    // squeezed along with them fails SeenWhole's 1 percent tolerance, so the counts find just what
    // keeps its shape.
    ASSERT_FALSE(At("Face/Eyes/Shut")->ActiveInHierarchy());

    const Object& root = *At("Face");
    const auto art = [&](std::string_view picture) {
      return fmt::format("characters/{}/{}", face.who, picture);
    };
    // The shadow, and on the lid that the closing eye uncovers.
    EXPECT_EQ(SeenWhole(root, art("shadow-r-4")), 2);
    EXPECT_EQ(SeenWhole(root, art("shadow-r-4-lid")), 2);
    const bool lashes = std::ranges::find(face.layers, "lashes") != face.layers.end();
    // Two is one for each eye. The sore picture is expected once, as a single eye is sore.
    EXPECT_EQ(SeenWhole(root, art("lashes-r-4-lower")), lashes ? 2 : 0);
    EXPECT_EQ(SeenWhole(root, art("eye-r-sore-lower")), face.sore ? 1 : 0);
  }
}

TEST_F(BlinkTest, ASoreEyeShutsOntoItsRedRimFoldedDownWithTheLid) {
  for (const std::string_view who : {"alexa", "lady-char", "tribe"}) {
    SCOPED_TRACE(who);
    const Sprite open = Assets().FindSprite(fmt::format("characters/{}/eye-r-sore", who));
    const Sprite shut = Assets().FindSprite(fmt::format("characters/{}/eye-r-sore-shut", who));
    // Stops here if either picture is missing, as the bounds are read from both.
    ASSERT_TRUE(open && shut);
    // Left where the open lid was, it floats as a ring above the closed lashes.
    EXPECT_LT(shut->rect.max.y, open->rect.max.y - 0.3f);
  }
}

// The fold presses the lashes flat, so the shut picture has to be drawn taller to make up for it.
TEST_F(BlinkTest, ShutLashesAreDrawnStretchedAcrossTheFoldToHangAtTheirLength) {
  struct Lashes {
    std::string_view who;
    // The height of the line through the corners of the eyes, and of where the lashes are drawn.
    float corners, at;
    std::vector<std::string_view> pictures;
  };
  for (const Lashes& face :
       {Lashes{"army-female-ava", 0.49f, 0, {"lashes-r-1", "lashes-r-2", "lashes-r-3", "lashes-r-4"}},
        Lashes{
            "fat-girl", 0.36f, 0.46f, {"lashes-r-1", "lashes-r-2", "lashes-r-3", "lashes-r-4", "lashes-r-5"}},
        Lashes{"army-female-2", 0.52f, 0.85f, {"lashes-r"}}, Lashes{"tribe-girl", 0.46f, 0.85f, {"lashes-r"}},
        Lashes{"lady-makeover", 0.46f, 0.85f, {"lashes-r-1", "lashes-r-2", "lashes-r-3", "lashes-r-4"}}})
    for (const std::string_view picture : face.pictures) {
      SCOPED_TRACE(fmt::format("{} {}", face.who, picture));
      const Sprite open = Assets().FindSprite(fmt::format("characters/{}/{}", face.who, picture));
      const Sprite shut = Assets().FindSprite(fmt::format("characters/{}/{}-shut", face.who, picture));
      ASSERT_TRUE(open && shut);
      // How far the top of the picture stands above the line through the corners. For fat-girl
      // that is the picture's top plus 0.46 less 0.36, so 0.1 more than its own bounds say. With
      // an open reach of 0.4 the shut one would have to pass 0.5.
      const auto reach = [&](const Sprite& lashes) { return lashes->rect.max.y + face.at - face.corners; };
      // Folded as drawn for the open lid, they are squeezed to a thin fringe under the shut one.
      EXPECT_GT(reach(shut), 1.25f * reach(open));
    }
}

TEST_F(BlinkTest, LowerLashesStayBelowTheClosedLidWhereTheChosenLashesHaveThem) {
  Open("Cadet: {template: characters/army-female-ava, override: {Eyes/LashesR: {alpha: 1}}}", "Cadet");
  Pass(3.7f);
  ASSERT_TRUE(At("Cadet/Eyes/Shut")->ActiveInHierarchy());
  const Ref<SpriteRenderer> lower = At<SpriteRenderer>("Cadet/Eyes/Shut/OnLids/LowerLashesR");
  EXPECT_EQ(lower->sprite->name, "characters/army-female-ava/lashes-r-1-lower");
  // Swapped while the lid is shut: a single step later the lower lashes must be gone, as the third
  // choice has none, without waiting for the next blink.
  At<SpriteRenderer>("Cadet/Eyes/LashesR")->sprite =
      Assets().FindSprite("characters/army-female-ava/lashes-r-3");
  Steps();
  EXPECT_EQ(lower->sprite, nullptr);
}

}  // namespace
}  // namespace spruce
