#pragma once

#include "engine/engine.h"

namespace spruce {

/// Starts the guard that watches for the app not responding, once a launch.
class ANROperation : public Component {
 public:
  void Awake() override;
  void Start() override;

 private:
  static inline Ref<ANROperation> first_;
};

/// Binds a canvas that is kept across scenes to the camera of each.
class CameraToCanvas : public Component {
 public:
  void Describe(Schema& schema) override { schema.Optional("canvas", canvas); }
  void Awake() override;

  Ref<Canvas> canvas;

 private:
  void Bind();

  static inline Ref<CameraToCanvas> first_;
};

/// Seeds the stored level counter at the first launch.
class AFStartEvent : public Component {
 public:
  void Start() override;
};

/// The splash: fills its bar and goes on to the menu.
class SplashObj : public Component {
 public:
  void Describe(Schema& schema) override { schema.Field("FillBar", FillBar); }
  void Start() override;

  Ref<Image> FillBar;

 private:
  Routine Splash();
};

}  // namespace spruce
