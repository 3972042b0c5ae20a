#pragma once

// What a player sees: the frames drawn as the window would draw them. Nothing here changes the game.

#include <functional>
#include <optional>

#include "backend/sdl/photographer.h"
#include "engine/engine.h"

namespace spruce::autoplay {

/// Which of a frame's drawings a look takes in.
using Choice = std::function<bool(const Drawing&)>;

class Sight {
 public:
  /// The colour that shows where no art covers the screen: the level's blackout, and what the frames are
  /// cleared to here.
  static constexpr Pixel kVoid{0x1C, 0x10, 0x30, 255};
  /// How much a channel has to change for a pixel to be plainly seen to change.
  static constexpr int kVisible = 24;

  /// Draws the frame, and throws `Stuck` if it shows the void above the banner.
  Bitmap Look(DrawList frame) {
    Bitmap shot = Picture(frame);
    CheckVoid(frame, shot);
    return shot;
  }
  Bitmap Look() { return Look(ComposeFrame()); }
  /// The same, unchecked.
  Bitmap Picture(DrawList frame);
  /// Throws `Stuck` if the picture of the frame shows the void above the banner.
  void CheckVoid(const DrawList& frame, const Bitmap& shot);
  /// Draws only the chosen drawings of a frame.
  Bitmap Look(DrawList frame, const Choice& chosen);

  struct Spot {
    /// Where they are seen nearest to the point asked about.
    Vec2 at;
    /// The box about all that is seen of them.
    Rect box;
  };
  /// Where the chosen drawings are seen within `reach` of `point`: where leaving them out would change the
  /// picture. Empty if it changes nowhere there.
  std::optional<Spot> SeenAt(const Choice& chosen, Vec2 point, float reach);
  /// The box about all that is seen of the chosen drawings; empty if nothing is.
  std::optional<Rect> Seen(const Choice& chosen);
  /// Of the picture of `among` alone, the pixels on which the chosen drawings are seen, row by row from the
  /// foot of the screen: where they change a channel by more than `by`, 24 by default.
  std::vector<bool> Where(const DrawList& frame, const Choice& among, const Choice& chosen,
                          int by = kVisible);
  /// Where to press `object`, seen within `reach` of `point` and at least 88 pixels across there: each way,
  /// if `both`, or along its length, for a slim tool whose box is wider than its picture. Throws `Stuck` if
  /// it is not seen there: covered, transparent, or too small.
  Vec2 CheckSeen(const Object& object, Vec2 point, float reach, bool both);

  /// How many pixels differ visibly between two pictures of one size.
  static int Differences(const Bitmap& one, const Bitmap& other);

  int frames() const { return frames_; }

 private:
  Bitmap Draw(const DrawList& frame);

  Photographer photographer_;
  int frames_ = 0;
};

/// The place on the screen of a pixel of a picture.
Vec2 ScreenAt(glm::ivec2 pixel);
/// Whether a pixel differs from another by more than `by` in some channel: 24 is plainly seen.
bool Visibly(const Pixel& one, const Pixel& other, int by);

/// Whether a drawing is of `top` or of something below it.
Choice Within(const Object& top);

}  // namespace spruce::autoplay
