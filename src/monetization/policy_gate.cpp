/*
 * Holds the player at the policy panel until acceptance is stored, then starts the ad networks and
 * passes control to the scene's callback. When acceptance is already stored, the same path runs at
 * once, with neither panel nor log switch created. Two small overlays stand beside the gate: one
 * calls off the app-open auto-show at a touch, the other turns taps in a screen corner into the
 * stored log switch.
 */
#include "monetization/policy_gate.h"

#include "monetization/ads_manager.h"
#include "monetization/helpers.h"

namespace spruce {
namespace {

constexpr float kLogSwitchSeconds = 10;
constexpr int kLogSwitchTaps = 5;
/// Over the policy panel, and under what the device draws.
constexpr int kLogSwitchOrder = 700;

}  // namespace

void SplashManager::Describe(Schema& schema) {
  schema.Field("Callback", Callback);
  schema.Field("resourcePath", resourcePath);
}

void SplashManager::Start() {
  if (AdConstants::PolicyAccepted()) return OnPolicyAccepted();
  PolicyPanel = Scenes().Instantiate(resourcePath);
  const Ref self(this);
  PolicyPanel->Get<SplashPolicyPanel>()->SetListeners([self] { self->Accept(); },
                                                      [self] { self->VisitWebsite(); });
  Scenes().Root().AddChild("MonetizationDebugger").Add<MonetizationDebugger>();
}

void SplashManager::OnPolicyAccepted() {
  AdsManager::Instance->Initialize_AdNetworks();
  Callback->OnPolicyAccepted();
}

void SplashManager::Accept() {
  OnPolicyAccepted();
  AdConstants::AcceptPolicy();
  PolicyPanel->SetActive(false);
}

void SplashManager::VisitWebsite() { AdsManager::Instance->VisitPrivacyPolicy(); }

void SplashPolicyPanel::Describe(Schema& schema) {
  schema.Field("m_AcceptBtn", m_AcceptBtn);
  schema.Field("m_PolicyBtn", m_PolicyBtn);
}

void SplashPolicyPanel::SetListeners(std::function<void()> onAccept, std::function<void()> onVisit) {
  m_AcceptBtn->on_click.Connect(this, std::move(onAccept));
  m_PolicyBtn->on_click.Connect(this, std::move(onVisit));
}

void PrivacyPolicyBtn::VisitWebsite() { AdsManager::Instance->VisitPrivacyPolicy(); }

Static<AppOpenStandby::Flag> AppOpenStandby::flag;

// The flag is static, so once it is down, every later overlay switches itself off in its Start.
void AppOpenStandby::Update() {
  timer += kStep;
  // Where there is no touch screen, the mouse is the finger.
  const bool touched = Pointer().Held() || !Pointer().Touches().empty();
  // Touches in the first second do not count, but a finger still down after it does.
  if (!flag->waiting || !touched || timer <= 1) return;
  flag->waiting = false;
  object().SetActive(false);
  AdsManager::Instance->SetAppOpenAutoShow(false);
}

void MonetizationDebugger::Awake() {
  // With the default shares this spans 0.8 to 1 across and 0 to 0.25 up.
  bottomRight = {kScreen.At({1 - width, 0}), kScreen.At({1, height})};
  object().Add<Canvas>().order = kLogSwitchOrder;
  Object& corner = object().AddChild("Use Logs");
  corner.SetLocalPosition({bottomRight.Centre(), 0});
  Text& label = corner.Add<Text>();
  label.text = corner.name;
  label.color = transparent;
  Button& button = corner.Add<Button>();
  button.size = bottomRight.Size();
  button.on_click.Connect(this, [this] { OnPress(); });
}

// The tap count goes with the object, so a late tap finds no button.
void MonetizationDebugger::Start() { Destroy(object(), kLogSwitchSeconds); }

void MonetizationDebugger::OnPress() {
  // The test is for equality, so a sixth tap does not store the switch again.
  if (++logsCount != kLogSwitchTaps) return;
  AdConstants::EnableLogs();
  // The stored switch alone would leave this already running log as it was.
  Log().enabled = true;
}

}  // namespace spruce
