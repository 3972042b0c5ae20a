/*
 * Holds a due ad back until the player moves to another stage or scene. Update counts game time
 * and raises ADShow; a stage hand-over then parks its action until NextClick, while a scene
 * hand-over goes straight into AdBreak, which fades the panel in, shows the interstitial, runs the
 * action and lowers ADShow. With no ad due, both run the action within the call. HandOver and
 * HandOverScene start these routines on `_instance`, so it must be set before either is called.
 */
#include "shell/loading_ad.h"

#include <utility>

#include "engine/scene/kept.h"
#include "monetization/ads_manager.h"
#include "monetization/analytics_manager.h"
#include "shell/game_manager.h"
#include "shell/sound_manager.h"

namespace spruce {
namespace {

void StopToolSound() {
  if (SoundManagerObj::instance) SoundManagerObj::instance->StopSound();
}

/// The action, skipped once the present scene is gone. A fault in it cannot leave the overlay standing.
LoadingAd::Action ForThisScene(LoadingAd::Action action) {
  // The root is taken at the hand-over, not when the action runs, so a parked action stays tied to
  // the scene that asked for it.
  return [scene = Ref<Object>(Scenes().Root()), action = std::move(action)] {
    if (scene) Guarded(scene, action);
  };
}

}  // namespace

void LoadingAd::Describe(Schema& schema) {
  schema.Field("AllImgs", AllImgs);
  schema.Field("BgPanel", BgPanel);
  schema.Field("NextBtn", NextBtn);
  schema.Field("Nxt", Nxt);
  schema.Method("NextClick", &LoadingAd::NextClick);
}

void LoadingAd::Awake() {
  if (!KeepFirst(_instance, *this)) return;
  // A stage may finish while its scene is being left; its Next must not follow the player out.
  Scenes().loaded.Connect(this, [this] {
    if (Fu) DropParked();
  });
}

void LoadingAd::Update() {
  if (ADShow) return;
  timer += Time().delta;
  const AdsRemoteSettings& settings = AdsManager::RemoteSettings();
  // A stored levelNumber of 3 still takes AdDelay; 4 is the first to take AdDelayAfterFour.
  const int limit = Prefs().GetInt("levelNumber") > 3 ? settings.AdDelayAfterFour : settings.AdDelay;
  if (timer > static_cast<float>(limit)) {
    ADShow = true;
    timer = 0;
  }
}

Routine LoadingAd::StartLoading(Action Func, std::string CharacterName, std::string LevelName) {
  StopToolSound();
  const Action action = ForThisScene(std::move(Func));
  if (ADShow) {
    Fu = action;
    CharName = CharacterName;
    LvlName = LevelName;
    NextBtn->SetActive(true);
    MoveLocalX(Nxt, 0, 0.3f);
    co_return;
  }
  action();
  StopToolSound();
  ReportProgression(CharacterName, LevelName);
  co_await RealSeconds(0.5f);
  Close();
}

Routine LoadingAd::HomeLoading(Action Func, std::string CharacterName, std::string LevelName) {
  DropParked();
  co_await AdBreak(1, ForThisScene(std::move(Func)), CharacterName, LevelName);
}

void LoadingAd::NextClick() {
  if (Fu) Run(AddLoad_Scenerio());
}

Routine LoadingAd::AddLoad_Scenerio() {
  // Taken out first, so that a hand-over during the break parks its own action and each runs once.
  const Action action = Fu;
  DropParked();
  // The name and step go in by value, so a hand-over that overwrites the members during the break
  // leaves this event as it was.
  co_await AdBreak(0.7f, action, CharName, LvlName);
}

Routine LoadingAd::AdBreak(float lead_in, Action action, std::string name, std::string step) {
  StopToolSound();
  if (ADShow) {
    for (const Ref<Image>& image : AllImgs) image->color = White(0);
    BgPanel->SetActive(true);
    FadeImages(1, 0.5f);
    co_await RealSeconds(lead_in);
    // ADShow is lowered later even when no interstitial was ready, so the next try waits for a
    // full delay again.
    if (AdsManager::Instance->HasInterstitial()) AdsManager::Instance->ShowInterstitial("LevelComplete");
    co_await RealSeconds(1);
    FadeImages(0, 0.6f);
  }
  // After Next, this comes 0.7 + 1 = 1.7 seconds into a break with an ad due. ADShow is still up,
  // so a stage hand-over made by the action parks instead of running at once.
  action();
  if (ADShow) {
    co_await RealSeconds(1);
    ADShow = false;
  }
  StopToolSound();
  ReportProgression(name, step);
  FadeImages(0, 1);
  // As long as the fade above, so that the panel goes off only when the fade has had its time.
  co_await RealSeconds(1);
  Close();
}

void LoadingAd::FadeImages(float alpha, float seconds) {
  for (const Ref<Image>& image : AllImgs) Fade(image, alpha, seconds);
}

void LoadingAd::DropParked() {
  Fu = nullptr;
  NextBtn->SetActive(false);
  Nxt->SetLocalPosition({0, 401, 0});
}

void LoadingAd::Close() {
  BgPanel->SetActive(false);
  Assets().CollectGarbage();
}

void HandOver(std::function<void()> action, std::string label) {
  LoadingAd& overlay = *LoadingAd::_instance;
  overlay.Run(overlay.StartLoading(std::move(action), GameManager::_instance->CharName, std::move(label)));
}

void HandOverScene(std::function<void()> action, std::string name, std::string step) {
  LoadingAd& overlay = *LoadingAd::_instance;
  overlay.Run(overlay.HomeLoading(std::move(action), std::move(name), std::move(step)));
}

void ReportProgression(const std::string& name, const std::string& step) {
  AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"Progression", name, step});
}

}  // namespace spruce
