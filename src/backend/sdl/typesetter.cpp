/*
 * Turns a label into a picture in stages: the text is broken into lines, the lines are printed as
 * coverage, an outline is grown from that if one is wanted, and the two are blended into
 * premultiplied colour. Breaking measures with a font that stays at one size, while printing uses
 * one that `Set` must resize first.
 */
#include "backend/sdl/typesetter.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace spruce::sdl {
namespace {

constexpr int kRulerSize = 128;

int Width(TTF_Font* font, const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  return width;
}

/// The share of a line's width that lies left of the label's origin.
float Lead(Label::Align align) {
  return align == Label::Align::kLeft ? 0 : align == Label::Align::kRight ? 1 : 0.5f;
}

/// Adds an 8-bit line of text, whose rows run down from `top`.
void Stamp(const SDL_Surface& line, int left, int top, Plane& ink) {
  // Row `y` lands on `top - y`, so only `top + 1` rows fit: with `top` at 5, rows 0 to 5 land on 5
  // down to 0.
  const int columns = std::min(line.w, ink.width - left), rows = std::min(line.h, top + 1);
  for (int y = 0; y < rows; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(line.pixels) + y * line.pitch;
    // Where a tall line reaches into its neighbour's rows, the stronger coverage wins, not the
    // later.
    for (int x = 0; x < columns; ++x) ink.At(left + x, top - y) = std::max(ink.At(left + x, top - y), row[x]);
  }
}

// Reads all four neighbours, so the place must lie at least one texel inside the plane.
bool OnEdge(const Plane& ink, int x, int y) {
  return ink.At(x, y) > 0 &&
         std::min({ink.At(x - 1, y), ink.At(x + 1, y), ink.At(x, y - 1), ink.At(x, y + 1)}) < 255;
}

/// Thickens the letters by running a round, soft-edged pen along their edges.
Plane Thicken(const Plane& ink, float radius, int reach) {
  struct Dab {
    int offset, depth;
  };
  std::vector<Dab> pen;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      // With a radius of 2.4, an offset 3 texels away has depth -153, so full ink leaves 102
      // there; at 4 texels nothing would be left and the offset is dropped.
      const int depth = std::lround((radius - std::hypot(x, y)) * 255);
      if (depth > -255) pen.push_back({y * ink.width + x, depth});
    }
  }
  Plane thick = ink;
  // Centres stay `reach` texels from the border, or the pen's offsets would run into other rows or
  // off the plane.
  for (int y = reach; y < ink.height - reach; ++y) {
    for (int x = reach; x < ink.width - reach; ++x) {
      if (!OnEdge(ink, x, y)) continue;
      const int cover = ink.At(x, y);
      std::uint8_t* centre = &thick.At(x, y);
      // The present value is the lower bound, so a dab can only add ink and the order of the dabs
      // does not matter.
      for (const Dab& dab : pen)
        centre[dab.offset] = std::clamp<int>(cover + dab.depth, centre[dab.offset], 255);
    }
  }
  return thick;
}

Bitmap Paint(const Plane& letters, Color fill, const Plane& outline, Color edge) {
  Bitmap bitmap(letters.width, letters.height);
  for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
    // The outline shows only through what the letter leaves open: coverage 51 over a full, opaque
    // outline gives weights of 51 and 204.
    const float front = letters.texels[i], behind = outline.texels[i] * edge.a * (1 - front / 255);
    const auto mix = [&](float x, float y) {
      return static_cast<std::uint8_t>(std::clamp(x * front + y * behind + 0.5f, 0.f, 255.f));
    };
    bitmap.pixels[i] = {mix(fill.r, edge.r), mix(fill.g, edge.g), mix(fill.b, edge.b), mix(1, 1)};
  }
  return bitmap;
}

}  // namespace

Typesetter::Typesetter() { TTF_SetFontHinting(pen_.get(), TTF_HINTING_LIGHT_SUBPIXEL); }

Typesetter::Font Typesetter::Open() {
  Font font(TTF_OpenFont(SPRUCE_FONT, kRulerSize));
  if (!font) throw std::runtime_error(std::string("cannot open the font: ") + TTF_GetError());
  return font;
}

Typesetter::Lettering Typesetter::Set(const Label& label, Color fill, float scale) {
  TTF_SetFontSize(pen_.get(), std::max<int>(std::lround(label.size * scale), 1));
  const float radius = label.outline * scale;
  // The pen marks less than `radius + 1` texels away. A radius of 2.4 gives a margin of 4 and
  // marks up to 3 away, so a clear border remains.
  const int margin = static_cast<int>(std::ceil(radius)) + 1;
  const Plane letters = Print(Wrap(label), label.align, margin);
  const Vec2 origin(margin + std::round((letters.width - 2 * margin) * Lead(label.align)),
                    letters.height / 2);
  if (radius <= 0) return {Paint(letters, fill, letters, White(0)), origin};
  return {Paint(letters, fill, Thicken(letters, radius, margin), label.outline_color), origin};
}

std::vector<std::string> Typesetter::Wrap(const Label& label) const {
  const auto fits = [&](const std::string& line) {
    // The ruler's width times `size / kRulerSize` is the width in label units, whatever the scale:
    // 640 on the ruler at size 32 is 160. A label without a positive width is never broken here.
    return label.width <= 0 || Width(ruler_.get(), line) * label.size <= label.width * kRulerSize;
  };
  std::vector<std::string> lines;
  std::istringstream paragraphs(label.text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    std::istringstream words(paragraph);
    // The first word is taken without a test, so one that is too wide stands unbroken, and an
    // empty paragraph still yields a line.
    std::getline(words, lines.emplace_back(), ' ');
    for (std::string word; std::getline(words, word, ' ');) {
      if (fits(lines.back() + ' ' + word)) {
        lines.back() += ' ' + word;
      } else {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

Plane Typesetter::Print(const std::vector<std::string>& lines, Label::Align align, int margin) const {
  std::vector<Owned<SDL_Surface, SDL_FreeSurface>> printed;
  int width = 0;
  for (const std::string& line : lines) {
    // The palette index of a shaded rendering is the coverage itself.
    printed.emplace_back(
        TTF_RenderUTF8_Shaded(pen_.get(), line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    // A line that gave no surface adds no width, but still takes up its leading below.
    if (printed.back()) width = std::max(width, printed.back()->w);
  }
  const int leading = TTF_FontLineSkip(pen_.get());
  Plane ink{width + 2 * margin, leading * static_cast<int>(lines.size()) + 2 * margin};
  ink.texels.resize(static_cast<std::size_t>(ink.width) * ink.height);
  for (int top = ink.height - margin - 1; const auto& line : printed) {
    if (line) Stamp(*line, margin + std::lround((width - line->w) * Lead(align)), top, ink);
    top -= leading;
  }
  return ink;
}

}  // namespace spruce::sdl
