#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/signal.h"

namespace spruce {

struct Value;

/// One state of an animator: keyframed properties of objects, and events at set times.
struct AnimatorState {
  std::string name;
  /// The bool parameter that enters this state when it turns true.
  std::string when;
  bool loop = false;
  float seconds = 0;
  /// Each poses one property for a time.
  std::vector<std::function<void(float)>> tracks;
  std::vector<std::pair<float, Event>> events;
};

void Read(const Value& value, std::vector<AnimatorState>& out);

/// Plays keyframes, from its first state on. It pauses while disabled, and rewinds when its object is
/// switched off. A state that has ended leaves its objects alone.
class Animator : public Component {
 public:
  /// Starts a state from its beginning.
  void Play(std::string_view state);
  void SetBool(std::string_view parameter, bool value);
  /// Back to the start of the first state, with every parameter false.
  void Rebind();

  void Describe(Schema& schema) override;
  void OnDisable() override;
  void Animate() override;

 private:
  friend class AtRest;

  /// A moment of a state.
  struct Pose {
    std::size_t state = 0;
    float time = 0;
  };

  void Enter(std::size_t state);
  void Apply(Pose pose) const;

  std::vector<AnimatorState> states_;
  std::set<std::string, std::less<>> raised_;
  std::size_t state_ = 0;
  double time_ = 0;
  bool ended_ = false;
  /// The moment at which it last posed its objects, if it has.
  std::optional<Pose> posed_;
};

/// While it lives, each running animator below an object that last posed its objects in a loop holds them as
/// the loop begins, and then poses them back. So a character is seen at rest, as it is most of the time: with
/// its eyes open, and not caught in a blink.
class AtRest {
 public:
  explicit AtRest(const Object& top);
  ~AtRest();
  AtRest(const AtRest&) = delete;
  AtRest& operator=(const AtRest&) = delete;

 private:
  std::vector<Ref<Animator>> looping_;
};

}  // namespace spruce
