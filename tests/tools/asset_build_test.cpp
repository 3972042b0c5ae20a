/*
 * Builds small art and sound sources in a scratch folder and checks what lands in the output. Each
 * test writes sources, runs the whole build and reads back the sprites, the indexes or the errors.
 * The cache outlives a run but not a test, so the count of assets made shows what a change has
 * reached.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "assets/build.h"
#include "assets/files.h"
#include "backend/image/sprite_file.h"

namespace spruce::assets {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;

class AssetBuild : public testing::Test {
 protected:
  void Draw(const std::string& body) {
    WriteFile(folder_ / "content/art/kit/doc.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-900 -900 1800 1800'>" + body + "</svg>");
  }
  Report Run(const char* output = "out") {
    return Build({folder_ / "content", folder_ / output, folder_ / "cache"});
  }
  json Index(const std::string& name) { return json::parse(ReadFile(folder_ / "out" / name / "index.json")); }

  fs::path File(const std::string& layer) { return folder_ / "out/art/kit/doc" / (layer + ".sprite"); }

  ScratchFolder folder_;
};

// At 200 pixels to 100 SVG units the 40 by 20 bar takes 80 by 40 pixels, and a margin of 2 on each
// side gives 84 by 44. The left edge is (100 - 110) / 100 = -0.1, less 0.01 for the margin. With y
// turned upwards the lower edge is 0.6 - 0.5 = 0.1, less 0.01. The alpha is 0.6 * 255 = 153, and
// red equals it because colours are premultiplied.
TEST_F(AssetBuild, CropsALayerAndPlacesItFromItsPivot) {
  Draw(R"(<g id="bar" data-ppu="200" data-pivot="110 -50">
            <rect x="100" y="-80" width="40" height="20" fill="#f00" opacity="0.6"/></g>)");
  ASSERT_THAT(Run().errors, IsEmpty());
  const json bar = Index("art/kit/doc")["bar"];
  EXPECT_EQ(bar["pixels"], json({84, 44}));
  EXPECT_EQ(bar["pivot"], json({1.1, 0.5}));
  EXPECT_THAT(bar["rect"].get<std::vector<double>>(), Pointwise(DoubleNear(1e-9), {-0.11, 0.09, 0.31, 0.31}));
  EXPECT_EQ(LoadAlpha(File("bar")).At(2, 2), 153);
  EXPECT_EQ(LoadAlpha(File("bar")).At(1, 1), 0);
  const Pixel red = LoadMosaic(File("bar"), 1).atlas.At(9, 9);
  EXPECT_THAT((std::vector<int>{red.r, red.g, red.b, red.a}), ElementsAre(153, 0, 0, 153));

  fs::resize_file(File("bar"), fs::file_size(File("bar")) / 2);
  EXPECT_THROW(LoadMosaic(File("bar"), 4), std::runtime_error);
}

// The window lies deep inside the circle, so it stays opaque only if the blur also sees the parts
// of the circle beyond the 20 by 20 crop.
TEST_F(AssetBuild, ABlurStillGathersWhatLiesOutsideTheCrop) {
  Draw(R"svg(<defs><filter id="blur"><feGaussianBlur stdDeviation="20"/></filter>
          <clipPath id="window"><rect width="20" height="20"/></clipPath></defs>
          <g id="glow" clip-path="url(#window)"><circle r="300" filter="url(#blur)"/></g>)svg");
  ASSERT_THAT(Run().errors, IsEmpty());
  EXPECT_GE(LoadAlpha(File("glow")).At(2, 2), 253);
}

TEST_F(AssetBuild, RedrawsOnlyTheLayersThatAChangeReaches) {
  const auto draw = [&](const std::string& radius) {
    Draw("<defs><circle id='dot' r='" + radius + R"('/></defs><g id="one"><use href="#dot"/></g>
         <g id="copy"><use href="#one" x="50"/></g><g id="other"><circle r="9"/></g>)");
  };
  draw("10");
  EXPECT_EQ(Run().made, 3);
  // A second output folder has no ledger, yet the shared cache supplies all three layers.
  EXPECT_EQ(Run("another-checkout").made, 0);
  draw("20");
  // `one` uses the dot and `copy` uses `one`, so two layers change and `other` does not. The new
  // dot is 40 pixels across, and 44 with its margins.
  EXPECT_EQ(Run().made, 2);
  EXPECT_EQ(Index("art/kit/doc")["copy"]["pixels"], json({44, 44}));

  fs::remove(folder_ / "content/art/kit/doc.svg");
  Run();
  EXPECT_FALSE(fs::exists(folder_ / "out/art/kit"));
}

TEST_F(AssetBuild, AFaultNamesItsFileAndLayerOnEveryRun) {
  const std::pair<const char*, const char*> kFaults[] = {
      {"<g id='bad'><circle cx='2000' r='5'/></g>", "layer 'bad': it draws nothing"},
      {"<g id='bad'>\n<circle id='bad' r='5'/></g>", "layer 'bad', line 2: the id 'bad' is used twice"},
      {"<g id='bad'><use href='#gone'/></g>", "layer 'bad', line 1: nothing has the id 'gone'"},
      {"<g id='bad'><circle r='5' style='fill:url(#gone)'/></g>", "nothing has the id 'gone'"},
      {"<g id='bad' data-pivot='4'><circle r='5'/></g>", "data-pivot"},
      {"\n\n<g id='bad'>", "line 3"}};
  for (const auto& [body, problem] : kFaults) {
    Draw(body);
    // The second run shows that a failed source is not taken for a finished one.
    for (int run = 0; run < 2; ++run)
      EXPECT_THAT(Run().errors, ElementsAre(AllOf(HasSubstr("kit/doc.svg"), HasSubstr(problem))));
  }
}

TEST_F(AssetBuild, MixesTheVoicesOfARecipeAndRefusesOneThatClips) {
  WriteFile(
      folder_ / "content/sounds/chord.sox",
      "# Two notes.\nlow = synth 0.2 sine 300 gain -3\nhigh = low | pad 0.05\nout = low + high | norm -6\n");
  WriteFile(folder_ / "content/sounds/loud.sox", "\nout = synth 0.1 sine 300 gain 9\n");
  EXPECT_THAT(Run().errors, ElementsAre(AllOf(HasSubstr("loud.sox: line 2"), HasSubstr("clipped"))));
  EXPECT_EQ(Index("sounds"), json({{"chord", 0.25}}));
}

}  // namespace
}  // namespace spruce::assets
