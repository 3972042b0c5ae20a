#include "autoplay/aim.h"

#include <algorithm>
#include <cmath>

#include "autoplay/eyes.h"
#include "autoplay/phone.h"
#include "stages/common/tool_drag.h"

namespace spruce::autoplay {

using RubmaskAsset::EraseProgress;
using RubmaskAsset::Rubmask;

namespace {

/// Radians a second: about two rubs.
constexpr float kRubbing = 13;
constexpr float kRubPixels = 110;
constexpr float kShortestStroke = 0.28f, kPaintingSpeed = 700;

}  // namespace

Ref<Rubmask> UnfinishedCard(const Object& tool) {
  for (const Ref<EraseProgress>& progress : Scenes().All<EraseProgress>()) {
    const Ref<Rubmask> card = progress->Card;
    if (progress->OnProgress.HasListeners() && card->InputEnabled && IsWithin(card->BrushPos, tool))
      return card;
  }
  return {};
}

std::optional<Aim::Move> Aim::Next() {
  time_ += kStep;
  if (const auto move = AtTarget()) return move;
  if (const auto move = OverContacts()) return move;
  return OverCard();
}

std::optional<Aim::Move> Aim::AtTarget() const {
  const Ref<ToolDrag> drag = tool_->Get<ToolDrag>();
  const std::vector<Vec3> targets = drag && drag->Job().targets ? drag->Job().targets() : std::vector<Vec3>();
  if (targets.empty()) return std::nullopt;
  // A hand is never still, and some tools only work while they move.
  const Vec2 tremor = Vec2(std::cos(time_ * kRubbing), std::sin(time_ * kRubbing) / 2) *
                      std::min(drag->Job().reach / 2, 0.3f);
  return Move{OnScreen(Vec2(targets.front()) + tremor) - OnScreen(tool_->Position()), Phone::kHandSpeed};
}

std::optional<Aim::Move> Aim::OverContacts() {
  std::vector<Ref<ToolTrigger>> scripts;
  tool_->Collect(scripts);
  if (scripts.empty()) return std::nullopt;
  std::vector<Ref<Collider>> own;
  tool_->Collect(own);
  const auto trigger = std::ranges::find_if(own, [](const auto& collider) { return collider->trigger; });
  if (trigger != own.end()) trigger_ = *trigger;
  if (!trigger_) return std::nullopt;

  const Vec2 tip = OnScreen(trigger_->WorldShape().centre);
  const auto way_to = [&](const Ref<Collider>& collider) {
    return OnScreen(collider->WorldShape().centre) - tip;
  };
  const auto counts = [&](const Ref<Collider>& collider) {
    return collider && collider->Running() && scripts.front()->Counts(collider->object());
  };
  if (!counts(contact_)) {
    std::vector<Ref<Collider>> wanted = Scenes().All<Collider>();
    std::erase_if(wanted, std::not_fn(counts));
    if (wanted.empty()) return std::nullopt;
    contact_ = std::ranges::min(wanted, {}, [&](const auto& collider) { return length(way_to(collider)); });
    arrived_.reset();
  }
  if (!arrived_ && length(way_to(contact_)) < 1) arrived_ = time_;
  const float rub = arrived_ ? kRubPixels * std::sin((time_ - *arrived_) * kRubbing) : 0;
  return Move{way_to(contact_) + Vec2(rub, 0), arrived_ ? 2 * Phone::kHandSpeed : Phone::kHandSpeed};
}

std::optional<Aim::Move> Aim::OverCard() {
  const Ref<Rubmask> card = UnfinishedCard(*tool_);
  if (!card) return std::nullopt;
  const Vec2 tip = OnScreen(card->BrushPos->Position());
  if (time_ >= stroke_over_) {
    const std::optional<Vec2> spot = UnfinishedSpot(*card);
    if (!spot) return std::nullopt;
    const float seconds = std::max(distance(tip, *spot) / kPaintingSpeed, kShortestStroke);
    stroke_end_ = *spot;
    stroke_speed_ = distance(tip, *spot) / seconds;
    stroke_over_ = time_ + seconds;
  }
  return Move{stroke_end_ - tip, stroke_speed_};
}

std::optional<Vec2> Aim::UnfinishedSpot(const Rubmask& card) {
  const Plane& mask = card.RenderTexture();
  const bool erasing = card.Mode() == RubmaskAsset::ScratchMode::Erase;
  for (int glance = 0; glance < 5000; ++glance) {
    const int x = static_cast<int>(dice_.Index(mask.width)), y = static_cast<int>(dice_.Index(mask.height));
    if (!card.CountedTexels().At(x, y) || (mask.At(x, y) > 127) == erasing) continue;
    if (const Vec2 spot = OnScreen(card.TexelToWorld(x, y)); kScreen.Contains(spot)) return spot;
  }
  return std::nullopt;
}

}  // namespace spruce::autoplay
