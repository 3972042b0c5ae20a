#pragma once

#include "engine/engine.h"

namespace spruce {

/// A frame for a tool's places, held `Aside` from its own place while the tool waits for the player or is
/// sent home, so that it waits off the work. Once the tool's drag has gone, the frame comes home in
/// `Seconds`, while its stage takes the tool on to places of its own. With `EachWait`, it goes aside again
/// each time the tool waits once more, as a tube left beside each blob it has filled does: a tool waits
/// while its drag lets it follow the pointer.
class ToolRest : public Component {
 public:
  void Describe(Schema& schema) override {
    schema.Field("Tool", tool_);
    schema.Field("Aside", aside_);
    schema.Field("Seconds", seconds_);
    schema.Optional("EachWait", each_wait_);
  }

  void Start() override;
  void Update() override;

 private:
  Ref<Object> tool_;
  Vec3 aside_{};
  float seconds_ = 0.6f;
  bool each_wait_ = false;
  Vec3 home_{};
  bool waiting_ = false, waited_ = false;
};

}  // namespace spruce
