#include <algorithm>
#include <cmath>

#include "rubmask/rubmask.h"
#include "stages/common/likeness.h"
#include "stages/common/stage.h"
#include "support/stage_test.h"

namespace spruce {
namespace {

constexpr float kStep = 1.f / 60;
constexpr std::string_view kFatGirl = "art: characters/fat-girl, right: R, left: L";
constexpr std::string_view kAlexa = "art: characters/alexa, right: R, left: L";
constexpr std::string_view kTribe = "art: characters/tribe, right: R, left: L";
constexpr std::string_view kLadyChar = "art: characters/lady-char, right: R, left: L";
constexpr std::string_view kSoldier = "art: characters/army-female-2, right: R, left: L";
constexpr std::string_view kCadet = "art: characters/army-female-ava, right: R, left: L";
constexpr std::string_view kLips = "art: characters/witch, lips: R";
constexpr std::string_view kTattoo = "art: characters/army-char, tattoo: R";
constexpr std::string_view kHair = "right: R, left: L, ghost: characters/rock-star/hair-rough";

/// Plays the real rigs, with the cards' reports made by hand.
class PaintingTest : public StageTest {
 protected:
  /// Places a rig named `Rig` over the sprites `R`, with the shade of what is still to paint, `L` and
  /// `Plain`, and starts it.
  void Place(std::string_view rig, std::string_view with, const std::string& scene = "Fixture") {
    Open(fmt::format(R"(
R:
  sprite: characters/witch/shadow-r-2
  children: {{Unpainted: {{template: stages/parts/shade, with: {{sprite: characters/witch/shadow-r-2, order: 0}}}}}}
L: {{sprite: characters/witch/shadow-l-2, active: {}}}
Plain: {{sprite: characters/witch/brow-r}}
Eyes: {{template: characters/blink}}
Rig: {{template: stages/{}, active: true, with: {{{}, next: [Done.SetActive(true)]}}}})",
                     !rig.starts_with("eye/"), rig, with),
         scene);
  }

  /// Waits for the tool's drag, and says how long that took.
  float AwaitTool() {
    std::vector<Ref<ToolDrag>> drags;
    int steps = 0;
    for (; drags.empty() && steps < 600; ++steps) {
      Steps();
      At("Rig")->Collect(drags);
    }
    tool = drags.at(0)->object();
    Steps();
    return static_cast<float>(steps) * kStep;
  }

  static void Report(std::string_view card, float hidden) {
    At("Rig")->Find(card)->Get<RubmaskAsset::EraseProgress>()->OnProgress.Raise(hidden);
  }

  static void PaintAll() {
    Report("Card", 0.19f);
    if (At("Rig/LeftCard")) Report("LeftCard", 0.19f);
  }

  static Sprite SpriteOf(std::string_view path) { return At<SpriteRenderer>(path)->sprite; }

  Ref<Object> tool;
};

TEST_F(PaintingTest, EachMemberKeepsItsOwnTimesPlacesAndEnding) {
  const struct {
    std::string_view rig, with;
    float ready_after;
    Vec2 rest;
    /// 0 for no grid.
    float grid_y;
    /// Empty for no hand-over.
    std::string_view label;
    float linger;
  } members[] = {
      {"eye-shadow", kFatGirl, 3.1f, {0.77f, -2.87f}, 186, "EyeShadow_NextBtn", 0.2f},
      {"eye-lashes", kFatGirl, 2.8f, {0.77f, -2.87f}, 186, "EyeLashes_NextBtn", 0.1f},
      {"eye-brows", kSoldier, 1, {0.77f, -2.87f}, 186, "Eyebrows_Next", 0.2f},
      {"blush", kFatGirl, 2.8f, {0.77f, -2.37f}, 186, "BlushOn_Next", 0.2f},
      {"face-paint",
       "art: characters/tribe-girl, design: R",
       0.5f,
       {0.86f, -3.25f},
       186,
       "FacePaint_Next",
       0.2f},
      {"lipstick", kLips, 0.5f, {0.86f, -3.25f}, 186, "Lipstick_Next", 0.2f},
      {"hair-paint", kHair, 2.5f, {0.25f, -6.54f}, 0, "HairPaint", 0.2f},
      {"eye/eye-shadow", kAlexa, 3.1f, {1.3f, 2.47f}, 186, "EyeShadows", 0.2f},
      {"eye/eye-lashes", kAlexa, 2.8f, {1.32f, 2.67f}, 186, "EyeLashes", 0.1f},
      {"eye/eye-brows", kAlexa, 1, {1.24f, 2.87f}, 186, "Eyebrows", 0.2f},
      {"eye/eye-liner", kAlexa, 0.5f, {1.28f, 3.24f}, 186, "EyeLiner", 0.2f},
      {"eye/blush", kTribe, 2.8f, {1.14f, 2.02f}, 186, "BlushOns", 0.2f},
      {"eye/glitter", kLadyChar, 2.8f, {1.14f, 2.02f}, 186, "FaceGlitter", 0.2f},
      {"army/eye-shadow", kSoldier, 3.1f, {0.77f, 1}, 182, "", 0.1f},
      {"army/eye-lashes", kCadet, 2.8f, {0.77f, -1}, 182, "", 0.1f},
      {"army/eye-brows", kSoldier, 1, {0.77f, -1.5f}, 182, "EyeBrow", 0.1f},
      {"army/blush", kSoldier, 2.8f, {0.77f, 1.3f}, 182, "", 0.1f},
      {"army/lipstick", kLips, 0.5f, {0.86f, -2.5f}, 182, "", 0.1f},
      {"army/neck-tattoo", kTattoo, 1, {-0.85f, -5.85f}, 186, "", 0.1f},
  };
  for (const auto& member : members) {
    SCOPED_TRACE(member.rig);
    Place(member.rig, member.with);
    EXPECT_NEAR(AwaitTool(), member.ready_after, 3 * kStep);
    EXPECT_THAT(tool->LocalPosition(), IsAt(member.rest.x, member.rest.y));

    const std::size_t reported = services->trace.Progression().size();
    PaintAll();
    Pass(member.grid_y > 0 ? 1 : 0.5f);
    if (member.grid_y > 0) {
      EXPECT_FALSE(Done());
      EXPECT_EQ(At("Rig/Grid/Tray")->LocalPosition().y, member.grid_y);
      TapOn(At("Rig/Grid/Next"));
    }
    EXPECT_TRUE(Done());
    EXPECT_FALSE(At("Rig/Card")->ActiveSelf());
    EXPECT_EQ(services->trace.Progression().size() > reported ? LastLabel() : "", member.label);
    Pass(member.linger - 0.05f);
    EXPECT_TRUE(At("Rig"));
    Pass(0.1f);
    EXPECT_FALSE(At("Rig"));
  }
}

TEST_F(PaintingTest, BothCardsHaveToFallBelowAFifth) {
  Place("eye-shadow", kFatGirl);
  AwaitTool();
  Report("LeftCard", 0.1f);
  Report("LeftCard", 0.1f);
  Report("Card", 0.2f);
  Pass(1);
  EXPECT_FALSE(At("Rig/Grid")->ActiveSelf());

  Report("Card", 0.19f);
  EXPECT_EQ(At<SpriteRenderer>("L")->material, Level().DefSp->material);
  Pass(0.55f);
  EXPECT_TRUE(At("Rig/Grid")->ActiveSelf());
}

TEST_F(PaintingTest, AHeldBrushIsLiftedAndOpensBothCardsUntilItIsLetGo) {
  Place("eye-shadow", kFatGirl);
  AwaitTool();
  const Ref<SpriteRenderer> brush = tool->Get<SpriteRenderer>();
  const int home_order = brush->order;
  const auto expect_held = [](bool held) {
    EXPECT_EQ(bool(GameManager::Clicked), held);
    for (const char* card : {"Rig/Card", "Rig/LeftCard"})
      EXPECT_EQ(At<RubmaskAsset::Rubmask>(card)->InputEnabled, held);
  };

  Grab(tool->Path());
  DragTo({-2, -4, 0});
  expect_held(true);
  Report("LeftCard", 0.5f);
  EXPECT_TRUE(Sounds().MassageSound->IsPlaying());
  Release();
  expect_held(false);
  EXPECT_EQ(brush->order, 50) << "it stays above the scene until it is home";
  Pass(0.35f);
  EXPECT_EQ(brush->order, home_order);
  EXPECT_THAT(tool->LocalPosition(), IsAt(0.77f, -2.87f));
}

TEST_F(PaintingTest, ATipOfItsOwnTakesTheToolAsItsHolderDoes) {
  Place("lipstick", kLips);
  AwaitTool();
  // The wax stands out beyond the holder, which alone has a picture on the tool's own object.
  const Ref<SpriteRenderer> wax = At<SpriteRenderer>(tool->Path() + "/Wax");
  const Rect holder = tool->Get<SpriteRenderer>()->sprite->rect;
  const Vec2 tip = wax->sprite->rect.Centre() + Vec2(wax->object().LocalPosition());
  ASSERT_FALSE(holder.Contains(tip));
  const Vec3 rest = tool->Position();
  Press(OnScreen(Vec3(Vec2(rest) + tip, 0)));
  MoveTo(OnScreen(Vec3(Vec2(rest) + tip + Vec2(-1, 0), 0)));
  Steps(2);
  EXPECT_LT(tool->Position().x, rest.x - 0.9f);
  Release();
}

TEST_F(PaintingTest, EachLipstickIsTheLipsWornAsItComesAndItsCardCountsThemAlone) {
  // A lipstick is the mouth that the character wears at that moment, in the lipstick's colours: its card
  // counts what is drawn solid of her lips, and neither teeth nor the shade below them, which painting would
  // not change. Every choice lies over the same texels as the first.
  const struct {
    const char *scene, *first, *lips;
  } levels[] = {
      {"Witch2", "NoseJob", "Witch/Glad/Lips"},      {"FatGirl2", "EyeShadow", "Girl/Glad/Lips"},
      {"2.ArmyFemaleAva", "HairStyle", "Ava/Lips"},  {"2.ArmyFemale2", "EyeStep", "Pilot/Lips"},
      {"LadyChar2Makeover", "NoseJob", "Lady/Lips"}, {"TribeGirl2", "HairCut", "TribeGirl/Lips"},
  };
  // The alpha of a picture at a point of the world, whatever its colour.
  const auto alpha_at = [](const SpriteRenderer& picture, Vec3 point) {
    const Vec2 local(picture.object().WorldToLocal(point));
    const Rect& rect = picture.sprite->rect;
    if (!rect.Contains(local)) return 0;
    const Plane& alpha = Assets().AlphaOf(picture.sprite);
    const glm::ivec2 texel((local - rect.min) / rect.Size() * Vec2(alpha.width - 1, alpha.height - 1));
    return int{alpha.At(texel.x, texel.y)};
  };
  for (const auto& [scene, first, lips] : levels) {
    SCOPED_TRACE(scene);
    Scenes().Load(scene);
    Steps(2);
    At(first)->SetActive(false);
    At("Lipstick")->SetActive(true);
    Pass(1);
    const SpriteRenderer& worn = *At<SpriteRenderer>(lips);
    ASSERT_GT(worn.color.a, 0);
    const Ref<RubmaskAsset::Rubmask> card = At<RubmaskAsset::Rubmask>("Lipstick/Card");
    const SpriteRenderer& colour = *card->Surface->Get<SpriteRenderer>();

    // A counted texel lies on the lips if they are drawn solid within a texel of it: only the soft rim of the
    // lips is counted beyond what is drawn solid.
    const Plane& texels = card->CountedTexels();
    const float texel = distance(card->TexelToWorld(1, 0), card->TexelToWorld(0, 0));
    const auto on_lips = [&](Vec3 at) {
      for (const float dy : {-texel, 0.f, texel}) {
        for (const float dx : {-texel, 0.f, texel}) {
          if (alpha_at(worn, at + Vec3(dx, dy, 0)) >= 128) return true;
        }
      }
      return false;
    };
    int counted = 0, off_lips = 0;
    for (int y = 0; y < texels.height; ++y) {
      for (int x = 0; x < texels.width; ++x) {
        if (!texels.At(x, y)) continue;
        ++counted;
        off_lips += !on_lips(card->TexelToWorld(x, y));
      }
    }
    ASSERT_GT(counted, 0);
    EXPECT_LT(static_cast<float>(off_lips) / static_cast<float>(counted), 0.02f);

    int solid = 0, bare = 0;
    const Rect drawn = worn.WorldBounds();
    for (float y = drawn.min.y; y < drawn.max.y; y += 0.01f) {
      for (float x = drawn.min.x; x < drawn.max.x; x += 0.01f) {
        if (alpha_at(worn, {x, y, 0}) < 128) continue;
        ++solid;
        bare += alpha_at(colour, {x, y, 0}) < 128;
      }
    }
    EXPECT_LT(static_cast<float>(bare) / static_cast<float>(solid), 0.01f);

    const std::string art = colour.sprite->name.substr(0, colour.sprite->name.rfind('/'));
    for (int choice = 2; const Sprite other = Assets().FindSprite(fmt::format("{}/lips-{}", art, choice));
         ++choice) {
      SCOPED_TRACE(other->name);
      EXPECT_EQ(other->rect.min, colour.sprite->rect.min);
      EXPECT_EQ(other->rect.max, colour.sprite->rect.max);
      EXPECT_EQ(Assets().AlphaOf(other).texels, Assets().AlphaOf(colour.sprite).texels);
    }
  }
}

TEST_F(PaintingTest, AChoiceOutsideEitherListChangesNeitherSprite) {
  Place("eye-shadow", fmt::format("{}, leftChoices: [effects/dot, effects/star]", kFatGirl));
  Call("Rig.EyeShadowBtn_Click(1)");
  const Sprite right = SpriteOf("R"), left = SpriteOf("L");
  EXPECT_NE(right, left);
  Call("Rig.EyeShadowBtn_Click(2)");
  Call("Rig.EyeShadowBtn_Click(-1)");
  EXPECT_EQ(SpriteOf("R"), right);
  EXPECT_EQ(SpriteOf("L"), left);
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(PaintingTest, ACloseUpMatchesTheLeftSideAndDrawsBackByTheScenesName) {
  const struct {
    std::string_view rig, with;
    std::string scene;
    float y;
  } shots[] = {
      {"eye/eye-shadow", kAlexa, "Tribe2", 1.7f},   {"eye/eye-shadow", kAlexa, "E_RockStar2", 3.3f},
      {"eye/eye-lashes", kAlexa, "E_RockStar2", 1}, {"eye/eye-lashes", kAlexa, "LadyChar2", 3.3f},
      {"eye/eye-brows", kAlexa, "LadyChar2", 2},    {"eye/eye-liner", kAlexa, "Tribe2", 0},
      {"eye/blush", kTribe, "Tribe2", 3.3f},        {"eye/glitter", kLadyChar, "LadyChar2", 1},
  };
  for (const auto& shot : shots) {
    SCOPED_TRACE(fmt::format("{} in {}", shot.rig, shot.scene));
    Place(shot.rig, shot.with, shot.scene);
    AwaitTool();
    PaintAll();
    EXPECT_TRUE(At("L")->ActiveSelf());
    const Sprite first = SpriteOf("L");
    Call("Rig.EyeShadowBtn_Click(0)");
    EXPECT_EQ(SpriteOf("R"), first);
    Pass(0.7f);
    EXPECT_THAT(Camera::Main()->object().Position(), IsAt(0, shot.y));
    EXPECT_FLOAT_EQ(Camera::Main()->size, 7.6f);
  }
}

TEST_F(PaintingTest, TheMascaraIsDoneWithTheUpperLashesAndThenBringsTheLowerOnes) {
  for (const std::string_view who : {"alexa", "tribe", "e-rock-star"}) {
    SCOPED_TRACE(who);
    Open(fmt::format(R"(
R: {{sprite: characters/{0}/lashes-r-1, alpha: 0, children: {{Lower: {{Likeness: {{of: ^R, suffix: -lower}}}}}}}}
L: {{sprite: characters/{0}/lashes-r-1, active: false}}
Eyes: {{template: characters/blink}}
Rig: {{template: stages/eye/eye-lashes, active: true, with: {{art: characters/{0}, right: R, left: L, next: [Done.SetActive(true)]}}}})",
                     who));
    AwaitTool();
    const Ref<Likeness> lower = At<Likeness>("R/Lower");
    ASSERT_TRUE(lower->sprite);
    EXPECT_EQ(lower->color.a, 0);

    // Strokes over the upper lashes alone, clear of the lower ones.
    const Rect lashes = At<SpriteRenderer>("R")->WorldBounds();
    Grab(tool->Path());
    for (float y = lashes.max.y; y > lower->WorldBounds().max.y; y -= 0.1f) {
      for (float x = lashes.min.x; x < lashes.max.x; x += 0.1f) DragTo({x, y, 0});
    }
    Release();
    Pass(0.5f);
    EXPECT_TRUE(At("L")->ActiveSelf());
    EXPECT_EQ(lower->sprite->name, fmt::format("characters/{}/lashes-r-1-lower", who));
    EXPECT_EQ(lower->color.a, 1);
  }
}

TEST_F(PaintingTest, ACarefulStrokeAlongTheLashLineOutToTheWingEndsACloseUpLiner) {
  // The nib goes along the middle of the lid's dark lash line, from the inner corner to the end of its flick
  // and out to the tip of the liner's wing, slowly, at about 75 screen pixels a second: a line that is
  // shorter than a few texels of the card in a frame paints nothing, so the liner's picture is fine enough
  // for such a stroke, and its brush broad enough to reach from there what the liner adds above the line.
  // Till then, the wing that the card counts shows dimly on the bare skin, in the shape of the liner chosen.
  struct Case {
    const char *scene, *who, *character;
    /// Corners of the way, in the units of the character's art.
    std::vector<Vec2> way;
  };
  for (const auto& [scene, who, character, way] : {Case{"Alexa2",
                                                        "alexa",
                                                        "Alexa",
                                                        {{42, -35},
                                                         {50, -54},
                                                         {65, -70},
                                                         {86, -81},
                                                         {112, -86},
                                                         {137, -85},
                                                         {162, -79},
                                                         {182, -74},
                                                         {200, -65},
                                                         {230, -88}}},
                                                   Case{"LadyChar2",
                                                        "lady-char",
                                                        "Lady",
                                                        {{43, -38},
                                                         {52, -57},
                                                         {70, -72},
                                                         {96, -82},
                                                         {126, -85},
                                                         {157, -81},
                                                         {183, -72},
                                                         {201, -70},
                                                         {231, -93}}}}) {
    SCOPED_TRACE(scene);
    Scenes().Load(scene);
    Steps(2);
    At("EyeBrows")->SetActive(false);
    At("EyeLiner")->SetActive(true);
    Pass(2);
    const Ref<RubmaskAsset::EraseProgress> progress = At<RubmaskAsset::EraseProgress>("EyeLiner/Card");
    const Object& liner = *progress->Card->Surface;
    // The art's units from the liner's pivot, where its object stands.
    const auto world = [&](Vec2 art) {
      return Vec3(liner.LocalToWorld() * glm::vec4((art.x - 110) / 100, (-55 - art.y) / 100, 0, 1));
    };
    const Ref<SpriteRenderer> shade =
        At<SpriteRenderer>(fmt::format("{}/Eyes/RightMakeup/Makeup1/LinerR/Unpainted", character));
    const auto shades = [&](Vec2 art) {
      const Vec2 local(shade->object().WorldToLocal(world(art)));
      const Rect& rect = shade->sprite->rect;
      if (shade->color.a < 0.25f || shade->order >= liner.Get<SpriteRenderer>()->order ||
          !rect.Contains(local))
        return false;
      const Plane& alpha = Assets().AlphaOf(shade->sprite);
      const glm::ivec2 texel((local - rect.min) / rect.Size() * Vec2(alpha.width - 1, alpha.height - 1));
      return alpha.At(texel.x, texel.y) > 127;
    };
    const Vec2 wing = glm::mix(way[way.size() - 2], way.back(), 0.7f);
    EXPECT_TRUE(shades(wing));
    // The grid's choice, with a wing of another shape, shows in its stead.
    const Sprite chosen = liner.Get<SpriteRenderer>()->sprite;
    liner.Get<SpriteRenderer>()->sprite = Assets().FindSprite(fmt::format("characters/{}/liner-r-2", who));
    Steps();
    EXPECT_EQ(shade->sprite, liner.Get<SpriteRenderer>()->sprite);
    liner.Get<SpriteRenderer>()->sprite = chosen;
    Steps();
    Grab("EyeLiner/Brush");
    DragTo(world(way.front()));
    constexpr float kPerFrame = 0.5f;
    for (std::size_t i = 1; i < way.size() && progress->OnProgress.HasListeners(); ++i) {
      const int frames = static_cast<int>(distance(way[i - 1], way[i]) / kPerFrame);
      for (int frame = 1; frame <= frames; ++frame)
        DragTo(world(glm::mix(way[i - 1], way[i], static_cast<float>(frame) / static_cast<float>(frames))));
    }
    Release();
    EXPECT_FALSE(progress->OnProgress.HasListeners()) << progress->GetProgress();
    Pass(0.6f);
    EXPECT_EQ(shade->color.a, 0);
  }
}

TEST_F(PaintingTest, SpoolingRubsThePlainBrowOffButEndsOnTheNewOneAlone) {
  Place("eye/spooling", "right: R, left: L, plainRight: Plain, plainLeft: Plain");
  AwaitTool();
  Grab(tool->Path());
  EXPECT_TRUE(At<RubmaskAsset::Rubmask>("Rig/PlainCard")->InputEnabled);
  PaintAll();
  EXPECT_FALSE(At("Plain")->ActiveSelf());
  EXPECT_TRUE(At("L")->ActiveSelf());
  Pass(0.55f);
  EXPECT_FALSE(Done());
  Pass(0.1f);
  EXPECT_TRUE(Done());
  EXPECT_EQ(LastLabel(), "Spoolingbrows");
}

TEST_F(PaintingTest, TheArmyPencilWigglesInSilenceAndComesHomeTilted) {
  Place("army/eye-brows", fmt::format("{}, grid: false", kSoldier));
  AwaitTool();
  Grab(tool->Path());
  Pass(0.45f);
  EXPECT_NEAR(tool->LocalAngle(), -5, 1);
  Report("Card", 0.5f);
  EXPECT_FALSE(Sounds().MassageSound->IsPlaying());
  DragTo({-2, -3, 0});
  Release();
  Pass(1);
  EXPECT_NEAR(tool->LocalAngle(), 5, 0.01f);
  EXPECT_THAT(tool->LocalPosition(), IsAt(0.77f, -1.5f));

  PaintAll();
  Pass(0.55f);
  EXPECT_TRUE(Done());
  EXPECT_TRUE(At("Rig/Card")->ActiveSelf());
}

TEST_F(PaintingTest, TheArmyBlushWithoutAGridHandsOverAfterItHasGone) {
  Place("army/blush", fmt::format("{}, grid: false", kSoldier));
  AwaitTool();
  MakeAdDue();
  PaintAll();
  Pass(1);
  EXPECT_FALSE(At("Rig"));
  EXPECT_FALSE(Done());
  LoadingAd::_instance->NextClick();
  Pass(1);
  CloseAd();
  Pass(2);
  EXPECT_TRUE(Done());
}

TEST_F(PaintingTest, TheTattooGuideShowsOnlyWhileTheMachineIsHeld) {
  Place("army/neck-tattoo", kTattoo);
  AwaitTool();
  const Ref<SpriteRenderer> guide = At<SpriteRenderer>("Rig/Guide");
  Grab(tool->Path());
  EXPECT_EQ(guide->color.a, 0.2f);
  Release();
  EXPECT_EQ(guide->color.a, 0);
  Pass(0.4f);
  Grab(tool->Path());
  PaintAll();
  EXPECT_FALSE(guide->object().ActiveSelf());
}

/// The way along the middle of what a card counts: its long axis cut into even slices, each stopped at the
/// middle of the broadest run of counted texels across it.
std::vector<Vec2> MiddleOf(const RubmaskAsset::Rubmask& card) {
  const Plane& counted = card.CountedTexels();
  std::vector<Vec2> points;
  for (int y = 0; y < counted.height; y += 2)
    for (int x = 0; x < counted.width; x += 2)
      if (counted.At(x, y)) points.emplace_back(card.TexelToWorld(x, y));
  const float gap = 3 * distance(Vec2(card.TexelToWorld(0, 0)), Vec2(card.TexelToWorld(2, 0)));
  Vec2 mean{};
  for (const Vec2 point : points) mean += point / static_cast<float>(points.size());
  float xx = 0, xy = 0, yy = 0;
  for (const Vec2 point : points) {
    const Vec2 d = point - mean;
    xx += d.x * d.x, xy += d.x * d.y, yy += d.y * d.y;
  }
  const float angle = std::atan2(2 * xy, xx - yy) / 2;
  const Vec2 along(std::cos(angle), std::sin(angle)), across(-along.y, along.x);
  float low = 1e9f, high = -1e9f;
  for (const Vec2 point : points)
    low = std::min(low, dot(point - mean, along)), high = std::max(high, dot(point - mean, along));
  constexpr int kSlices = 12;
  std::vector<Vec2> way;
  for (int slice = 0; slice < kSlices; ++slice) {
    const float from = low + (high - low) * static_cast<float>(slice) / kSlices,
                to = low + (high - low) * static_cast<float>(slice + 1) / kSlices;
    std::vector<float> crosses;
    for (const Vec2 point : points)
      if (const float u = dot(point - mean, along); u >= from && u <= to)
        crosses.push_back(dot(point - mean, across));
    if (crosses.empty()) continue;
    std::ranges::sort(crosses);
    std::pair<float, float> broadest{crosses[0], crosses[0]}, run = broadest;
    for (const float v : crosses) {
      run = v - run.second > gap ? std::pair{v, v} : std::pair{run.first, v};
      if (run.second - run.first > broadest.second - broadest.first) broadest = run;
    }
    const float u = slice == 0 ? low : slice == kSlices - 1 ? high : (from + to) / 2;
    way.push_back(mean + along * u + across * ((broadest.first + broadest.second) / 2));
  }
  return way;
}

TEST_F(PaintingTest, OneCarefulPassAlongTheMiddleOfTheWorkPaintsIt) {
  // The working point goes once along the middle of each card that the stage paints or rubs, slowly, at about
  // 150 screen pixels a second: the band that the brush paints is as broad as the bristles, the jet or the
  // sponge that is seen to pass, and that covers the work.
  const struct {
    /// `first` is the stage that the scene starts with, switched off for `rig`.
    std::string_view scene, first, rig;
  } stages[] = {
      {"RockStar", "FaceWash", "DarkCircle"},
      {"LadyCharMakeover", "FaceWash", "DarkCircle"},
      {"LadyChar", "Opening", "DarkCircle"},
      {"ArmyFemale2", "HairWash", "DarkCircle"},
  };
  for (const auto& [scene, first, rig] : stages) {
    SCOPED_TRACE(fmt::format("{} {}", scene, rig));
    Scenes().Load(std::string(scene));
    Steps(2);
    if (!first.empty()) At(first)->SetActive(false);
    At(rig)->SetActive(true);
    std::vector<Ref<ToolDrag>> drags;
    for (int steps = 0; drags.empty() && steps < 900; ++steps) {
      Steps();
      At(rig)->Collect(drags);
    }
    ASSERT_FALSE(drags.empty());
    Pass(0.5f);
    std::vector<Ref<RubmaskAsset::EraseProgress>> cards;
    At(rig)->Collect(cards);
    ASSERT_FALSE(cards.empty());
    Ref<Object> tool = drags.at(0)->object();
    const std::string path = tool->Path();
    Grab(path);
    for (const auto& card : cards) {
      const Ref<Object> point = card->Card->BrushPos;
      const auto bring = [&](Vec2 to) { DragTo(Vec3(to, 0) - (point->Position() - tool->Position())); };
      const std::vector<Vec2> way = MiddleOf(*card->Card);
      bring(way.front());
      for (std::size_t i = 1; i < way.size(); ++i) {
        const float pixels = distance(OnScreen(Vec3(way[i - 1], 0)), OnScreen(Vec3(way[i], 0)));
        const int frames = std::max(1, static_cast<int>(pixels / 2.5f));
        for (int frame = 1; frame <= frames; ++frame)
          bring(glm::mix(way[i - 1], way[i], static_cast<float>(frame) / static_cast<float>(frames)));
      }
    }
    Release();
    for (const auto& card : cards)
      EXPECT_FALSE(card->OnProgress.HasListeners())
          << card->object().name << " left at " << card->GetProgress() << ", scratched "
          << card->Card->IsScratched();
  }
}

TEST_F(PaintingTest, EachLipstickAndBrowPencilPaintsUnderItsDrawnTip) {
  // Held over its work, a tool paints where its tip is drawn: the texels that a short stroke changes lie
  // round the point that its picture reaches farthest along it, within a few screen pixels. Each tool is
  // drawn with its handle 55 degrees below the x axis of its own frame, and its tip the other way.
  const struct {
    const char *scene, *before, *stage, *tool;
  } tools[] = {
      {"Witch2", "NoseJob", "Lipstick", "Lipstick/Lipstick"},
      {"FatGirl2", "EyeShadow", "Lipstick", "Lipstick/Lipstick"},
      {"2.ArmyFemaleAva", "HairStyle", "Lipstick", "Lipstick/Lipstick"},
      {"2.ArmyFemale2", "EyeStep", "Lipstick", "Lipstick/Lipstick"},
      {"LadyChar2Makeover", "NoseJob", "Lipstick", "Lipstick/Lipstick"},
      {"TribeGirl2", "HairCut", "Lipstick", "Lipstick/Lipstick"},
      {"RockStar2", "HairPaint", "EyeBrows", "EyeBrows/Brush"},
      {"LadyChar2Makeover", "NoseJob", "EyeBrows", "EyeBrows/Brush"},
      {"2.ArmyChar", "LipsOffer", "EyeBrows", "EyeBrows/BrushRest/Brush"},
      {"2.ArmyFemale2", "EyeStep", "EyeBrows", "EyeBrows/BrushRest/Brush"},
      {"Alexa2", "EyeShadow", "EyeBrows", "EyeBrows/Brush"},
      {"E_RockStar2", "LiceOffer", "EyeBrows", "EyeBrows/Brush"},
      {"LadyChar2", "EyeShadow", "EyeBrows", "EyeBrows/Brush"},
  };
  // The solid point of the tool's pictures farthest towards its tip.
  const auto drawn_tip = [](const Object& tool) {
    const Vec3 ahead = glm::normalize(Vec3(tool.LocalToWorld() * glm::vec4(-0.574f, 0.819f, 0, 0)));
    std::vector<Ref<SpriteRenderer>> pictures;
    tool.Collect(pictures);
    std::optional<Vec3> tip;
    for (const auto& picture : pictures) {
      if (!picture->sprite || picture->color.a <= 0) continue;
      const Rect& rect = picture->sprite->rect;
      const Plane& alpha = Assets().AlphaOf(picture->sprite);
      const Rect drawn = picture->WorldBounds();
      for (float y = drawn.min.y; y < drawn.max.y; y += 0.003f) {
        for (float x = drawn.min.x; x < drawn.max.x; x += 0.003f) {
          const Vec3 at(x, y, 0);
          const Vec2 local(picture->object().WorldToLocal(at));
          if (!rect.Contains(local)) continue;
          const glm::ivec2 texel((local - rect.min) / rect.Size() * Vec2(alpha.width - 1, alpha.height - 1));
          if (alpha.At(texel.x, texel.y) > 127 && (!tip || dot(at, ahead) > dot(*tip, ahead))) tip = at;
        }
      }
    }
    return tip.value();
  };
  for (const auto& [scene, before, stage, name] : tools) {
    SCOPED_TRACE(fmt::format("{} {}", scene, stage));
    Scenes().Load(scene);
    Steps(2);
    At(before)->SetActive(false);
    At(stage)->SetActive(true);
    for (float waited = 0; waited < 8 && !At<ToolDrag>(name); waited += kStep) Steps();
    ASSERT_TRUE(At<ToolDrag>(name));
    const RubmaskAsset::Rubmask& card = *At<RubmaskAsset::Rubmask>(std::string(stage) + "/Card");
    Vec3 low(99), high(-99);
    const Plane& counted = card.CountedTexels();
    for (int y = 0; y < counted.height; ++y) {
      for (int x = 0; x < counted.width; ++x) {
        if (!counted.At(x, y)) continue;
        low = glm::min(low, card.TexelToWorld(x, y));
        high = glm::max(high, card.TexelToWorld(x, y));
      }
    }
    const Vec3 middle = (low + high) / 2.f;
    Grab(name);
    DragTo(middle);
    Pass(0.6f);  // until a pencil that wiggles in hand has leaned
    DragTo(middle);
    const Vec3 tip = drawn_tip(*At(name));

    // A stroke a little to either side of there, fast enough to paint in every frame.
    const Plane was = card.RenderTexture();
    for (const float along : {-0.04f, -0.02f, 0.f, 0.02f, 0.04f}) DragTo(middle + Vec3(along, 0, 0));
    Release();
    // What it changed lies evenly round the tip, the stroke's length to either side: the stroke is made
    // across the middle of the card, so that its edges, where they cut the stroke off, cut off as much on
    // either side.
    const Plane& now = card.RenderTexture();
    Vec2 low_changed(1e6f), high_changed(-1e6f);
    for (int y = 0; y < now.height; ++y) {
      for (int x = 0; x < now.width; ++x) {
        if (now.At(x, y) == was.At(x, y)) continue;
        low_changed = glm::min(low_changed, OnScreen(card.TexelToWorld(x, y)));
        high_changed = glm::max(high_changed, OnScreen(card.TexelToWorld(x, y)));
      }
    }
    ASSERT_LE(low_changed.x, high_changed.x) << "the stroke painted nothing";
    EXPECT_LT(distance((low_changed + high_changed) / 2.f, OnScreen(tip)), 4) << "screen pixels";
  }
}

}  // namespace
}  // namespace spruce
