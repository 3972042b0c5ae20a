/*
 * Holds the components that set things up at launch and lead from the splash to the menu.
 */
#include "shell/startup.h"

#include "engine/scene/kept.h"
#include "services/services.h"
#include "shell/level_manager.h"

namespace spruce {

void ANROperation::Awake() { KeepFirst(first_, *this); }

void ANROperation::Start() {
  Outside().device.hang_drain().create();
  Outside().device.hang_drain().start();
}

void CameraToCanvas::Awake() {
  if (!KeepFirst(first_, *this)) return;
  Scenes().loaded.Connect(this, [this] { Bind(); });
  Bind();
}

void CameraToCanvas::Bind() {
  if (!Camera::Main() || !canvas) {
    Log().Error("No main camera or canvas found in the scene.");
    return;
  }
  // A canvas placed in the world keeps its mode and only gets the new camera; any other is
  // switched to camera mode first.
  if (canvas->mode != Canvas::Mode::kWorld) canvas->mode = Canvas::Mode::kCamera;
  canvas->camera = Camera::Main();
}

void AFStartEvent::Start() {
  if (!Prefs().HasKey("VisibleLvlNum")) Prefs().SetInt("VisibleLvlNum", 1);
}

void SplashObj::Start() {
  Run(Splash());
  // MainSelection::Start opens its level panel only when this is 1, so a fresh launch does not
  // open it.
  Prefs().SetInt("IsLevelComplete", 0);
}

Routine SplashObj::Splash() {
  Fill(FillBar, 1, 8);
  co_await Seconds(8);
  Scenes().LoadInBackground(kMenuScene);
}

}  // namespace spruce
