#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

namespace spruce {

/// What follows once the privacy policy is accepted.
class SplashCallback : public Component {
 public:
  virtual void OnPolicyAccepted() = 0;
};

/// Switches the game's loading canvas on.
class SplashLoadingDummy : public SplashCallback {
 public:
  void OnPolicyAccepted() override { Canvas->SetActive(true); }
  void Describe(Schema& schema) override { schema.Field("Canvas", Canvas); }

 private:
  Ref<Object> Canvas;
};

/// The privacy-policy gate: nothing of the monetization services runs until the player has accepted, once.
class SplashManager : public Component {
 public:
  void OnPolicyAccepted();
  void Accept();
  void VisitWebsite();

  void Describe(Schema& schema) override;
  void Start() override;

 private:
  Ref<SplashCallback> Callback;
  std::string resourcePath = "Prefabs/PolicyPanel (Landscape)";
  Ref<Object> PolicyPanel;
};

/// The two buttons of the policy panel.
class SplashPolicyPanel : public Component {
 public:
  void SetListeners(std::function<void()> onAccept, std::function<void()> onVisit);

  void Describe(Schema& schema) override;

 private:
  Ref<Button> m_AcceptBtn, m_PolicyBtn;
};

/// For a button that opens the privacy policy.
class PrivacyPolicyBtn : public Component {
 public:
  void VisitWebsite();

  void Describe(Schema& schema) override { schema.Method("VisitWebsite", &PrivacyPolicyBtn::VisitWebsite); }
};

/// The launch overlay: a player who has begun to touch the screen is spared the app-open auto-show.
class AppOpenStandby : public Component {
 public:
  void Start() override { object().SetActive(flag->waiting); }
  void Update() override;

 private:
  struct Flag {
    bool waiting = true;
  };
  static Static<Flag> flag;
  float timer = 0;
};

/// The hidden log switch of the first launch: five taps in the lower right corner within ten seconds.
class MonetizationDebugger : public Component {
 public:
  void Awake() override;
  void Start() override;

 private:
  void OnPress();

  int logsCount = 0;
  /// The corner's shares of the screen.
  float width = 0.2f, height = 0.25f;
  Rect bottomRight;
  Color transparent = White(0);
};

}  // namespace spruce
