#pragma once

#include <map>
#include <optional>

#include "autoplay/phone.h"
#include "autoplay/sight.h"
#include "rubmask/rubmask.h"

namespace spruce::autoplay {

/// Judges whether what a tool does to its cards shows: the work that they count has to be seen where it is
/// done. Made as the tool is taken, and asked once it is let go.
class WorkSeen {
 public:
  explicit WorkSeen(Sight& sight);
  /// Takes in what the tool has done since the last glance.
  void Glance();
  /// Throws `Stuck` if a card took strokes of `tool` and hardly any of them changed what is seen there.
  void Check(const Object& tool);

 private:
  struct Card {
    Ref<RubmaskAsset::Rubmask> card;
    /// Its mask as the tool was taken, and where its layer is seen, on the screen's pixels.
    Plane was;
    std::vector<bool> seen;
    /// The places that the tool has worked so far, and of those the ones that show it.
    int worked = 0, shown = 0;
  };

  /// Where a card's layer is seen, now.
  std::vector<bool> SurfaceSeen(const RubmaskAsset::Rubmask& card);

  Sight& sight_;
  std::vector<Card> cards_;
};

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

  Phone& phone_;
  Sight& sight_;
  std::map<const Object*, Watched> running_;
};

}  // namespace spruce::autoplay
