#pragma once

#include <array>
#include <map>
#include <string>
#include <tuple>

#include "backend/sdl/gl.h"
#include "backend/sdl/typesetter.h"

namespace spruce::sdl {

/// The pictures of the labels that were drawn lately.
class LabelStore {
 public:
  struct Entry {
    Picture picture;
    /// What it covers, in its own pixels from the label's origin.
    Rect rect;
    int last_drawn = 0;
  };

  /// The fill's alpha is left to whoever draws it.
  Entry& Get(const Label& label, Color fill, float scale);
  void EndFrame();

 private:
  using Key = std::tuple<std::string, Label::Align, std::array<float, 11>>;

  Typesetter typesetter_;
  std::map<Key, Entry> entries_;
  int frame_ = 0;
};

}  // namespace spruce::sdl
