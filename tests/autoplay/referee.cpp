#include "autoplay/referee.h"

#include <fmt/core.h>

#include "autoplay/eyes.h"
#include "stages/common/stage.h"

namespace spruce::autoplay {
namespace {

constexpr int kStepsPerGlance = 15;
constexpr float kLongestOverlap = 1, kLongestUnattendedLoop = 1.5f, kLongestEcho = 3;

/// The steps of the scene that wait for a tool or for their Next.
std::set<std::string> WaitingSteps() {
  std::set<std::string> steps;
  for (const Ref<PointerTarget>& handle : Handles()) steps.insert(StepOf(handle->object()));
  for (const Ref<Button>& button : Scenes().All<Button>()) {
    const Object& next = button->object();
    if (next.tag == "Next" && IsWithin(button->object(), Scenes().Root())) steps.insert(StepOf(next));
  }
  return steps;
}

}  // namespace

Referee::Referee(Phone& phone) : phone_(phone) {
  phone.on_progression.push_back(std::bind_front(&Referee::Hear, this));
  phone.on_step.push_back([this] {
    if (Time().frame % kStepsPerGlance != 0) return;
    for (const Ref<Stage>& stage : Scenes().All<Stage>())
      met_.emplace(Engine::Current().catalogue.NameOf(*stage));
    CheckOneStep();
    CheckLoops();
  });
}

void Referee::CheckOver(const std::string& level, int times_finished) {
  phone_.Wait(kLongestEcho);
  if (finished_[level] != times_finished) throw Stuck(level + " was left without being finished");
  for (const Clip& clip : Audio().Playing()) throw Stuck(clip->name + " is still playing at the menu");
}

void Referee::Hear(const std::string& name, const std::string& step) {
  met_.insert(step);
  if (step == "Completed") ++finished_[name];
  if (name == "CharacterSelection" || step == "Start" || step == "Replay") return ended_.clear();
  if (step != "HomeBtn" && ended_.contains(step)) throw Stuck(step + " has ended twice");
  ended_.insert(step);
}

void Referee::CheckOneStep() {
  const std::set<std::string> steps = WaitingSteps();
  if (steps.size() < 2) two_steps_since_ = Time().now;
  if (Time().now - two_steps_since_ > kLongestOverlap)
    throw Stuck(fmt::format("{} and {} are both under way", *steps.begin(), *steps.rbegin()));
}

void Referee::CheckLoops() {
  std::map<std::string, double> unattended;
  for (const Ref<AudioSource>& source : Scenes().All<AudioSource>()) {
    if (!source->loop || !source->IsPlaying() || Pointer().Held()) continue;
    // The maggots squirm by themselves for as long as they are there.
    if (source->clip->name == "maggot" && !ended_.contains("MaggotsClear")) continue;
    const std::string sound = source->clip->name + " on " + source->object().Path();
    const double since = unattended[sound] = unattended_since_.try_emplace(sound, Time().now).first->second;
    if (Time().now - since > kLongestUnattendedLoop) throw Stuck(sound + " goes on with no finger down");
  }
  unattended_since_ = std::move(unattended);
}

}  // namespace spruce::autoplay
