#pragma once

#include <optional>
#include <string>

#include "autoplay/phone.h"
#include "autoplay/sight.h"

namespace spruce::autoplay {

/// The bare skin of a character as the picture shows it: the colour of each part where nothing but skin is
/// seen, or nothing where too little of it is.
struct Tones {
  std::optional<Pixel> face, neck, ears;

  std::string Describe() const;
};

/// The typical tones of the character's skin in a frame. The face is what its `foundation` covers, painted or
/// not, seen or not, as the same frame with its clear graphics kept shows it; the ears are the rest of its
/// `head` or `ears` that is seen; the neck is its `body`: neck, chest and arms. Where the character has no
/// face, nothing is judged.
Tones SkinTones(Sight& sight, const DrawList& frame, const DrawList& clear_too);

/// Watches that a face goes with the skin beside it as each step ends, a second later and on the finish
/// screen, and throws `Stuck` when the neck or the ears plainly differ from it.
class Skin {
 public:
  Skin(Phone& phone, Sight& sight, bool verbose);

  /// How far a channel of the neck or the ears may stray from the face's: less than is plainly seen.
  static constexpr int kSlack = Sight::kVisible;

 private:
  void Glance();
  void Check(const std::string& moment);

  Phone& phone_;
  Sight& sight_;
  bool verbose_;
  /// When to look next, and after what.
  std::optional<float> due_;
  std::string moment_;
  /// The step that has just ended, to be judged at once.
  std::optional<std::string> ending_;
  bool finish_seen_ = false;
};

}  // namespace spruce::autoplay
