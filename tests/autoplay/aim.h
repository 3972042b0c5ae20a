#pragma once

#include <limits>
#include <optional>

#include "autoplay/sight.h"
#include "engine/engine.h"
#include "rubmask/rubmask.h"

namespace spruce::autoplay {

/// The card that strokes with this tool, or with a paint point below it, would still advance; empty if none.
Ref<RubmaskAsset::Rubmask> UnfinishedCard(const Object& tool);

/// Decides, step by step, where a held tool should go: to its target, over whatever its trigger counts, or to
/// and fro over what is left of its card.
class Aim {
 public:
  struct Move {
    /// From where the tool is to where it should be, in pixels.
    Vec2 way;
    float pixels_per_second;
  };

  Aim(Ref<Object> tool, Dice& dice) : tool_(tool), dice_(dice) {}
  /// Aims only by what `sight` sees: rings, outlines and what is still dirty, and not what the game knows.
  Aim(Ref<Object> tool, Dice& dice, Sight& sight) : tool_(tool), dice_(dice), sight_(&sight) {}

  /// One glance, while the tool waits, at the hand that shows where it goes; true once that has been seen.
  bool Watch();
  /// Whether the hand has been seen carrying a copy of the tool.
  bool HandSeen() const { return copy_from_.has_value(); }
  /// Takes in, before the tool is taken, what marks where it has to go: a hint may go once it is held.
  void Look();
  /// Nothing if the tool has no work left.
  std::optional<Move> Next();
  /// The seconds for which it has stroked over a card.
  float Stroked() const { return stroked_; }

 private:
  std::optional<Move> AtTarget();
  std::optional<Move> OverContacts();
  std::optional<Move> OverCard();
  std::optional<Vec2> UnfinishedSpot(const RubmaskAsset::Rubmask& card);
  /// Where a player would bring the tool to reach `target`: the middle of what marks it.
  Vec2 MarkOf(Vec2 target);
  std::optional<Vec2> FindMark(Vec2 target);
  /// The part of the tool that does the work, on the screen; empty if it does not rub.
  std::optional<Vec2> RubbingTip();
  /// The middle of the trigger by which the tool's script counts what it enters; empty if it has none.
  std::optional<Vec2> TriggerTip();
  /// What shows where a rubbing tool has work: what its stage draws, what its card still has to take off.
  Choice Marks() const;
  /// To and fro, a finger apart, over what is marked and has not yet changed since the tool was taken.
  std::optional<Move> Rub(Vec2 tip);

  Ref<Object> tool_;
  Dice& dice_;
  float time_ = 0;

  Ref<Collider> contact_;
  /// Remembered, since a rubbing tool lifts it between strokes.
  Ref<Collider> trigger_;
  /// When the tool came to the contact; if that still counts, it has to be rubbed.
  std::optional<float> arrived_;

  Vec2 stroke_end_{};
  float stroke_speed_ = 0, stroke_over_ = 0;

  Sight* sight_ = nullptr;
  float stroked_ = 0;
  std::optional<std::pair<Vec2, Vec2>> mark_;
  /// Where the copy of the tool that the guide hand carries showed its working point first and last, and
  /// where it came to rest, in the scene.
  std::optional<Vec2> copy_from_, copy_last_, carried_to_;
  /// The place that the tool had to reach when the hand showed the way.
  std::optional<Vec3> shown_target_;
  /// The pixels that marked the work before the tool was taken, and the picture as it was taken.
  std::vector<bool> marked_before_;
  std::optional<Bitmap> before_;
  /// Where the tool was drawn as it waited.
  std::optional<Rect> rest_;
  /// How far the tip was from the end of its stroke, the step before.
  float closing_ = std::numeric_limits<float>::infinity();
  /// Since when nothing has been seen left to do.
  std::optional<float> done_since_;
  /// The strokes still to make over the marks, last first.
  std::vector<Vec2> strokes_;
  int passes_ = 0;
};

}  // namespace spruce::autoplay
