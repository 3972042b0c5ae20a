#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rubmask/rubmask.h"
#include "stages/common/tool_drag.h"

namespace spruce {

/// A masked-painting card as a stage uses it, with its progress reporter.
class Card {
 public:
  /// What a stage does about a card's progress reports.
  struct Watch {
    /// On every report, before the threshold is tested.
    std::function<void(float)> on_report;
    /// Once, when the card has been completed.
    std::function<void()> on_done;
  };

  /// Declares the fields `name` and `name_Erase`.
  void Describe(Schema& schema, const std::string& name);

  /// The job of a tool that works this card alone, which takes input while the tool is held.
  ToolJob Job(std::string_view tool, std::function<void()> on_press = {},
              std::function<void()> on_release = {}) const;

  /// Makes it a paint-on card.
  void Switch() const { mask->SetMode(RubmaskAsset::ScratchMode::Restore); }
  /// Does that, and hides its layer once the card's own first clear has run.
  Routine RestoreTexture(float wait = 0.01f) const;
  /// Done below the threshold: the whole layer is then shown.
  void WatchPaintOn(Ref<Component> stage, float threshold, Watch watch) const;
  /// Makes it a rub-off card, done above 0.8: the whole layer is then gone, and the card takes no more input.
  void WatchRubOff(Ref<Component> stage, Watch watch) const;

  Ref<RubmaskAsset::Rubmask> mask;
  Ref<RubmaskAsset::EraseProgress> progress;

 private:
  /// `complete` finishes the card if a report is past its threshold, and says whether it did.
  void Listen(Ref<Component> stage, Watch watch, std::function<bool(float)> complete) const;
};

/// Plays a rubbing sound, unless it is playing or no tool is held.
void PlayWhileHeld(Ref<AudioSource> sound);
/// The report handler of most cards: the level's own rubbing sound.
void PlayMassage(float progress);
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
