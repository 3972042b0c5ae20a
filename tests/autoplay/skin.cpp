#include "autoplay/skin.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "autoplay/eyes.h"

namespace spruce::autoplay {
namespace {

enum class Part { kNone, kFace, kEars, kNeck, kTired };

constexpr int kStepsPerGlance = 15;
/// Long enough for the fades that end a step.
constexpr float kSettling = 1;
/// The lowest rows, under the banner.
constexpr int kBanner = 100;
/// How near the picture has to come to the skin drawn alone for a pixel to show bare skin.
constexpr int kBare = 6;
/// Fewer bare pixels than this are too few to judge a part by.
constexpr int kFewest = 1000;
/// How far down the neck the chin's shadow reaches, as a share of the face's height.
constexpr float kChinShadow = 0.125f;

/// Which part of the skin a drawing shows, by the layer that it draws.
Part PartOf(const Drawing& drawing) {
  const Quad* quad = std::get_if<Quad>(&drawing.shape);
  if (!quad || !quad->sprite || !quad->sprite->name.starts_with("characters/")) return Part::kNone;
  const std::string_view sprite = quad->sprite->name, layer = sprite.substr(sprite.rfind('/') + 1);
  if (layer.starts_with("foundation")) return Part::kFace;
  // A swollen head lies over the face and round it, as the dull skin does.
  if (layer.starts_with("dull") || layer == "body-dull" || layer == "blotchy" || layer == "head-puffy")
    return Part::kTired;
  if (layer.starts_with("head") || layer == "ears") return Part::kEars;
  if (layer == "body") return Part::kNeck;
  return Part::kNone;
}

/// Where the drawings of a part hide what lies behind them, wholly shown and painted or not.
std::vector<bool> Footprint(Sight& sight, DrawList frame, Part part) {
  std::erase_if(frame.drawings, [&](const Drawing& drawing) { return PartOf(drawing) != part; });
  for (Drawing& drawing : frame.drawings) {
    drawing.color.a = 1;
    std::get<Quad>(drawing.shape).mask = nullptr;
  }
  const auto all = [](const Drawing&) { return true; };
  const Bitmap on_void = sight.Look(frame, all);
  const Quad screen{
      .corners = {kScreen.min, {kScreen.max.x, kScreen.min.y}, kScreen.max, {kScreen.min.x, kScreen.max.y}}};
  frame.drawings.insert(frame.drawings.begin(), Drawing{.shape = screen, .color = {0, 1, 0}});
  const Bitmap on_green = sight.Look(frame, all);
  std::vector<bool> covered(on_void.pixels.size());
  for (std::size_t i = 0; i < covered.size(); ++i)
    covered[i] = !Visibly(on_void.pixels[i], on_green.pixels[i], Sight::kVisible);
  return covered;
}

/// The typical tone of some pixels, as a player takes in a part: each channel's middle value, the tone of
/// most of it, which neither a lit rim nor a shaded hollow moves while it covers less than half.
std::optional<Pixel> TypicalTone(std::array<std::vector<std::uint8_t>, 3> channels) {
  if (channels[0].size() < kFewest) return std::nullopt;
  std::array<std::uint8_t, 3> tone{};
  for (int c = 0; c < 3; ++c) {
    const auto middle = channels[c].begin() + channels[c].size() / 2;
    std::ranges::nth_element(channels[c], middle);
    tone[c] = *middle;
  }
  return Pixel{tone[0], tone[1], tone[2], 255};
}

int Distance(const Pixel& one, const Pixel& other) {
  return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

std::string Describe(const std::optional<Pixel>& tone) {
  return tone ? fmt::format("{:02X}{:02X}{:02X} ({}, {}, {})", tone->r, tone->g, tone->b, tone->r, tone->g,
                            tone->b)
              : "-";
}

}  // namespace

std::string Tones::Describe() const {
  return fmt::format("face {}, neck {}, ears {}", autoplay::Describe(face), autoplay::Describe(neck),
                     autoplay::Describe(ears));
}

Tones SkinTones(Sight& sight, const DrawList& frame, const DrawList& clear_too) {
  if (std::ranges::none_of(clear_too.drawings,
                           [](const Drawing& drawing) { return PartOf(drawing) == Part::kFace; }))
    return {};
  const Bitmap seen = sight.Picture(frame);
  const Bitmap skin =
      sight.Look(frame, [](const Drawing& drawing) { return PartOf(drawing) != Part::kNone; });
  const std::vector<bool> face = Footprint(sight, clear_too, Part::kFace),
                          ears = Footprint(sight, frame, Part::kEars),
                          neck = Footprint(sight, frame, Part::kNeck);
  // Rows run from the foot of the screen. The shadow that the chin casts is no tone of the neck.
  int chin = seen.height, crown = 0;
  for (int y = 0; y < seen.height; ++y) {
    const auto row = face.begin() + static_cast<std::ptrdiff_t>(y) * seen.width;
    if (std::any_of(row, row + seen.width, std::identity{})) chin = std::min(chin, y), crown = y;
  }
  const int shadow = chin - static_cast<int>(kChinShadow * static_cast<float>(crown - chin));
  // Face, neck and ears, each by channel.
  std::array<std::array<std::vector<std::uint8_t>, 3>, 3> parts;
  for (int y = kBanner; y < seen.height; ++y) {
    for (int x = 0; x < seen.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * seen.width + x;
      const Pixel& pixel = seen.pixels[i];
      const int part = face[i] ? 0 : ears[i] ? 2 : neck[i] && y < shadow ? 1 : -1;
      if (part < 0 || Visibly(pixel, skin.pixels[i], kBare)) continue;
      parts[part][0].push_back(pixel.r);
      parts[part][1].push_back(pixel.g);
      parts[part][2].push_back(pixel.b);
    }
  }
  return {TypicalTone(parts[0]), TypicalTone(parts[1]), TypicalTone(parts[2])};
}

Skin::Skin(Phone& phone, Sight& sight, bool verbose) : phone_(phone), sight_(sight), verbose_(verbose) {
  phone.on_progression.push_back([this](const std::string& /*name*/, const std::string& step) {
    ending_ = step;
    due_ = phone_.Now() + kSettling;
    moment_ = "a second after " + step;
  });
  phone.on_step.push_back([this] {
    if (ending_ || Time().frame % kStepsPerGlance == 0) Glance();
  });
}

void Skin::Glance() {
  // A look that a level left for the menu has no business in the next one.
  if (AtMenu()) {
    finish_seen_ = false;
    due_.reset();
    ending_.reset();
    return;
  }
  // The finish screen is seen once its rating panel has gone, and until the player leaves it; whatever is due
  // while the panel still covers it waits for it.
  const auto replay = [](const Ref<Button>& button) { return button->object().tag == "Replay"; };
  if (!finish_seen_ && std::ranges::any_of(Scenes().All<Button>(), replay)) {
    if (std::ranges::none_of(VisibleButtons(), replay)) return;
    finish_seen_ = true;
    due_ = phone_.Now();
    moment_ = "the finish";
  }
  // A step is judged as it ends, before the fades that it starts, which nothing may wait for, and when they
  // are over.
  if (ending_) {
    Check("the end of " + *ending_);
    ending_.reset();
    return;
  }
  if (!due_ || phone_.Now() < *due_) return;
  due_.reset();
  Check(moment_);
}

void Skin::Check(const std::string& moment) {
  const Tones tones = SkinTones(sight_, ComposeFrame(), ComposeFrame(true));
  if (verbose_) fmt::print("Skin {} {}: {}\n", Scenes().ActiveName(), moment, tones.Describe());
  const auto strays = [&](const std::optional<Pixel>& part) {
    return tones.face && part && Distance(*part, *tones.face) > kSlack;
  };
  if (strays(tones.neck) || strays(tones.ears)) {
    throw Stuck(fmt::format("{} in {}, the skin beside the face does not go with it: {}", moment,
                            Scenes().ActiveName(), tones.Describe()));
  }
}

}  // namespace spruce::autoplay
