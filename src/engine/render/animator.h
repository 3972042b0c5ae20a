#pragma once

#include <functional>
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
  void Enter(std::size_t state);

  std::vector<AnimatorState> states_;
  std::set<std::string, std::less<>> raised_;
  std::size_t state_ = 0;
  double time_ = 0;
  bool ended_ = false;
};

}  // namespace spruce
