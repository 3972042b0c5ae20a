#pragma once

#include "engine/engine.h"

namespace spruce {

/// A frame for a tool's places, held `Aside` while the tool waits for the player or is sent home, so that it
/// waits off the work. Once the tool's drag has gone, the frame comes home, to where the scene placed it, in
/// `Seconds`, while its stage takes the tool on to places of its own.
class ToolRest : public Component {
 public:
  void Describe(Schema& schema) override {
    schema.Field("Tool", tool_);
    schema.Field("Aside", aside_);
    schema.Field("Seconds", seconds_);
  }

  void Start() override {
    home_ = object().LocalPosition();
    object().SetLocalPosition(aside_);
  }
  void Update() override;

 private:
  Ref<Object> tool_;
  Vec3 aside_{}, home_{};
  float seconds_ = 0.6f;
  bool dragged_ = false, gone_home_ = false;
};

}  // namespace spruce
