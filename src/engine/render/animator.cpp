/*
 * Reads animation states from content and plays one of them at a time. Each track becomes a
 * function that sets one property of one target for a given time, so playing a state means calling
 * its tracks with the current time and raising the events passed on the way. The last pose is
 * remembered, which lets AtRest show looping animators at their start for as long as it lives and
 * then put them back.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"

namespace spruce {
namespace {

/// A key's time is its name in the map.
float TimeOf(const Value& key) {
  // The key's file and line go along with its name, so the made-up value keeps its place in the
  // content.
  const Data name{
      .kind = Data::Kind::kText, .text = key.data.key, .file = key.data.file, .line = key.data.line};
  return Value{name, key.owner}.As<float>();
}

float Blend(float from, float to, float t) { return glm::mix(from, to, t); }
Vec3 Blend(Vec3 from, Vec3 to, float t) { return glm::mix(from, to, t); }
Color Blend(Color from, Color to, float t) {
  return {Blend(from.r, to.r, t), Blend(from.g, to.g, t), Blend(from.b, to.b, t), Blend(from.a, to.a, t)};
}
/// Anything else holds its value until the next key.
template <class T>
T Blend(const T& from, const T&, float) {
  // An int or a bool matches this template better than it converts to float, so orders and
  // switches jump from key to key and are never blended.
  return from;
}

/// Reads the tracks of one state.
struct TrackReader {
  AnimatorState& state;
  bool linear;

  // Checks and reads the keys once, then stores a function that finds the value for any time. The
  // function holds a reference to the target and does nothing once that is gone.
  template <class T, class Target, class Reader, class Setter>
  void AddKeys(const Value& track, Ref<Target> target, Reader read, Setter set) {
    std::vector<std::pair<float, T>> keys;
    for (const Value& key : track.Entries()) {
      // Equal times are refused too, so the division by the gap between two keys is never by zero.
      if (!keys.empty() && TimeOf(key) <= keys.back().first)
        key.Fail("keys have to be in the order of their times");
      keys.emplace_back(TimeOf(key), read(key));
    }
    if (keys.empty()) track.Fail("a track needs a key");
    // A state lasts at least until its last key.
    state.seconds = std::max(state.seconds, keys.back().first);
    state.tracks.push_back([keys = std::move(keys), target, set, linear = linear](float time) {
      if (!target) return;
      // Finds the first key after `time`. Before the first key its value holds, and after the last
      // key that one's does. Between keys at 0 and 2, time 0.5 gives t = 0.25, which is eased to
      // about 0.156 unless the state is linear.
      const auto next = std::ranges::upper_bound(keys, time, {}, &std::pair<float, T>::first);
      if (next == keys.begin()) return set(*target, next->second);
      const auto& [since, from] = *std::prev(next);
      if (next == keys.end()) return set(*target, from);
      const float t = (time - since) / (next->first - since);
      set(*target, Blend(from, next->second, linear ? t : t * t * (3 - 2 * t)));
    });
  }

  template <class T, class Target, class Setter>
  void Add(const Value& track, Ref<Target> target, Setter set, T start = {}) {
    AddKeys<T>(
        track, target, [start](const Value& key) { return key.As(start); }, set);
  }

  void Add(const Value& track) {
    const std::string_view name = track.data.key;
    // The last dot parts the two, so the path may have dots of its own: `a.b.x` is property `x` of
    // `a.b`.
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos) track.Fail("expected Path.property, not '" + track.data.key + "'");
    const Ref<Object> object = track.Resolve(name.substr(0, dot));
    const std::string_view property = name.substr(dot + 1);
    const auto graphic = [&] { return PartOf<Graphic>(*object, track); };

    if (property == "pos") {
      Add<Vec3>(track, object, [](Object& o, Vec3 to) { o.SetLocalPosition(to); });
    } else if (property == "x" || property == "y") {
      // The axis is 0 for x and 1 for y. The rest of the position is read back and kept, so an x
      // and a y track can run on one object together.
      Add<float>(track, object, [axis = property[0] - 'x'](Object& o, float to) {
        Vec3 position = o.LocalPosition();
        position[axis] = to;
        o.SetLocalPosition(position);
      });
    } else if (property == "rot") {
      // The angles are blended as degrees and turned into a rotation afterwards, so keys at 0 and
      // 360 make a full turn. As rotations the two would be the same.
      AddKeys<Vec3>(track, object, std::mem_fn(&Value::Angles),
                    [](Object& o, Vec3 to) { o.SetLocalRotation(FromEuler(to)); });
    } else if (property == "scale") {
      Add<Vec3>(
          track, object, [](Object& o, Vec3 to) { o.SetLocalScale(to); }, Vec3(1));
    } else if (property == "active") {
      Add<bool>(track, object, [](Object& o, bool to) { o.SetActive(to); });
    } else if (property == "alpha") {
      Add<float>(track, graphic(), [](Graphic& g, float to) { g.color.a = to; });
    } else if (property == "color") {
      Add<Color>(track, graphic(), [](Graphic& g, Color to) { g.color = to; });
    } else if (property == "order") {
      Add<int>(track, graphic(), [](Graphic& g, int to) { g.order = to; });
    } else if (property == "sprite") {
      Add<Sprite>(track, PartOf<SpriteRenderer>(*object, track),
                  [](SpriteRenderer& r, Sprite to) { r.sprite = to; });
    } else {
      track.Fail("'" + std::string(property) + "' cannot be animated");
    }
  }
};

AnimatorState ReadState(const Value& value) {
  AnimatorState state{.name = value.data.key};
  // Looked up ahead of the loop because each track copies it when read, and the entry may be
  // written after the tracks.
  const Data* linear = value.data.Find("linear");
  TrackReader tracks{state, linear && Value{*linear, value.owner}.As<bool>()};
  for (const Value& entry : value.Entries()) {
    const std::string& key = entry.data.key;
    if (key == "when") {
      Read(entry, state.when);
    } else if (key == "loop") {
      Read(entry, state.loop);
    } else if (key == "seconds") {
      // This can only lengthen the state: 1 second with a last key at 2 still lasts 2. Events
      // below lengthen it in the same way.
      state.seconds = std::max(state.seconds, entry.As<float>());
    } else if (key == "tracks") {
      for (const Value& track : entry.Entries()) tracks.Add(track);
    } else if (key == "events") {
      for (const Value& event : entry.Entries()) {
        state.seconds =
            std::max(state.seconds, state.events.emplace_back(TimeOf(event), event.As<Event>()).first);
      }
    } else if (key != "linear") {
      // A misspelt key fails here and is not silently ignored.
      entry.Fail("a state has no '" + key + "'");
    }
  }
  return state;
}

}  // namespace

void Read(const Value& value, std::vector<AnimatorState>& out) {
  for (const Value& state : value.Entries()) out.push_back(ReadState(state));
}

void Animator::Describe(Schema& schema) {
  schema.Field("states", states_);
  schema.Method<std::string>("Play", [this](const std::string& state) { Play(state); });
  schema.Method("Rebind", &Animator::Rebind);
}

// Only resets the playback. The targets keep their looks until the next Animate that has time to
// advance.
void Animator::Enter(std::size_t state) {
  state_ = state;
  time_ = 0;
  ended_ = false;
}

void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find(states_, state, &AnimatorState::name);
  if (found == states_.end())
    throw std::logic_error("'" + object().Path() + "' has no state '" + std::string(state) + "'");
  Enter(found - states_.begin());
}

// Raising a parameter enters the first state that names it in `when`, but only if it was not
// raised already, so repeating true on every step does not restart the state. Lowering it leaves
// the current state playing.
void Animator::SetBool(std::string_view parameter, bool value) {
  const auto found = std::ranges::find(states_, parameter, &AnimatorState::when);
  if (found == states_.end())
    throw std::logic_error("'" + object().Path() + "' has no parameter '" + std::string(parameter) + "'");
  if (!value) {
    raised_.erase(found->when);
  } else if (raised_.insert(found->when).second) {
    Enter(found - states_.begin());
  }
}

void Animator::Rebind() {
  raised_.clear();
  Enter(0);
}

void Animator::OnDisable() {
  // Switching off the component alone keeps its place; switching off the object or one above it
  // starts over from the first state.
  if (!object().ActiveInHierarchy()) Rebind();
}

void Animator::Animate() {
  // A state that has ended no longer writes to its targets, so other code can set them freely.
  if (ended_ || states_.empty() || Time().delta == 0) return;
  const AnimatorState& state = states_[state_];
  const double from = time_, to = time_ + Time().delta;
  const bool over = Reached(to, state.seconds);
  // A loop restarts at exactly 0 and drops the time left over. This is stored before the events
  // are raised, so that a Play called by one of them is not overwritten.
  time_ = over ? 0 : to;
  ended_ = over && !state.loop;
  // The last step shows the exact end of the state, even when it would overshoot.
  posed_ = Pose{state_, over ? state.seconds : static_cast<float>(to)};
  Apply(*posed_);
  for (const auto& [moment, event] : state.events) {
    // Raises what lies after `from` and up to `to`. At the start of a pass `from` is 0 and the
    // second test is skipped, or an event at 0 would never be raised. Both are local copies, so an
    // event that changes the state does not affect the rest of the loop.
    if (Reached(to, moment) && (from == 0 || !Reached(from, moment))) event.Raise();
  }
}

void Animator::Apply(Pose pose) const {
  for (const auto& track : states_[pose.state].tracks) track(pose.time);
}

AtRest::AtRest(const Object& top) {
  top.Collect(looping_);
  // Animators that have not posed yet, or whose posed state does not loop, are left as they are.
  std::erase_if(looping_, [](const Ref<Animator>& animator) {
    return !animator->posed_ || !animator->states_[animator->posed_->state].loop;
  });
  // Apply does not touch `posed_`, so the destructor can still find the pose to return to. The
  // animators have to live as long as this object does.
  for (const Ref<Animator>& animator : looping_) animator->Apply({animator->posed_->state, 0});
}

AtRest::~AtRest() {
  for (const Ref<Animator>& animator : looping_) animator->Apply(*animator->posed_);
}

}  // namespace spruce
