#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace spruce {

/// The scene fields of a thing that a face has once or twice: the right or only one, then the left.
using Sides = std::array<std::string_view, 2>;

/// Declares the field of each side that has a name.
template <class T>
void DescribeSides(Schema& schema, const Sides& names, std::array<T, 2>& fields) {
  for (std::size_t side = 0; side < names.size(); ++side) {
    if (!names[side].empty()) schema.Field(names[side], fields[side]);
  }
}

/// The tray of variants that follows a painting stage, and the painted sprites that it changes.
class ColourGrid {
 public:
  struct Fields {
    std::string_view canvas;
    Sides painted;
    /// With no list of its own, a left sprite takes the right one's variants.
    Sides variants;
  };

  /// The tray slides up to `slide_to`, or without that is simply there.
  ColourGrid(const Fields& fields, std::optional<float> slide_to) : fields_(fields), slide_to_(slide_to) {}

  void Describe(Schema& schema);
  void Open() const;
  /// An index outside either list changes neither sprite.
  void EyeShadowBtn_Click(int i) const;
  /// Shows the left sprite, which has not been painted, as the first variant.
  void MatchLeft() const;

 private:
  const std::vector<Sprite>& LeftVariants() const { return variants_[fields_.variants[1].empty() ? 0 : 1]; }

  Fields fields_;
  std::optional<float> slide_to_;
  Ref<Object> canvas_, _Grid;
  std::array<Ref<SpriteRenderer>, 2> painted_;
  std::array<std::vector<Sprite>, 2> variants_;
};

}  // namespace spruce
