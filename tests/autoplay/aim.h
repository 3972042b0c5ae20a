#pragma once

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
  /// To and fro over what marks the card's work, a finger apart.
  std::optional<Move> Rub(const RubmaskAsset::Rubmask& card, Vec2 tip);

  Ref<Object> tool_;
  Dice& dice_;
  float time_ = 0;

  Ref<Collider> contact_;
  /// Remembered, since a rubbing tool lifts it between strokes.
  Ref<Collider> trigger_;
  /// When the tool came to the contact; if that still counts, it has to be rubbed.
  std::optional<float> arrived_;
  /// Where the contact is seen, when aiming by sight.
  std::optional<Vec2> contact_seen_;

  Vec2 stroke_end_{};
  float stroke_speed_ = 0, stroke_over_ = 0;

  Sight* sight_ = nullptr;
  float stroked_ = 0;
  std::optional<std::pair<Vec2, Vec2>> mark_;
  /// The strokes still to make over the marks, last first.
  std::vector<Vec2> strokes_;
  int passes_ = 0;
};

}  // namespace spruce::autoplay
