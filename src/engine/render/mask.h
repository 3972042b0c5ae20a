#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/content/assets.h"

namespace spruce {

/// How much of a picture is hidden at each place: 0 shows it, 255 hides it. Stretched over the whole picture.
class Mask : public Plane {
 public:
  /// The rows from `begin` up to `end`.
  struct Rows {
    int begin = 0, end = 0;
  };

  /// A mask that hides nothing, at least one texel in size.
  Mask(int columns, int rows) : Plane{std::max(columns, 1), std::max(rows, 1)}, changed_{0, height} {
    texels.resize(static_cast<std::size_t>(width) * height);
  }

  /// Whoever writes texels says where, so that only those rows are sent to the screen.
  void MarkChanged(Rows rows) {
    const bool first = changed_.begin == changed_.end;
    changed_ = first ? rows : Rows{std::min(rows.begin, changed_.begin), std::max(rows.end, changed_.end)};
  }
  Rows TakeChanged() { return std::exchange(changed_, {}); }

 private:
  Rows changed_;
};

/// How a picture is drawn. The plain material is none at all.
struct Material {
  Sprite main_texture;
  std::shared_ptr<Mask> mask;
};

}  // namespace spruce
