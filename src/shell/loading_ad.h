#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace spruce {

/// The loading overlay, kept across scenes. It paces the interstitials, and every step from one stage or
/// scene to the next goes through it, so that an ad that is due is shown in between.
///
/// An action runs at most once: inside the call when no ad is due, otherwise seconds later or never. It may
/// outlive its stage, so it should hold copies and references, not `this`. It is dropped with its scene.
class LoadingAd : public Component {
 public:
  using Action = std::function<void()>;

  /// The stage hand-over. With an ad due, it parks the action behind the Next button.
  Routine StartLoading(Action Func, std::string CharacterName, std::string LevelName);
  /// The scene hand-over. It drops a parked action and, with an ad due, starts the ad break at once.
  Routine HomeLoading(Action Func, std::string CharacterName, std::string LevelName);
  void NextClick();

  void Describe(Schema& schema) override;
  void Awake() override;
  void Update() override;

  static inline Ref<LoadingAd> _instance;
  std::vector<Ref<Image>> AllImgs;
  Ref<Object> BgPanel;
  /// Game seconds counted towards the next ad.
  float timer = 0;
  Ref<Object> NextBtn, Nxt;
  /// An interstitial is due.
  bool ADShow = false;

 private:
  Routine AddLoad_Scenerio();
  Routine AdBreak(float lead_in, Action action, std::string name, std::string step);
  void FadeImages(float alpha, float seconds);
  void DropParked();
  void Close();

  // The parked action, and the name and step of its progression event.
  Action Fu;
  std::string CharName, LvlName;
};

/// Starts the stage hand-over on the overlay, under the scene's character name.
void HandOver(std::function<void()> action, std::string label);
/// Starts the scene hand-over on the overlay.
void HandOverScene(std::function<void()> action, std::string name, std::string step);

/// Sends the progression event.
void ReportProgression(const std::string& name, const std::string& step);

}  // namespace spruce
