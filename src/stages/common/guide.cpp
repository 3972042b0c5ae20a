#include "stages/common/guide.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

#include "rubmask/rubmask.h"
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

/// One round of the hand, in seconds: it comes in and presses, carries the tool over, rubs or holds, and
/// goes.
constexpr float kPress = 0.3f, kCarry = 0.9f, kRub = 1.5f, kHold = 0.4f, kLeave = 0.3f, kPause = 0.4f;
/// A rub goes to and fro a finger's width, twice a second.
constexpr float kRubPixels = 30, kRubsPerSecond = 2;
/// The hand's scale at the camera's usual size; it keeps its size on the screen as the camera zooms.
constexpr float kHandScale = 1.2f, kUsualCamera = 7.6f;
/// How strongly the carried copy of a tool shows, and how soon it comes as the hand sets off.
constexpr float kGhost = 0.55f, kGhostComing = 0.25f;
/// What the banner covers at the foot of the screen.
constexpr float kBanner = 100;
/// How finely a card is searched for what is left of it.
constexpr int kTexelStride = 4;

Vec2 OnScreen(Vec3 world) { return Vec2(Apply(Camera::Main()->WorldToScreen(), world)); }

bool UnderBanner(Vec3 world) { return OnScreen(world).y <= kScreen.min.y + kBanner; }

bool InView(Vec3 world) { return kScreen.Contains(OnScreen(world)) && !UnderBanner(world); }

bool IsWithin(const Object* object, const Object& top) {
  for (; object; object = object->Parent().Get()) {
    if (object == &top) return true;
  }
  return false;
}

/// Of some points, the one nearest their middle: it lies in the thick of them, whatever their shape.
std::optional<Vec3> NearestMiddle(const std::vector<Vec3>& points) {
  if (points.empty()) return std::nullopt;
  Vec3 middle{};
  for (const Vec3 point : points) middle += point / static_cast<float>(points.size());
  return std::ranges::min(points, {}, [&](Vec3 point) { return distance(point, middle); });
}

/// What is left of a card, in view.
std::optional<Vec3> LeftOf(const Rubmask& card) {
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
  return NearestMiddle(left);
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

/// Whether a stage shows a hand of its own.
bool AnotherHand(const SpriteRenderer& ours) {
  for (const Ref<SpriteRenderer>& sprite : Scenes().All<SpriteRenderer>()) {
    if (sprite.Get() != &ours && sprite->sprite && sprite->sprite->name == ours.sprite->name &&
        sprite->color.a > 0.05f)
      return true;
  }
  return false;
}

float Smooth(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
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
    // A tool is watched until its stage is done with it; a bare finger has nothing more to learn.
    const Ref<Object> pressed = PointerTargetAt(Pointer().Position());
    if (const Ref<ToolDrag> drag = pressed ? pressed->Get<ToolDrag>() : nullptr)
      pressed_[TopicOf(*pressed)] = drag;
    if (shown_ && !dynamic_cast<const ToolDrag*>(shown_->worker.Get())) learnt->topics.insert(shown_->topic);
  }
  if (Pointer().Held() || !Scenes().SceneStarted()) return Stop();
  // Looking over the scene is dear, and a hand need not come at once.
  if ((since_glance_ += Time().delta) >= kGlance) {
    const float elapsed = std::exchange(since_glance_, 0.f);
    if (AnotherHand(*Hand)) return Stop();
    if (shown_ && !shown_->worker) Stop();
    if (!shown_) {
      const std::optional<Lesson> lesson = Find();
      if (!lesson || !Waiting(*lesson, elapsed)) return;
      Show(*lesson);
    }
  }
  if (!shown_) return;
  const float round = kPress + kCarry + (shown_->rubs ? kRub : kHold) + kLeave + kPause;
  if ((time_ += Time().delta) >= round) {
    // Each round looks again, for the work moves on as it is done.
    const std::optional<Lesson> lesson = Find();
    if (!lesson || lesson->topic != shown_->topic) return Stop();
    Show(*lesson);
  }
  Pose();
}

void Guide::Show(Lesson lesson) {
  Stop();
  shown_ = std::move(lesson);
  time_ = 0;
  const auto* drag = dynamic_cast<const ToolDrag*>(shown_->worker.Get());
  if (!drag) return;
  // Where a tool's point is far from where it is held, the hand alone would point beside the work.
  const Object& tool = drag->object();
  std::vector<Ref<SpriteRenderer>> pictures;
  tool.Collect(pictures);
  for (const Ref<SpriteRenderer>& picture : pictures) {
    if (!picture->sprite || picture->color.a <= 0) continue;
    const Object& from = picture->object();
    Object& part = ghost_->AddChild("Ghost");
    part.SetLocalPosition(from.Position() - tool.Position());
    part.SetLocalRotation(from.Rotation());
    part.SetLocalScale(from.WorldScale());
    SpriteRenderer& copy = part.Add<SpriteRenderer>();
    copy.sprite = picture->sprite;
    copy.flip_y = picture->flip_y;
    copy.order = picture->order;
    copy.color = picture->color;
    ghost_parts_.emplace_back(&copy, picture->color.a);
  }
}

bool Guide::Waiting(const Lesson& lesson, float elapsed) {
  const Vec3 place = lesson.worker->object().Position();
  if (waiting_.Get() != lesson.worker.Get() || place != rest_) {
    waiting_ = lesson.worker;
    rest_ = place;
    rested_ = 0;
  }
  rested_ += elapsed;
  return rested_ >= (pressed_.contains(lesson.topic) ? kReminderWait : kFirstWait);
}

std::optional<Guide::Lesson> Guide::Find() const {
  for (const Ref<ToolDrag>& drag : Scenes().All<ToolDrag>()) {
    if (auto lesson = ForTool(drag)) return lesson;
  }
  for (const Ref<FollowPointer>& finger : Scenes().All<FollowPointer>()) {
    if (auto lesson = ForFinger(finger->object())) return lesson;
  }
  return std::nullopt;
}

std::optional<Guide::Lesson> Guide::ForTool(Ref<ToolDrag> drag) const {
  const Object& tool = drag->object();
  const ToolJob& job = drag->Job();
  const Ref<BoxCollider> box = tool.Get<BoxCollider>();
  if (!drag->Follows() || !box || !box->Running() || (!job.name.empty() && job.name != tool.name)) return {};
  Lesson lesson{.worker = drag, .topic = TopicOf(tool)};
  if (learnt->topics.contains(lesson.topic)) return {};
  lesson.grip = Vec3(box->WorldShape().centre, tool.Position().z);
  if (!InView(lesson.grip) || ControlAt(OnScreen(lesson.grip))) return {};

  // Where the work is, found from the point of the tool that does it.
  Vec3 tip = tool.Position();
  std::optional<Vec3> spot;
  if (const std::vector<Vec3> targets = job.targets ? job.targets() : std::vector<Vec3>(); !targets.empty()) {
    if (distance(tip, targets.front()) < job.reach) return {};
    spot = targets.front();
  } else if (std::vector<Ref<ToolTrigger>> scripts; tool.Collect(scripts), !scripts.empty()) {
    std::vector<Ref<Collider>> own;
    tool.Collect(own);
    const auto trigger =
        std::ranges::find_if(own, [](const Ref<Collider>& collider) { return collider->trigger; });
    if (trigger == own.end()) return {};
    tip = Vec3((*trigger)->WorldShape().centre, tip.z);
    std::vector<Vec3> wanted;
    for (const Ref<Collider>& other : Scenes().All<Collider>()) {
      const Vec3 centre(other->WorldShape().centre, tip.z);
      if (!IsWithin(&other->object(), tool) && scripts.front()->Wants(other->object()) && InView(centre))
        wanted.push_back(centre);
    }
    spot = NearestMiddle(wanted);
    lesson.rubs = true;
  } else if (const Ref<Rubmask> card = CardOf(tool)) {
    tip = card->BrushPos->Position();
    spot = LeftOf(*card);
    lesson.rubs = true;
  }
  if (!spot) return {};
  // The finger goes as far as the tool has to, so that the point that works comes to the work: a player who
  // follows the hand puts the tool, and not the finger, on it.
  lesson.spot = Vec3(Vec2(lesson.grip) + Vec2(*spot) - Vec2(tip), lesson.grip.z);
  return lesson;
}

std::optional<Guide::Lesson> Guide::ForFinger(const Object& finger) const {
  const Ref<Rubmask> card = CardOf(finger);
  if (!card || !card->InputEnabled) return {};
  Lesson lesson{.worker = finger.Get<FollowPointer>(), .topic = TopicOf(finger), .rubs = true};
  if (learnt->topics.contains(lesson.topic)) return {};
  const std::optional<Vec3> spot = LeftOf(*card);
  if (!spot || ControlAt(OnScreen(*spot))) return {};
  lesson.grip = lesson.spot = Vec3(Vec2(*spot), 0);
  return lesson;
}

void Guide::Pose() {
  const Ref<Camera> camera = Camera::Main();
  const float size = camera->size / kUsualCamera;
  const float working = shown_->rubs ? kRub : kHold;
  const float carried = Smooth((time_ - kPress) / kCarry);
  const float working_for = std::max(time_ - kPress - kCarry, 0.f);
  const float leaving = time_ - kPress - kCarry - working;

  Vec3 place = shown_->grip + (shown_->spot - shown_->grip) * carried;
  if (shown_->rubs && working_for > 0 && leaving < 0) {
    const float pixels = kRubPixels * std::sin(2 * std::numbers::pi_v<float> * kRubsPerSecond * working_for);
    place.x += pixels * 2 * camera->size / kScreenSize.y;
  }
  Object& hand = Hand->object();
  hand.SetPosition({place.x, place.y, 0});
  // It comes down onto the tool as it presses.
  constexpr float kPressed = 1.3f;
  const float press = 1 + (kPressed - 1) * (1 - Smooth(time_ / kPress));
  // A hand whose wrist would go under the banner points down from above.
  const float lowest = Hand->sprite->rect.min.y * kHandScale * size * kPressed;
  const bool from_above =
      UnderBanner(shown_->grip + Vec3(0, lowest, 0)) || UnderBanner(shown_->spot + Vec3(0, lowest, 0));
  hand.SetLocalScale(Vec3(1, from_above ? -1 : 1, 1) * kHandScale * size * press);
  Hand->color.a = std::min(Smooth(time_ / (kPress / 2)), 1 - Smooth(leaving / kLeave));

  if (const auto* drag = dynamic_cast<const ToolDrag*>(shown_->worker.Get())) {
    ghost_->SetPosition(drag->object().Position() + Vec3(Vec2(place - shown_->grip), 0));
    const float seen =
        kGhost * std::min(Smooth((time_ - kPress) / kGhostComing), 1 - Smooth(leaving / kLeave));
    for (const auto& [part, alpha] : ghost_parts_) part->color.a = alpha * seen;
  }
}

void Guide::Stop() {
  shown_.reset();
  waiting_ = {};
  Hand->color.a = 0;
  for (const auto& [part, alpha] : ghost_parts_) {
    part->object().SetActive(false);
    Destroy(Ref<Object>(&part->object()));
  }
  ghost_parts_.clear();
}

}  // namespace spruce
