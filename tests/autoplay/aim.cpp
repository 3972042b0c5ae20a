#include "autoplay/aim.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "autoplay/eyes.h"
#include "autoplay/phone.h"
#include "stages/common/stage.h"
#include "stages/common/tool_drag.h"

namespace spruce::autoplay {

using RubmaskAsset::EraseProgress;
using RubmaskAsset::Rubmask;

namespace {

/// Radians a second: about two rubs.
constexpr float kRubbing = 13;
constexpr float kRubPixels = 110;
constexpr float kShortestStroke = 0.28f, kPaintingSpeed = 700;
/// How far apart a finger's strokes go, and the most that marks a single place.
constexpr float kFingerApart = 60, kLargestMark = 400;
/// How many of the nearest contacts a player looks for before giving up.
constexpr int kGlancesForContact = 8;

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

std::optional<Aim::Move> Aim::AtTarget() {
  const Ref<ToolDrag> drag = tool_->Get<ToolDrag>();
  const std::vector<Vec3> targets = drag && drag->Job().targets ? drag->Job().targets() : std::vector<Vec3>();
  if (targets.empty()) return std::nullopt;
  // A hand is never still, and some tools only work while they move.
  const Vec2 tremor = Vec2(std::cos(time_ * kRubbing), std::sin(time_ * kRubbing) / 2) *
                      std::min(drag->Job().reach / 2, 0.3f);
  const Vec2 target = sight_ ? MarkOf(OnScreen(targets.front())) : OnScreen(Vec2(targets.front()));
  return Move{target + OnScreen(tremor) - OnScreen({}) - OnScreen(tool_->Position()), Phone::kHandSpeed};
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
    if (sight_ && collider == contact_ && contact_seen_) return *contact_seen_ - tip;
    return OnScreen(collider->WorldShape().centre) - tip;
  };
  const auto counts = [&](const Ref<Collider>& collider) {
    return collider && collider->Running() && scripts.front()->Counts(collider->object());
  };
  if (!counts(contact_)) {
    std::vector<Ref<Collider>> wanted = Scenes().All<Collider>();
    std::erase_if(wanted, std::not_fn(counts));
    if (wanted.empty()) return std::nullopt;
    std::ranges::sort(wanted, {}, [&](const auto& collider) { return length(way_to(collider)); });
    arrived_.reset();
    contact_ = wanted.front();
    if (sight_) {
      // The nearest that is seen, or marked: the tool may hide the nearest of all.
      contact_seen_.reset();
      for (const Ref<Collider>& collider : wanted | std::views::take(kGlancesForContact)) {
        const std::optional<Rect> seen = sight_->Seen(Within(collider->object()));
        contact_seen_ = seen ? seen->Centre() : FindMark(OnScreen(collider->WorldShape().centre));
        if (contact_seen_) {
          contact_ = collider;
          break;
        }
      }
      if (!contact_seen_) throw Stuck("nothing that is seen marks where " + tool_->Path() + " has to go");
    }
  }
  if (!arrived_ && length(way_to(contact_)) < 1) arrived_ = time_;
  const float rub = arrived_ ? kRubPixels * std::sin((time_ - *arrived_) * kRubbing) : 0;
  return Move{way_to(contact_) + Vec2(rub, 0), arrived_ ? 2 * Phone::kHandSpeed : Phone::kHandSpeed};
}

std::optional<Aim::Move> Aim::OverCard() {
  const Ref<Rubmask> card = UnfinishedCard(*tool_);
  if (!card) return std::nullopt;
  const Vec2 tip = OnScreen(card->BrushPos->Position());
  if (sight_) return Rub(*card, tip);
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

void Aim::Look() {
  const Ref<ToolDrag> drag = tool_->Get<ToolDrag>();
  if (!sight_ || !drag || !drag->Job().targets) return;
  const std::vector<Vec3> targets = drag->Job().targets();
  if (!targets.empty()) FindMark(OnScreen(Vec2(targets.front())));
}

Vec2 Aim::MarkOf(Vec2 target) {
  const std::optional<Vec2> mark = FindMark(target);
  if (!mark) throw Stuck("nothing that is seen marks where " + tool_->Path() + " has to go");
  return *mark;
}

std::optional<Vec2> Aim::FindMark(Vec2 target) {
  if (mark_ && mark_->first == target) return mark_->second;
  // The smallest thing drawn about the place that is not the tool itself; the character as a whole is not
  // one.
  const Choice mark = [&](const Drawing& drawing) {
    const Quad* quad = std::get_if<Quad>(&drawing.shape);
    if (!quad || !drawing.source || Within(*tool_)(drawing) || drawing.source->object().GetAbove<Canvas>())
      return false;
    Rect around = Rect::Around(quad->corners[0], {});
    for (const Vec2 corner : quad->corners)
      around = {glm::min(around.min, corner), glm::max(around.max, corner)};
    return around.Contains(target) && std::max(around.Size().x, around.Size().y) <= kLargestMark;
  };
  std::optional<Rect> seen;
  const DrawList frame = ComposeFrame();
  for (const Drawing& drawing : frame.drawings) {
    if (!mark(drawing)) continue;
    const std::optional<Rect> box =
        sight_->Seen([&](const Drawing& other) { return other.source == drawing.source; });
    if (box && box->Contains(target) &&
        (!seen || box->Size().x * box->Size().y < seen->Size().x * seen->Size().y))
      seen = box;
  }
  if (!seen) return std::nullopt;
  mark_ = {target, seen->Centre()};
  return mark_->second;
}

std::optional<Aim::Move> Aim::Rub(const Rubmask& card, Vec2 tip) {
  stroked_ += kStep;
  if (strokes_.empty()) {
    const Object& stage =
        card.object().GetAbove<Stage>() ? card.object().GetAbove<Stage>()->object() : card.object();
    const Object* surface = card.Mode() == RubmaskAsset::ScratchMode::Erase ? card.Surface.Get() : nullptr;
    const std::optional<Rect> marked = sight_->Seen([&](const Drawing& drawing) {
      if (!drawing.source) return false;
      const Object& object = drawing.source->object();
      if (surface && Within(*surface)(drawing)) return true;
      return Within(stage)(drawing) && !object.GetAbove<Canvas>() && !object.GetAbove<ToolDrag>();
    });
    if (!marked) throw Stuck("nothing that is seen marks what is left of " + card.object().Path());
    // Along the longer side, a finger apart, and between the last pass's lines.
    const bool across = marked->Size().x >= marked->Size().y;
    const Vec2 along = across ? Vec2(1, 0) : Vec2(0, 1), aside = across ? Vec2(0, 1) : Vec2(1, 0);
    const float length = dot(marked->Size(), along), width = dot(marked->Size(), aside);
    const float offset = passes_++ % 2 ? kFingerApart / 2 : 0;
    for (float line = std::min(offset, width / 2); line <= width; line += kFingerApart) {
      const Vec2 start = marked->min + aside * line;
      const bool back = strokes_.size() % 4 == 2;
      strokes_.push_back(start + along * (back ? length : 0.f));
      strokes_.push_back(start + along * (back ? 0.f : length));
    }
    std::ranges::reverse(strokes_);
  }
  const Vec2 way = strokes_.back() - tip;
  if (length(way) < Phone::kHandSpeed * kStep) strokes_.pop_back();
  return Move{way, Phone::kHandSpeed};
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
