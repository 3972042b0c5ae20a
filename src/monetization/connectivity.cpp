/*
 * Judges the network in two separate ways: a timed ping decides whether an interstitial may show,
 * while the device's reachability decides whether the no-internet popup is up. The popup's manager
 * learns of reachability from a polling component or from scene loads, and creates or destroys the
 * popup to match. The popup's own lifetime then does the rest: Start pauses the game and hides the
 * banners, and OnDestroy undoes both.
 */
#include "monetization/connectivity.h"

#include <utility>

#include "monetization/ads_manager.h"
#include "monetization/helpers.h"

namespace spruce {
namespace {

constexpr float kPingPollSeconds = 0.05f;
constexpr int kPingMarginMs = 20;

void ReportPopup(const std::string& change) {
  // The popup may open over the policy panel, and nothing is reported until that is accepted.
  if (!AdConstants::PolicyAccepted()) return;
  AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", "InternetPopup", change});
}

bool OpenWifiPicker() {
  try {
    Activity* activity = AdsManager::GetAndroidContext();
    if (activity) activity->Start(WifiManager::ACTION_PICK_WIFI_NETWORK);
    return activity != nullptr;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void InternetConnectivity::Describe(Schema& schema) {
  schema.Field("address", address_);
  schema.Field("timeOut", timeOut);
  schema.Field("ping", ping);
}

void InternetConnectivity::Awake() {
  if (!_instance) _instance = this;
}

void InternetConnectivity::CheckInternetConnection(Verdict action) {
  // The flag is tested and set in one step, and RunPing clears it when the ping is over.
  if (!std::exchange(busy, true)) CheckPing(address_, std::move(action));
}

void InternetConnectivity::CheckPing(const std::string& address, Verdict action) {
  Run(RunPing(address, std::move(action)));
}

// The address and action are taken by value, because the coroutine goes on after the caller's own
// have gone.
Routine InternetConnectivity::RunPing(std::string address, Verdict action) {
  const std::shared_ptr<const Ping> echo = Outside().device.StartPing(address);
  while (!echo->IsDone() && tempTime < timeOut) {
    tempTime += Time().delta;
    co_await Seconds(kPingPollSeconds);
  }
  // Cleared before the action runs, so that the action may start another check.
  busy = false;
  const bool in_time = std::exchange(tempTime, 0) < timeOut;
  const std::optional<int> reply = echo->Milliseconds();
  // With ping at 130 the limit is 110: a reply in 109 ms passes and one in 110 ms fails. No reply,
  // or one found after the time ran out, fails as well.
  action(in_time && reply && *reply < ping - kPingMarginMs, *echo);
}

void CheckInternetOverTime::Update() {
  timer += kStep;
  if (timer <= 1) return;
  timer = 0;
  // Status starts as true, so the first look reports only a missing network. The timer starts at
  // -1, which makes that look come after about two seconds instead of one.
  if (AdConstants::InternetAvailable() == status) return;
  status = !status;
  if (statusChanged) statusChanged(status);
}

void InternetPanelManager::Describe(Schema& schema) {
  schema.Choice("Visibility", Visibility, {"NeverShow", "OnUpdateLoop", "OnSceneChange"});
  schema.Field("resourcePath", resourcePath);
}

void InternetPanelManager::Initialize() {
  if (Visibility != PopupStatus::OnUpdateLoop) return;
  object().Add<CheckInternetOverTime>().SetCallback([self = Ref(this)](bool online) { self->Hide(online); });
}

void InternetPanelManager::OnEnable() {
  if (Visibility != PopupStatus::OnSceneChange) return;
  Scenes().loaded.Connect(this, [this] { Hide(AdConstants::InternetAvailable()); });
}

void InternetPanelManager::OnDisable() { Scenes().loaded.Disconnect(this); }

void InternetPanelManager::Hide(bool internetStatus) {
  // Panel is emptied along with the destruction, so that the next loss of network can open a new
  // popup.
  if (internetStatus) return Destroy(std::exchange(Panel, {}));
  // The remote setting stops a popup from opening but not from closing, and a second one never
  // opens over the first.
  if (!AdsManager::RemoteSettings().ShowInternetPopup || Panel) return;
  Panel = Scenes().Instantiate(resourcePath);
  Scenes().KeepAcrossLoads(Panel);
}

void NoInternetPanel::Describe(Schema& schema) {
  schema.Field("PauseTimeScale", PauseTimeScale);
  schema.Field("MuteAudioListner", MuteAudioListner);
  schema.Method("Panel_RetryBtn", &NoInternetPanel::Panel_RetryBtn);
}

void NoInternetPanel::Start() {
  PauseGame(true);
  AdsManager::Instance->HideAllBanners();
  ReportPopup("Show");
}

void NoInternetPanel::OnDestroy() {
  PauseGame(false);
  // On quitting, the facade may have gone first.
  if (AdsManager::Instance) AdsManager::Instance->ResumeAllBanners();
  ReportPopup("Hide");
}

void NoInternetPanel::PauseGame(bool value) {
  if (PauseTimeScale) Time().scale = value ? 0 : 1;
  if (MuteAudioListner) Audio().SetPaused(value);
}

void NoInternetPanel::Panel_RetryBtn() {
  // Closing goes through the manager, so that its Panel is emptied too.
  if (AdConstants::InternetAvailable()) return AdsManager::Instance->InternetPanel->Hide(true);
  // In English the picker is not tried and the toast shows at once. In other languages the toast
  // appears only when the picker could not be opened.
  if (Outside().device.Language() == "English" || !OpenWifiPicker()) {
    MobileToast::Show("No Internet Connection!", false);
  }
}

}  // namespace spruce
