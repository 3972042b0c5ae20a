#pragma once

#include <string>
#include <vector>

#include "backend/image/bitmap.h"

namespace spruce {

/// Shots of one size, laid out in rows with a caption under each.
class ContactSheet {
 public:
  void Add(Bitmap shot, std::string caption) { frames_.push_back({std::move(shot), std::move(caption)}); }
  Bitmap Compose(int columns) const;

 private:
  struct Frame {
    Bitmap shot;
    std::string caption;
  };

  std::vector<Frame> frames_;
};

}  // namespace spruce
