#include "autoplay/referee.h"

#include <fmt/format.h>

#include "autoplay/eyes.h"
#include "shell/loading_ad.h"
#include "stages/common/stage.h"

namespace spruce::autoplay {
namespace {

constexpr int kStepsPerGlance = 15;
/// The game seconds that one step may take to give way to the next, and the last sound of a level to die
/// away.
constexpr float kGrace = 1, kLongestEcho = 3;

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

/// Whether a stage has handed over, and the game waits for its Next.
bool HandOverWaits() {
  const Ref<LoadingAd>& overlay = LoadingAd::_instance;
  return overlay && overlay->NextBtn && overlay->NextBtn->ActiveInHierarchy();
}

/// The rings that mark work to do, as they show on the screen.
std::vector<Ref<SpriteRenderer>> ShownRings() {
  std::vector<Ref<SpriteRenderer>> rings;
  for (const Ref<SpriteRenderer>& sprite : Scenes().All<SpriteRenderer>()) {
    const std::string_view name = sprite->sprite ? std::string_view(sprite->sprite->name) : "";
    if ((name == "effects/ring" || name == "effects/slim-ring") && sprite->color.a > 0)
      rings.push_back(sprite);
  }
  return rings;
}

}  // namespace

Referee::Referee(Phone& phone) : phone_(phone) {
  phone.on_progression.push_back(std::bind_front(&Referee::Hear, this));
  phone.on_step.push_back([this] {
    if (Time().frame % kStepsPerGlance == 0) Glance();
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

void Referee::Glance() {
  for (const Ref<Stage>& stage : Scenes().All<Stage>())
    met_.emplace(Engine::Current().catalogue.NameOf(*stage));

  std::map<std::string, double> faults;
  for (const std::string& fault : Faults()) {
    const double since = faults[fault] = faults_since_.try_emplace(fault, Time().now).first->second;
    if (Time().now - since > kGrace) throw Stuck(fault);
  }
  faults_since_ = std::move(faults);
}

std::vector<std::string> Referee::Faults() const {
  const std::set<std::string> steps = WaitingSteps();
  std::vector<std::string> faults;
  if (steps.size() > 1) faults.push_back(fmt::format("{} wait at once", fmt::join(steps, " and ")));
  // Once a stage has handed over, nothing is left to do until Next, and nothing may say otherwise.
  if (HandOverWaits()) {
    for (const Ref<SpriteRenderer>& ring : ShownRings())
      faults.push_back(ring->object().Path() + " still marks work while Next waits");
  }
  // A tool may work on by itself, but not once the game is waiting for the player again.
  if (steps.empty() || Pointer().Held()) return faults;
  for (const Ref<AudioSource>& source : Scenes().All<AudioSource>()) {
    if (!source->loop || !source->IsPlaying()) continue;
    const bool squirming = source->clip->name == "maggot" && !ended_.contains("MaggotsClear");
    if (!squirming) faults.push_back(source->object().Path() + " goes on playing " + source->clip->name);
  }
  return faults;
}

}  // namespace spruce::autoplay
