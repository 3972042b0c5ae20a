#pragma once

#include <optional>

#include "engine/engine.h"

namespace spruce {

class ToolDrag;

/// A frame for a tool's places, held `Aside` from its own place while the tool waits for the player or is
/// sent home, so that it waits off the work, and turned `Turn` degrees from its own angle while the tool
/// waits untouched, so that it stands as it is drawn where the frame is turned for its work and takes its
/// lean as it is taken. Once the tool's drag has gone, the frame comes home in `Seconds`, while its stage
/// takes the tool on to places of its own. With `EachWait`, each time the tool waits once more, while its
/// drag lets it follow the pointer, the frame takes it in `Seconds` to where it first waited. A drag given
/// anew where the stage has left the tool, as beside a blob it has filled, has its home there, which the
/// frame carries to that first place; a drag only held still while the tool worked has kept its home, and the
/// frame goes back aside, leaving the tool beside its work. With `Home` too, such a tool jumps home as if let
/// go there, to wait where it first waited; one that the player still holds stays in hand until it is let go.
class ToolRest : public Component {
 public:
  void Describe(Schema& schema) override {
    schema.Field("Tool", tool_);
    schema.Field("Aside", aside_);
    schema.Field("Seconds", seconds_);
    schema.Optional("Turn", turn_);
    schema.Optional("EachWait", each_wait_);
    schema.Optional("Home", goes_home_);
  }

  void Start() override;
  void Update() override;

 private:
  void Wait(const Ref<ToolDrag>& drag);

  Ref<Object> tool_;
  Vec3 aside_{};
  float turn_ = 0, seconds_ = 0.6f;
  bool each_wait_ = false, goes_home_ = false;
  Vec3 home_{};
  float home_angle_ = 0;
  /// Where the tool first waited, in the world, and where the frame holds it for the drag it waits with.
  std::optional<Vec3> rest_;
  Vec3 held_{};
  Ref<ToolDrag> drag_;
  bool waiting_ = false, standing_ = true;
};

}  // namespace spruce
