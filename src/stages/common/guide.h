#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "stages/common/tool_drag.h"

namespace spruce {

/// Shows a new player what to do next. When a tool has come to rest and waits, a hand takes it and moves a
/// faint copy of it to where its work is: to the place where it is to be brought, or, where it works by
/// rubbing, along a way over all that is left of its work, to and fro. A card rubbed with a bare finger gets
/// the rubbing alone. It goes round until the player presses.
///
/// A hand is shown for each tool the first time that a kind of stage offers it in a level, and again, while
/// that stage lasts, whenever the tool waits long after a press. Both scenes of a level are one level: a
/// level's first scene, which bears its name, starts afresh. No hand shows while a stage shows one of its
/// own.
class Guide : public Component {
 public:
  /// How long a tool waits before it is shown, before it has been pressed and after.
  static constexpr float kFirstWait = 0.5f, kReminderWait = 3;
  /// How often it looks for a tool that waits.
  static constexpr float kGlance = 0.25f;
  /// How far, in world units, a waiting tool may drift as it settles or bobs and still be where it was.
  static constexpr float kDrift = 0.02f;

  void Describe(Schema& schema) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// What the hand shows: where it takes hold, and the way that it then goes, with the tool's working point
  /// on the work; in world points. A tool that is brought somewhere has a way that ends where it is brought,
  /// with a turn before that where it goes round another target.
  struct Lesson {
    /// What the player has to press: a tool's drag or a paint point under the finger.
    Ref<Component> worker;
    std::string topic;
    /// Where the tool stood, and where the hand takes hold of it.
    Vec3 place, grip;
    std::vector<Vec3> way;
    /// Where the hand turns as it carries a tool that rubs to the start of its way, if it goes round an eye.
    std::optional<Vec3> turn;
    bool rubs = false;
    /// How long the work takes to rub, if it is known.
    float rubbing = 0;
    /// Where the finger may go as it rubs, for the copy of the tool that it carries to be seen whole.
    std::optional<Rect> room;
  };
  /// A tool that waits: where it came to rest, and for how long it has been there.
  struct Rest {
    Ref<Component> worker;
    Vec3 place;
    float rested = 0;
  };

  /// Every tool that has something to be shown, in the scene's order.
  std::vector<Lesson> Find() const;
  std::optional<Lesson> ForTool(Ref<ToolDrag> drag) const;
  std::optional<Lesson> ForFinger(const Object& finger) const;
  /// Of the lessons, the first whose tool has rested long enough, counting `elapsed` since the last look.
  std::optional<Lesson> Waiting(std::vector<Lesson> lessons, float elapsed);
  void Show(Lesson lesson);
  /// How long the hand takes to press and carry the tool to its work, in seconds: a bare finger has nothing
  /// to carry, and rubs as it presses in.
  float Coming() const;
  /// How long the hand works at the end of its way, in seconds.
  float Working() const;
  /// Where the hand is on its way, `working_for` seconds into its work.
  Vec3 AlongTheWay(float working_for) const;
  /// Where the hand's finger is, `time` seconds into its round.
  Vec3 PlaceAt(float time) const;
  /// Finds when in its round the hand points down from above for the eyes' sake.
  void PlanDown();
  /// Whether it points down from above for the eyes' sake, `time` seconds into its round.
  bool PointsDown(float time) const;
  void Pose();
  void Stop();

  std::string level;
  Ref<SpriteRenderer> Hand;

  std::optional<Lesson> shown_;
  float time_ = 0;
  /// Which way the hand points: 1 in from the right, -1 turned over, in from the left.
  float side_ = 1;
  /// Which way up it points: 1 up from below, -1 down from above.
  float up_ = 1;
  /// When in the round it points down from above, besides where it would reach under the banner, in seconds.
  std::pair<float, float> down_;
  /// The copy of the shown tool's pictures that the hand carries, each with the alpha of its own.
  Ref<Object> ghost_;
  std::vector<std::pair<Ref<SpriteRenderer>, float>> ghost_parts_;
  std::vector<Rest> resting_;
  float since_glance_ = 0;
  /// The drags of the topics that have been pressed in this scene.
  std::map<std::string, Ref<Component>> pressed_;
};

}  // namespace spruce
