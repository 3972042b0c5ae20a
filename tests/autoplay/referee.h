#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "autoplay/phone.h"

namespace spruce::autoplay {

/// Watches a run for what must never happen, however the game is played, and throws `Stuck` when it does: a
/// step that ends twice, two steps on the screen together, a sound that has been left on, or a ring that
/// still marks work once its stage has handed over.
class Referee {
 public:
  explicit Referee(Phone& phone);

  /// Whether a stage of this type has run, or a step of this label has ended.
  bool HasMet(std::string_view name) const { return met_.contains(name); }
  /// Since the level was entered.
  bool AnyStepEnded() const { return !ended_.empty(); }
  int TimesFinished(const std::string& level) { return finished_[level]; }
  /// At the menu after a level: it has been finished that often, and the menu falls silent.
  void CheckOver(const std::string& level, int times_finished);

 private:
  void Hear(const std::string& name, const std::string& step);
  void Glance();
  /// What is wrong just now, and must not last.
  std::vector<std::string> Faults() const;

  Phone& phone_;
  std::set<std::string, std::less<>> met_;
  std::map<std::string, int> finished_;
  /// The steps that have ended since the level was entered.
  std::set<std::string> ended_;
  std::map<std::string, double> faults_since_;
};

}  // namespace spruce::autoplay
