#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace spruce {

/// What tells one kind of drag from another. Each kind is a named constant beside its stage.
struct DragStyle {
  /// The first child's sorting order while the tool is held; none leaves the child alone.
  std::optional<int> child_held = 49;
  /// And once it is home, counted from the tool's own order.
  int child_home = -1;
  float home_power = 1;
  bool taps = true;
  /// Whether it keeps `GameManager::Clicked`.
  bool sets_clicked = false;
  /// Whether the tool is dragged at depth 0 rather than at its own.
  bool flat = false;
};

/// The drag of the painting stages, from which the other card stages' drags depart.
inline constexpr DragStyle kPaintingDrag{.sets_clicked = true};

/// Where a tool has to be brought: world positions, in the order in which they are tried.
using Targets = std::function<std::vector<Vec3>()>;
Targets TargetAt(Ref<Object> object);
/// Follows the list as it shrinks.
Targets TargetsIn(const std::vector<Ref<Object>>& objects);

class ToolDrag;

/// What a stage wants of one tool.
struct ToolJob {
  /// A tool of any other name is only carried about. Empty serves any.
  std::string_view name;
  std::function<void(ToolDrag&)> on_press, on_release;
  /// When the home jump lands.
  std::function<void(ToolDrag&)> on_home;

  Targets targets;
  float reach = 0;
  /// Whether the tool works by being moved about over its target, rather than by being brought there.
  bool rubs = false;
  /// How long such a tool has to be kept moving within reach for its work to be done, in seconds, if it is
  /// known.
  float rubbing = 0;
  /// On every drag frame with a target nearer than `reach`, for the first such target.
  std::function<void(ToolDrag&, std::size_t)> on_reach;

  /// Gate flags. While the first is false the tool is not moved, and while the second is, a release is
  /// ignored.
  Static<bool>* follows_if = nullptr;
  Static<bool>* returns_if = nullptr;
};

/// Which sorting orders a tool gets back when it arrives: none, its own, or its first child's too.
enum class Restore { kNone, kOwn, kBoth };

/// The job of a tool that is done with its first hit: the drag ends, and `arrived` is told which target it
/// was.
ToolJob Errand(std::string_view name, Targets targets, float reach, std::function<void(std::size_t)> arrived,
               Restore restore = Restore::kOwn);
/// The same with one target.
ToolJob Errand(std::string_view name, Ref<Object> target, float reach, std::function<void()> arrived,
               Restore restore = Restore::kOwn);

/// Moves a tool with the pointer, lifts it above the scene while it is held, and sends it home on release.
class ToolDrag : public PointerTarget {
 public:
  explicit ToolDrag(DragStyle style = {}, ToolJob job = {}) : style_(style), job_(std::move(job)) {}

  const ToolJob& Job() const { return job_; }
  bool Follows() const { return !job_.follows_if || *job_.follows_if; }
  /// Whether the player holds the tool: from its press until the pointer is let go, even while it is at work.
  bool Held() const { return held_; }
  /// Whether the tool stands where it was handed over, as it stood then.
  bool AtHome() const;
  /// The jump home of a tool let go short of its work.
  void GoHome();
  /// Measures the straight line from the tool, and tests it against the job's reach.
  bool InReach(Vec3 target);
  /// Puts the tool back at its own sorting order, and with `RestoreOrders` its first child too.
  void RestoreOrder() { Curr_Sp->order = Sort; }
  void RestoreOrders();
  /// Removes this drag. No release follows, and the tool stays where it is.
  void OnEnableFalse();

  void Describe(Schema& schema) override;
  void Start() override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;

  /// The tool's own sorting order.
  int Sort = 0;
  /// Whether the tool had moved between the last two drag frames.
  bool moving = false;

 protected:
  DragStyle style_;
  ToolJob job_;

 private:
  bool Serves() const { return job_.name.empty() || job_.name == object().name; }
  void Tell(const std::function<void(ToolDrag&)>& hook);
  /// Stops a jump and turn home, where the tool is caught on its way.
  void StopGoingHome() const;
  Vec3 PointerInWorld() const { return _cam->ScreenToWorld(Pointer().Position()); }

  Vec3 offset{}, Pos{}, Cpos{};
  Ref<SpriteRenderer> Child_Sp, Curr_Sp;
  Ref<Camera> _cam;
  float Dis = 0;
  /// The tool's angle as it stood when the drag started.
  float home_angle_ = 0;
  bool held_ = false;
  Ref<Tween> home_jump_, home_turn_;
};

inline ToolDrag& AddDrag(Ref<Object> tool, const DragStyle& style, ToolJob job = {}) {
  return tool->Add<ToolDrag>(style, std::move(job));
}
/// Harmless if the tool has none.
void RemoveDrag(Ref<Object> tool);
void RemoveDragAndCollider(Ref<Object> tool);

/// A script on a tool that acts when the tool's trigger enters certain objects.
class ToolTrigger : public Component {
 public:
  /// Whether entering this object would count now.
  virtual bool Counts(const Object& other) const = 0;
  /// Whether this object is still to be counted, once the tool is held.
  virtual bool Wants(const Object& other) const { return Counts(other); }

  void OnTriggerEnter(Object& other) override {
    if (Counts(other)) Count(other);
  }

 private:
  virtual void Count(Object& other) = 0;
};

/// Lifts a tool's round trigger for one step after each `length` of travel, so that rubbing keeps entering a
/// patch that the tool never leaves, whichever way it goes. A tool that is held still enters nothing.
class Strokes : public Component {
 public:
  void Describe(Schema& schema) override { schema.Field("length", length_); }
  void OnTriggerEnter(Object&) override { travelled_ = 0; }
  void Update() override;

 private:
  float length_ = 1, travelled_ = 0;
  Vec3 last_{};
};

/// Keeps its object under the pointer: the paint point of a card that is rubbed with a bare finger.
class FollowPointer : public Component {
 public:
  void Update() override {
    object().SetPosition({Vec2(Camera::Main()->ScreenToWorld(Pointer().Position())), 0});
  }
};

}  // namespace spruce
