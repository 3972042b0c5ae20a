#include "autoplay/aim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ranges>

#include "autoplay/eyes.h"
#include "autoplay/phone.h"
#include "stages/common/guide.h"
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
/// The squares in which what is left to rub is judged, and the share of one that has to change to be done.
constexpr int kPatch = 20;
constexpr float kDoneShare = 0.35f;
/// How much a pixel has to change for a rub to be seen to have done something: a tint shows.
constexpr int kTouched = 10;
/// The pictures of what is plainly still to treat on a character, when its stage marks nothing.
constexpr std::array<std::string_view, 4> kPlainlyDirty{"/dirt", "/dull", "-crust", "/cracks"};
/// What a character shows dimmed where a layer is still to be painted; on dark skin the dimming is only a
/// tint, seen beside what is painted.
constexpr std::string_view kUnpainted = "Unpainted";
/// How far the guide hand has to carry a tool to show a way, and how still it then comes to rest.
constexpr float kShownWay = 40, kAtRest = 1.5f;
/// The pictures of rings.
constexpr std::string_view kRing = "ring";
/// How long a player looks on at a stage that goes on when nothing is seen left to do.
constexpr float kDoubt = 1;

/// Where the faint copy of a tool that the guide hand carries shows the tool's working point, on the screen;
/// empty unless a copy of this tool shows. Each of its pictures stands where the tool's own would, moved as
/// the tool would be.
std::optional<Vec2> CopiedPoint(const DrawList& frame, const Object& tool) {
  std::vector<const Drawing*> own;
  for (const Drawing& drawing : frame.drawings) {
    if (std::get_if<Quad>(&drawing.shape) && Within(tool)(drawing)) own.push_back(&drawing);
  }
  Vec2 moved{};
  int pictures = 0;
  for (const Drawing& drawing : frame.drawings) {
    const Quad* quad = std::get_if<Quad>(&drawing.shape);
    if (!quad || !quad->sprite || drawing.color.a <= 0 || !drawing.source ||
        !drawing.source->object().GetAbove<Guide>() || quad->sprite->name == "effects/hand")
      continue;
    const auto original = std::ranges::find_if(
        own, [&](const Drawing* mine) { return std::get<Quad>(mine->shape).sprite == quad->sprite; });
    // A copy of some other tool.
    if (original == own.end()) return std::nullopt;
    moved += quad->corners[0] - std::get<Quad>((*original)->shape).corners[0];
    ++pictures;
  }
  if (pictures == 0) return std::nullopt;
  return OnScreen(tool.Position()) + moved / static_cast<float>(pictures);
}

/// Whether a drawing is a ring, which marks a place to work.
bool IsRing(const Drawing& drawing) {
  const Quad* quad = std::get_if<Quad>(&drawing.shape);
  return quad && quad->sprite && quad->sprite->name.ends_with(kRing);
}

/// The box about a drawing's picture.
Rect BoxOf(const Quad& quad) {
  Rect box = Rect::Around(quad.corners[0], {});
  for (const Vec2 corner : quad.corners) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
  return box;
}

/// Whether a box is no larger than what marks a single place.
bool MarksOnePlace(const Rect& box) { return std::max(box.Size().x, box.Size().y) <= kLargestMark; }

/// Everything that shows the work, which the tool and the hints do not: the guide's hand, and the copy of the
/// tool that it carries.
Choice Scene(const Object& tool) {
  return [&tool](const Drawing& drawing) {
    return drawing.source && !Within(tool)(drawing) && !drawing.source->object().GetAbove<Guide>() &&
           !drawing.source->object().GetAbove<Canvas>();
  };
}

/// The squares in which more than a few pixels are marked. Those of an outline are filled in between, and
/// are left while the picture there has not yet changed; those of dirt are left while it still shows.
struct Patches {
  Patches(const std::vector<bool>& marked, const Bitmap& now, const Bitmap* before)
      : columns(now.width / kPatch), rows(now.height / kPatch), left(columns * rows) {
    std::vector<int> marks(left.size()), changes(left.size());
    for (int y = 0; y < rows * kPatch; ++y) {
      for (int x = 0; x < columns * kPatch; ++x) {
        const int patch = (y / kPatch) * columns + x / kPatch;
        marks[patch] += marked[y * now.width + x];
        if (before) changes[patch] += Visibly(now.At(x, y), before->At(x, y), kTouched);
      }
    }
    if (!before) {
      for (std::size_t patch = 0; patch < left.size(); ++patch) left[patch] = marks[patch] >= kPatch;
      return;
    }
    // What lies between marks along both a row and a column is marked too, as the inside of an outline is.
    std::vector<glm::ivec2> across(rows, {columns, -1}), down(columns, {rows, -1});
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        if (marks[row * columns + column] < kPatch) continue;
        across[row] = {std::min(across[row].x, column), std::max(across[row].y, column)};
        down[column] = {std::min(down[column].x, row), std::max(down[column].y, row)};
      }
    }
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const int patch = row * columns + column;
        left[patch] = column >= across[row].x && column <= across[row].y && row >= down[column].x &&
                      row <= down[column].y && changes[patch] < kDoneShare * kPatch * kPatch;
      }
    }
  }

  bool Left(int column, int row) const { return left[row * columns + column]; }
  Rect Area(int column, int row) const {
    return {ScreenAt(glm::ivec2(column, row) * kPatch), ScreenAt(glm::ivec2(column + 1, row + 1) * kPatch)};
  }

  /// The box about what is left; empty if nothing is.
  std::optional<Rect> Left() const {
    std::optional<Rect> box;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        if (!Left(column, row)) continue;
        const Rect area = Area(column, row);
        box = box ? Rect{glm::min(box->min, area.min), glm::max(box->max, area.max)} : area;
      }
    }
    return box;
  }

  int columns, rows;
  std::vector<bool> left;
};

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
  if (sight_) {
    const std::optional<Vec2> tip = RubbingTip();
    return tip ? Rub(*tip) : std::nullopt;
  }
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
  // The hand showed the way to the first place only; the rest are found by what marks them.
  if (carried_to_ && shown_target_ != targets.front()) carried_to_.reset();
  const Vec2 target =
      sight_ ? MarkOf(OnScreen(carried_to_.value_or(targets.front()))) : OnScreen(targets.front());
  return Move{target + OnScreen(tremor) - OnScreen({}) - OnScreen(tool_->Position()), Phone::kHandSpeed};
}

std::optional<Vec2> Aim::TriggerTip() {
  std::vector<Ref<ToolTrigger>> scripts;
  tool_->Collect(scripts);
  if (scripts.empty()) return std::nullopt;
  std::vector<Ref<Collider>> own;
  tool_->Collect(own);
  const auto trigger = std::ranges::find_if(own, [](const auto& collider) { return collider->trigger; });
  if (trigger != own.end()) trigger_ = *trigger;
  if (!trigger_) return std::nullopt;
  return OnScreen(trigger_->WorldShape().centre);
}

std::optional<Aim::Move> Aim::OverContacts() {
  const std::optional<Vec2> trigger_tip = TriggerTip();
  if (!trigger_tip) return std::nullopt;
  std::vector<Ref<ToolTrigger>> scripts;
  tool_->Collect(scripts);
  const Vec2 tip = *trigger_tip;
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
    std::ranges::sort(wanted, {}, [&](const auto& collider) { return length(way_to(collider)); });
    arrived_.reset();
    contact_ = wanted.front();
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

bool Aim::Watch() {
  const std::optional<Vec2> point = CopiedPoint(ComposeFrame(), *tool_);
  if (!point) return false;
  // Kept in the scene's places, for the camera may be moving; compared on the screen as it is now.
  const Vec2 place(Camera::Main()->ScreenToWorld(*point));
  if (!copy_from_) copy_from_ = copy_last_ = place;
  const bool carried = distance(OnScreen(*copy_from_), *point) > kShownWay;
  if (carried && distance(OnScreen(*copy_last_), *point) < kAtRest) carried_to_ = place;
  copy_last_ = place;
  return bool{carried_to_};
}

void Aim::Look() {
  if (!sight_) return;
  const Ref<ToolDrag> drag = tool_->Get<ToolDrag>();
  const std::vector<Vec3> targets = drag && drag->Job().targets ? drag->Job().targets() : std::vector<Vec3>();
  if (!targets.empty()) {
    shown_target_ = targets.front();
    // Where the copy took the tool's point, the tool's point goes.
    FindMark(OnScreen(carried_to_.value_or(targets.front())));
  } else {
    for (const Drawing& drawing : ComposeFrame().drawings) {
      const Quad* quad = std::get_if<Quad>(&drawing.shape);
      if (!quad || !Within(*tool_)(drawing)) continue;
      const Rect box = BoxOf(*quad);
      rest_ = rest_ ? Rect{glm::min(rest_->min, box.min), glm::max(rest_->max, box.max)} : box;
    }
    marked_before_ = sight_->Where(ComposeFrame(), Scene(*tool_), Marks());
  }
}

Vec2 Aim::MarkOf(Vec2 target) {
  const std::optional<Vec2> mark = FindMark(target);
  if (!mark) throw Stuck("nothing that is seen marks where " + tool_->Path() + " has to go");
  return *mark;
}

std::optional<Vec2> Aim::FindMark(Vec2 target) {
  if (mark_ && mark_->first == target) return mark_->second;
  // The smallest thing seen about the place that is not the tool itself; the character as a whole is not
  // one.
  const Choice about = [&](const Drawing& drawing) {
    const Quad* quad = std::get_if<Quad>(&drawing.shape);
    return quad && Scene(*tool_)(drawing) && BoxOf(*quad).Contains(target);
  };
  std::optional<Rect> seen;
  const DrawList frame = ComposeFrame();
  for (const Drawing& drawing : frame.drawings) {
    if (!about(drawing)) continue;
    const std::optional<Rect> box =
        sight_->Seen([&](const Drawing& other) { return other.source == drawing.source; });
    if (box && box->Contains(target) && MarksOnePlace(*box) &&
        (!seen || box->Size().x * box->Size().y < seen->Size().x * seen->Size().y))
      seen = box;
  }
  if (!seen) return std::nullopt;
  mark_ = {target, seen->Centre()};
  return mark_->second;
}

std::optional<Vec2> Aim::RubbingTip() {
  if (const Ref<Rubmask> card = UnfinishedCard(*tool_)) return OnScreen(card->BrushPos->Position());
  return TriggerTip();
}

Choice Aim::Marks() const {
  const Ref<Stage> stage = tool_->GetAbove<Stage>();
  const Ref<Rubmask> card = UnfinishedCard(*tool_);
  const bool erasing = card && card->Mode() == RubmaskAsset::ScratchMode::Erase;
  return [this, stage, erasing](const Drawing& drawing) {
    const Quad* quad = std::get_if<Quad>(&drawing.shape);
    if (!quad || !drawing.source || drawing.source->object().GetAbove<ToolDrag>()) return false;
    // Bubbles, drops and sparkles float about the work, and are none of it.
    if (dynamic_cast<const ParticleSystem*>(drawing.source)) return false;
    // What stands by the tool where it waits holds it, and not its work; a ring, or a glow over the whole
    // place, marks the work wherever the tool waits.
    const Rect box = BoxOf(*quad);
    if (rest_ && rest_->Overlaps(box) && MarksOnePlace(box) && !IsRing(drawing)) return false;
    return (stage && Within(stage->object())(drawing)) || (erasing && quad->mask);
  };
}

std::optional<Aim::Move> Aim::Rub(Vec2 tip) {
  stroked_ += kStep;
  if (strokes_.empty()) {
    const DrawList frame = ComposeFrame();
    const Choice scene = Scene(*tool_);
    // Whether the work has changed is judged without what only points at it, which may pulse or move.
    const Ref<Stage> stage = tool_->GetAbove<Stage>();
    const Bitmap now = sight_->Look(frame, [&](const Drawing& drawing) {
      const Quad* quad = std::get_if<Quad>(&drawing.shape);
      return scene(drawing) && !(stage && quad && !quad->mask && Within(stage->object())(drawing));
    });
    if (!before_) before_ = now;
    // What the stage marks, else what it marked before the tool was taken, else what is plainly dirty or
    // still unpainted on the character: the first of them that has anything left.
    // Each with whether it is an outline, which stays when the work is done, or dirt, which goes.
    std::vector<std::pair<std::vector<bool>, bool>> markings{{sight_->Where(frame, scene, Marks()), true},
                                                             {marked_before_, true}};
    const std::size_t dirt = markings.size();
    for (const std::string_view dirty : kPlainlyDirty) {
      const Choice chosen = [dirty](const Drawing& drawing) {
        const Quad* quad = std::get_if<Quad>(&drawing.shape);
        return quad && quad->sprite && quad->sprite->name.ends_with(dirty);
      };
      markings.emplace_back(sight_->Where(frame, scene, chosen), false);
    }
    // The plainest dirt first: a speck may lie at the edge of what the tool can reach.
    std::ranges::stable_sort(markings.begin() + dirt, markings.end(), std::greater{},
                             [](const auto& marking) { return std::ranges::count(marking.first, true); });
    const Choice unpainted = [](const Drawing& drawing) {
      return drawing.source && drawing.source->object().name == kUnpainted;
    };
    markings.emplace_back(sight_->Where(frame, scene, unpainted, kTouched), true);
    std::optional<Patches> patches;
    std::optional<Rect> left;
    for (const auto& [marked, outline] : markings) {
      if (marked.empty()) continue;
      patches.emplace(marked, now, outline ? &*before_ : nullptr);
      if ((left = patches->Left())) break;
    }
    if (!left) {
      // The stage may take a moment to see that it is done.
      if (!done_since_) done_since_ = time_;
      if (time_ - *done_since_ > kDoubt)
        throw Stuck("nothing is seen left to do with " + tool_->Path() + ", and its stage goes on");
      stroked_ -= kStep;
      return Move{{}, Phone::kHandSpeed};
    }
    done_since_.reset();
    // A finger apart along the longer side, between the last pass's lines, over what is left on each line.
    const bool across = left->Size().x >= left->Size().y;
    const Vec2 along = across ? Vec2(1, 0) : Vec2(0, 1), aside = across ? Vec2(0, 1) : Vec2(1, 0);
    const float width = dot(left->Size(), aside);
    const float offset = passes_++ % 2 ? kFingerApart / 2 : 0;
    for (float line = std::min(offset, width / 2); line <= width; line += kFingerApart) {
      const float at = dot(left->min, aside) + line;
      std::optional<glm::vec2> reach;
      for (int row = 0; row < patches->rows; ++row) {
        for (int column = 0; column < patches->columns; ++column) {
          const Rect area = patches->Area(column, row);
          if (!patches->Left(column, row) || std::abs(dot(area.Centre(), aside) - at) > kFingerApart / 2)
            continue;
          const glm::vec2 span{dot(area.min, along), dot(area.max, along)};
          reach = reach ? glm::vec2(std::min(reach->x, span.x), std::max(reach->y, span.y)) : span;
        }
      }
      if (!reach) continue;
      const bool back = strokes_.size() % 4 == 2;
      strokes_.push_back(aside * at + along * (back ? reach->y : reach->x));
      strokes_.push_back(aside * at + along * (back ? reach->x : reach->y));
    }
    std::ranges::reverse(strokes_);
  }
  const Vec2 way = strokes_.back() - tip;
  // A stroke ends where it was meant to, or where the edge of the screen stops the hand.
  if (length(way) < Phone::kHandSpeed * kStep || length(way) > closing_ - kAtRest) {
    strokes_.pop_back();
    closing_ = std::numeric_limits<float>::infinity();
  } else {
    closing_ = length(way);
  }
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
