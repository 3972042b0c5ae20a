#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "rubmask/rubmask.h"
#include "stages/common/tool_drag.h"

namespace spruce {

/// A masked-painting card as a stage uses it, with its progress reporter.
class Card {
 public:
  /// What a scene calls the card and its reporter.
  struct Fields {
    std::string_view mask, progress;
  };

  void Describe(Schema& schema, const Fields& fields);

  /// The job of a tool that works this card alone, which takes input while the tool is held.
  ToolJob Job(std::string_view tool, std::function<void()> on_press = {},
              std::function<void()> on_release = {}) const;

  /// Makes it a paint-on card.
  void Switch() const { mask->SetMode(RubmaskAsset::ScratchMode::Restore); }
  /// Does that, and hides its layer once the card's own first clear has run.
  Routine RestoreTexture(float wait = 0.01f) const;
  /// Makes it a rub-off card.
  void SwitchToErase() const { mask->SetMode(RubmaskAsset::ScratchMode::Erase); }

  /// Sends the card's progress reports to a stage's handler, until one of the two tests below is passed.
  template <class Watcher>
  void Watch(Watcher* stage, void (Watcher::*handler)(float)) {
    Connect(stage, std::bind_front(handler, stage));
  }
  /// Whether a report is below the threshold. If so, the whole layer is shown.
  bool FinishPaintingOn(float hidden, float threshold = 0.2f) const;
  /// Whether a report is above 0.8. If so, the whole layer is gone and the card takes no more input.
  bool FinishRubbingOff(float hidden) const;

  Ref<RubmaskAsset::Rubmask> mask;
  Ref<RubmaskAsset::EraseProgress> progress;

 private:
  void Connect(Ref<Component> stage, RubmaskAsset::EraseProgress::ProgressHandler handler);

  Ref<Component> watcher_;
};

/// The fields of a stage's only card.
inline constexpr Card::Fields kOnlyCard{"_Rubmask", "_Rubmask_Erase"};

/// Plays a rubbing sound, unless it is playing or no tool is held.
void PlayWhileHeld(Ref<AudioSource> sound);
/// Has a painted sprite drawn without its mask from now on.
void Unmask(Ref<SpriteRenderer> sprite);

/// The sprites that blink, on a tool's first press, to show where it should go.
class HintBlink {
 public:
  void Describe(Schema& schema) { schema.Field("HintSps", HintSps); }
  /// To be run on the tool's drag, so that it ends with the drag.
  Routine HintSps_work();

 private:
  bool one_time = true;
  std::vector<Ref<SpriteRenderer>> HintSps;
};

}  // namespace spruce
