#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "services/device.h"

namespace spruce {

/// The ping check that an interstitial has to pass just before it is shown.
class InternetConnectivity : public Component {
 public:
  using Verdict = std::function<void(bool passed, const Ping& ping)>;
  static inline Ref<InternetConnectivity> _instance;

  /// Dropped without an answer while another check is running.
  void CheckInternetConnection(Verdict action);
  void CheckPing(const std::string& address, Verdict action);

  void Describe(Schema& schema) override;
  void Awake() override;

 private:
  Routine RunPing(std::string address, Verdict action);

  std::string address_;
  float timeOut = 1;
  /// A reply has to be more than 20 ms quicker than this.
  int ping = 130;
  float tempTime = 0;
  bool busy = false;
};

/// Tells of each change in the network's reachability, looking once a second.
class CheckInternetOverTime : public Component {
 public:
  void SetCallback(std::function<void(bool)> action) { statusChanged = std::move(action); }

  void Update() override;

 private:
  std::function<void(bool)> statusChanged;
  float timer = -1;
  bool status = true;
};

enum class PopupStatus { NeverShow, OnUpdateLoop, OnSceneChange };

/// Decides when the no-internet popup opens and closes.
class InternetPanelManager : public Component {
 public:
  void Initialize();
  /// Closes the popup when there is a network, and opens it when there is none.
  void Hide(bool internetStatus);

  void Describe(Schema& schema) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  PopupStatus Visibility = PopupStatus::OnSceneChange;
  std::string resourcePath = "Prefabs/InternetPanel";
  Ref<Object> Panel;
};

/// The no-internet popup, which freezes the game and hides the banners for as long as it exists.
class NoInternetPanel : public Component {
 public:
  void Panel_RetryBtn();

  void Describe(Schema& schema) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PauseGame(bool value);

  bool PauseTimeScale = true, MuteAudioListner = true;
};

}  // namespace spruce
