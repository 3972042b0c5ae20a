/*
 * Photographs small hand-made scenes and judges the picture pixel by pixel, so that scaling,
 * blending, clipping, masks and text are tested by what is seen. The fixture writes a sprite into
 * a folder of its own, which its destructor removes; a test lays the sprite or a plain square into
 * a draw list and has `camera_` shoot it. Positions are counted from the middle of the screen, and
 * brightness is read from the green channel, so test colours must differ in green.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/common.hpp>

#include "backend/image/sprite_file.h"
#include "backend/sdl/photographer.h"

namespace spruce {
namespace {

constexpr Color kBlack{0, 0, 0};

/// Draws white pictures whose clear pixels are black, as the asset build leaves them.
class DrawingTest : public testing::Test {
 protected:
  ~DrawingTest() override { std::filesystem::remove_all(folder_); }

  // Each call writes the same file name, so a second sprite in one test would replace the first
  // one's file.
  template <class Shape>
  Sprite MakeSprite(int size, Shape inside) {
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) bitmap.At(x, y) = inside(x, y) ? Pixel{255, 255, 255, 255} : Pixel{};
    }
    const std::string file = folder_ + "/white.sprite";
    std::ofstream(file, std::ios::binary) << PackSprite(bitmap);
    return std::make_shared<SpriteAsset>(SpriteAsset{.file = file, .width = size, .height = size});
  }

  /// From 300 to 400 texels about the middle of 801.
  Sprite Ring() {
    return MakeSprite(801, [](int x, int y) { return std::abs(std::hypot(x - 400, y - 400) - 350) < 50; });
  }

  static Quad Square(Sprite sprite, float size, float radians = 0) {
    // `x` is half a side along the turned square and `y` the same turned a quarter further. Size
    // 400 unturned gives (200, 0) and (0, 200), so the corners run (-200, -200), (200, -200),
    // (200, 200), (-200, 200).
    const Vec2 x = Vec2(std::cos(radians), std::sin(radians)) * size / 2.f, y(-x.y, x.x);
    return {.sprite = std::move(sprite), .corners = {-x - y, x - y, x + y, y - x}};
  }

  static int Grey(const Bitmap& shot, int x, int y) { return shot.At(x + 360, y + 640).g; }

  /// The box about all that is not black.
  static Rect Inked(const Bitmap& shot) {
    // The box starts inside out, so the first lit pixel sets both ends; an entirely black picture
    // returns it that way.
    Rect box{kScreen.max, kScreen.min};
    for (int y = -640; y < 640; ++y) {
      for (int x = -360; x < 360; ++x) {
        if (Grey(shot, x, y) > 0) box = {min(box.min, Vec2(x, y)), max(box.max, Vec2(x + 1, y + 1))};
      }
    }
    return box;
  }

  Photographer camera_;

 private:
  static std::string MakeFolder() { return mkdtemp((testing::TempDir() + "spruce-art-XXXXXX").data()); }

  std::string folder_ = MakeFolder();
};

TEST_F(DrawingTest, ASparseSpriteHasNoSeamsOrStraysAtAnySizeOrSlant) {
  const Sprite ring = Ring();
  for (const auto& [size, radians] : {std::pair{700.f, 0.f}, {613.f, 0.4f}, {333.f, 2.f}, {150.f, 0.f}}) {
    const Bitmap shot = camera_.Shoot({kBlack, {{Square(ring, size, radians)}}});
    int wrong = 0;
    for (int y = -360; y < 360; ++y) {
      for (int x = -360; x < 360; ++x) {
        // How many screen pixels a point lies inside the ring's band, negative outside. At size
        // 700 the middle of the screen gives about -261 and must be black; 305 pixels to the right
        // gives about 43 and must be white. Within 3 pixels of an edge, smoothing may give greys.
        const float depth = (50 - std::abs(std::hypot(x + 0.5f, y + 0.5f) * 801 / size - 350)) * size / 801;
        if (std::abs(depth) > 3) wrong += Grey(shot, x, y) != (depth > 0 ? 255 : 0);
      }
    }
    EXPECT_EQ(wrong, 0) << size;
  }
}

TEST_F(DrawingTest, WhiteOnWhiteShowsNoFringe) {
  // The sprite's clear texels are black, so blending their colour into the edge would show as
  // darker pixels here.
  const Bitmap shot = camera_.Shoot({White(), {{Square(Ring(), 277, 0.3f)}}});
  EXPECT_GE(std::ranges::min(shot.pixels, {}, &Pixel::g).g, 253);
}

TEST_F(DrawingTest, FineStripesShrinkToAnEvenGrey) {
  const Sprite stripes = MakeSprite(512, [](int x, int) { return x % 2 == 0; });
  const Bitmap shot = camera_.Shoot({kBlack, {{Square(stripes, 75)}}});
  for (int x = -35; x < 35; ++x) EXPECT_NEAR(Grey(shot, x, 0), 128, 2) << x;
}

TEST_F(DrawingTest, CoverageCountsLayersButNotTheirEmptyOrHiddenParts) {
  const Drawing veil{Square(nullptr, 2000), White(0.5f)}, wall{Square(nullptr, 2000)};
  EXPECT_FLOAT_EQ(camera_.Coverage({kBlack, {veil, veil}}), 2);
  // The upper wall hides the wall and veil below it, which leaves one wall and one veil.
  EXPECT_FLOAT_EQ(camera_.Coverage({kBlack, {wall, veil, wall, veil}}), 2);
  // The square takes 720/1280 of the screen, but the ring fills only about 0.34 of the square.
  EXPECT_LT(camera_.Coverage({kBlack, {{Square(Ring(), 720)}}}), 0.6f * 720 / 1280);
}

TEST_F(DrawingTest, SolidAndSheerLayersKeepTheirOrder) {
  const Bitmap shot = camera_.Shoot({kBlack,
                                     {{Square(nullptr, 2000), {0, 0.2f, 0}},
                                      {Square(Ring(), 801)},
                                      {Square(nullptr, 2000), {0, 0, 0, 0.5f}},
                                      {Square(nullptr, 2000), {0, 0.8f, 0}, {{0, 0}, kScreen.max}}}});
  // In the ring's hole, green 0.2 is 51 and the black veil halves it. On the ring, 255 is halved
  // to 128. The last square lies above the veil and is clipped to the quarter from the middle up,
  // so it keeps 0.8 of 255, which is 204.
  EXPECT_NEAR(Grey(shot, -100, 0), 26, 1);
  EXPECT_NEAR(Grey(shot, 0, -350), 128, 1);
  EXPECT_EQ(Grey(shot, 0, 350), 204);
}

TEST_F(DrawingTest, AMaskHidesTheRowsThatChanged) {
  Quad quad = Square(nullptr, 400);
  quad.mask = std::make_shared<Mask>(5, 4);
  const DrawList frame{kBlack, {{quad}}};
  EXPECT_EQ(Grey(camera_.Shoot(frame), -170, 170), 255);

  // The frame shares this mask and has been drawn once, so the change must reach a picture already
  // in use. Each mask cell covers 80 by 100 pixels: -170, 170 lies in column 0 of row 3, and -120
  // on the border to column 1, hence half hidden.
  quad.mask->At(0, 3) = 255;
  quad.mask->MarkChanged({3, 4});
  const Bitmap shot = camera_.Shoot(frame);
  EXPECT_EQ(Grey(shot, -170, 170), 0);
  EXPECT_NEAR(Grey(shot, -120, 170), 128, 4);
  EXPECT_EQ(Grey(shot, -170, -170), 255);
}

TEST_F(DrawingTest, TextWrapsAlignsAndIsClipped) {
  Label label{.text = "one two three four five six", .size = 40, .width = 200, .align = Label::Align::kLeft};
  const Rect left = Inked(camera_.Shoot({kBlack, {{label}}}));
  EXPECT_NEAR(left.min.x, 0, 4);
  EXPECT_LE(left.max.x, 200);
  EXPECT_GT(left.Size().y, 100);
  EXPECT_NEAR(left.Centre().y, 0, 8);

  label.align = Label::Align::kRight;
  label.outline = 6;
  // Right-aligned text ends at 0, and the outline adds its 6.
  EXPECT_NEAR(Inked(camera_.Shoot({kBlack, {{label}}})).max.x, 6, 3);
  EXPECT_EQ(Inked(camera_.Shoot({kBlack, {{label, White(), {{-50, -640}, kScreen.max}}}})).min.x, -50);
}

}  // namespace
}  // namespace spruce
