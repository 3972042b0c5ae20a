#include "stages/common/guide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <numeric>
#include <ranges>
#include <typeinfo>

#include "rubmask/rubmask.h"
#include "stages/common/eye_lens_movement.h"
#include "stages/common/stage.h"
#include "stages/common/tool_drag.h"

namespace spruce {

using RubmaskAsset::EraseProgress;
using RubmaskAsset::Rubmask;

namespace {

/// The topics learnt in the level that is being played.
struct Learnt {
  std::string level;
  std::set<std::string> topics;
};
Static<Learnt> learnt;

/// Whether a tool has gone somewhere else, and not only drifted as it settles or bobs where it waits.
bool Moved(Vec3 from, Vec3 to) { return distance(Vec2(from), Vec2(to)) > Guide::kDrift; }

/// One round of the hand, in seconds: it comes in and presses, carries the tool over, rubs or holds, and
/// goes. A rub along a way lasts as long as two passes over it, or as its work takes, if either is longer.
constexpr float kPress = 0.3f, kCarry = 0.9f, kRub = 1.5f, kHold = 0.4f, kLeave = 0.3f, kPause = 0.4f;
/// How much longer than its work takes a rub goes on, so that one who follows it is done in one go.
constexpr float kRubbingToSpare = 1.3f;
/// A rub on one spot goes to and fro a finger's width, twice a second.
constexpr float kRubPixels = 30, kRubsPerSecond = 2;
/// A rub along a way goes at this pace, in screen pixels a second, and lasts at most so long: a long way is
/// gone over once, faster if need be, a short one to and fro, each pass taking at least so long, so that it
/// reads as a scrub and not as a poke.
constexpr float kSweepPixels = 420, kLongestRub = 3.5f, kShortestPass = 0.4f;
/// A way along what is left goes from end to end, by the thick of it at this many even steps; over what is
/// broader than this share of its length, through the middles of the cells of a grid of `kRows` rows of
/// `kStops` cells, or of more where the tool's stroke would leave gaps between them.
constexpr std::size_t kSteps = 9, kStops = 5, kRows = 3;
/// How much farther than the nearest a rub over a broad spread may go on to another stop, where the stroke to
/// the nearest would hide an eye and that to the other would not.
constexpr float kFartherStop = 1.5f;
constexpr float kBroad = 0.45f;
/// How many strokes of its tool a narrow spread is thick at most, on the average along it.
constexpr float kStrokesAcross = 2;
/// What share of its brush a stroke over a card plainly paints or rubs off: its soft edge does little. Its
/// grid has at most so many cells each way, for the way to be found at a glance.
constexpr float kStroked = 0.6f;
constexpr std::size_t kMostCells = 14;
/// The hand's scale at the camera's usual size; it keeps its size on the screen as the camera zooms.
constexpr float kHandScale = 1.2f, kUsualCamera = 7.6f;
/// How much larger the hand is drawn as it comes down onto the tool.
constexpr float kPressed = 1.3f;
/// How much longer than the straight way a tool's copy may be carried to its work, to keep it off the eyes.
constexpr float kLongerCarry = 1.5f;
/// How long the hand takes to turn over, in seconds.
constexpr float kTurn = 0.25f;
/// How strongly the carried copy of a tool shows, and how soon it comes as the hand sets off.
constexpr float kGhost = 0.55f, kGhostComing = 0.25f;
/// What the banner covers at the foot of the screen.
constexpr float kBanner = 100;
/// How far a copy keeps from the edges of what is seen, in screen pixels.
constexpr float kClear = 16;
/// How far apart a copy is looked at along a stroke, for whether it hides an eye there, in screen pixels, and
/// how often the hand is looked at along its round, in seconds.
constexpr float kLookedAlong = 8, kLookedEvery = 1 / 30.f;
/// How finely a card is searched for what is left of it.
constexpr int kTexelStride = 4;
/// What share of its reach a tool may be shown short of its target, to keep it on the screen.
constexpr float kWithinReach = 0.6f;
/// What share of the mark about a target such a shorter way keeps within.
constexpr float kWithinMark = 0.7f;
/// What share of a patch that a trigger script wants a rub over it may stop aside from its middle, for the
/// tool's point to be well within it there.
constexpr float kWithinPatch = 0.6f;

Vec2 OnScreen(Vec3 world) { return Vec2(Apply(Camera::Main()->WorldToScreen(), world)); }

/// How long a screen pixel is in the world, as the camera now frames it.
float Pixel() { return 2 * Camera::Main()->size / kScreenSize.y; }

bool UnderBanner(Vec3 world) { return OnScreen(world).y <= kScreen.min.y + kBanner; }

bool InView(Vec3 world) { return kScreen.Contains(OnScreen(world)) && !UnderBanner(world); }

bool IsWithin(const Object* object, const Object& top) {
  for (; object; object = object->Parent().Get()) {
    if (object == &top) return true;
  }
  return false;
}

/// Whether a tool's working point may be shown at a place.
using Clear = std::function<bool(Vec3)>;
/// For how many looks along a straight stroke from one place to another it hides an eye.
using Hidden = std::function<int(Vec3, Vec3)>;

/// Of some points, the one nearest their middle: it lies in the thick of them, whatever their shape. Of those
/// where `clear` holds, where there are any; of equally near ones, the first.
std::optional<Vec3> NearestMiddle(std::vector<Vec3> points, const Clear& clear = {}) {
  if (points.empty()) return std::nullopt;
  Vec3 middle{};
  for (const Vec3 point : points) middle += point / static_cast<float>(points.size());
  std::ranges::stable_sort(points, {}, [&](Vec3 point) { return distance(point, middle); });
  const auto found = clear ? std::ranges::find_if(points, clear) : points.end();
  return found == points.end() ? points.front() : *found;
}

/// What a picture hides where it is drawn: the opaque part of its sprite.
class Cover {
 public:
  Cover(Sprite sprite, const Mat4& local_to_world, float alpha)
      : sprite_(std::move(sprite)), to_sprite_(glm::inverse(local_to_world)), alpha_(alpha) {}

  /// Whether it hides a point of the world, moved by `moved` with it.
  bool Hides(Vec2 point, Vec2 moved = {}) const {
    const Vec2 local(Apply(to_sprite_, Vec3(point - moved, 0)));
    const Rect& rect = sprite_->rect;
    if (!rect.Contains(local)) return false;
    const Plane& alpha = Assets().AlphaOf(sprite_);
    const glm::ivec2 texel(glm::min((local - rect.min) / rect.Size() * Vec2(alpha.width, alpha.height),
                                    Vec2(alpha.width - 1, alpha.height - 1)));
    return static_cast<float>(alpha.At(texel.x, texel.y)) * alpha_ > 127;
  }

 private:
  Sprite sprite_;
  Mat4 to_sprite_;
  float alpha_;
};

/// The pictures of an object that are drawn.
std::vector<Ref<SpriteRenderer>> PicturesOf(const Object& object) {
  std::vector<Ref<SpriteRenderer>> pictures;
  object.Collect(pictures);
  std::erase_if(pictures,
                [](const Ref<SpriteRenderer>& picture) { return !picture->sprite || picture->color.a <= 0; });
  return pictures;
}

/// What the pictures of an object hide, as they are drawn.
std::vector<Cover> CoversOf(const Object& object) {
  std::vector<Cover> covers;
  for (const Ref<SpriteRenderer>& picture : PicturesOf(object)) {
    covers.emplace_back(picture->sprite,
                        glm::scale(picture->object().LocalToWorld(), {1, picture->flip_y ? -1 : 1, 1}),
                        picture->color.a);
  }
  return covers;
}

/// An open eye: its pupil, and the points about it that have to be seen for the eye to read as open.
struct Eye {
  Vec2 pupil;
  std::array<Vec2, 9> seen;
  /// How far its iris reaches from the pupil, and what is drawn of it, cut to the opening of the lids.
  float iris;
  std::vector<Cover> drawn;
};

/// The eyes that show, found by their irises, each of which turns about its pupil.
std::vector<Eye> OpenEyes(float out = 0.5f) {
  std::vector<Eye> eyes;
  for (const Ref<EyeLensMovement>& lens : Scenes().All<EyeLensMovement>()) {
    const Ref<SpriteRenderer> iris = lens->object().Get<SpriteRenderer>();
    if (!iris || !iris->sprite || iris->color.a <= 0) continue;
    const Vec2 across = iris->WorldBounds().Size();
    Eye eye{.pupil = Vec2(lens->object().Position()),
            .iris = std::max(across.x, across.y) / 2,
            .drawn = CoversOf(lens->object())};
    // The pupil, and a ring halfway out across the iris about it.
    eye.seen[0] = eye.pupil;
    for (std::size_t i = 1; i < eye.seen.size(); ++i) {
      const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / (eye.seen.size() - 1);
      eye.seen[i] = eye.pupil + Vec2(std::cos(turn), std::sin(turn)) * eye.iris * out;
    }
    eyes.push_back(eye);
  }
  return eyes;
}

/// Whether some pictures, moved by `moved`, hide the middle of any of some eyes; with a working point, what
/// of an eye lies within half its iris of that point may be hidden.
bool HideAny(const std::vector<Cover>& covers, Vec2 moved, const std::vector<Eye>& eyes,
             std::optional<Vec2> working = std::nullopt) {
  return std::ranges::any_of(eyes, [&](const Eye& eye) {
    return std::ranges::any_of(eye.seen, [&](Vec2 point) {
      return !(working && distance(point, *working) < eye.iris / 2) &&
             std::ranges::any_of(covers, [&](const Cover& cover) { return cover.Hides(point, moved); });
    });
  });
}

/// Of the places within `most` of a target, and within `inside` where that is given, the nearest to `place`
/// where `clear` holds: `place` itself where it does, or where none does.
Vec3 NearestClear(Vec3 place, Vec3 target, float most, const std::optional<Rect>& inside,
                  const Clear& clear) {
  if (clear(place)) return place;
  // Tried on a grid over the round.
  constexpr int kSide = 6;
  std::optional<Vec3> nearest;
  for (int x = -kSide; x <= kSide; ++x) {
    for (int y = -kSide; y <= kSide; ++y) {
      const Vec3 at = target + Vec3(x, y, 0) * (most / kSide);
      if (distance(Vec2(at), Vec2(target)) > most || (inside && !inside->Contains(Vec2(at))) ||
          (nearest && distance(at, place) >= distance(*nearest, place)) || !clear(at))
        continue;
      nearest = at;
    }
  }
  return nearest.value_or(place);
}

/// Of the places well within a collider, the one nearest its middle where the first of `clears` that holds at
/// any of them holds, or else of the places about it where a tool's trigger, `trigger` as it is now, well
/// overlaps it; or its middle.
Vec3 ClearWithin(const Collider::Shape& shape, const Collider::Shape& trigger, float z,
                 std::initializer_list<Clear> clears) {
  // Tried on a grid over it, and on one over where the trigger may reach it from.
  constexpr int kSide = 4;
  std::vector<Vec3> within, about;
  for (int x = -kSide; x <= kSide; ++x) {
    for (int y = -kSide; y <= kSide; ++y) {
      const Vec2 share = Vec2(x, y) * (kWithinPatch / kSide);
      if (shape.radius > 0 && length(share) > kWithinPatch) continue;
      const Vec2 aside =
          shape.radius > 0 ? share * shape.radius : shape.half_x * share.x + shape.half_y * share.y;
      within.emplace_back(shape.centre + aside, z);
    }
  }
  Collider::Shape well = trigger;
  well.half_x *= kWithinPatch, well.half_y *= kWithinPatch, well.radius *= kWithinPatch;
  const Rect reached = Rect::Around(shape.centre, shape.Bounds().Size() + trigger.Bounds().Size());
  for (int x = -2 * kSide; x <= 2 * kSide; ++x) {
    for (int y = -2 * kSide; y <= 2 * kSide; ++y) {
      well.centre = reached.Centre() + reached.Size() / 2.f * Vec2(x, y) / (2.f * kSide);
      if (shape.Overlaps(well)) about.emplace_back(well.centre, z);
    }
  }
  for (std::vector<Vec3>* places : {&within, &about})
    std::ranges::stable_sort(*places, {}, [&](Vec3 place) { return distance(Vec2(place), shape.centre); });
  for (const Clear& clear : clears) {
    for (const std::vector<Vec3>* places : {&within, &about}) {
      if (const auto found = std::ranges::find_if(*places, clear); found != places->end()) return *found;
    }
  }
  return within.front();
}

/// How far a point lies from a straight stroke.
float DistanceToStroke(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float length2 = dot(along, along);
  const float share = length2 > 0 ? std::clamp(dot(point - from, along) / length2, 0.f, 1.f) : 0;
  return distance(point, from + along * share);
}

/// Of some targets, the one that a tool whose point is carried straight from `from` to `to` comes within
/// reach of first, which its stage takes: of those that it comes within reach of there, the first in their
/// order. One within reach of where it sets off is passed by.
std::optional<Vec3> MetFirst(const std::vector<Vec3>& targets, Vec3 from, Vec3 to, float reach) {
  const int steps = static_cast<int>(distance(Vec2(from), Vec2(to)) / (reach / 4)) + 1;
  for (int step = 1; step <= steps; ++step) {
    const Vec3 at(glm::mix(Vec2(from), Vec2(to), static_cast<float>(step) / static_cast<float>(steps)),
                  from.z);
    const auto met = std::ranges::find_if(targets, [&](Vec3 target) {
      return distance(at, target) < reach && distance(from, target) >= reach;
    });
    if (met != targets.end()) return *met;
  }
  return std::nullopt;
}

/// The shortest way with one turn from `from` to `to` that meets none of some targets before `target`, by a
/// turning place where `clear` holds, if there is one within a few reaches of them.
std::optional<Vec3> RoundTheOthers(const std::vector<Vec3>& targets, Vec3 target, Vec3 from, Vec3 to,
                                   float reach, const Clear& clear) {
  constexpr int kAcross = 3;
  const float step = reach / 2;
  const Vec2 low = glm::min(Vec2(from), Vec2(to)) - kAcross * reach,
             high = glm::max(Vec2(from), Vec2(to)) + kAcross * reach;
  std::optional<Vec3> best;
  float shortest = INFINITY;
  for (float x = low.x; x <= high.x; x += step) {
    for (float y = low.y; y <= high.y; y += step) {
      const Vec3 turn(x, y, from.z);
      const float length = distance(Vec2(from), Vec2(turn)) + distance(Vec2(turn), Vec2(to));
      if (length >= shortest || MetFirst(targets, from, turn, reach) || !clear(turn)) continue;
      if (const std::optional<Vec3> met = MetFirst(targets, turn, to, reach); met && *met != target) continue;
      best = turn, shortest = length;
    }
  }
  return best;
}

/// Where a tool's copy that is carried from `from` to `to` turns to hide the eyes for less of the way, if it
/// can: by a place where `clear` holds, on a way not much longer, the shortest of those that hide them least.
std::optional<Vec3> CarryRound(Vec3 from, Vec3 to, const Hidden& hidden_along, const Clear& clear) {
  const auto looks = [](Vec3 one, Vec3 other) {
    return static_cast<float>(static_cast<int>(distance(OnScreen(one), OnScreen(other)) / kLookedAlong) + 1);
  };
  const float straight = distance(Vec2(from), Vec2(to));
  std::pair best(static_cast<float>(hidden_along(from, to)) / looks(from, to), straight);
  std::optional<Vec3> turn;
  if (best.first == 0) return turn;
  // Tried on a grid over where a way so much longer can turn.
  constexpr int kSide = 5;
  const float most = kLongerCarry * straight, step = most / 2 / kSide;
  const Vec2 middle = (Vec2(from) + Vec2(to)) / 2.f;
  for (int x = -kSide; x <= kSide; ++x) {
    for (int y = -kSide; y <= kSide; ++y) {
      const Vec3 at(middle + Vec2(x, y) * step, from.z);
      const float length = distance(Vec2(from), Vec2(at)) + distance(Vec2(at), Vec2(to));
      if (length > most || !clear(at)) continue;
      const std::pair here(static_cast<float>(hidden_along(from, at) + hidden_along(at, to)) /
                               (looks(from, at) + looks(at, to)),
                           length);
      if (here < best) best = here, turn = at;
    }
  }
  return turn;
}

/// Where some points lie that stand `spacing` apart all over a piece of work: the cells of a grid over them
/// that hold any. They are half as wide again as the spacing, so that none within the work is empty.
class Footprint {
 public:
  Footprint(const std::vector<Vec3>& points, Vec2 low, Vec2 high, float spacing)
      : low_(low),
        cell_(spacing * 1.5f),
        size_(glm::ivec2((high - low) / cell_) + 1),
        held_(size_.x * size_.y) {
    for (const Vec3 point : points) held_[Index(*Cell(Vec2(point)))] = true;
  }

  /// Whether a straight stroke from one point to another keeps to the work all the way.
  bool Keeps(Vec3 from, Vec3 to) const {
    const int steps = static_cast<int>(distance(Vec2(from), Vec2(to)) / cell_) + 1;
    for (int step = 0; step <= steps; ++step) {
      const std::optional<glm::ivec2> cell =
          Cell(glm::mix(Vec2(from), Vec2(to), static_cast<float>(step) / static_cast<float>(steps)));
      if (!cell || !held_[Index(*cell)]) return false;
    }
    return true;
  }

 private:
  std::optional<glm::ivec2> Cell(Vec2 point) const {
    const glm::ivec2 cell(glm::floor((point - low_) / cell_));
    if (glm::any(glm::lessThan(cell, glm::ivec2(0))) || glm::any(glm::greaterThanEqual(cell, size_)))
      return std::nullopt;
    return cell;
  }
  std::size_t Index(glm::ivec2 cell) const { return static_cast<std::size_t>(cell.y * size_.x + cell.x); }

  Vec2 low_;
  float cell_;
  glm::ivec2 size_;
  std::vector<bool> held_;
};

/// The shortest way from `from` to the nearest of `ends` that goes only by strokes that keep to the work,
/// through any of `by`; without `from` itself.
std::optional<std::vector<Vec3>> Detour(Vec3 from, const std::vector<Vec3>& by, const std::vector<Vec3>& ends,
                                        const Footprint& work) {
  std::vector<Vec3> places{from};
  places.insert(places.end(), by.begin(), by.end());
  places.insert(places.end(), ends.begin(), ends.end());
  const std::size_t first_end = places.size() - ends.size();
  std::vector<float> gone(places.size(), INFINITY);
  std::vector<std::size_t> before(places.size());
  std::vector<bool> done(places.size());
  gone[0] = 0;
  for (;;) {
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (!done[i] && std::isfinite(gone[i]) && (!at || gone[i] < gone[*at])) at = i;
    }
    if (!at) return std::nullopt;
    if (*at >= first_end) {
      std::vector<Vec3> way;
      for (std::size_t i = *at; i != 0; i = before[i]) way.insert(way.begin(), places[i]);
      return way;
    }
    done[*at] = true;
    // Only the places gone over lead on; a place still to do ends the way.
    for (std::size_t i = 1; i < places.size(); ++i) {
      const float length = gone[*at] + distance(Vec2(places[*at]), Vec2(places[i]));
      if (!done[i] && length < gone[i] && work.Keeps(places[*at], places[i]))
        gone[i] = length, before[i] = *at;
    }
  }
}

/// A way over some points that passes over every part of them, from the end nearer `from`. Along a narrow
/// spread of them, it goes from end to end by the thick of it; over a broad one, it goes from each cell of
/// a grid over it to the nearest cell not yet gone over, so that it keeps to the points and goes round a hole
/// among them, as a lid's shadow goes round the open eye. Where they lie `spacing` apart all over the work,
/// each stroke of it keeps to them: where a straight one would cross a hole, it goes round by the cells
/// already gone over. The grid's cells are no broader than a stroke of the tool is `broad`, and it stops in
/// each where `clear` holds, where it does anywhere there. A stroke between two stops that `hidden_along`
/// finds hiding an eye goes round by another stop where that hides it for less of the way.
std::vector<Vec3> WayOver(std::vector<Vec3> points, Vec3 from, std::optional<float> spacing = std::nullopt,
                          float broad = 0, const Clear& clear = {}, const Hidden& hidden_along = {}) {
  if (points.empty()) return {};
  Vec2 low = Vec2(points.front()), high = low;
  for (const Vec3 point : points) low = glm::min(low, Vec2(point)), high = glm::max(high, Vec2(point));
  const Vec2 size = high - low;
  const int along = size.x >= size.y ? 0 : 1, across = 1 - along;
  std::vector<Vec3> way;
  // Each point goes to its nearest step along the spread, so that the ends are reached.
  std::vector<std::vector<Vec3>> steps(kSteps);
  for (const Vec3 point : points) {
    const float step = size[along] > 0 ? (point[along] - low[along]) / size[along] * (kSteps - 1) : 0;
    steps[static_cast<std::size_t>(std::lround(step))].push_back(point);
  }
  // How thick the spread is across, on the average of its steps.
  float thick = 0;
  for (const std::vector<Vec3>& at : steps) {
    if (at.empty()) continue;
    const auto [least, most] =
        std::ranges::minmax(at | std::views::transform([&](Vec3 point) { return point[across]; }));
    thick += (most - least) / kSteps;
  }
  // A spread that is all one point is not broad: the grid below divides by its size. Nor is one that is long,
  // and that a stroke or two of the tool covers across, where that is known.
  if (points.size() < 2 * kRows ||
      (size[across] <= kBroad * size[along] && (broad <= 0 || thick <= kStrokesAcross * broad))) {
    // A curved spread is followed by the thick of it and not along its inner edge, even where that passes by
    // an eye, as a lash line does.
    for (const std::vector<Vec3>& at : steps) {
      if (const std::optional<Vec3> stop = NearestMiddle(at, clear)) way.push_back(*stop);
    }
    if (distance(from, way.back()) < distance(from, way.front())) std::ranges::reverse(way);
    return way;
  }
  // Cells no broader than a stroke of the tool, so that going by their middles leaves no gaps.
  const auto count = [&](std::size_t least, int axis) {
    if (broad <= 0) return least;
    return std::clamp(static_cast<std::size_t>(std::ceil(size[axis] / broad)), least, kMostCells);
  };
  const std::size_t rows = count(kRows, across), columns = count(kStops, along);
  std::vector<std::vector<Vec3>> cells(rows * columns);
  const auto cell = [&](Vec3 point, int axis, std::size_t cells_across) {
    const float part = (point[axis] - low[axis]) / size[axis] * static_cast<float>(cells_across);
    return std::min(static_cast<std::size_t>(part), cells_across - 1);
  };
  for (const Vec3 point : points)
    cells[cell(point, across, rows) * columns + cell(point, along, columns)].push_back(point);
  std::vector<Vec3> stops;
  for (const std::vector<Vec3>& in : cells) {
    if (const std::optional<Vec3> stop = NearestMiddle(in, clear)) stops.push_back(*stop);
  }
  std::optional<Footprint> work;
  if (spacing) work.emplace(points, low, high, *spacing);
  std::vector<Vec3> gone_over;
  for (Vec3 at = from; !stops.empty(); at = way.back()) {
    std::ranges::sort(stops, {}, [&](Vec3 stop) { return distance(Vec2(stop), Vec2(at)); });
    // The hand comes to the first from the tool's rest; after that it keeps to the work.
    std::vector<Vec3> leg{stops.front()};
    if (work && !way.empty()) {
      if (const auto straight = std::ranges::find_if(stops, [&](Vec3 stop) { return work->Keeps(at, stop); });
          straight != stops.end()) {
        leg = {*straight};
      } else if (std::optional<std::vector<Vec3>> round = Detour(at, gone_over, stops, *work)) {
        leg = std::move(*round);
      }
    }
    if (hidden_along && !way.empty() && leg.size() == 1 && hidden_along(at, leg.back()) > 0) {
      // On to another stop not much farther, where the stroke there hides no eye.
      const float farthest = kFartherStop * distance(Vec2(at), Vec2(leg.back()));
      if (const auto seen = std::ranges::find_if(stops,
                                                 [&](Vec3 stop) {
                                                   return distance(Vec2(at), Vec2(stop)) <= farthest &&
                                                          (!work || work->Keeps(at, stop)) &&
                                                          hidden_along(at, stop) == 0;
                                                 });
          seen != stops.end())
        leg = {*seen};
    }
    if (hidden_along && !way.empty() && leg.size() == 1) {
      // Round by another stop, where that hides the eyes for less of the way.
      const auto cost = [&](Vec3 by) {
        return std::pair(hidden_along(at, by) + hidden_along(by, leg.back()),
                         distance(Vec2(at), Vec2(by)) + distance(Vec2(by), Vec2(leg.back())));
      };
      if (const int direct = hidden_along(at, leg.back()); direct > 0) {
        std::optional<Vec3> round;
        std::pair<int, float> best(direct, distance(Vec2(at), Vec2(leg.back())));
        for (const std::vector<Vec3>* among : {&gone_over, &stops}) {
          for (const Vec3 by : *among) {
            if (by == leg.back() || (work && (!work->Keeps(at, by) || !work->Keeps(by, leg.back()))))
              continue;
            if (const auto here = cost(by); here < best) round = by, best = here;
          }
        }
        if (round) leg.insert(leg.begin(), *round);
      }
    }
    if (hidden_along && !way.empty()) {
      // Its last stroke bends below or above an eye that it still hides, where that hides it for less of the
      // way and keeps to the work.
      const Vec3 last = leg.size() > 1 ? leg[leg.size() - 2] : at, to = leg.back();
      const Clear bends = [&](Vec3 by) {
        return (!clear || clear(by)) && (!work || (work->Keeps(last, by) && work->Keeps(by, to)));
      };
      if (const std::optional<Vec3> bend = CarryRound(last, to, hidden_along, bends);
          bend && hidden_along(last, *bend) + hidden_along(*bend, to) < hidden_along(last, to))
        leg.insert(leg.end() - 1, *bend);
    }
    way.insert(way.end(), leg.begin(), leg.end());
    gone_over.push_back(leg.back());
    std::erase(stops, leg.back());
  }
  return way;
}

/// The union of what is drawn of an object, in world points.
std::optional<Rect> Drawn(const Object& object) {
  std::optional<Rect> drawn;
  for (const Ref<SpriteRenderer>& picture : PicturesOf(object)) {
    const Rect bounds = picture->WorldBounds();
    drawn = drawn ? Rect{glm::min(drawn->min, bounds.min), glm::max(drawn->max, bounds.max)} : bounds;
  }
  return drawn;
}

/// Where a point may go, in world points, for what is drawn about it to stay wholly on the screen and above
/// the banner, clear of their edges: `drawn` is where that is drawn while the point is at `at`. What is
/// larger than the room keeps its middle in it.
Rect RoomFor(Vec3 at, const Rect& drawn) {
  const Ref<Camera> camera = Camera::Main();
  const Vec2 low(camera->ScreenToWorld({kScreen.min.x + kClear, kScreen.min.y + kBanner + kClear})),
      high(camera->ScreenToWorld(kScreen.max - Vec2(kClear)));
  Rect room{glm::min(low, high) + Vec2(at) - drawn.min, glm::max(low, high) + Vec2(at) - drawn.max};
  const Vec2 middle = room.Centre();
  for (const int axis : {0, 1}) {
    if (room.min[axis] > room.max[axis]) room.min[axis] = room.max[axis] = middle[axis];
  }
  return room;
}

Vec3 Within(Vec3 point, const Rect& room) {
  return Vec3(glm::clamp(Vec2(point), room.min, room.max), point.z);
}

/// What marks a place to a player: the broadest thing drawn about it, besides a tool, that is still small.
std::optional<Rect> MarkAbout(Vec3 place, const Object& tool) {
  std::optional<Rect> mark;
  for (const Ref<SpriteRenderer>& picture : Scenes().All<SpriteRenderer>()) {
    if (!picture->sprite || picture->color.a <= 0.05f || IsWithin(&picture->object(), tool) ||
        picture->object().GetAbove<Guide>())
      continue;
    const Rect bounds = picture->WorldBounds();
    const Vec2 size = OnScreen(Vec3(bounds.max, 0)) - OnScreen(Vec3(bounds.min, 0));
    if (bounds.Contains(Vec2(place)) && size.x < kScreenSize.x / 2 && size.y < kScreenSize.x / 2 &&
        (!mark || bounds.Size().x * bounds.Size().y > mark->Size().x * mark->Size().y))
      mark = bounds;
  }
  return mark;
}

/// What is seen of the screen above the banner, clear of the edges.
Rect Seen() {
  return {{kScreen.min.x + kClear, kScreen.min.y + kBanner + kClear}, kScreen.max - Vec2(kClear)};
}

/// Whether what is drawn within a rectangle of the world, moved, is seen whole.
bool WhollySeen(const Rect& drawn, Vec2 moved) {
  const Vec2 low = OnScreen(Vec3(drawn.min + moved, 0)), high = OnScreen(Vec3(drawn.max + moved, 0));
  return Seen().Contains(low) && Seen().Contains(high);
}

/// Where a tool whose point is at `tip` is best brought to reach a target: onto it, or, where the tool would
/// then stand partly off the screen or under the banner, or at their edges, moved back toward the screen,
/// well within reach and within what marks the target.
Vec3 WithinReach(Vec3 target, Vec3 tip, const Object& tool, float reach) {
  const std::optional<Rect> drawn = Drawn(tool);
  if (!drawn) return target;
  const Vec2 moved(target - tip);
  const Vec2 low = OnScreen(Vec3(drawn->min + moved, 0)), high = OnScreen(Vec3(drawn->max + moved, 0));
  const Rect seen = Seen();
  const Vec2 out =
      glm::max(seen.min - glm::min(low, high), Vec2(0)) - glm::max(glm::max(low, high) - seen.max, Vec2(0));
  if (out == Vec2()) return target;
  Vec2 back = out * Pixel();
  if (const float most = kWithinReach * reach; length(back) > most) back *= most / length(back);
  const std::optional<Rect> mark = MarkAbout(target, tool);
  if (!mark) return target;
  // Well inside it, where a round mark is too.
  const Rect inside = Rect::Around(mark->Centre(), mark->Size() * kWithinMark);
  return Vec3(glm::clamp(Vec2(target) + back, inside.min, inside.max), target.z);
}

/// What is left of a card, in view.
std::vector<Vec3> LeftOf(const Rubmask& card) {
  const Plane& mask = card.RenderTexture();
  const Plane& counted = card.CountedTexels();
  const bool erasing = card.Mode() == RubmaskAsset::ScratchMode::Erase;
  std::vector<Vec3> left;
  for (int y = 0; y < mask.height; y += kTexelStride) {
    for (int x = 0; x < mask.width; x += kTexelStride) {
      if (!counted.At(x, y) || (mask.At(x, y) > 127) == erasing) continue;
      if (const Vec3 point = card.TexelToWorld(x, y); InView(point)) left.push_back(point);
    }
  }
  return left;
}

/// How far apart the points of what is left of a card lie.
float Spacing(const Rubmask& card) {
  return distance(Vec2(card.TexelToWorld(0, 0)), Vec2(card.TexelToWorld(kTexelStride, 0)));
}

/// How broad a stroke over a card plainly works it, in world points.
float Broad(const Rubmask& card) {
  if (!card.Eraser) return 0;
  const float pixel = distance(Vec2(card.TexelToWorld(0, 0)), Vec2(card.TexelToWorld(1, 0))) /
                      static_cast<float>(card.RenderTextureQuality);
  return kStroked * static_cast<float>(card.Eraser->width) * card.BrushScale.x * pixel;
}

/// The first card still watched by its stage whose paint point lies within an object.
Ref<Rubmask> CardOf(const Object& holder) {
  for (const Ref<EraseProgress>& progress : Scenes().All<EraseProgress>()) {
    const Ref<Rubmask> card = progress->Card;
    if (progress->OnProgress.HasListeners() && card->BrushPos && IsWithin(card->BrushPos.Get(), holder))
      return card;
  }
  return {};
}

/// What the stage of an object is called, with the object's name: the same tool of the same kind of stage has
/// the same topic in every scene.
std::string TopicOf(const Object& object) {
  const Ref<Stage> stage = object.GetAbove<Stage>();
  return (stage ? std::string(typeid(*stage).name()) : object.Parent()->Path()) + "/" + object.name;
}

/// Whether a stage shows a hand of its own: one that is out, even while it fades between its rounds, so that
/// the two never take turns.
bool AnotherHand(const SpriteRenderer& ours) {
  for (const Ref<SpriteRenderer>& sprite : Scenes().All<SpriteRenderer>()) {
    if (sprite.Get() != &ours && sprite->sprite && sprite->sprite->name == ours.sprite->name) return true;
  }
  return false;
}

/// The tag of a picture that a tool shows only while it works, where its work lands.
constexpr std::string_view kJet = "Jet";

/// Adds a tool's pictures so tagged that it does not show now.
void AddJets(const Object& tool, std::vector<Ref<SpriteRenderer>>& pictures) {
  for (int i = 0; i < tool.ChildCount(); ++i) {
    const Ref<Object> child = tool.Child(i);
    if (child->tag == kJet && !child->ActiveInHierarchy()) {
      if (const Ref<SpriteRenderer> picture = child->Get<SpriteRenderer>()) pictures.push_back(picture);
    }
    AddJets(*child, pictures);
  }
}

/// Gives a part of the guide's copy the pose of a picture in the world, about a point: its turn, and its size
/// along each of its own sides, which are mirrored where the picture stands under a mirrored holder.
void PoseAs(Object& part, const Object& picture, Vec3 about) {
  const Mat4 world = picture.LocalToWorld();
  const Vec2 side_x(world[0]), side_y(world[1]);
  const bool mirrored = side_x.x * side_y.y - side_x.y * side_y.x < 0;
  const Vec2 along = mirrored ? -side_x : side_x;
  part.SetLocalPosition(picture.Position() - about);
  part.SetLocalRotation(FromEuler({0, 0, std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>}));
  part.SetLocalScale({mirrored ? -length(side_x) : length(side_x), length(side_y), 1});
}

/// Where a rectangle in the world is seen on the screen.
Rect OnScreen(const Rect& world) {
  const Vec2 one = OnScreen(Vec3(world.min, 0)), other = OnScreen(Vec3(world.max, 0));
  return {glm::min(one, other), glm::max(one, other)};
}

/// Where a tool is drawn on the screen, where it is drawn at all: the rest that a hand keeps clear of.
std::optional<Rect> RestOnScreen(const Object& tool) {
  const std::optional<Rect> drawn = Drawn(tool);
  return drawn ? std::optional(OnScreen(*drawn)) : std::nullopt;
}

/// How a hand with its finger at a point is scaled along each side, at the camera's size: one whose wrist
/// would go under the banner there, or within `margin` screen pixels of it, points down from above.
Vec2 HandScale(const SpriteRenderer& hand, Vec3 finger, float margin = 0) {
  const float size = kHandScale * Camera::Main()->size / kUsualCamera;
  const float lowest = hand.sprite->rect.min.y * size * kPressed - margin * Pixel();
  return Vec2(1, UnderBanner(finger + Vec3(0, lowest, 0)) ? -1 : 1) * size;
}

/// Where a hand's picture is seen with its finger at a point, at a scale along each side: one that is less
/// than nought mirrors it.
Rect HandOnScreen(const SpriteRenderer& hand, Vec3 finger, Vec2 scale) {
  const Vec2 one = Vec2(finger) + hand.sprite->rect.min * scale,
             other = Vec2(finger) + hand.sprite->rect.max * scale;
  return OnScreen(Rect{glm::min(one, other), glm::max(one, other)});
}

/// Whether a hand, at a scale along each side, is whole on the screen and clear of the tool's rest, `rest` on
/// the screen, turned over to point in from the left with its finger at a point. Each side keeps as far from
/// the edges as a rub on one spot goes.
bool ClearTurned(const SpriteRenderer& hand, Vec2 scale, const std::optional<Rect>& rest, Vec3 point) {
  const Rect turned = HandOnScreen(hand, point, scale * Vec2(-1, 1));
  return turned.min.x - kRubPixels > kScreen.min.x && !(rest && turned.Overlaps(*rest));
}

/// Whether a hand that presses a tool at `grip`, drawn larger as it presses, is seen whole there only turned
/// over, pointing in from the left, as by a tool that waits at the right edge of the screen.
bool PressesTurned(const SpriteRenderer& hand, Vec3 grip) {
  const Vec2 scale = HandScale(hand, grip) * kPressed;
  const auto whole = [](const Rect& drawn) {
    return kScreen.Contains(drawn.min) && kScreen.Contains(drawn.max);
  };
  return !whole(HandOnScreen(hand, grip, scale)) && whole(HandOnScreen(hand, grip, scale * Vec2(-1, 1)));
}

/// Whether a hand's wrist, at a scale along each side, would leave the screen at the right with its finger at
/// a point.
bool Leaves(const SpriteRenderer& hand, Vec2 scale, Vec3 point) {
  return HandOnScreen(hand, point, scale).max.x + kRubPixels > kScreen.max.x;
}

/// Whether a hand, at a scale along each side, points in from the left with its finger at a place of its way:
/// one whose wrist would leave the screen at the right as it works turns over where that keeps it whole and
/// clear of the tool's rest, `rest` on the screen, if that holds all along its way.
bool TurnedOver(const SpriteRenderer& hand, Vec2 scale, const std::vector<Vec3>& way,
                const std::optional<Rect>& rest, Vec3 place) {
  const auto clear = [&](Vec3 point) { return ClearTurned(hand, scale, rest, point); };
  return std::ranges::any_of(way, [&](Vec3 point) { return Leaves(hand, scale, point); }) &&
         std::ranges::all_of(way, clear) && clear(place);
}

/// Whether a hand, at a scale along each side and turned over where `TurnedOver` says, hides any of some eyes
/// with its finger at a place of its way.
bool HandHides(const SpriteRenderer& hand, Vec2 scale, const std::vector<Vec3>& way,
               const std::optional<Rect>& rest, Vec3 place, const std::vector<Eye>& eyes) {
  const float side = TurnedOver(hand, scale, way, rest, place) ? -1 : 1;
  const Mat4 pose = glm::scale(glm::translate(Mat4(1), Vec3(Vec2(place), 0)), Vec3(scale * Vec2(side, 1), 1));
  return HideAny({Cover(hand.sprite, pose, 1)}, {}, eyes);
}

/// The point a share of the way along some points, by length.
Vec3 Partway(const std::vector<Vec3>& points, float share) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += distance(points[i - 1], points[i]);
  float left = share * length;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float leg = distance(points[i - 1], points[i]);
    if (left <= leg && leg > 0) return glm::mix(points[i - 1], points[i], left / leg);
    left -= leg;
  }
  return points.back();
}

float Smooth(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

/// The lengths of the legs of a way, on the screen.
std::vector<float> Legs(const std::vector<Vec3>& way) {
  std::vector<float> legs;
  for (std::size_t i = 1; i < way.size(); ++i)
    legs.push_back(distance(OnScreen(way[i - 1]), OnScreen(way[i])));
  return legs;
}

float Pace(float length) {
  return std::max(std::min(kSweepPixels, length / kShortestPass), length / kLongestRub);
}

/// For how long a round of the hand hides an eye with the copy that it carries from `from` to a way, rubs to
/// and fro along it for as long as the round rubs, and leaves where the rub ends: `hidden_along` finds for
/// how many looks a stroke hides one, and `clear` whether a place does not.
float HiddenOverRound(const std::vector<Vec3>& way, Vec3 from, float rubbing, const Clear& clear,
                      const Hidden& hidden_along) {
  const int carried = static_cast<int>(distance(OnScreen(from), OnScreen(way.front())) / kLookedAlong) + 1;
  float hidden = kCarry * static_cast<float>(hidden_along(from, way.front())) / static_cast<float>(carried);
  const std::vector<float> legs = Legs(way);
  const float length = std::accumulate(legs.begin(), legs.end(), 0.f);
  if (length < 2 * kRubPixels) return hidden + (clear(way.front()) ? 0 : kRub + kLeave);
  // To the far end and back, as often as the round lasts, each stroke counted for as much of it as is gone.
  const float pace = Pace(length);
  float left = std::max({kRub, length / pace, rubbing}) * pace;
  Vec3 end = way.front();
  for (bool back = false; left > 0; back = !back) {
    for (std::size_t i = 0; i < legs.size() && left > 0; ++i) {
      const std::size_t leg = back ? legs.size() - 1 - i : i;
      const Vec3 start = way[back ? leg + 1 : leg], stop = way[back ? leg : leg + 1];
      const float gone = std::min(left / std::max(legs[leg], 1e-3f), 1.f);
      hidden += static_cast<float>(hidden_along(start, stop)) * gone * kLookedAlong / pace;
      end = glm::mix(start, stop, gone);
      left -= legs[leg];
    }
  }
  return hidden + (clear(end) ? 0 : kLeave);
}

}  // namespace

void Guide::Describe(Schema& schema) {
  schema.Field("level", level);
  schema.Field("Hand", Hand);
}

void Guide::Start() {
  if (learnt->level != level || Scenes().ActiveName() == level) *learnt = {level, {}};
  ghost_ = &object().AddChild("Ghost");
  Stop();
}

void Guide::OnDestroy() {
  for (const auto& [topic, worker] : pressed_) learnt->topics.insert(topic);
}

void Guide::Update() {
  std::erase_if(pressed_, [](const auto& entry) {
    if (entry.second && entry.second->Running()) return false;
    learnt->topics.insert(entry.first);
    return true;
  });
  if (Pointer().Pressed()) {
    // A tool, or a bare finger pressed while its hand shows, is watched until its stage is done with it: a
    // tap that leaves the work undone is shown again, after the longer wait.
    const Ref<Object> pressed = PointerTargetAt(Pointer().Position());
    if (const Ref<ToolDrag> drag = pressed ? pressed->Get<ToolDrag>() : nullptr)
      pressed_[TopicOf(*pressed)] = drag;
    if (shown_ && !dynamic_cast<const ToolDrag*>(shown_->worker.Get()))
      pressed_[shown_->topic] = shown_->worker;
  }
  if (Pointer().Held() || !Scenes().SceneStarted()) {
    resting_.clear();
    return Stop();
  }
  // Looking over the scene is dear, and a hand need not come at once.
  if ((since_glance_ += Time().delta) >= kGlance) {
    const float elapsed = std::exchange(since_glance_, 0.f);
    if (AnotherHand(*Hand)) return Stop();
    // A tool that has moved on is shown afresh once it rests.
    if (shown_ && (!shown_->worker || (dynamic_cast<const ToolDrag*>(shown_->worker.Get()) &&
                                       Moved(shown_->place, shown_->worker->object().Position()))))
      Stop();
    if (!shown_) {
      std::optional<Lesson> lesson = Waiting(Find(), elapsed);
      if (!lesson) return;
      Show(std::move(*lesson));
    }
  }
  if (!shown_) return;
  const float round = Coming() + Working() + kLeave + kPause;
  if ((time_ += Time().delta) >= round) {
    // Each round looks again, for the work moves on as it is done.
    std::vector<Lesson> lessons = Find();
    const auto same = std::ranges::find(lessons, shown_->topic, &Lesson::topic);
    if (same == lessons.end()) return Stop();
    Show(std::move(*same));
  }
  Pose();
}

void Guide::Show(Lesson lesson) {
  Stop();
  shown_ = std::move(lesson);
  time_ = 0;
  PlanDown();
  up_ = HandScale(*Hand, shown_->grip).y < 0 || PointsDown(0) ? -1 : 1;
  const auto* drag = dynamic_cast<const ToolDrag*>(shown_->worker.Get());
  side_ = drag && PressesTurned(*Hand, shown_->grip) ? -1 : 1;
  if (!drag) return;
  // Where a tool's point is far from where it is held, the hand alone would point beside the work.
  const Object& tool = drag->object();
  std::vector<Ref<SpriteRenderer>> pictures;
  tool.Collect(pictures);
  // What the tool shows only at work, such as the flosser's jet, marks where its work lands: the copy shows
  // it as the tool is then held, above the tool.
  int order = 0;
  for (const Ref<SpriteRenderer>& picture : pictures) order = std::max(order, picture->order);
  AddJets(tool, pictures);
  for (const Ref<SpriteRenderer>& picture : pictures) {
    if (!picture->sprite || picture->color.a <= 0) continue;
    const Object& from = picture->object();
    Object& part = ghost_->AddChild("Ghost");
    PoseAs(part, from, tool.Position());
    SpriteRenderer& copy = part.Add<SpriteRenderer>();
    copy.sprite = picture->sprite;
    copy.flip_y = picture->flip_y;
    copy.order = from.tag == kJet ? order + 1 : picture->order;
    copy.color = picture->color;
    ghost_parts_.emplace_back(&copy, picture->color.a);
  }
}

std::optional<Guide::Lesson> Guide::Waiting(std::vector<Lesson> lessons, float elapsed) {
  // Each tool is timed by itself, so that one still on its way does not keep another from being shown.
  std::vector<Rest> resting;
  for (const Lesson& lesson : lessons) {
    const Vec3 place = lesson.worker->object().Position();
    const auto was = std::ranges::find_if(resting_, [&](const Rest& rest) {
      return rest.worker.Get() == lesson.worker.Get() && !Moved(rest.place, place);
    });
    if (was == resting_.end())
      resting.push_back({lesson.worker, place});
    else
      resting.push_back({lesson.worker, was->place, was->rested + elapsed});
  }
  resting_ = std::move(resting);
  for (std::size_t i = 0; i < lessons.size(); ++i) {
    if (resting_[i].rested >= (pressed_.contains(lessons[i].topic) ? kReminderWait : kFirstWait))
      return std::move(lessons[i]);
  }
  return std::nullopt;
}

std::vector<Guide::Lesson> Guide::Find() const {
  // The characters are looked at as they are at rest, with their eyes open and not caught in a blink, so that
  // each round shows the same way.
  std::set<const Object*> characters;
  for (const Ref<EyeLensMovement>& lens : Scenes().All<EyeLensMovement>()) {
    const Object* top = &lens->object();
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent().Get();
    characters.insert(top);
  }
  std::vector<std::unique_ptr<AtRest>> resting;
  for (const Object* character : characters) resting.push_back(std::make_unique<AtRest>(*character));
  std::vector<Lesson> lessons;
  for (const Ref<ToolDrag>& drag : Scenes().All<ToolDrag>()) {
    if (auto lesson = ForTool(drag)) lessons.push_back(std::move(*lesson));
  }
  for (const Ref<FollowPointer>& finger : Scenes().All<FollowPointer>()) {
    if (auto lesson = ForFinger(finger->object())) lessons.push_back(std::move(*lesson));
  }
  return lessons;
}

std::optional<Guide::Lesson> Guide::ForTool(Ref<ToolDrag> drag) const {
  const Object& tool = drag->object();
  const ToolJob& job = drag->Job();
  const Ref<BoxCollider> box = tool.Get<BoxCollider>();
  if (!drag->Follows() || !box || !box->Running() || (!job.name.empty() && job.name != tool.name)) return {};
  Lesson lesson{.worker = drag, .topic = TopicOf(tool), .place = tool.Position()};
  if (learnt->topics.contains(lesson.topic)) return {};
  lesson.grip = Vec3(box->WorldShape().centre, tool.Position().z);
  if (!InView(lesson.grip) || ControlAt(OnScreen(lesson.grip))) return {};

  // Where the work is, found from the point of the tool that does it.
  Vec3 tip = tool.Position();
  // The copy leaves the open eyes in sight where it can, so that none is taken for the work, unless it is.
  const std::vector<Cover> copy = CoversOf(tool);
  std::vector<Eye> eyes = OpenEyes();
  // An eye that is the work may be covered by the tool's point, but not by the rest of it.
  std::vector<Eye> worked;
  const Clear clear = [&](Vec3 at) {
    return !HideAny(copy, Vec2(at - tip), eyes) && !HideAny(copy, Vec2(at - tip), worked, Vec2(at));
  };
  // Where the tool is drawn as it rests, and whether its copy is seen whole with its point at a place.
  const std::optional<Rect> drawn = Drawn(tool);
  const Clear seen_whole = [&](Vec3 at) { return !drawn || WhollySeen(*drawn, Vec2(at - tip)); };
  // Along a stroke too, looked at closely only where the copy passes near enough to an eye to hide it.
  const Hidden hidden_along = [&](Vec3 from, Vec3 to) {
    if (!drawn) return 0;
    const float size = std::max(distance(Vec2(tip), drawn->min), distance(Vec2(tip), drawn->max));
    const auto near = [&](const Eye& eye) {
      return DistanceToStroke(eye.pupil, Vec2(from), Vec2(to)) < size + eye.iris;
    };
    if (std::ranges::none_of(eyes, near) && std::ranges::none_of(worked, near)) return 0;
    const float step = kLookedAlong * Pixel();
    const int steps = static_cast<int>(distance(Vec2(from), Vec2(to)) / step) + 1;
    int hidden = 0;
    for (int i = 1; i < steps; ++i)
      hidden += !clear(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    return hidden;
  };
  std::vector<Vec3> way;
  if (const std::vector<Vec3> targets = job.targets ? job.targets() : std::vector<Vec3>(); !targets.empty()) {
    const Vec3 target = targets.front();
    const std::optional<Rect> mark = MarkAbout(target, tool);
    const auto is_work = [&](const Eye& eye) {
      return mark ? mark->Contains(eye.pupil) : distance(eye.pupil, Vec2(target)) < job.reach;
    };
    // Of an eye that is the work, the whole iris is looked at: the point comes to its edge, the body away.
    std::ranges::copy_if(OpenEyes(0.9f), std::back_inserter(worked), is_work);
    std::erase_if(eyes, is_work);
    const float most = kWithinReach * job.reach;
    if (job.rubs) {
      // Across the target, well within reach of it.
      const Vec3 aside(most, 0, 0);
      way = {target - aside, target + aside};
      for (Vec3& point : way) point = NearestClear(point, target, most, std::nullopt, clear);
      lesson.rubs = true;
      lesson.rubbing = job.rubbing * kRubbingToSpare;
    } else if (distance(tip, target) < job.reach) {
      return {};
    } else {
      // It may come to any side of the target within its mark, where the copy stays in view.
      std::optional<Rect> inside;
      if (mark) inside = Rect::Around(mark->Centre(), mark->Size() * kWithinMark);
      const Clear seen = [&](Vec3 at) { return clear(at) && seen_whole(at); };
      way = {NearestClear(WithinReach(target, tip, tool, job.reach), target, most, inside, seen)};
      // A tool may be taken by the first target that it comes within reach of: where another lies on the
      // way to this one, the copy goes round it.
      if (const std::optional<Vec3> met = MetFirst(targets, tip, way.front(), job.reach);
          met && *met != target) {
        const Clear in_view = [&](Vec3 at) { return InView(at) && seen(at); };
        if (const std::optional<Vec3> turn =
                RoundTheOthers(targets, target, tip, way.front(), job.reach, in_view))
          way.insert(way.begin(), *turn);
      }
    }
  } else if (std::vector<Ref<ToolTrigger>> scripts; tool.Collect(scripts), !scripts.empty()) {
    std::vector<Ref<Collider>> own;
    tool.Collect(own);
    const auto trigger =
        std::ranges::find_if(own, [](const Ref<Collider>& collider) { return collider->trigger; });
    if (trigger == own.end()) return {};
    const Collider::Shape reaching = (*trigger)->WorldShape();
    tip = Vec3(reaching.centre, tip.z);
    std::vector<Collider::Shape> wanted;
    for (const Ref<Collider>& other : Scenes().All<Collider>()) {
      const Collider::Shape shape = other->WorldShape();
      if (!IsWithin(&other->object(), tool) && scripts.front()->Wants(other->object()) &&
          InView(Vec3(shape.centre, tip.z)))
        wanted.push_back(shape);
    }
    // Each is rubbed where the copy hides no eye, if it can be, as near its middle as that allows. An eye
    // that has something wanted on it that cannot be rubbed so is the work.
    const auto stops = [&] {
      // Where it leaves the whole of each of them in sight, if it can, or else their middles.
      std::vector<Eye> whole = OpenEyes(0.9f);
      std::erase_if(whole, [&](const Eye& iris) {
        return std::ranges::none_of(eyes, [&](const Eye& eye) { return eye.pupil == iris.pupil; });
      });
      const Clear wholly = [&](Vec3 at) { return !HideAny(copy, Vec2(at - tip), whole); };
      std::vector<Vec3> at;
      for (const Collider::Shape& shape : wanted)
        at.push_back(ClearWithin(shape, reaching, tip.z, {wholly, clear}));
      return at;
    };
    const std::vector<Vec3> first = stops();
    std::erase_if(eyes, [&](const Eye& eye) {
      for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (distance(wanted[i].centre, eye.pupil) < eye.iris && HideAny(copy, Vec2(first[i] - tip), {eye}))
          return true;
      }
      return false;
    });
    way = WayOver(stops(), tip, std::nullopt, 0, clear, hidden_along);
    lesson.rubs = true;
  } else if (const Ref<Rubmask> card = CardOf(tool)) {
    tip = card->BrushPos->Position();
    // The open eyes are drawn over a card, so that nothing painted on it shows there.
    std::vector<Vec3> left = LeftOf(*card);
    const auto on_an_eye = [&](Vec3 point) {
      return std::ranges::any_of(eyes, [&](const Eye& eye) {
        return std::ranges::any_of(eye.drawn, [&](const Cover& iris) { return iris.Hides(Vec2(point)); });
      });
    };
    if (!std::ranges::all_of(left, on_an_eye)) std::erase_if(left, on_an_eye);
    way = WayOver(std::move(left), tip, Spacing(*card), Broad(*card), clear, hidden_along);
    lesson.rubs = true;
  }
  // A rub keeps the whole copy in view, as far along the way as the tool's point can go with it.
  std::optional<Rect> room;
  if (drawn && lesson.rubs) {
    room = RoomFor(tip, *drawn);
    for (Vec3& point : way) point = Within(point, *room);
  }
  // A rub sets off from whichever end of its way hides the eyes for less of its round, the way there
  // included.
  if (lesson.rubs && way.size() > 1) {
    std::vector<Vec3> back(way.rbegin(), way.rend());
    if (HiddenOverRound(back, tip, lesson.rubbing, clear, hidden_along) <
        HiddenOverRound(way, tip, lesson.rubbing, clear, hidden_along))
      way = std::move(back);
  }
  // The copy is carried there round an eye that the straight way would hide for longer, where it is seen
  // whole all the way; a tool that is brought somewhere turns where no other target would take it first.
  std::optional<Vec3> turn;
  if (!way.empty() && (lesson.rubs || way.size() == 1)) {
    const std::vector<Vec3> targets = job.targets ? job.targets() : std::vector<Vec3>();
    const auto takes_another = [&](Vec3 from, Vec3 to) {
      const std::optional<Vec3> met = MetFirst(targets, from, to, job.reach);
      return met && *met != targets.front();
    };
    const Clear turns = [&](Vec3 at) {
      return InView(at) && seen_whole(at) &&
             (lesson.rubs || (!takes_another(tip, at) && !takes_another(at, way.front())));
    };
    if (const std::optional<Vec3> round = CarryRound(tip, way.front(), hidden_along, turns);
        round && lesson.rubs)
      turn = round;
    else if (round)
      way.insert(way.begin(), *round);
  }
  // The finger goes as far as the tool has to, so that the point that works comes to the work: a player who
  // follows the hand puts the tool, and not the finger, on it. It never leaves the screen: where the middle
  // of the tool would lead it off, it takes hold nearer the tool's point. Where the hand that holds a tool
  // at its work would hide an eye there, even one that is the work, it takes hold elsewhere along the tool
  // where that leaves the eyes in sight, or, where it rubs, where it hides them for the least of its way, as
  // it is then seen, pointing in from either side.
  const Collider::Shape shape = box->WorldShape();
  const Vec2 toward = shape.Nearest(Vec2(tip)) - shape.centre;
  // A hand brought to an eye leaves all of it in sight; one that rubs about it, as over a lid, its middle.
  const std::vector<Eye> all_eyes = OpenEyes(lesson.rubs ? 0.5f : 0.9f);
  const std::optional<Rect> rest = RestOnScreen(tool);
  // A rub is looked at all along its way, a look every few pixels.
  const float looked_along = kLookedAlong * Pixel();
  const auto hiding_at = [&](const std::vector<Vec3>& fingers) {
    const auto hides = [&](Vec3 finger) {
      return HandHides(*Hand, HandScale(*Hand, finger), fingers, rest, finger, all_eyes);
    };
    std::ptrdiff_t hidden = hides(fingers.front());
    for (std::size_t i = 1; i < fingers.size(); ++i) {
      const int looks =
          lesson.rubs ? static_cast<int>(distance(fingers[i - 1], fingers[i]) / looked_along) + 1 : 1;
      for (int look = 1; look <= looks; ++look)
        hidden +=
            hides(glm::mix(fingers[i - 1], fingers[i], static_cast<float>(look) / static_cast<float>(looks)));
    }
    return hidden;
  };
  std::ptrdiff_t hiding = std::numeric_limits<std::ptrdiff_t>::max();
  for (const float share : {0.f, 1 / 3.f, 2 / 3.f, -1 / 3.f, -2 / 3.f}) {
    const Vec3 grip(shape.centre + toward * share, lesson.grip.z);
    std::vector<Vec3> fingers;
    // A tool that is brought somewhere goes round another target only where the finger can, and is brought.
    for (const Vec3 point : way) {
      if (const Vec3 finger(Vec2(grip) + Vec2(point) - Vec2(tip), grip.z); InView(finger))
        fingers.push_back(finger);
      else if (!lesson.rubs && point == way.back())
        fingers.clear();
    }
    if (!InView(grip) || fingers.empty() || fingers.size() < lesson.way.size()) continue;
    if (const std::ptrdiff_t here = hiding_at(fingers); fingers.size() > lesson.way.size() || here < hiding)
      lesson.grip = grip, lesson.way = std::move(fingers), hiding = here;
    if (lesson.way.size() == way.size() && hiding == 0) break;
  }
  if (lesson.way.empty()) return {};
  if (turn && InView(lesson.grip + *turn - tip)) lesson.turn = lesson.grip + *turn - tip;
  if (room) lesson.room = Rect{room->min + Vec2(lesson.grip - tip), room->max + Vec2(lesson.grip - tip)};
  return lesson;
}

std::optional<Guide::Lesson> Guide::ForFinger(const Object& finger) const {
  const Ref<Rubmask> card = CardOf(finger);
  if (!card || !card->InputEnabled) return {};
  Lesson lesson{.worker = finger.Get<FollowPointer>(),
                .topic = TopicOf(finger),
                .place = finger.Position(),
                .rubs = true};
  if (learnt->topics.contains(lesson.topic)) return {};
  std::vector<Vec3> left = LeftOf(*card);
  std::erase_if(left, [](Vec3 point) { return bool{ControlAt(OnScreen(point))}; });
  const std::optional<Vec3> start = NearestMiddle(left);
  if (!start) return {};
  for (const Vec3 point : WayOver(std::move(left), *start, Spacing(*card), Broad(*card)))
    lesson.way.push_back(Vec3(Vec2(point), 0));
  lesson.grip = lesson.way.front();
  return lesson;
}

float Guide::Coming() const {
  return dynamic_cast<const ToolDrag*>(shown_->worker.Get()) ? kPress + kCarry : 0;
}

float Guide::Working() const {
  if (!shown_->rubs) return kHold;
  const std::vector<float> legs = Legs(shown_->way);
  const float length = std::accumulate(legs.begin(), legs.end(), 0.f);
  // A bare finger goes on rubbing for as long as a tool would be carried, so that its round lasts as long.
  return std::max({kRub, length / Pace(length), shown_->rubbing}) + kPress + kCarry - Coming();
}

Vec3 Guide::AlongTheWay(float working_for) const {
  const std::vector<Vec3>& way = shown_->way;
  const std::vector<float> legs = Legs(way);
  const float length = std::accumulate(legs.begin(), legs.end(), 0.f);
  if (length < 2 * kRubPixels) {
    // A small patch is rubbed where it lies.
    const float pixels = kRubPixels * std::sin(2 * std::numbers::pi_v<float> * kRubsPerSecond * working_for);
    return way.front() + Vec3(pixels * Pixel(), 0, 0);
  }
  // To the far end, and back if there is time.
  float pixels = std::fmod(working_for * Pace(length), 2 * length);
  if (pixels > length) pixels = 2 * length - pixels;
  for (std::size_t leg = 0; leg < legs.size(); ++leg) {
    if (pixels <= legs[leg] || leg + 1 == legs.size())
      return way[leg] + (way[leg + 1] - way[leg]) * std::min(pixels / std::max(legs[leg], 1e-3f), 1.f);
    pixels -= legs[leg];
  }
  return way.back();
}

Vec3 Guide::PlaceAt(float time) const {
  const float carried = Smooth((time - kPress) / kCarry);
  const float working_for = std::max(time - Coming(), 0.f);
  std::vector<Vec3> carrying{shown_->grip};
  if (shown_->turn) carrying.push_back(*shown_->turn);
  carrying.insert(carrying.end(), shown_->way.begin(),
                  shown_->rubs ? shown_->way.begin() + 1 : shown_->way.end());
  // It takes the tool where it rests, wherever that is, and keeps the copy in view once it rubs. A bare
  // finger is never still: it rubs from the moment it presses in until it has gone.
  if (!shown_->rubs || working_for <= 0) return Partway(carrying, carried);
  const Vec3 place = AlongTheWay(Coming() > 0 ? std::min(working_for, Working()) : working_for);
  return shown_->room ? Within(place, *shown_->room) : place;
}

void Guide::PlanDown() {
  down_ = {};
  const auto* drag = dynamic_cast<const ToolDrag*>(shown_->worker.Get());
  const std::optional<Rect> rest = drag ? RestOnScreen(drag->object()) : std::nullopt;
  const std::vector<Eye> eyes = OpenEyes(shown_->rubs ? 0.5f : 0.9f);
  // At each look along the round, how much more pointing down hides an eye than pointing up: nothing where it
  // points down anyway, and too much where it would leave the screen at the top or reach under the banner.
  const float round = Coming() + Working() + kLeave;
  std::vector<float> dearer;
  for (float time = 0; time < round; time += kLookedEvery) {
    const Vec3 place = PlaceAt(time);
    const Vec2 up = HandScale(*Hand, place), down = up * Vec2(1, -1);
    const auto hides = [&](Vec2 scale) {
      return HandHides(*Hand, scale, shown_->way, rest, place, eyes) ? 1.f : 0.f;
    };
    const Rect drawn = HandOnScreen(*Hand, place, down);
    if (up.y < 0)
      dearer.push_back(0);
    else if (drawn.max.y > kScreen.max.y || drawn.min.y <= kScreen.min.y + kBanner)
      dearer.push_back(INFINITY);
    else
      dearer.push_back(hides(down) - hides(up));
  }
  // It points down for the one stretch of the round that spares the eyes the most, the shortest of those that
  // spare them as much, so that it turns over there and back at most; and for no shorter one than it takes
  // to turn.
  const auto shortest = static_cast<std::size_t>(kTurn / kLookedEvery);
  std::pair<float, std::size_t> best(0, 0);
  for (std::size_t from = 0; from < dearer.size(); ++from) {
    float cost = 0;
    for (std::size_t to = from; to < dearer.size() && std::isfinite(cost += dearer[to]); ++to) {
      if (const std::pair here(cost, to - from); to - from >= shortest && here < best) {
        best = here;
        down_ = {static_cast<float>(from) * kLookedEvery, static_cast<float>(to + 1) * kLookedEvery};
      }
    }
  }
}

bool Guide::PointsDown(float time) const {
  // It is halfway over as the stretch begins, and halfway back as it ends.
  return time + kTurn / 2 >= down_.first && time + kTurn / 2 < down_.second;
}

void Guide::Pose() {
  const float leaving = time_ - Coming() - Working();
  const auto* drag = dynamic_cast<const ToolDrag*>(shown_->worker.Get());
  const Vec3 place = PlaceAt(time_);
  Object& hand = Hand->object();
  hand.SetPosition({place.x, place.y, 0});
  // It comes down onto the tool as it presses.
  const float press = 1 + (kPressed - 1) * (1 - Smooth(time_ / kPress));
  // A hand points down from above where its wrist would go under the banner, as it may where it takes hold
  // of a tool low on the screen, and up from below elsewhere, so that it does not cover the work that it
  // points at: it turns back up once it is a little clear. Where pointing up would hide an eye, as over a
  // forehead, it points down for a stretch, turning halfway by its start.
  const Vec2 scale = HandScale(*Hand, place, up_ < 0 ? kRubPixels : 0);
  const bool down = scale.y < 0 || PointsDown(time_);
  const float turning = Time().delta / kTurn * 2;
  up_ = down ? std::max(up_ - turning, -1.f) : std::min(up_ + turning, 1.f);
  // A hand whose wrist would leave the screen at the right as it works turns over once it is clear of the
  // tool where it waits, to point in from the left, where that keeps it whole and still clear of the tool.
  const std::optional<Rect> rest = drag ? RestOnScreen(drag->object()) : std::nullopt;
  // A way that spans the screen, as a bare finger's over a whole head of hair does, turns over where the
  // wrist would leave it, and back where the turned hand would leave it at the left.
  const bool from_left =
      (drag && time_ < kPress && PressesTurned(*Hand, shown_->grip)) ||
      TurnedOver(*Hand, scale, shown_->way, rest, place) ||
      (ClearTurned(*Hand, scale, rest, place) && (Leaves(*Hand, scale, place) || side_ < 0));
  side_ = from_left ? std::max(side_ - turning, -1.f) : std::min(side_ + turning, 1.f);
  hand.SetLocalScale(Vec3(Vec2(scale.x * side_, std::abs(scale.y) * up_), 1) * press);
  Hand->color.a = std::min(Smooth(time_ / (kPress / 2)), 1 - Smooth(leaving / kLeave));

  if (drag) {
    ghost_->SetPosition(drag->object().Position() + Vec3(Vec2(place - shown_->grip), 0));
    const float seen =
        kGhost * std::min(Smooth((time_ - kPress) / kGhostComing), 1 - Smooth(leaving / kLeave));
    for (const auto& [part, alpha] : ghost_parts_) part->color.a = alpha * seen;
  }
}

void Guide::Stop() {
  shown_.reset();
  Hand->color.a = 0;
  for (const auto& [part, alpha] : ghost_parts_) {
    part->object().SetActive(false);
    Destroy(Ref<Object>(&part->object()));
  }
  ghost_parts_.clear();
}

}  // namespace spruce
