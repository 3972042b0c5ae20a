#pragma once

#include <optional>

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

  /// Nothing if the tool has no work left.
  std::optional<Move> Next();

 private:
  std::optional<Move> AtTarget() const;
  std::optional<Move> OverContacts();
  std::optional<Move> OverCard();
  std::optional<Vec2> UnfinishedSpot(const RubmaskAsset::Rubmask& card);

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
};

}  // namespace spruce::autoplay
