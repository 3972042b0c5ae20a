/*
 * Drives a Rubmask card in a newly launched engine and judges it by the texels of its mask, the
 * shares that its EraseProgress reports, and the material of the layer it rubs. Scenes are written
 * as text and set the card up directly or through a RubmaskManager. A test calls Open, moves the
 * Tip object or presses a screen point, runs frames, and reads the mask back, mostly by world
 * position. In the default mode a rubbed texel is 255 and an untouched one 0; restoring goes the
 * other way.
 */
#include <fmt/core.h>

#include "rubmask/catalogue.h"
#include "rubmask/rubmask_manager.h"
#include "support/engine_test.h"

namespace spruce::RubmaskAsset {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

/// The surface is a disc two units and 200 pixels across, and the brush a tenth of that.
constexpr char kCard[] = R"(
Camera: {pos: [0, 0, -10], Camera: {}}
Tip: {}
Layer: {sprite: brushes/firm, alpha: 0}
Card:
  EraseProgress: {Card: .}
  Rubmask: {Surface: Layer, BrushPos: Tip, Eraser: brushes/firm, BrushScale: 0.1}
)";

class RubmaskTest : public EngineTest {
 protected:
  // Launches a new engine with the types already registered, so a test may call it again for its
  // next case. The refs and reports are replaced each time, and a scene without an EraseProgress
  // leaves `progress` empty and collects nothing.
  void Open(const std::string& scene = kCard) {
    Catalogue catalogue;
    RegisterRubmask(catalogue);
    Launch(catalogue);
    Load(scene);
    card = At<Rubmask>("Card");
    progress = At<EraseProgress>("Card");
    reports.clear();
    if (progress) progress->OnProgress.Connect(card, [this](float share) { reports.push_back(share); });
  }

  /// One frame with the pointer held and the tool's tip at a world point.
  void Hold(Vec2 tip) {
    // The tip moves before the frame runs, so that this very frame stamps there. The press is made
    // once at a fixed screen point and then kept, which makes several calls one stroke.
    At("Tip")->SetPosition({tip, 0});
    Pointer().Held() ? Steps() : Press({-300, 500});
  }

  /// The mask under a world point.
  int MaskAt(Vec2 world) const {
    // A texel of the 50 wide mask is 0.04 units across, so its centre is at most about 0.028 from
    // a point inside it, and a reach of 0.03 finds one. Off the surface the answer is -1, neither
    // rubbed nor unrubbed.
    const Plane& mask = card->RenderTexture();
    for (int y = 0; y < mask.height; ++y)
      for (int x = 0; x < mask.width; ++x)
        if (glm::distance(Vec2(card->TexelToWorld(x, y)), world) < 0.03f) return mask.At(x, y);
    return -1;
  }

  /// The middle of what is rubbed off, as shares of the mask's width and height.
  Vec2 Hole() const {
    // The mean of the texel centres weighted by their values, with the total weight gathered in z.
    // An empty mask gives 0 / 0, which IsAbout does not match.
    const Plane& mask = card->RenderTexture();
    Vec3 sum{};
    for (int y = 0; y < mask.height; ++y)
      for (int x = 0; x < mask.width; ++x)
        sum += Vec3(x + 0.5f, y + 0.5f, 1) * static_cast<float>(mask.At(x, y));
    return Vec2(sum) / sum.z / Vec2(mask.width, mask.height);
  }

  Ref<Rubmask> card;
  Ref<EraseProgress> progress;
  std::vector<float> reports;
};

MATCHER_P2(IsAbout, x, y, "") {
  *result_listener << "at (" << arg.x << ", " << arg.y << ")";
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.021f;
}

TEST_F(RubmaskTest, APaintOnLayerStaysUnseenUntilItIsPainted) {
  Open();
  card->RenderTextureQuality = Quality::High;
  card->SetMode(ScratchMode::Restore);
  card->FillInstantly();
  Steps();
  EXPECT_EQ(card->RenderTexture().width, 50);
  EXPECT_THAT(card->RenderTexture().texels, Each(0)) << "the first frame clears an early fill";

  const Ref<SpriteRenderer> layer = At<SpriteRenderer>("Layer");
  card->FillInstantly();
  Steps(3);
  EXPECT_EQ(layer->color.a, 0);
  Steps(4);
  EXPECT_EQ(layer->color, White());
  EXPECT_THAT(layer->material->mask->texels, Each(255));
  EXPECT_THAT(reports, IsEmpty());

  // Discards the rows changed by the fill, so that the next call tells of the stamp alone.
  layer->material->mask->TakeChanged();
  Hold({0, 0.5f});
  EXPECT_EQ(MaskAt({0, 0.5f}), 0);
  EXPECT_THAT(reports, ElementsAre(FloatNear(0.99f, 0.005f)));
  const Mask::Rows changed = layer->material->mask->TakeChanged();
  // A height of 0.5 is (0.5 + 1) / 2 * 50 = 37.5 rows up, and a brush of 0.1 * 50 = 5 rows reaches
  // from 35 to 40, the end not included.
  EXPECT_EQ(changed.begin, 35);
  EXPECT_EQ(changed.end, 40);

  layer->material = nullptr;
  Hold({0, 0});
  EXPECT_EQ(layer->material, nullptr);
}

TEST_F(RubmaskTest, StampsUnderTheTipWhereverTheSurfaceStandsFromItsPivot) {
  for (const bool flipped : {false, true}) {
    Open();
    const Ref<SpriteRenderer> layer = At<SpriteRenderer>("Layer");
    SpriteAsset aside = *layer->sprite;
    aside.rect = {{1, 2}, {3, 4}};
    layer->sprite = std::make_shared<SpriteAsset>(aside);
    layer->flip_y = flipped;
    At("Layer")->SetLocalPosition({1, 1, 0});
    At("Layer")->SetLocalScale({-2, 1, 1});
    // The sprite now runs from (1, 2) to (3, 4) about its pivot, so a quarter across and three
    // quarters up is (1.5, 3.5). Scaled by (-2, 1) and moved by (1, 1), that is (-2, 4.5).
    // Flipped, the height is -3.5 before the move and -2.5 after it.
    const Vec2 tip{-2, flipped ? -2.5f : 4.5f};
    Hold(tip);
    EXPECT_THAT(Hole(), IsAbout(0.25f, 0.75f));
    EXPECT_THAT(card->TexelToWorld(12, 37), IsAt(tip.x, tip.y));
  }
}

TEST_F(RubmaskTest, AStrokeFollowsItsPathByChordsAndEndsWithThePress) {
  Open();
  for (const Vec2 tip : {Vec2(-0.6f, 0), Vec2(-0.6f, 0.6f), Vec2(0.6f, 0)}) Hold(tip);
  EXPECT_EQ(MaskAt({-0.6f, 0.3f}), 255);
  EXPECT_EQ(MaskAt({0, 0}), 255) << "the third point is joined to the first";
  EXPECT_EQ(MaskAt({0, 0.3f}), 0);
  EXPECT_THAT(reports, SizeIs(3));

  Release();
  EXPECT_FALSE(card->IsScratching());
  Hold({0, -0.6f});
  EXPECT_EQ(MaskAt({0.3f, -0.3f}), 0) << "a new press starts a new stroke";

  card->InputEnabled = false;
  Hold({0.6f, -0.6f});
  EXPECT_THAT(reports, SizeIs(4));
  card->InputEnabled = true;
  Hold({0.6f, -0.6f});
  EXPECT_EQ(MaskAt({0.6f, -0.6f}), 255);
  // This is halfway from the last point stamped before the input went off, so switching it off
  // ends the stroke even though the pointer stays down.
  EXPECT_EQ(MaskAt({0.3f, -0.6f}), 0);
}

TEST_F(RubmaskTest, ReportsOnlyFramesInWhichAStampLands) {
  struct Case {
    const char* what;
    Vec2 from, to, scale;
    int reports;
  };
  // A still tip stamps again, but a move of 0.03, less than a texel of 0.04, adds nothing. A brush
  // of 0.1 is 0.2 units across, so from (1.05, 1.05) it reaches in to 0.95 and touches the corner.
  // One of 2 spans four units, beyond all the edges, and is not reported.
  for (const Case& each : {Case{"held still", {0, 0}, {0, 0}, Vec2(0.1f), 2},
                           Case{"less than a texel", {0, 0}, {0.03f, 0}, Vec2(0.1f), 1},
                           Case{"off the surface", {2, 0}, {2, 1}, Vec2(0.1f), 0},
                           Case{"over a corner", {1.05f, 1.05f}, {1.05f, 1.05f}, Vec2(0.1f), 2},
                           Case{"taller than the surface", {0, 0}, {0.2f, 0}, {0.1f, 2}, 2},
                           Case{"around the whole surface", {0, 0}, {0.2f, 0}, Vec2(2), 0}}) {
    Open();
    card->BrushScale = each.scale;
    Hold(each.from);
    Hold(each.to);
    EXPECT_THAT(reports, SizeIs(each.reports)) << each.what;
  }

  Open();
  card->BrushPos = {};
  Hold({0, 0});
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(RubmaskTest, OnlyWhatShowsCountsForProgress) {
  for (const ProgressArea area : {ProgressArea::CutOff, ProgressArea::Whole}) {
    Open();
    card->Progress = area;
    card->BrushScale = Vec2(0.2f);
    // The brush is 0.4 units across and covers 0.75 to 1.15 on both axes. Its nearest corner is
    // 1.06 from the middle, outside the disc of radius 1, so the stamp falls wholly on what the
    // sprite leaves transparent.
    Hold({0.95f, 0.95f});
    EXPECT_EQ(progress->GetProgress() > 0, area == ProgressArea::Whole);
  }
}

/// The disc of `kCard` on a face whose lid, a unit square, hides its upper half but for a blink, and whose
/// card is made while the lid is squeezed shut. A tool and a veil lie over the lower half.
constexpr char kLidded[] = R"(
Camera: {pos: [0, 0, -10], Camera: {}}
Tip: {}
Face:
  children:
    Layer: {sprite: brushes/firm, alpha: 0}
    Eyes:
      Animator: {states: {Blink: {loop: true, tracks: {.scale: {0: 1, 0.1: [1, 0.001], 0.5: [1, 0.001], 0.6: 1}}}}}
      children:
        Lid: {pos: [0, 1], MeshRenderer: {size: 2}}
    Veil: {pos: [1, -1], MeshRenderer: {size: 2, alpha: 0.9}}
Tool: {pos: [-1, -1], order: 40, MeshRenderer: {size: 2}}
Card:
  active: false
  EraseProgress: {Card: .}
  Rubmask: {Surface: Layer, BrushPos: Tip, Eraser: brushes/firm, BrushScale: 0.5}
)";

TEST_F(RubmaskTest, WhatTheCharacterHidesAtRestDoesNotCount) {
  Open(kLidded);
  // The blink is shut from 0.1 to 0.5 s, so the card is made while the lid is flat. What counts
  // must still come from the pose at rest, in which the lid covers everything from y = 0 up.
  Pass(0.3f);
  const Ref<Object> eyes = At("Face/Eyes");
  ASSERT_LT(eyes->LocalScale().y, 0.01f);
  At("Card")->SetActive(true);
  Steps();
  EXPECT_LT(eyes->LocalScale().y, 0.01f) << "the blink goes on";

  const auto counted = [&](Vec2 world) {
    const Plane& texels = card->CountedTexels();
    for (int y = 0; y < texels.height; ++y)
      for (int x = 0; x < texels.width; ++x)
        if (glm::distance(Vec2(card->TexelToWorld(x, y)), world) < 0.03f) return texels.At(x, y) == 1;
    return false;
  };
  EXPECT_FALSE(counted({0, 0.5f})) << "under the lid";
  EXPECT_TRUE(counted({-0.5f, -0.5f})) << "under a tool, which is not the character's";
  EXPECT_TRUE(counted({0.5f, -0.5f})) << "under the veil, through which it shows";

  // Rubbed below the lid, it is done.
  for (const Vec2 tip : {Vec2(-1.2f, -0.5f), Vec2(1.2f, -0.5f)}) Hold(tip);
  // The brush is one unit tall and passes along y = -0.5, so it rubs the lower half. With the
  // upper half counted too, the share would be near 0.5.
  EXPECT_GT(progress->GetProgress(), 0.8f);
}

TEST_F(RubmaskTest, ALayerHiddenAllOverStillCountsAsAWhole) {
  std::string scene = kLidded;
  // The first size in the text is the lid's. At 9 it covers the whole disc, which by the rule for
  // hidden texels would leave nothing to rub.
  scene.replace(scene.find("size: 2"), 7, "size: 9");
  Open(scene);
  At("Card")->SetActive(true);
  Steps();
  EXPECT_THAT(card->CountedTexels().texels, testing::Contains(1));
}

TEST_F(RubmaskTest, CompletionStopsTheReportsOnlyForAListener) {
  Open();
  Steps();
  card->FillInstantly();
  Hold({0, 0});
  Hold({0, 0});
  EXPECT_THAT(reports, ElementsAre(1, 1));

  int completions = 0;
  progress->OnCompleted.Connect(card, [&](float) { ++completions; });
  Steps(3);
  EXPECT_EQ(completions, 1);
  // With a listener for completion, just one of these three held frames reports; before it was
  // connected, both held frames did.
  EXPECT_THAT(reports, SizeIs(3));
  progress->ResetProgress();
  Steps(3);
  EXPECT_EQ(completions, 2);

  card->SetMode(ScratchMode::Restore);
  Steps();
  EXPECT_LT(progress->GetProgress(), 1);
  card->ClearInstantly();
  Steps(3);
  EXPECT_EQ(completions, 3);
  // When restoring, the goal is an empty mask, so completion comes at 0 and not at 1.
  EXPECT_EQ(progress->GetProgress(), 0);
}

TEST_F(RubmaskTest, AMaskCanBeSavedResetAndPutBack) {
  Open();
  Steps();
  // The ends are in pixels of the 200 wide surface: a height of 50 is a share of 0.25, and the
  // line's middle, 102, is a share of 0.51.
  card->ScratchLine({20, 50}, {184, 50});
  EXPECT_THAT(Hole(), IsAbout(0.5f, 0.25f));
  const Plane saved = card->GetScratchTexture();
  const auto shown = [] { return At<SpriteRenderer>("Layer")->material->mask->texels; };

  card->ResetRenderTexture();
  Steps();
  EXPECT_THAT(shown(), Each(0));
  card->SetScratchTexture(saved);
  Steps();
  EXPECT_EQ(shown(), saved.texels);
  card->Clear();
  Steps();
  EXPECT_THAT(shown(), Each(0));
}

TEST_F(RubmaskTest, ATinySurfaceStillHasATexelToRub) {
  Open(R"(
Canvas: {Canvas: {}, children: {Dot: {Image: {size: 2}}}}
Card: {Rubmask: {Surface: Dot, Eraser: brushes/firm, BrushScale: 0.005}, EraseProgress: {Card: .}}
)");
  Press({0, 0});
  // At four pixels to a texel, as on the 200 pixel card, two pixels make half a texel, yet the
  // mask keeps one. The brush, a hundredth of a pixel wide, still rubs it.
  EXPECT_THAT(card->RenderTexture().texels, ElementsAre(255));
  EXPECT_THAT(reports, ElementsAre(1));
}

/// A scene in which a manager sets the card up.
std::string Managed(std::string_view type, std::string_view mesh = "Mesh") {
  return fmt::format(R"(
Camera: {{pos: [0, 0, -10], Camera: {{orthographic: false}}}}
Mesh: {{rot: [0, 30, 0], MeshRenderer: {{size: 2}}}}
Sprite: {{active: false, SpriteRenderer: {{}}}}
Canvas: {{Canvas: {{}}, children: {{Image: {{pos: [100, 0], Image: {{}}}}}}}}
Card:
  Rubmask: {{}}
  RubmaskManager: {{Card: ., RenderType: {}, ScratchSurfaceSprite: brushes/firm, EraseTexture: brushes/soft,
                   EraseTextureScale: 0.1, MeshCard: {}, SpriteCard: Sprite, ImageCard: Image}}
)",
                     type, mesh);
}

TEST_F(RubmaskTest, AManagerSetsUpEachKindOfSurfaceForThePointer) {
  const std::pair<const char*, std::string> kKinds[] = {
      {"MeshRenderer", "Mesh"}, {"SpriteRenderer", "Sprite"}, {"CanvasRenderer", "Canvas/Image"}};
  for (const auto& [type, path] : kKinds) {
    SCOPED_TRACE(type);
    Open(Managed(type));
    for (const auto& [_, other] : kKinds) EXPECT_EQ(At(other)->ActiveSelf(), other == path);
    EXPECT_EQ(At<Renderer>(path)->color.a, path == "Sprite" ? 0 : 1);

    // Each kind is pressed at the same point, a quarter of the surface right of its middle and a
    // quarter below. The mesh is turned and seen in perspective, so its point goes through its
    // transform and the camera to find the pixel.
    Press(path == "Canvas/Image" ? Vec2(150, -50)
                                 : OnScreen(Apply(At(path)->LocalToWorld(), Vec3(0.5f, -0.5f, 0))));
    EXPECT_THAT(Hole(), IsAbout(0.75f, 0.25f));
    EXPECT_EQ(At<Renderer>(path)->material->mask.get(), &card->RenderTexture());
  }
}

TEST_F(RubmaskTest, EachFingerMakesAStrokeOfItsOwnFromItsSecondFrame) {
  backend.touch_supported = true;
  Open(Managed("CanvasRenderer"));
  const auto touch = [&](int finger, Vec2 screen) {
    backend.Inject({MachineEvent::Kind::kPress, screen, finger});
    Steps();
  };
  touch(0, {50, 50});
  EXPECT_FALSE(card->IsScratching());
  touch(1, {150, 50});
  touch(9, {100, -50});
  Steps(2);
  const Plane& mask = card->RenderTexture();
  // The image is centred on x = 100, so fingers 0 and 1 fall on texels (12, 37) and (37, 37).
  // Nothing joins them at (25, 37), and finger 9 leaves no mark at its own place, (25, 12).
  EXPECT_THAT((std::vector{mask.At(12, 37), mask.At(25, 37), mask.At(37, 37), mask.At(25, 12)}),
              ElementsAre(255, 0, 255, 0));
}

TEST_F(RubmaskTest, WhatIsMissingIsLoggedAndDoesNoHarm) {
  Open(Managed("MeshRenderer", "Camera"));
  Press({0, 0});
  card->FillInstantly();
  // Each fault is logged once: neither the press nor the fill adds another error.
  EXPECT_THAT(TakeErrors(), ElementsAre("Can't find Renderer component on Camera GameObject!",
                                        "Can't find Renderer or RectTransform Component!"));

  Open("Card: {RubmaskManager: {ScratchSurfaceSprite: brushes/firm}}");
  EXPECT_THAT(TakeErrors(), ElementsAre("Rubmask is null!"));
}

}  // namespace
}  // namespace spruce::RubmaskAsset
