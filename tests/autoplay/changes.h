#pragma once

#include <map>
#include <optional>

#include "autoplay/phone.h"
#include "autoplay/sight.h"

namespace spruce::autoplay {

/// Watches the character through each stage, and throws `Stuck` when a stage ends and nothing that it was
/// for has visibly changed: the scene without its tools, hints and panels looks as it did when the stage
/// began.
class Changes {
 public:
  Changes(Phone& phone, Sight& sight);

 private:
  struct Watched {
    std::string name;
    float since;
    std::optional<Bitmap> first;
  };

  void Glance();
  Bitmap Character();

  Phone& phone_;
  Sight& sight_;
  std::map<const Object*, Watched> running_;
};

}  // namespace spruce::autoplay
