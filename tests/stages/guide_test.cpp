// The hand that shows a new player what to do.

#include <functional>
#include <optional>
#include <ranges>

#include "rubmask/rubmask.h"
#include "stages/common/eye_lens_movement.h"
#include "stages/common/guide.h"
#include "support/stage_test.h"

namespace spruce {
namespace {

class GuideTest : public StageTest {
 protected:
  /// Opens a face wash, whose bottle arrives half a second in, in a scene of the witch's level.
  void OpenWash(const std::string& scene) {
    Open(
        "A: {template: ailments/graze, pos: [1, 2.9]}\n"
        "Rig: {template: stages/face-wash, active: true, with: {dirt: A, next: [Done.SetActive(true)]}}",
        scene);
  }

  static Ref<SpriteRenderer> Hand() { return At<SpriteRenderer>("Level/Guide/Hand"); }
  static bool Shown() { return Hand()->color.a > 0; }
  static Vec2 HandAt() { return Vec2(Hand()->object().Position()); }

  /// Notes where the hand goes over one round, from when it shows until it has gone.
  std::vector<Vec2> HandRound() {
    std::vector<Vec2> hand;
    for (; Shown(); Steps()) hand.push_back(HandAt());
    return hand;
  }

  /// Presses where the hand took hold over a round and moves as it moved, a step at a time, while `going`
  /// holds after each step, then lets go.
  void FollowHand(
      const std::vector<Vec2>& hand, const std::function<bool()>& going = [] { return true; }) {
    Press(OnScreen(Vec3(hand.front(), 0)));
    for (const Vec2 at : hand) {
      MoveTo(OnScreen(Vec3(at, 0)));
      Steps();
      if (!going()) break;
    }
    Release();
  }

  /// Notes where a tool's copy goes, in world points, over one round of the hand, from when it shows until it
  /// has gone.
  std::vector<Vec3> OneRound() {
    const Ref<Object> ghost = At("Level/Guide/Ghost");
    std::vector<Vec3> way;
    for (; Shown(); Steps()) way.push_back(ghost->Position());
    return way;
  }

  /// Brings each of these tools, as it comes to where it is named, to its first target, and lets each settle
  /// a while after.
  void BringEach(const std::vector<const char*>& tools, float settle = 0) {
    for (const char* tool : tools) {
      for (float waited = 0; waited < 8 && (!At(tool) || !At<ToolDrag>(tool)); waited += kStep) Steps();
      ASSERT_TRUE(At<ToolDrag>(tool)) << tool;
      Grab(tool);
      DragTo(At<ToolDrag>(tool)->Job().targets().front());
      Release();
      Pass(settle);
    }
  }

  /// Opens the lady's eye shadow, whose card goes round her open eye.
  void OpenEyeShadow() {
    Scenes().Load("LadyChar2");
    Steps(2);
    At("EyeBrows")->SetActive(false);
    At("EyeShadow")->SetActive(true);
  }

  /// Where the texels that a card counts lie, every `stride` of them each way.
  static std::vector<Vec2> Counted(const RubmaskAsset::Rubmask& card, int stride = 1) {
    std::vector<Vec2> counted;
    const Plane& texels = card.CountedTexels();
    for (int y = 0; y < texels.height; y += stride) {
      for (int x = 0; x < texels.width; x += stride) {
        if (texels.At(x, y)) counted.push_back(Vec2(card.TexelToWorld(x, y)));
      }
    }
    return counted;
  }

  /// Whether some pictures, as they are drawn now, hide the middle of an eye: its pupil, or its iris out to
  /// a share of the way to its rim.
  static bool HideAnEye(const std::vector<Ref<SpriteRenderer>>& pictures, float out) {
    std::vector<Vec3> middles;
    for (const Ref<EyeLensMovement>& lens : Scenes().All<EyeLensMovement>()) {
      const Vec3 pupil = lens->object().Position();
      const float near = lens->object().Get<SpriteRenderer>()->WorldBounds().Size().x / 2 * out;
      for (const Vec3 aside :
           {Vec3(), Vec3(near, 0, 0), Vec3(-near, 0, 0), Vec3(0, near, 0), Vec3(0, -near, 0)})
        middles.push_back(pupil + aside);
    }
    return std::ranges::any_of(middles, [&](Vec3 middle) {
      return std::ranges::any_of(pictures, [&](const auto& picture) { return Opaque(*picture, middle); });
    });
  }
  /// Whether a picture is drawn solid at a point.
  static bool Opaque(const SpriteRenderer& picture, Vec3 point) {
    Vec2 local(picture.object().WorldToLocal(point));
    if (picture.flip_y) local.y = -local.y;
    const Rect& rect = picture.sprite->rect;
    if (picture.color.a <= 0 || !rect.Contains(local)) return false;
    const Plane& alpha = Assets().AlphaOf(picture.sprite);
    const glm::ivec2 texel((local - rect.min) / rect.Size() * Vec2(alpha.width - 1, alpha.height - 1));
    return alpha.At(texel.x, texel.y) > 127;
  }
  static bool CopyHidesAnEye() {
    std::vector<Ref<SpriteRenderer>> copies;
    At("Level/Guide/Ghost")->Collect(copies);
    return HideAnEye(copies, 0.4f);
  }

  /// Whether what is shown of a tool is drawn solid anywhere over what is drawn of an eye of a character: its
  /// white, and with `lids` its lashes and lids, which may reach out over the skin about it.
  static bool CoversAnEye(std::string_view tool, std::string_view character, bool lids) {
    std::vector<Ref<SpriteRenderer>> pictures, eyes;
    At(tool)->Collect(pictures);
    At(character)->Collect(eyes);
    std::erase_if(eyes, [lids](const auto& eye) {
      const std::string_view name = eye->sprite ? std::string_view(eye->sprite->name) : "";
      const std::string_view layer = name.substr(name.rfind('/') + 1);
      return !layer.starts_with("eye-") && !(lids && layer.starts_with("lid-"));
    });
    for (const auto& picture : pictures) {
      const Rect drawn = picture->WorldBounds();
      std::vector<Ref<SpriteRenderer>> near;
      std::ranges::copy_if(eyes, std::back_inserter(near),
                           [&](const auto& eye) { return eye->WorldBounds().Overlaps(drawn); });
      for (float y = drawn.min.y; y < drawn.max.y && !near.empty(); y += 0.01f) {
        for (float x = drawn.min.x; x < drawn.max.x; x += 0.01f) {
          const Vec3 at(x, y, 0);
          if (Opaque(*picture, at) &&
              std::ranges::any_of(near, [&](const auto& eye) { return Opaque(*eye, at); }))
            return true;
        }
      }
    }
    return false;
  }

  /// Opens a stage of a level's first scene, with the one that it opens on, and all that it has, switched
  /// off.
  void OpenStage(const char* scene, float opening, const std::vector<const char*>& off,
                 const std::vector<const char*>& on) {
    Scenes().Load(scene);
    Steps(2);
    Pass(opening);
    for (const char* name : off) At(name)->SetActive(false);
    for (const char* name : on) At(name)->SetActive(true);
  }

  /// How far the card of a painting stage is still to do, and whether it still waits for paint.
  static Ref<RubmaskAsset::EraseProgress> CardProgress(std::string_view stage) {
    return At<RubmaskAsset::EraseProgress>(std::string(stage) + "/Card");
  }

  /// Opens the lady's lump with the cutter, and waits for the worm tweezers to be offered; says their name.
  std::string OpenTheLadysWorms() {
    OpenStage("LadyChar", 1.5f, {"StitchesFrame/Stitches"}, {"EyeWorm"});
    Pass(2);
    Grab("EyeWorm/CutterRest/Cutter");
    DragTo(At("Lady/Ailments/Worms/Lump")->Position());
    Release();
    const std::string tool = "EyeWorm/ClipperRest/Clipper";
    for (float waited = 0; waited < 12 && !(At<ToolDrag>(tool) && At<ToolDrag>(tool)->Follows());
         waited += kStep)
      Steps();
    return tool;
  }

  /// Waits for the hand, and says how long it took.
  std::optional<float> ShowsWithin(float seconds) {
    for (float waited = 0; waited < seconds; waited += kStep) {
      if (Shown()) return waited;
      Steps();
    }
    return std::nullopt;
  }
};

TEST_F(GuideTest, LeadsAWaitingToolToItsWorkUntilItIsPressed) {
  OpenWash("Witch");
  ASSERT_LT(ShowsWithin(2).value_or(99), 2);
  const Vec2 grip = At<BoxCollider>("Rig/BottleRest/FoamBottle")->WorldShape().centre;
  EXPECT_LT(distance(HandAt(), grip), 0.3f);

  // It carries a faint copy of the bottle, so that the copy's nozzle comes to the foam, and rubs it along
  // the foam from end to end. The bottle itself waits.
  const Object& bottle = *At("Rig/BottleRest/FoamBottle");
  const Vec3 waits = bottle.Position();
  const Vec2 nozzle = At<CircleCollider>("Rig/BottleRest/FoamBottle")->WorldShape().centre;
  ASSERT_GT(distance(nozzle, grip), 1);
  const auto& puffs = At("Rig/Subject/Foam")->Children();
  const auto nearest_puff = [&] {
    float nearest = 99;
    for (const auto& puff : puffs)
      nearest = std::min(nearest, distance(HandAt() + nozzle - grip, Vec2(puff->Position())));
    return nearest;
  };
  Pass(1.2f);
  EXPECT_TRUE(Shown());
  EXPECT_GT(distance(HandAt(), grip), 1);
  EXPECT_LT(nearest_puff(), 0.5f);
  // Over the whole foam, across and up and down, in one pass.
  Vec2 foam_low(99), foam_high(-99), low(99), high(-99);
  for (const auto& puff : puffs) {
    foam_low = glm::min(foam_low, Vec2(puff->Position())),
    foam_high = glm::max(foam_high, Vec2(puff->Position()));
  }
  for (float rubbed = 0; rubbed < 2.5f; rubbed += kStep, Steps()) {
    const Vec2 at = HandAt() + nozzle - grip;
    low = glm::min(low, at), high = glm::max(high, at);
  }
  EXPECT_GT(high.x - low.x, (foam_high.x - foam_low.x) / 2);
  EXPECT_GT(high.y - low.y, (foam_high.y - foam_low.y) / 2);
  EXPECT_EQ(bottle.Position(), waits);
  const Ref<Object> ghost = At("Level/Guide/Ghost");
  EXPECT_LT(distance(Vec2(ghost->Position()), HandAt() + Vec2(waits) - grip), 0.01f);
  std::vector<Ref<SpriteRenderer>> pictures, copies;
  bottle.Collect(pictures);
  ghost->Collect(copies);
  ASSERT_EQ(copies.size(), pictures.size());
  for (std::size_t i = 0; i < copies.size(); ++i) {
    EXPECT_EQ(copies[i]->sprite, pictures[i]->sprite);
    EXPECT_GT(copies[i]->color.a, 0.3f * pictures[i]->color.a);
    EXPECT_LT(copies[i]->color.a, 0.6f * pictures[i]->color.a);
  }
  const Vec2 rubbing = HandAt();
  Pass(0.1f);
  EXPECT_NE(HandAt(), rubbing);

  Grab("Rig/BottleRest/FoamBottle");
  EXPECT_FALSE(Shown());
  Steps();
  copies.clear();
  ghost->Collect(copies);
  EXPECT_TRUE(copies.empty());
  Pass(1);
  EXPECT_FALSE(Shown());
  // Put back unused, the bottle is shown again once it has waited a while.
  Release();
  EXPECT_EQ(ShowsWithin(Guide::kReminderWait), std::nullopt);
  EXPECT_TRUE(ShowsWithin(1));
}

TEST_F(GuideTest, RubsAToolThatWorksByMovingAcrossItsTargetAndNeverHoldsItStill) {
  Open("Rig: {template: stages/teeth-clean, active: true, with: {next: [Done.SetActive(true)]}}", "Witch");
  ASSERT_TRUE(ShowsWithin(4));
  const Vec2 teeth(At("Rig/Subject/Mouth")->Position());
  const Ref<Object> ghost = At("Level/Guide/Ghost");
  Pass(1.2f);
  // The copy's head goes to and fro across the teeth, and stays within reach of them.
  float low = 99, high = -99;
  for (float rubbing = 0; rubbing < 1.5f; rubbing += kStep, Steps()) {
    const Vec2 head(ghost->Position());
    const float x = head.x - teeth.x;
    ASSERT_LT(distance(head, teeth), 0.8f) << rubbing;
    low = std::min(low, x), high = std::max(high, x);
  }
  EXPECT_LT(low, -0.3f);
  EXPECT_GT(high, 0.3f);
}

TEST_F(GuideTest, APlayerWhoRubsAToolAsItsCopyGoesForOneRoundIsDoneWithIt) {
  // The teeth, brushed into a foam and then flossed, and the lice, sprayed: each takes a while of moving the
  // tool over its target. The player keeps up with the copy, only not quite: the tool stands still on one
  // frame in five.
  struct Case {
    const char* rig;
    std::vector<const char*> tools;
  };
  for (const auto& [rig, tools] :
       {Case{"Rig: {template: stages/teeth-clean, active: true, with: {next: [Done.SetActive(true)]}}",
             {"Rig/Brush", "Rig/WaterFloss"}},
        Case{"Lice: {template: ailments/eye/lice, pos: [0, -2.8]}\n"
             "Rig: {template: stages/eye/lice, active: true, "
             "with: {lice: Lice, next: [Done.SetActive(true)]}}",
             {"Rig/CanRest/LiceBottle"}}}) {
    SCOPED_TRACE(rig);
    Open(rig, "Witch");
    for (const char* tool : tools) {
      ASSERT_TRUE(ShowsWithin(4)) << tool;
      const Ref<ToolDrag> drag = At<ToolDrag>(tool);
      const std::vector<Vec3> way = OneRound();
      Grab(tool);
      for (std::size_t step = 0; step < way.size(); ++step) step % 5 == 4 ? Steps() : DragTo(way[step]);
      Release();
      EXPECT_FALSE(drag) << tool;
    }
    Pass(6);
    EXPECT_TRUE(Done());
  }
}

TEST_F(GuideTest, BringsAToolShortOfATargetAtTheEdgeSoThatItsCopyStaysOnTheScreen) {
  // Pimples at the right edge, and a little short of it, where the pin brought right onto them would stand
  // partly off the screen. The copy keeps as clear of the edge as it can while its point stays within reach
  // and within the pimple's ring, and where it can, a little clear of it.
  struct Case {
    float x, right_most;
  };
  for (const auto [x, right_most] : {Case{4.3f, kScreen.max.x + 1}, Case{3.9f, kScreen.max.x - 15}}) {
    SCOPED_TRACE(x);
    Open(fmt::format("A: {{template: ailments/large-pimple, pos: [{}, 0]}}\n"
                     "Rig: {{template: stages/large-pop, active: true, with: {{pimple: A, next: "
                     "[Done.SetActive(true)]}}}}",
                     x),
         "Witch");
    ASSERT_TRUE(ShowsWithin(4));
    Pass(1.3f);
    ASSERT_TRUE(Shown());
    const Ref<Object> ghost = At("Level/Guide/Ghost");
    std::vector<Ref<SpriteRenderer>> copies;
    ghost->Collect(copies);
    ASSERT_FALSE(copies.empty());
    float farthest = -999;
    for (const Ref<SpriteRenderer>& copy : copies)
      farthest = std::max(farthest, OnScreen(Vec3(copy->WorldBounds().max, 0)).x);
    EXPECT_LT(farthest, right_most);
    // Its point still comes well within reach, where the pin pops it.
    const float shy = distance(Vec2(ghost->Position()), Vec2(At("A/Spot")->Position()));
    EXPECT_GT(shy, 0.05f);
    EXPECT_LT(shy, 0.5f);
  }
}

TEST_F(GuideTest, KeepsTheWholeCopyOfARubbingToolInViewAndClearOfTheEdgesThroughoutItsRub) {
  // Foam that reaches past the right edge of the screen, and down to the banner.
  Open(
      "A: {template: ailments/graze, pos: [2.6, 2.9]}\n"
      "Rig: {template: stages/face-wash, active: true, pos: [1.6, 1.9], with: {dirt: A, next: "
      "[Done.SetActive(true)]}}",
      "Witch");
  ASSERT_TRUE(ShowsWithin(2));
  // What is seen, less the banner and a margin by every edge.
  constexpr float kBanner = 100, kClear = 15;
  const Rect seen{{kScreen.min.x + kClear, kScreen.min.y + kBanner + kClear}, kScreen.max - Vec2(kClear)};
  // The hand takes the bottle where it rests, by the edge, and carries its copy off from there.
  EXPECT_LT(distance(HandAt(), At<BoxCollider>("Rig/BottleRest/FoamBottle")->WorldShape().centre), 0.01f);
  Pass(1.2f);
  const Ref<Object> ghost = At("Level/Guide/Ghost");
  float farthest = -999;
  for (float round = 0; round < 1.5f; round += kStep, Steps()) {
    std::vector<Ref<SpriteRenderer>> copies;
    ghost->Collect(copies);
    for (const Ref<SpriteRenderer>& copy : copies) {
      if (copy->color.a <= 0) continue;
      const Rect drawn = copy->WorldBounds();
      const Vec2 low = OnScreen(Vec3(drawn.min, 0)), high = OnScreen(Vec3(drawn.max, 0));
      ASSERT_TRUE(seen.Contains(low) && seen.Contains(high)) << round << " " << copy->object().Path();
      farthest = std::max(farthest, high.x);
    }
  }
  // It still goes as near the edge as that lets it.
  EXPECT_GT(farthest, kScreen.max.x - 40);
}

TEST_F(GuideTest, AHandWhoseWristWouldLeaveTheScreenTurnsOverOffTheToolsRest) {
  // The soldier's shampoo rubs up to the right of his hair, by the edge of the screen.
  Scenes().Load("ArmyChar");
  Steps(2);
  ASSERT_TRUE(ShowsWithin(6));
  const Object& bottle = *At("HairWash/BottleRest/Shampoo");
  // It takes hold of the bottle from its usual side, and turns over on its way, to point in from the left
  // where its wrist would leave the screen, clear of the bottle where it waits. It is seen whole.
  EXPECT_GT(Hand()->object().LocalScale().x, 0);
  const Rect rest = bottle.Get<SpriteRenderer>()->WorldBounds();
  bool turned = false;
  for (float round = 0; round < 8; round += kStep, Steps()) {
    if (Hand()->color.a <= 0.1f) continue;
    const Rect hand = Hand()->WorldBounds();
    const Vec2 low = OnScreen(Vec3(hand.min, 0)), high = OnScreen(Vec3(hand.max, 0));
    ASSERT_TRUE(kScreen.Contains(low) && kScreen.Contains(high)) << round;
    if (Hand()->object().LocalScale().x < 0) {
      ASSERT_FALSE(hand.Overlaps(rest)) << round;
      turned = true;
    }
  }
  EXPECT_TRUE(turned);
}

TEST_F(GuideTest, AHandThatTakesAToolByTheRightEdgePressesItFromTheLeftSeenWhole) {
  // The festival-goer's pin and loop wait low by the right edge: a hand pressing them from the right, drawn
  // larger as it comes down, would reach past the edge. Each is seen whole from the moment it shows.
  for (const auto& [tool, before] :
       {std::pair<const char*, std::vector<const char*>>{"LargePop/PinTool", {}},
        std::pair<const char*, std::vector<const char*>>{"LargePop/BlisterTool", {"LargePop/PinTool"}}}) {
    SCOPED_TRACE(tool);
    OpenStage("TribeGirl", 0, {"PaintRemover"}, {"LargePop"});
    ASSERT_NO_FATAL_FAILURE(BringEach(before, 1));
    ASSERT_TRUE(ShowsWithin(6));
    EXPECT_LT(Hand()->object().LocalScale().x, 0);
    for (float round = 0; round < 2; round += kStep, Steps()) {
      if (Hand()->color.a <= 0) continue;
      const Rect hand = Hand()->WorldBounds();
      ASSERT_TRUE(kScreen.Contains(OnScreen(Vec3(hand.min, 0))) &&
                  kScreen.Contains(OnScreen(Vec3(hand.max, 0))))
          << round;
    }
  }
}

TEST_F(GuideTest, AHandRubbingABareFingerAcrossAWholeHeadOfHairTurnsOverAndBackToStayOnTheScreen) {
  // The ranger's old hair, rubbed off by a bare finger from one edge of the screen to the other.
  OpenStage("2.ArmyChar", 0, {"LipsOffer"}, {"OldHair"});
  ASSERT_TRUE(ShowsWithin(6));
  bool turned = false, back = false;
  for (float round = 0; round < 6; round += kStep, Steps()) {
    if (Hand()->color.a <= 0.1f) continue;
    const Rect hand = Hand()->WorldBounds();
    ASSERT_TRUE(kScreen.Contains(OnScreen(Vec3(hand.min, 0))) &&
                kScreen.Contains(OnScreen(Vec3(hand.max, 0))))
        << round;
    const bool from_left = Hand()->object().LocalScale().x < 0;
    back = back || (turned && !from_left);
    turned = turned || from_left;
  }
  EXPECT_TRUE(turned);
  EXPECT_TRUE(back);
}

TEST_F(GuideTest, RubsOnlyOverWhatIsLeftAndGoesRoundAHoleInIt) {
  // The lady's eye shadow goes round her open eye, which is not to be painted.
  OpenEyeShadow();
  ASSERT_TRUE(ShowsWithin(6));
  const Ref<RubmaskAsset::Rubmask> card = At<RubmaskAsset::Rubmask>("EyeShadow/Card");
  const Object& brush = *At("EyeShadow/Brush");
  const Ref<Object> ghost = At("Level/Guide/Ghost");
  const std::vector<Vec2> counted = Counted(*card);
  ASSERT_FALSE(counted.empty());
  // The brush's point keeps to the lid all the way round, and never crosses the eye: at most it grazes a
  // corner of it, within a few texels of the lid.
  Pass(1.2f);
  float worst = 0;
  for (float rubbing = 0; rubbing < 3; rubbing += kStep, Steps()) {
    const Vec2 tip = Vec2(card->BrushPos->Position() + ghost->Position() - brush.Position());
    worst = std::max(
        worst, std::ranges::min(counted | std::views::transform([&](Vec2 at) { return distance(at, tip); })));
  }
  EXPECT_LT(worst, 0.08f);
}

TEST_F(GuideTest, RubsACardOffTheIrisesThatAreDrawnOverIt) {
  // The lady's eyeliner goes along her lash line, over the top of her iris, where nothing painted shows.
  Scenes().Load("LadyChar2");
  Steps(2);
  At("EyeBrows")->SetActive(false);
  At("EyeLiner")->SetActive(true);
  ASSERT_TRUE(ShowsWithin(6));
  const Ref<RubmaskAsset::Rubmask> card = At<RubmaskAsset::Rubmask>("EyeLiner/Card");
  const Object& pen = *At("EyeLiner/Brush");
  const Ref<Object> ghost = At("Level/Guide/Ghost");
  const std::vector<Ref<EyeLensMovement>> irises = Scenes().All<EyeLensMovement>();
  ASSERT_FALSE(irises.empty());
  Pass(1.2f);
  for (float rubbing = 0; rubbing < 3 && Shown(); rubbing += kStep, Steps()) {
    const Vec3 tip = card->BrushPos->Position() + ghost->Position() - pen.Position();
    for (const Ref<EyeLensMovement>& iris : irises)
      ASSERT_FALSE(Opaque(*iris->object().Get<SpriteRenderer>(), tip)) << rubbing;
  }
}

TEST_F(GuideTest, APlayerWhoTakesAToolTheCopysWayAsItIsShownFillsItsWork) {
  // The lady's eye shadow round her open eye, the soldier's neck tattoo, whose ring is broad, her liner,
  // whose wing the copy reaches as far as it can within the screen, and the cadet's dryer, whose copy has to
  // reach the tip of her ponytail by the edge of the screen.
  struct Case {
    const char* scene;
    const char *off, *on, *tool;
    const char* card = "Card";
  };
  for (const auto [scene, off, on, tool, card] :
       {Case{"LadyChar2", "EyeBrows", "EyeShadow", "EyeShadow/Brush"},
        Case{"2.ArmyChar", "LipsOffer", "Tattooing", "Tattooing/TattooMaker"},
        Case{"LadyChar2", "EyeBrows", "EyeLiner", "EyeLiner/Brush"},
        Case{"2.ArmyFemaleAva", "EyeShadow", "HairStyle", "HairStyle/BlowDryer", "MaskData/Card"}}) {
    SCOPED_TRACE(scene);
    OpenStage(scene, 0, {off}, {on});
    ASSERT_TRUE(ShowsWithin(6));
    const Ref<RubmaskAsset::EraseProgress> progress =
        At<RubmaskAsset::EraseProgress>(fmt::format("{}/{}", on, card));
    ASSERT_TRUE(progress->OnProgress.HasListeners());
    // Each time, the tool goes the copy's way at its pace and is put down; the hand then shows what is left.
    for (int round = 0; round < 3 && progress->OnProgress.HasListeners(); ++round) {
      ASSERT_TRUE(ShowsWithin(Guide::kReminderWait + 1)) << round;
      const std::vector<Vec3> way = OneRound();
      Grab(tool);
      for (const Vec3 place : way) DragTo(place);
      Release();
    }
    EXPECT_FALSE(progress->OnProgress.HasListeners()) << progress->GetProgress();
  }
}

TEST_F(GuideTest,
       OneRoundOfTheHandFollowedExactlyFinishesALinerMascaraGlitterATattooAndASmallMouthsLipstick) {
  // The liner curves along the lash line out to a wing by the edge of the screen; the mascara's lashes fan
  // out above it. What lies on the lid's own dark line looks the same painted or not, and is not counted.
  // The glitter is broad, many strokes of its brush across. The old lady's mouth is long and thin, but
  // several strokes of her lipstick high. The ranger's neck tattoo is a star with wings, broad, to be filled
  // and not traced round.
  struct Case {
    const char *scene, *off, *on;
  };
  for (const auto [scene, off, on] :
       {Case{"Alexa2", "EyeBrows", "EyeLiner"}, Case{"Alexa2", "EyeBrows", "EyeLashes"},
        Case{"2.ArmyFemaleAva", "HairStyle", "EyeLashes"}, Case{"FatGirl2", "EyeShadow", "EyeLashes"},
        Case{"2.ArmyChar", "LipsOffer", "Tattooing"}, Case{"Tribe2", "Spooling", "EyeLashes"},
        Case{"E_RockStar2", "LiceOffer", "EyeLashes"}, Case{"E_RockStar2", "LiceOffer", "FaceGlitter"},
        Case{"LadyChar2", "EyeBrows", "FaceGlitter"}, Case{"LadyChar2Makeover", "NoseJob", "Lipstick"}}) {
    SCOPED_TRACE(fmt::format("{} in {}", on, scene));
    OpenStage(scene, 0, {off}, {on});
    ASSERT_TRUE(ShowsWithin(6));
    const Ref<RubmaskAsset::EraseProgress> progress = CardProgress(on);
    // The finger presses where the hand takes hold, and goes where it goes.
    const std::vector<Vec2> hand = HandRound();
    FollowHand(hand);
    EXPECT_FALSE(progress->OnProgress.HasListeners()) << progress->GetProgress();
  }
}

TEST_F(GuideTest, TheRangersTattooShowsWhatIsToBeDrawnBeforeTheMachineIsTaken) {
  // The machine's own guide shows only while it is held. Inside the ring, the shade of the star with its
  // wings shows from the start, so that the hand's round reads as drawing it; it goes once it is drawn.
  OpenStage("2.ArmyChar", 0, {"LipsOffer"}, {"Tattooing"});
  ASSERT_TRUE(ShowsWithin(6));
  const Ref<SpriteRenderer> shade = At<SpriteRenderer>("Ranger/Body/Tattoo/Unpainted");
  EXPECT_GT(shade->color.a, 0.25f);
  EXPECT_EQ(At<SpriteRenderer>("Tattooing/Guide")->color.a, 0);
  const std::vector<Vec2> hand = HandRound();
  FollowHand(hand);
  ASSERT_FALSE(CardProgress("Tattooing")->OnProgress.HasListeners());
  Pass(0.6f);
  EXPECT_EQ(shade->color.a, 0);
}

TEST_F(GuideTest, ABrushRubbedAboutAnEyeLeavesItInSightForMostOfItsRound) {
  // The shadow brushes lean up and to the right of their heads, over the brow as they paint the upper lid,
  // and the hand holds them where it hides the eyes least; the liner's pen leans down, and the hand holds it
  // below the eye; the lady's and the round girl's mascara wands are held flipped, up and to the right of
  // their bristles, over the brow and temple. What is timed is how long the copy and the hand hide the middle
  // of an eye in one round, once the tools `before` are brought to their work, after the `calls` that start
  // the stage.
  struct Case {
    const char* scene;
    float opening;
    std::vector<const char*> off, on;
    float copy, hand;
    std::vector<const char*> before = {};
    std::vector<const char*> calls = {};
  };
  for (const auto& [scene, opening, off, on, copy_most, hand_most, before, calls] :
       {Case{"Witch2", 1, {"NoseJob", "HairCut"}, {"EyeShadow"}, 0.4f, 0.5f},
        Case{"FatGirl2", 0, {}, {}, 0.4f, 0.5f}, Case{"Eye", 1, {"FaceWash"}, {"EyeShadow"}, 0.4f, 0.5f},
        Case{"2.ArmyFemaleAva", 0, {"HairStyle"}, {"EyeShadow"}, 0.4f, 0.5f},
        Case{"LadyChar2", 0, {"EyeBrows"}, {"EyeShadow"}, 0.4f, 0.5f},
        Case{"Alexa2", 0, {"EyeBrows"}, {"EyeShadow"}, 0.4f, 0.5f},
        Case{"E_RockStar2", 0, {"LiceOffer"}, {"EyeShadow"}, 0.4f, 0.5f},
        Case{"Tribe2", 0, {"Spooling"}, {"EyeShadow"}, 0.4f, 0.5f},
        // The liner's point goes along the lash line over the top of the iris, and may hide a little of it;
        // so do the wands of the close-ups, which lean down. The flipped wands lie out over the brow.
        Case{"LadyChar2", 0, {"EyeBrows"}, {"EyeLiner"}, 0.4f, 0},
        Case{"Alexa2", 0, {"EyeBrows"}, {"EyeLiner"}, 0.4f, 0},
        Case{"Alexa2", 0, {"EyeBrows"}, {"EyeLashes"}, 0.25f, 0},
        Case{"E_RockStar2", 0, {"LiceOffer"}, {"EyeLashes"}, 0.25f, 0},
        Case{"Tribe2", 0, {"Spooling"}, {"EyeLashes"}, 0.25f, 0},
        Case{"LadyChar2Makeover", 0, {"NoseJob"}, {"EyeLashes"}, 0.05f, 0},
        Case{"FatGirl2", 0, {"EyeShadow"}, {"EyeLashes"}, 0.05f, 0},
        // The rock star's pencil leans over an eye from part of its work: each round sets off from the end of
        // its way that passes that part the fewest times.
        Case{"RockStar2", 1, {"HairPaint"}, {"EyeBrows"}, 0.6f, 0.5f},
        // The ranger's scissors lie out to the right of their points, over his brow as they cut his fringe.
        Case{"2.ArmyChar", 1, {"LipsOffer"}, {"HairCut"}, 0.2f, 0.1f},
        // The sponges and the guard's scissors work his forehead too, where a hand pointing up from below
        // would lie over the eyes: it points down from above there.
        Case{"ArmyFemaleAva",
             0,
             {"HairWash"},
             {"FaceFoundation"},
             0.4f,
             0.4f,
             {"FaceFoundation/BottleRest/FoundationBottel"}},
        Case{"RockStar",
             0,
             {"FaceWash"},
             {"FaceFoundation"},
             0.4f,
             0.4f,
             {"FaceFoundation/BottleRest/FoundationBottel"}},
        Case{"2.SovietSoldier", 0, {"PlasterOffer"}, {"HairCut"}, 0.45f, 0.2f},
        // The dryers blow up into the hair from below it, over the eyes from the fringe above them: the way
        // over the hair goes on to a stop a little farther than the nearest where the stroke there leaves the
        // eyes in sight. The brow pencils lean over the eye from the inner end of their work: each step along
        // it stops where across the brow it hides no eye, if it can.
        Case{"2.ArmyFemaleAva", 0, {}, {"HairStyle"}, 0.35f, 0.15f},
        Case{"LadyChar2Makeover", 0, {"NoseJob"}, {"HairStyle"}, 0.2f, 0},
        Case{"LadyChar2Makeover", 0, {"NoseJob"}, {"EyeBrows"}, 0.35f, 0},
        Case{"2.ArmyChar", 1, {"LipsOffer"}, {"EyeBrows"}, 0.4f, 0},
        // The ranger's maggot tweezers are brought up from his shirt to the maggots on his cheeks, and the
        // surfer's lid cleaner wipes the crust of her upper lid, whose patch reaches down over her eye: it is
        // rubbed on the lid above the eye, and carried there round it.
        Case{"ArmyChar",
             0,
             {"HairWash"},
             {"MaggotKit"},
             0.1f,
             0,
             {},
             {"MaggotKit/Maggots.MaggotControl_Start"}},
        Case{"ArmyChar",
             0,
             {"HairWash"},
             {"MaggotKit"},
             0.1f,
             0,
             {"MaggotKit/Maggots/Clipper"},
             {"MaggotKit/Maggots.MaggotControl_Start"}},
        Case{"Eye",
             1,
             {"FaceWash"},
             {"EyeCare"},
             0.15f,
             0,
             {"EyeCare/EarBud", "EyeCare/LenseRest/ClipperLense", "EyeCare/LashRest/ClipperLash",
              "EyeCare/UpperLashRest/ClipperLashUpper"},
             {"EyeCare.Start_Eye_treatment"}},
        // The drops are for the eye and the worms lie on the lid just above it: the bottle's nozzle and the
        // tweezers' tips may come over it, their bodies hardly.
        Case{
            "LadyChar2", 0, {"EyeBrows", "DropsOffer/Page"}, {"DropsOffer", "DropsOffer/EyeDrops"}, 0.15f, 0},
        Case{"Tribe", 0, {"FaceWash"}, {"Lowered/Maggots"}, 0.3f, 0},
        Case{"Tribe", 0, {"FaceWash"}, {"Lowered/Maggots"}, 0.1f, 0, {"Lowered/Maggots/Clipper"}},
        // Her tube, once the tweezers have taken both worms, is carried up from its rest on her cheek beside
        // the eye to the hole above its outer corner, and from where it then waits on her temple along the
        // lid to the other; its hand goes with it.
        Case{"Tribe",
             0,
             {"FaceWash"},
             {"Lowered/Maggots"},
             0.1f,
             0.1f,
             {"Lowered/Maggots/Clipper", "Lowered/Clipper"}},
        Case{"Tribe",
             0,
             {"FaceWash"},
             {"Tribe/Ailments/Holes", "Lowered/Maggots"},
             0.1f,
             0.1f,
             {"Lowered/Maggots/Clipper", "Lowered/Clipper", "Lowered/Maggots/TubeRest/Tube"}},
        // The dryer blows into the hair from below it, the face-paint brush and the brow pencil lean over the
        // eye from their work beside it, the pliers go from the chin to the brow past an eye, and the sponges
        // hang over the eyes as they go across the brow. The soap rubs the foam beside her brow and temple
        // from where its nozzle still reaches it and its bottle leaves her eyes in sight.
        Case{"RockStar2", 1, {"HairPaint"}, {"HairStyle"}, 0.3f, 0.1f},
        Case{"TribeGirl2", 0, {"HairCut"}, {"FacePainting"}, 0.3f, 0},
        Case{"LadyChar2", 0, {}, {"EyeBrows"}, 0.4f, 0},
        Case{"LadyCharMakeover", 0, {"FaceWash"}, {"Payodine"}, 0.2f, 0},
        Case{"LadyCharMakeover", 0, {}, {"FaceWash"}, 0.15f, 0},
        Case{"LadyChar", 1.5f, {"StitchesFrame/Stitches"}, {"FaceFoundation"}, 0.1f, 0},
        Case{"ArmyFemale2",
             0,
             {"HairWash"},
             {"FaceFoundation"},
             0.12f,
             0.25f,
             {"FaceFoundation/BottleRest/FoundationBottel"}},
        Case{"LadyCharMakeover",
             0,
             {"FaceWash"},
             {"FaceFoundation"},
             0.1f,
             0.4f,
             {"FaceFoundation/BottleRest/FoundationBottel"}},
        // The pilot's shampoo rubs the lather over her hair.
        Case{"ArmyFemale2", 0, {}, {}, 0.35f, 0.05f}}) {
    SCOPED_TRACE(fmt::format("{} in {}", on.empty() ? "EyeShadow" : on.front(), scene));
    OpenStage(scene, opening, off, on);
    for (const char* call : calls) Call(call);
    ASSERT_NO_FATAL_FAILURE(BringEach(before, 1));
    ASSERT_TRUE(ShowsWithin(8));
    float copy = 0, hand = 0;
    // It turns over and back at most once for the eyes, besides where it takes hold pointing down.
    int turns = 0;
    for (bool down = Hand()->object().LocalScale().y < 0; Shown(); Steps()) {
      copy += CopyHidesAnEye() ? kStep : 0;
      hand += HideAnEye({Hand()}, 0.4f) ? kStep : 0;
      turns += std::exchange(down, Hand()->object().LocalScale().y < 0) != down;
    }
    EXPECT_LE(copy, copy_most);
    EXPECT_LE(hand, hand_most);
    EXPECT_LE(turns, 3);
  }
}

TEST_F(GuideTest, KeepsTheOpenEyesInSightWhereTheWorkIsBesideThem) {
  // The lady's foundation bottle stands tall above its point, which is brought to the ring on her cheek under
  // her eye; the singer's spray can leans in beside its nozzle, which is rubbed across her brow over her eye.
  struct Case {
    const char* scene;
    /// How long the scene takes to open on its first stage, which is then switched off.
    float opening;
    std::vector<const char*> off, on;
    const char* tool;
  };
  for (const auto& [scene, opening, off, on, tool] : {Case{"LadyChar",
                                                           1.5f,
                                                           {"StitchesFrame/Stitches"},
                                                           {"FaceFoundation"},
                                                           "FaceFoundation/BottleRest/FoundationBottel"},
                                                      Case{"E_RockStar",
                                                           0,
                                                           {"FaceWash", "LiceOffer/Page"},
                                                           {"LiceOffer", "LiceOffer/LiceSpray"},
                                                           "LiceOffer/LiceSpray/CanRest/LiceBottle"}}) {
    SCOPED_TRACE(scene);
    OpenStage(scene, opening, off, on);
    ASSERT_TRUE(ShowsWithin(6));
    const ToolJob& job = At<ToolDrag>(tool)->Job();
    const Vec3 target = job.targets().front();
    const Ref<Object> ghost = At("Level/Guide/Ghost");
    // Once the copy has come to its work, until it goes, it hides neither eye, and its point stays within
    // reach of the work, so that a player who follows it does the work.
    Pass(1.2f);
    ASSERT_TRUE(Shown());
    for (float working = 0; working < 1.5f && Shown(); working += kStep, Steps()) {
      ASSERT_FALSE(CopyHidesAnEye()) << working;
      ASSERT_LT(distance(Vec2(ghost->Position()), Vec2(target)), job.reach) << working;
    }
  }
}

TEST_F(GuideTest, APlayerWhoPressesWhereTheHandTakesHoldAndFollowsItBringsTheToolToItsWork) {
  // The surfer's syringe for the lump on her chin, the slimming syringe for the round girl's cheek, whose
  // ring lies by the right edge, the cadet's ointment, once her pimple is pricked and burst, and the singer's
  // lice spray, framed as her scene frames it, which rids her of her lice in one round.
  struct Case {
    const char* scene;
    std::vector<const char*> off, on;
    /// The tools that are used first, each brought straight to its work.
    std::vector<const char*> before;
    const char* tool;
  };
  for (const auto& [scene, off, on, before, tool] :
       {Case{"Eye", {"FaceWash"}, {"Injection"}, {}, "Injection/Injection"},
        Case{"FatGirl", {"HairWash"}, {"FatReduce"}, {}, "FatReduce/Injection"},
        Case{"ArmyFemaleAva",
             {"HairWash"},
             {"LargePop"},
             {"LargePop/PinTool", "LargePop/BlisterTool"},
             "LargePop/OintTube"},
        Case{"E_RockStar",
             {"FaceWash", "LiceOffer/Page"},
             {"LiceOffer", "LiceOffer/LiceSpray"},
             {},
             "LiceOffer/LiceSpray/CanRest/LiceBottle"}}) {
    SCOPED_TRACE(scene);
    OpenStage(scene, 0, off, on);
    ASSERT_NO_FATAL_FAILURE(BringEach(before));
    for (float waited = 0; waited < 8 && !At<ToolDrag>(tool); waited += kStep) Steps();
    ASSERT_TRUE(ShowsWithin(8));
    const Ref<ToolDrag> drag = At<ToolDrag>(tool);
    ASSERT_TRUE(drag);
    const std::vector<Vec2> hand = HandRound();
    Press(OnScreen(Vec3(hand.front(), 0)));
    for (const Vec2 at : hand) {
      MoveTo(OnScreen(Vec3(at, 0)));
      Steps();
      // The tool in the finger stays whole on the screen.
      if (!drag) break;
      const Rect drawn = At<SpriteRenderer>(tool)->WorldBounds();
      ASSERT_TRUE(kScreen.Contains(OnScreen(Vec3(drawn.min, 0))) &&
                  kScreen.Contains(OnScreen(Vec3(drawn.max, 0))));
    }
    Release();
    EXPECT_FALSE(drag);
  }
}

TEST_F(GuideTest, EachRoundOfTheHandFollowedExactlyDoesTheWorkItShows) {
  // The guard's rinse bottle, rubbed along his teeth once they are brushed, the hand's ointment tube, brought
  // to each hole in turn once its maggots are pulled, and the sole's heel cream, once the heel is filed and
  // scraped: a player who presses where the hand takes hold as its round starts and moves as it moves, the
  // tool held where the hand holds it, is done with each piece of work in one round.
  struct Case {
    const char* scene;
    std::vector<const char*> off, on;
    /// The tools used first, each followed round after round until it is done.
    std::vector<const char*> before;
    const char* tool;
    int rounds;
  };
  for (const auto& [scene, off, on, before, tool, rounds] :
       {Case{"SovietSoldier", {"HairWash"}, {"Teeth"}, {"Teeth/Brush"}, "Teeth/WaterFloss", 1},
        Case{"Hand", {}, {}, {"MaggotKit/Maggots/Clipper"}, "MaggotKit/Maggots/TubeRest/Tube", 3},
        Case{"Feet",
             {"Wash"},
             {"Cracks"},
             {"Cracks/Rest/Machine", "Cracks/Rest/ScraperTool"},
             "Cracks/CreamRest/CreamBottle",
             1}}) {
    SCOPED_TRACE(tool);
    OpenStage(scene, 0, off, on);
    // Follows one round of the hand from its start, if the tool comes to wait within a while, and says
    // whether the tool has then left the player's hand.
    const auto follow = [this](Ref<Object> taken) -> std::optional<bool> {
      for (float waited = 0; waited < 8 && !(taken->Get<ToolDrag>() && taken->Get<ToolDrag>()->Follows());
           waited += kStep)
        Steps();
      const Ref<ToolDrag> drag = taken->Get<ToolDrag>();
      if (!drag || !drag->Follows()) return std::nullopt;
      while (Shown()) Steps();
      if (!ShowsWithin(8)) return false;
      const std::vector<Vec2> hand = HandRound();
      FollowHand(hand, [&] { return drag && drag->Follows(); });
      return !(drag && drag->Follows());
    };
    for (const char* first : before) {
      // The maggot tweezers move to the rig's parent once they have pulled one.
      for (float waited = 0; waited < 8 && !At<ToolDrag>(first); waited += kStep) Steps();
      const Ref<Object> taken = At(first);
      ASSERT_TRUE(taken->Get<ToolDrag>()) << first;
      for (int round = 0; round < 12; ++round) {
        // A tool that is brought somewhere is shown once a level: the rest of its work it is brought to.
        if (const Ref<ToolDrag> drag = taken->Get<ToolDrag>();
            round > 0 && drag && drag->Job().targets && !drag->Job().rubs) {
          const Vec3 middle(taken->Get<BoxCollider>()->WorldShape().centre, 0);
          Press(OnScreen(middle));
          MoveTo(OnScreen(middle + drag->Job().targets().front() - taken->Position()));
          Steps();
          Release();
        } else if (!follow(taken)) {
          break;
        }
        Pass(1);
        for (float waited = 0; waited < 4 && !(taken->Get<ToolDrag>() && taken->Get<ToolDrag>()->Follows());
             waited += kStep)
          Steps();
        if (!taken->Get<ToolDrag>() || !taken->Get<ToolDrag>()->Follows()) break;
      }
      ASSERT_FALSE(taken->Get<ToolDrag>() && taken->Get<ToolDrag>()->Follows()) << first;
    }
    for (float waited = 0; waited < 8 && !At<ToolDrag>(tool); waited += kStep) Steps();
    const Ref<Object> taken = At(tool);
    for (int round = 0; round < rounds; ++round) {
      SCOPED_TRACE(round);
      ASSERT_TRUE(taken->Get<ToolDrag>());
      const std::size_t left = taken->Get<ToolDrag>()->Job().targets().size();
      EXPECT_EQ(follow(taken), true);
      Pass(2);
      // Each but the last is squeezed out, and the tube waits for the next.
      if (round + 1 < rounds) {
        ASSERT_TRUE(taken->Get<ToolDrag>());
        EXPECT_EQ(taken->Get<ToolDrag>()->Job().targets().size(), left - 1);
      }
    }
    Pass(2);
    EXPECT_FALSE(taken && taken->Get<ToolDrag>());
  }
}

TEST_F(GuideTest, TheLadysWormTweezersBroughtToTheirRingTakeEveryWorm) {
  // The ring over her opened lump is the spot that a player aims at: each worm that crawls out lies within
  // the tweezers' reach of its middle, the last one as well as the first.
  OpenStage("LadyChar", 1.5f, {"StitchesFrame/Stitches"}, {"EyeWorm"});
  Pass(2);
  const std::string wound = "Lady/Ailments/Worms/Wound";
  const auto bring = [this](const char* tool, Vec3 to) {
    const Vec3 from = At(tool)->Position();
    Grab(tool);
    for (int step = 1; step <= 20; ++step) DragTo(mix(from, to, step / 20.f));
    Release();
  };
  bring("EyeWorm/CutterRest/Cutter", At("Lady/Ailments/Worms/Lump")->Position());
  Pass(4.5f);
  const Vec3 ring = At("EyeWorm/Hint/Dashes")->Position();
  for (int left = 3; left > 0; --left) {
    bring("EyeWorm/ClipperRest/Clipper", ring);
    Pass(4);
    int still = 0;
    for (const char* hole : {"/Hole1/Worm", "/Hole2/Worm", "/Hole3/Worm"})
      still += Scenes().Root().Find(wound + hole) ? 1 : 0;
    ASSERT_EQ(still, left - 1);
  }
}

TEST_F(GuideTest, TheLadysWormTweezersCopyReachesTheFirstWormWholeOnTheScreen) {
  // The first worm to take crawls out of her opened lump toward the right edge: the tweezers' copy is brought
  // right onto it, whole on the screen, rather than stopping short of it toward the screen.
  const std::string tool = OpenTheLadysWorms();
  ASSERT_TRUE(ShowsWithin(8));
  const Vec3 worm = At<ToolDrag>(tool)->Job().targets().front();
  const Ref<Object> ghost = At("Level/Guide/Ghost");
  float nearest = 999;
  for (; Shown(); Steps()) {
    std::vector<Ref<SpriteRenderer>> copies;
    ghost->Collect(copies);
    for (const Ref<SpriteRenderer>& copy : copies) {
      const Rect drawn = copy->WorldBounds();
      ASSERT_TRUE(kScreen.Contains(OnScreen(Vec3(drawn.min, 0))) &&
                  kScreen.Contains(OnScreen(Vec3(drawn.max, 0))));
    }
    nearest = std::min(nearest, distance(Vec2(ghost->Position()), Vec2(worm)));
  }
  EXPECT_LT(nearest, 0.1f);
}

TEST_F(GuideTest, ATweezersThatBobsAsItWaitsIsStillCarriedToItsWork) {
  // Waiting, a tool may drift a little as it settles or bobs: the hand goes on carrying its copy to the
  // first worm rather than starting again, pressing, at every look.
  const std::string tool = OpenTheLadysWorms();
  Object& tweezers = *At(tool);
  const Vec3 home = tweezers.LocalPosition();
  const Vec3 worm = At<ToolDrag>(tool)->Job().targets().front();
  const Ref<Object> ghost = At("Level/Guide/Ghost");
  float nearest = 999;
  for (float time = 0; time < 4; time += kStep, Steps()) {
    tweezers.SetLocalPosition(home + Vec3(0, 0.005f * std::sin(time * 6), 0));
    if (Shown()) nearest = std::min(nearest, distance(Vec2(ghost->Position()), Vec2(worm)));
  }
  EXPECT_LT(nearest, 0.1f);
}

TEST_F(GuideTest, TheLadiesShardTweezersAreShownOffTheLipsAndGripTheShardWithASmallTurn) {
  // Brought to the shard, the tweezers turn to grip it: waiting leaning about as they grip, their handle
  // stays under the finger that brought them rather than swinging round. The silver-haired lady's shard lies
  // on her cheek beside her mouth: the copy that the hand brings to it lies off her lips all the way.
  const struct Case {
    const char* scene;
    const char* off;
    const char* stage;
    const char* lips;
  } cases[] = {{"LadyChar", nullptr, nullptr, "Lady/SadLips"},
               {"LadyCharMakeover", "FaceWash", "StitchesFrame/Stitches", "Lady/Lips"}};
  for (const auto& [scene, off, stage, lips] : cases) {
    SCOPED_TRACE(scene);
    std::vector<const char*> offs, ons;
    if (off) offs.push_back(off), ons.push_back(stage);
    OpenStage(scene, 0, offs, ons);
    const std::string tool = "StitchesFrame/Stitches/Clipper";
    for (float waited = 0; waited < 8 && !(At<ToolDrag>(tool) && At<ToolDrag>(tool)->Follows());
         waited += kStep)
      Steps();
    ASSERT_TRUE(ShowsWithin(8));
    const Ref<SpriteRenderer> mouth = At<SpriteRenderer>(lips);
    ASSERT_TRUE(mouth);
    for (; Shown(); Steps()) {
      std::vector<Ref<SpriteRenderer>> copies;
      At("Level/Guide/Ghost")->Collect(copies);
      for (const Ref<SpriteRenderer>& copy : copies) {
        const Rect drawn = copy->WorldBounds();
        if (!drawn.Overlaps(mouth->WorldBounds())) continue;
        for (float y = drawn.min.y; y < drawn.max.y; y += 0.02f) {
          for (float x = drawn.min.x; x < drawn.max.x; x += 0.02f)
            ASSERT_FALSE(Opaque(*copy, Vec3(x, y, 0)) && Opaque(*mouth, Vec3(x, y, 0)));
        }
      }
    }
    const Ref<Object> tweezers = At(tool);
    // Which way the tweezers lie on the screen, in degrees.
    const auto heading = [&] {
      const Mat4 frame = tweezers->LocalToWorld();
      return glm::degrees(std::atan2(frame[0][1], frame[0][0]));
    };
    const float waiting = heading();
    Grab(tool);
    DragTo(At<ToolDrag>(tool)->Job().targets().front());
    Release();
    Pass(0.5f);
    EXPECT_LT(std::abs(std::remainder(heading() - waiting, 360.f)), 15);
  }
}

TEST_F(GuideTest, TheSilverHairedLadysMaggotTweezersPullTheMaggotShownWholeOnTheScreenAndOffHerEyes) {
  // Brought straight from where they wait to the maggot that the hand shows, the tweezers reach that one
  // before any other, and as they grip it and pull, they lie whole on the screen and over neither eye.
  OpenStage("LadyCharMakeover", 0, {"FaceWash"}, {"MaggotTools/Maggots"});
  for (int pulled = 0; pulled < 3; ++pulled) {
    Ref<ToolDrag> drag;
    for (float waited = 0; waited < 8 && !drag; waited += kStep, Steps()) {
      for (const Ref<ToolDrag>& each : Scenes().All<ToolDrag>())
        if (each->object().name == "Clipper" && each->Follows()) drag = each;
    }
    ASSERT_TRUE(drag) << pulled;
    Pass(0.6f);
    const Ref<Object> tweezers = &drag->object();
    const Vec3 from = tweezers->Position(), shown = drag->Job().targets().front();
    Grab(tweezers->Path());
    for (int step = 1; step <= 20 && drag; ++step) DragTo(mix(from, shown, step / 20.f));
    Release();
    ASSERT_FALSE(drag) << pulled;
    EXPECT_LT(distance(tweezers->Parent()->Position(), shown), 0.01f) << pulled;
    // From the grip until the maggot is out and they leave with it.
    for (float seconds = 0; seconds < 1.6f; seconds += kStep, Steps()) {
      SCOPED_TRACE(fmt::format("maggot {}, {:.2f} s into the pull", pulled, seconds));
      std::vector<Ref<SpriteRenderer>> pictures;
      tweezers->Collect(pictures);
      for (const Ref<SpriteRenderer>& picture : pictures) {
        const Rect drawn = picture->WorldBounds();
        ASSERT_TRUE(kScreen.Contains(OnScreen(Vec3(drawn.min, 0))) &&
                    kScreen.Contains(OnScreen(Vec3(drawn.max, 0))));
      }
      ASSERT_FALSE(CoversAnEye(tweezers->Path(), "Lady", false));
    }
    Pass(2);
  }
}

TEST_F(GuideTest, AToolIsTakenByAnyPartOfItThatShows) {
  // Each part where it is drawn solid as it waits: the singer's can by its head, the top of the can, its
  // middle and its foot; the grandmother's blush brush, which rests on her neck below the cheeks, by its
  // bristles, its ferrule and the end of its handle.
  const struct Case {
    const char* scene;
    std::vector<const char*> off, on;
    std::string tool;
    std::vector<Vec2> parts;
  } cases[] = {
      {"E_RockStar",
       {"FaceWash", "LiceOffer/Page"},
       {"LiceOffer", "LiceOffer/LiceSpray"},
       "LiceOffer/LiceSpray/CanRest/LiceBottle",
       {{1, 0.1f}, {1.03f, -0.4f}, {1.03f, -1.2f}, {1.03f, -2.1f}}},
      {"LadyChar2Makeover", {"NoseJob"}, {"Blush"}, "Blush/Brush", {{0, 0}, {0.45f, -0.6f}, {1.05f, -1.5f}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.scene);
    OpenStage(test.scene, 0, test.off, test.on);
    for (float waited = 0; waited < 6 && !(At(test.tool) && At<ToolDrag>(test.tool)); waited += kStep)
      Steps();
    ASSERT_TRUE(At(test.tool) && At<ToolDrag>(test.tool));
    std::vector<Ref<SpriteRenderer>> pictures;
    At(test.tool)->Collect(pictures);
    for (const Vec2 part : test.parts) {
      SCOPED_TRACE(fmt::format("pressed at ({:.2f}, {:.2f}) on the tool", part.x, part.y));
      const Vec3 rest = At(test.tool)->Position(), at = Apply(At(test.tool)->LocalToWorld(), Vec3(part, 0));
      ASSERT_TRUE(std::ranges::any_of(pictures, [&](const auto& picture) { return Opaque(*picture, at); }));
      Press(OnScreen(at));
      MoveTo(OnScreen(at + Vec3(-0.3f, 0, 0)));
      Steps(2);
      EXPECT_LT(At(test.tool)->Position().x, rest.x - 0.25f);
      Release();
      Pass(0.6f);
    }
  }
}

TEST_F(GuideTest, TheSingersSprayCanReachesEveryLouseWholeOnTheScreenAndOffHerEye) {
  // The mist lands a little either side of the can's point: with that point a little short of each spot that
  // a louse walks to, toward the brow's middle, the can sprays the brow, stays whole on the screen and hides
  // nothing of her eye, lid and lashes included.
  OpenStage("E_RockStar", 0, {"FaceWash", "LiceOffer/Page"}, {"LiceOffer", "LiceOffer/LiceSpray"});
  const std::string can = "LiceOffer/LiceSpray/CanRest/LiceBottle";
  for (float waited = 0; waited < 4 && !At<ToolDrag>(can); waited += kStep) Steps();
  ASSERT_TRUE(At<ToolDrag>(can));
  const ToolJob& job = At<ToolDrag>(can)->Job();
  const Vec3 brow = job.targets().front();
  Grab(can);
  for (const auto& spot : At("Singer/Ailments/Lice/Spots")->Children()) {
    const Vec3 louse = spot->Position();
    const Vec3 point = louse + Vec3(std::clamp(brow.x - louse.x, -0.25f, 0.25f), 0, 0);
    DragTo(point);
    SCOPED_TRACE(fmt::format("louse at ({:.2f}, {:.2f})", louse.x, louse.y));
    ASSERT_LT(distance(At(can)->Position(), brow), job.reach);
    const Rect drawn = At<SpriteRenderer>(can)->WorldBounds();
    EXPECT_TRUE(kScreen.Contains(OnScreen(Vec3(drawn.min, 0))) &&
                kScreen.Contains(OnScreen(Vec3(drawn.max, 0))));
    EXPECT_FALSE(CoversAnEye(can, "Singer", true));
  }
  Release();
}

TEST_F(GuideTest, ThePimpleToolsComeToEachPimpleAndGoOffTheEyes) {
  // The pin, brought from where it waits, pricks each pimple, and the loop comes up to it, presses it and
  // jumps off: on no frame of that does the loop lie over an eye, nor the rock star's pin, which leans only a
  // little off straight down as it pricks the pimple between his brows and drops away down his nose. The rock
  // star's loop works the pimple between his brows along his nose, beside the tired shade at the inner
  // corners of his lids; the lady's hangs its handle a little to the left of straight down, off her lips from
  // the pimple beside her nose, and yet clear of the inner corner of her eye, its lids and lashes as well,
  // from the one above it. The pilot's comes down between her eyes from the pimple on her forehead, off the
  // swollen one.
  constexpr const char* kLoop = "SmallPop/BlisterFrame/BlisterTool";
  const struct Case {
    const char* scene;
    float opening;
    const char* off;
    const char* character;
    int pimples;
    std::vector<const char*> tools;
    /// Whether they leave the lids and lashes clear too.
    bool lids;
  } cases[] = {{"RockStar", 0, "FaceWash", "RockStar", 4, {"SmallPop/PinTool", kLoop}, false},
               {"LadyChar", 1.5f, "StitchesFrame/Stitches", "Lady", 3, {kLoop}, true},
               {"ArmyFemale2", 0, "HairWash", "Pilot", 4, {kLoop}, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.scene);
    OpenStage(test.scene, test.opening, {test.off}, {"SmallPop"});
    for (int pricked = 0; pricked < test.pimples; ++pricked) {
      for (float waited = 0; waited < 4 && !At<ToolDrag>("SmallPop/PinTool"); waited += kStep) Steps();
      ASSERT_TRUE(At<ToolDrag>("SmallPop/PinTool")) << pricked;
      const Ref<ToolDrag> drag = At<ToolDrag>("SmallPop/PinTool");
      const Vec3 from = At("SmallPop/PinTool")->Position(), pimple = drag->Job().targets().front();
      Grab("SmallPop/PinTool");
      for (int step = 1; step <= 20 && drag; ++step) DragTo(mix(from, pimple, step / 20.f));
      Release();
      for (float seconds = 0; seconds < 3.5f; seconds += kStep, Steps()) {
        for (const char* tool : test.tools)
          ASSERT_FALSE(CoversAnEye(tool, test.character, test.lids))
              << tool << ", pimple at (" << pimple.x << ", " << pimple.y << "), " << seconds << " s";
      }
    }
    Pass(1);
    EXPECT_EQ(LastLabel(), "SmallPop");
  }
}

TEST_F(GuideTest, TheRockStarsPinStandsAsItIsDrawnWhereEachWaitsAndLeansAsItIsTaken) {
  // His rig is turned for the pin's lean as it pricks; while each pin waits untouched, its rest turns the
  // rig back so that the pin stands upright where the first one did, and as it is taken it leans again.
  OpenStage("RockStar", 0, {"FaceWash"}, {"SmallPop"});
  const auto angle = [](const Ref<Object>& tool) {
    const Vec3 across = tool->Rotation() * Vec3(1, 0, 0);
    return glm::degrees(std::atan2(across.y, across.x));
  };
  std::optional<Vec3> rest;
  for (int pricked = 0; pricked < 2; ++pricked) {
    for (float waited = 0; waited < 4 && !At<ToolDrag>("SmallPop/PinTool"); waited += kStep) Steps();
    Pass(0.4f);
    const Ref<Object> pin = At("SmallPop/PinTool");
    const Ref<ToolDrag> drag = At<ToolDrag>("SmallPop/PinTool");
    ASSERT_TRUE(drag) << pricked;
    EXPECT_NEAR(angle(pin), 0, 0.5f) << pricked;
    if (!rest) rest = pin->Position();
    EXPECT_THAT(pin->Position(), IsAt(rest->x, rest->y)) << pricked;

    const Vec3 pimple = drag->Job().targets().front();
    Grab("SmallPop/PinTool");
    DragTo(mix(*rest, pimple, 0.3f));
    Pass(0.4f);
    EXPECT_NEAR(angle(pin), -33, 0.5f) << pricked;
    for (int step = 4; step <= 20 && At<ToolDrag>("SmallPop/PinTool"); ++step)
      DragTo(mix(*rest, pimple, step / 20.f));
    Release();
    EXPECT_FALSE(At<ToolDrag>("SmallPop/PinTool")) << pricked;
    Pass(3.5f);
  }
}

TEST_F(GuideTest, TheFestivalGoersPliersHoldTheirCottonOnEachGrazeOffHerEyesAndWholeOnTheScreen) {
  // Their rings lie up and to the right of the cotton: over her hair from the graze on her brow, beside her
  // eye from the one on her cheek, and within the screen there, where the player takes hold of them.
  OpenStage("TribeGirl", 0, {"PaintRemover"}, {"Payodine"});
  const std::string pliers = "Payodine/Plaier";
  for (float waited = 0; waited < 8 && !At<ToolDrag>(pliers); waited += kStep) Steps();
  ASSERT_TRUE(At<ToolDrag>(pliers));
  Grab(pliers);
  for (const auto& graze : At("TribeGirl/Grazes")->Children()) {
    DragTo(graze->Position());
    SCOPED_TRACE(graze->name);
    EXPECT_FALSE(CoversAnEye(pliers, "TribeGirl", false));
    const Rect grip = At<Collider>(pliers)->WorldShape().Bounds();
    EXPECT_TRUE(kScreen.Contains(OnScreen(Vec3(grip.min, 0))) &&
                kScreen.Contains(OnScreen(Vec3(grip.max, 0))));
  }
  Release();
}

TEST_F(GuideTest, TheRiverGirlsTubeWaitsBesideHerEyeForItsSecondHole) {
  // Once the tube has creamed the hole above the outer corner of her eye, it hops off it and waits standing
  // on her temple: while it waits, it lies neither over her eye, lids and lashes included, nor over the hole
  // left, and it is whole on the screen.
  OpenStage("Tribe", 0, {"FaceWash"}, {"Tribe/Ailments/Holes", "Lowered/Maggots"});
  const std::string tube = "Lowered/Maggots/TubeRest/Tube";
  ASSERT_NO_FATAL_FAILURE(BringEach({"Lowered/Maggots/Clipper", "Lowered/Clipper", tube.c_str()}));
  const Vec3 left = At<ToolDrag>(tube)->Job().targets().back();
  // It is tilted over the first hole for 1.4 s, on the lid, and then hops off it and is taken aside.
  Pass(2);
  for (float seconds = 0; seconds < 2.5f; seconds += kStep, Steps()) {
    ASSERT_FALSE(CoversAnEye(tube, "Tribe", true)) << seconds << " s";
    ASSERT_FALSE(Opaque(*At<SpriteRenderer>(tube), left)) << seconds << " s";
  }
  const Rect grip = At<Collider>(tube)->WorldShape().Bounds();
  EXPECT_TRUE(kScreen.Contains(OnScreen(Vec3(grip.min, 0))) && kScreen.Contains(OnScreen(Vec3(grip.max, 0))));
}

TEST_F(GuideTest, ABrowPencilDrawsEachBrowOffTheEyesAndWaitsBelowTheChin) {
  // Held by its end up and to the right of its tip, the pencil lies over the forehead and hair all along each
  // brow's ring; it waits with its tip below the chin, off the face.
  const struct {
    const char *scene, *before, *character;
  } cases[] = {{"RockStar2", "HairPaint", "RockStar"}, {"LadyChar2Makeover", "NoseJob", "Lady"}};
  for (const auto& [scene, before, character] : cases) {
    SCOPED_TRACE(scene);
    OpenStage(scene, 1, {before}, {"EyeBrows"});
    const std::string pencil = "EyeBrows/Brush";
    for (float waited = 0; waited < 8 && !At<ToolDrag>(pencil); waited += kStep) Steps();
    ASSERT_TRUE(At<ToolDrag>(pencil));
    EXPECT_LT(At(pencil)->Position().y,
              At<SpriteRenderer>(std::string(character) + "/Head")->WorldBounds().min.y);
    EXPECT_FALSE(CoversAnEye(pencil, character, true));
    Grab(pencil);
    for (const char* ring : {"EyeBrows/Hints/Ring", "EyeBrows/Hints/Left/Ring"}) {
      const Rect brow = At<SpriteRenderer>(std::string(ring) + "/Dashes")->WorldBounds();
      for (float along = 0; along <= 1; along += 0.1f) {
        DragTo(Vec3(glm::mix(brow.min.x, brow.max.x, along), brow.Centre().y, 0));
        ASSERT_FALSE(CoversAnEye(pencil, character, false)) << ring << ", " << along << " along";
      }
    }
    Release();
  }
}

TEST_F(GuideTest, AToolTakenAnywhereAlongItAndMovedAsTheHandShowsDoesTheWorkShown) {
  // A player may take a tool by its head, its middle or nearer its point, and then move the finger as the
  // hand moves: the tool does the work that the hand shows, and no other. The silver-haired lady's shard
  // tweezers, turned half round, lie tips up on her collar; the sole's wait upright beside it, off the rest
  // of its work, and come home as they go for the shard. The hand's tweezers are shown the maggot that they
  // reach first, so that a player who carries them straight to where the hand ends, missing a turn, takes
  // that one too.
  const struct Case {
    const char* scene;
    const char* off;
    const char* stage;
    const char* tool;
    /// Where the camera stands as the stage before hands over, if it moves.
    std::optional<Vec2> framed;
  } cases[] = {
      {"LadyCharMakeover", "FaceWash", "StitchesFrame/Stitches", "StitchesFrame/Stitches/Clipper", {}},
      {"Feet", "Wash", "Stitches", "Stitches/Clipper", Vec2(1, 0.1f)},
      {"Hand", nullptr, nullptr, "MaggotKit/Maggots/Clipper", {}}};
  for (const auto& [scene, off, stage, tool, framed] : cases) {
    for (const auto& [along, straight] :
         {std::pair{-2 / 3.f, false}, {0.f, false}, {2 / 3.f, false}, {0.f, true}}) {
      SCOPED_TRACE(fmt::format("{}, held {:.2f} of the way to the point{}", scene, along,
                               straight ? ", carried straight to where the hand ends" : ""));
      std::vector<const char*> offs, ons;
      if (off) offs.push_back(off), ons.push_back(stage);
      OpenStage(scene, 0, offs, ons);
      if (framed)
        Camera::Main()->object().SetLocalPosition({*framed, Camera::Main()->object().LocalPosition().z});
      for (float waited = 0; waited < 8 && !(At<ToolDrag>(tool) && At<ToolDrag>(tool)->Follows());
           waited += kStep)
        Steps();
      ASSERT_TRUE(ShowsWithin(8));
      const Ref<ToolDrag> drag = At<ToolDrag>(tool);
      const Vec3 shown = drag->Job().targets().front();
      const bool several = drag->Job().targets().size() > 1;
      const Ref<Object> taken = &drag->object();
      std::vector<Vec2> hand = HandRound();
      if (straight) {
        const Vec2 from = hand.front(), to = hand.back();
        hand.clear();
        for (int step = 0; step <= 20; ++step) hand.push_back(mix(from, to, step / 20.f));
      }
      const Collider::Shape box = At<Collider>(tool)->WorldShape();
      const Vec2 point = box.Nearest(Vec2(drag->object().Position()));
      const Vec3 held(box.centre + (point - box.centre) * along, 0);
      Press(OnScreen(held));
      for (const Vec2 at : hand) {
        MoveTo(OnScreen(held + Vec3(at - hand.front(), 0)));
        Steps();
      }
      Release();
      ASSERT_FALSE(drag && drag->Follows());
      // Of several, it takes the one shown: the clipper grips it in its hole.
      if (several) {
        EXPECT_LT(distance(taken->Parent()->Position(), shown), 0.01f);
      }
    }
  }
}

TEST_F(GuideTest, BringsAToolRoundATargetThatWouldTakeItOnTheWayToTheOneItShows) {
  // The surfer's tube, once the worms are out of her mouth, fills the first of the three holes that it comes
  // within reach of: from below her lips, the middle one lies on the way to the left one, which is shown.
  OpenStage("Eye", 1, {"FaceWash"}, {});
  Call("LipCare.StartWorkingOnTeeth");
  const auto tool = [](std::string_view name) -> Ref<ToolDrag> {
    for (const Ref<ToolDrag>& drag : Scenes().All<ToolDrag>()) {
      if (drag->object().name == name && drag->Follows()) return drag;
    }
    return {};
  };
  for (int pulled = 0; pulled < 3; ++pulled) {
    Ref<ToolDrag> clipper;
    for (float waited = 0; waited < 8 && !(clipper = tool("Clipper")); waited += kStep) Steps();
    ASSERT_TRUE(clipper) << pulled;
    Pass(0.6f);
    Grab(clipper->object().Path());
    DragTo(clipper->Job().targets().front());
    Release();
  }
  Ref<ToolDrag> tube;
  for (float waited = 0; waited < 12 && !(tube = tool("Tube")); waited += kStep) Steps();
  ASSERT_TRUE(tube);
  ASSERT_TRUE(ShowsWithin(4));
  const std::vector<Vec3> holes = tube->Job().targets();
  ASSERT_EQ(holes.size(), 3u);
  const auto nearest = [&](Vec3 at) {
    return std::ranges::min(holes, {}, [&](Vec3 hole) { return distance(Vec2(hole), Vec2(at)); });
  };
  // The finger presses where the hand takes hold, and goes where it goes, until a hole takes the tube.
  std::vector<Vec2> hand;
  Vec3 shown{};
  for (; Shown(); Steps()) hand.push_back(HandAt()), shown = At("Level/Guide/Ghost")->Position();
  Press(OnScreen(Vec3(hand.front(), 0)));
  std::optional<Vec3> taken;
  for (const Vec2 at : hand) {
    MoveTo(OnScreen(Vec3(at, 0)));
    Steps();
    if (!tube->Follows()) {
      taken = tube->object().Position();
      break;
    }
  }
  Release();
  ASSERT_TRUE(taken);
  EXPECT_EQ(nearest(*taken), nearest(shown));
}

TEST_F(GuideTest, AHandThatBringsAToolToAnEyeTakesHoldWhereItLeavesTheEyeInSight) {
  // The drops are for the eye: the copy's nozzle comes over it, but the hand that holds the bottle there
  // leaves the pupil and the iris about it in sight.
  OpenStage("Tribe", 0, {"FaceWash", "DropsOffer/Page"}, {"DropsOffer", "DropsOffer/EyeDrops"});
  ASSERT_TRUE(ShowsWithin(6));
  const ToolJob& job = At<ToolDrag>("DropsOffer/EyeDrops/DropperRest/EyeDrop")->Job();
  Pass(1.2f);
  ASSERT_TRUE(Shown());
  for (float working = 0; working < 0.4f && Shown(); working += kStep, Steps()) {
    ASSERT_FALSE(HideAnEye({Hand()}, 0.5f)) << working;
    ASSERT_LT(distance(At("Level/Guide/Ghost")->Position(), job.targets().front()), job.reach) << working;
  }
}

TEST_F(GuideTest, ACopyShowsWhereItsToolsWorkLandsThoughTheToolShowsItOnlyAtWork) {
  // The flosser's working point is where its jet lands, beside its nozzle, and the jet runs only while it is
  // held: the copy shows the jet, above the flosser as it is held, so that the water is seen on the teeth.
  // The flosser comes in at once in the surfer's level, and in the guard's once his teeth are scrubbed.
  struct Case {
    const char* scene;
    std::vector<const char*> off, on;
    const char* brush;
    const char* tool;
  };
  for (const auto& [scene, off, on, brush, tool] :
       {Case{"Eye", {"FaceWash"}, {"Floss"}, nullptr, "Floss/WaterFloss"},
        Case{"SovietSoldier", {"HairWash"}, {"Teeth"}, "Teeth/Brush", "Teeth/WaterFloss"}}) {
    SCOPED_TRACE(scene);
    OpenStage(scene, 0, off, on);
    for (float waited = 0; brush && waited < 8 && !At<ToolDrag>(brush); waited += kStep) Steps();
    if (brush) {
      const Vec3 teeth = At<ToolDrag>(brush)->Job().targets().front();
      Grab(brush);
      for (int stroke = 0; stroke < 400 && At<ToolDrag>(brush); ++stroke)
        DragTo(teeth + Vec3(stroke % 2 ? 0.2f : -0.2f, 0, 0));
      Release();
    }
    for (float waited = 0; waited < 8 && !At<ToolDrag>(tool); waited += kStep) Steps();
    ASSERT_TRUE(At<ToolDrag>(tool));
    ASSERT_TRUE(ShowsWithin(8));
    while (Shown() && distance(At("Level/Guide/Ghost")->Position(), At(tool)->Position()) < 0.5f) Steps();
    ASSERT_TRUE(Shown());
    std::vector<Ref<SpriteRenderer>> copies;
    At("Level/Guide/Ghost")->Collect(copies);
    const Vec3 point = At("Level/Guide/Ghost")->Position();
    const auto drawn_at = [&](const Ref<SpriteRenderer>& copy) { return Opaque(*copy, point); };
    const auto jet = std::ranges::find_if(copies, drawn_at);
    ASSERT_NE(jet, copies.end());
    EXPECT_GT((*jet)->order, At<SpriteRenderer>(tool)->order);
  }
}

TEST_F(GuideTest, RubsABareFingerOverWhatIsLeftOfItsCardUntilItIsPressed) {
  // Old hair that a bare finger rubs off: the stage shows no hand of its own.
  Open(
      "Old: {sprite: characters/witch/dark-l, pos: [0, 1]}\n"
      "Rig: {template: stages/army/old-hair, active: true, with: {hair: Old, next: [Done.SetActive(true)]}}",
      "Witch");
  ASSERT_LT(ShowsWithin(2).value_or(99), 2);
  const Ref<RubmaskAsset::Rubmask> card = At<RubmaskAsset::Rubmask>("Rig/MaskData/Card");
  const std::vector<Vec2> counted = Counted(*card, 2);
  ASSERT_FALSE(counted.empty());
  // It comes down on the hair and goes to and fro over it, and over nothing else.
  Vec2 low(99), high(-99);
  for (float rubbing = 0; rubbing < 2; rubbing += kStep, Steps()) {
    ASSERT_TRUE(Shown()) << rubbing;
    const float off =
        std::ranges::min(counted | std::views::transform([&](Vec2 at) { return distance(at, HandAt()); }));
    ASSERT_LT(off, 0.1f) << rubbing;
    low = glm::min(low, HandAt()), high = glm::max(high, HandAt());
  }
  EXPECT_GT(distance(low, high), 1);

  // A finger that has only tapped is shown again once it has rested as long as a tool put back unused.
  Press(OnScreen(Vec3(HandAt(), 0)));
  Steps();
  EXPECT_FALSE(Shown());
  Release();
  const std::optional<float> again = ShowsWithin(Guide::kReminderWait + 1);
  ASSERT_TRUE(again);
  EXPECT_GE(*again, Guide::kReminderWait - 0.2f);
}

TEST_F(GuideTest, TheRangersOldHairIsRubbedByAHandThatNeverRestsAndFollowingItOnceRubsItAllOff) {
  // A bare finger has no tool to carry: the hand rubs from the moment it presses in until it has gone, so
  // that it never reads as a tap on one spot.
  OpenStage("2.ArmyChar", 0, {"LipsOffer"}, {"OldHair"});
  ASSERT_TRUE(ShowsWithin(6));
  const std::vector<Vec2> hand = HandRound();
  // Every fifth of a second, it goes a good way.
  const auto fifth = static_cast<std::size_t>(0.2f / kStep);
  ASSERT_GT(hand.size(), fifth);
  std::vector<float> gone{0};
  for (std::size_t i = 1; i < hand.size(); ++i)
    gone.push_back(gone.back() + distance(OnScreen(Vec3(hand[i], 0)), OnScreen(Vec3(hand[i - 1], 0))));
  for (std::size_t i = fifth; i < hand.size(); ++i)
    ASSERT_GT(gone[i] - gone[i - fifth], 30) << static_cast<float>(i) * kStep;
  // The finger presses where the hand comes down, and goes where it goes.
  FollowHand(hand);
  EXPECT_FALSE(At("OldHair/MaskData")->ActiveSelf())
      << At<RubmaskAsset::EraseProgress>("OldHair/MaskData/Card")->GetProgress();
}

TEST_F(GuideTest, AHandPointsDownFromAboveOnlyWhereItWouldReachUnderTheBanner) {
  OpenWash("Witch");
  ASSERT_TRUE(ShowsWithin(2));
  EXPECT_GT(Hand()->object().LocalScale().y, 0);

  // The bottle is put down just above the banner, which covers the foot of the screen. The hand takes hold of
  // it pointing down from above, and turns up again over the foam on her face, which it would otherwise
  // cover; it never reaches under the banner.
  constexpr float kBanner = 100;
  Object& bottle = *At("Rig/BottleRest/FoamBottle");
  const float pixels_per_unit = OnScreen(Vec3(0, 1, 0)).y - OnScreen(Vec3()).y;
  const float grip = OnScreen(Vec3(At<Collider>("Rig/BottleRest/FoamBottle")->WorldShape().centre, 0)).y;
  bottle.SetPosition(bottle.Position() + Vec3(0, (kScreen.min.y + kBanner + 60 - grip) / pixels_per_unit, 0));
  for (float waited = 0; waited < 1 && Shown(); waited += kStep) Steps();
  ASSERT_TRUE(ShowsWithin(4));
  EXPECT_LT(Hand()->object().LocalScale().y, 0);
  const Vec2 foam(At("Rig/Subject/Foam")->Position());
  bool up_over_the_foam = false;
  for (; Shown(); Steps()) {
    const Object& hand = Hand()->object();
    const Rect drawn = Hand()->sprite->rect;
    const float scale = hand.LocalScale().y;
    const float lowest = std::min(drawn.min.y * scale, drawn.max.y * scale);
    ASSERT_GT(OnScreen(hand.Position() + Vec3(0, lowest, 0)).y, kScreen.min.y + kBanner);
    up_over_the_foam = up_over_the_foam || (scale > 0 && distance(HandAt(), foam) < 1.5f);
  }
  EXPECT_TRUE(up_over_the_foam);
}

TEST_F(GuideTest, WaitsWhileAStageShowsAHandOfItsOwnEvenAsItFadesBetweenRounds) {
  Open(
      "A: {template: ailments/graze, pos: [1, 2.9]}\n"
      "Rig: {template: stages/face-wash, active: true, with: {dirt: A, next: [Done.SetActive(true)]}}\n"
      "Own: {sprite: effects/hand, order: 60, alpha: 0}",
      "Witch");
  EXPECT_EQ(ShowsWithin(3), std::nullopt);
  At("Own")->SetActive(false);
  EXPECT_TRUE(ShowsWithin(1));
}

TEST_F(GuideTest, ShowsEachToolOnceInALevel) {
  OpenWash("Witch");
  ASSERT_TRUE(ShowsWithin(2));
  Grab("Rig/BottleRest/FoamBottle");
  Release();

  // The second scene of the level knows the bottle; the first scene, played again, starts afresh.
  OpenWash("Witch2");
  EXPECT_EQ(ShowsWithin(6), std::nullopt);
  OpenWash("Witch");
  EXPECT_TRUE(ShowsWithin(2));
}

}  // namespace
}  // namespace spruce
