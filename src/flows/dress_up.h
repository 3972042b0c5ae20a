#pragma once

#include <array>
#include <deque>
#include <string_view>
#include <vector>

#include "flows/flags.h"
#include "flows/flow_object.h"
#include "flows/shot.h"

namespace spruce {

/// What a scene calls the parts of one step of a dress-up. A part that the step does not have is left without
/// a name.
struct StepNames {
  std::string_view canvas, grid, next;
  /// The pictures to choose from, the layer or right and left layers that wear them, and the tiles' method.
  std::string_view items;
  std::array<std::string_view, 2> worn;
  std::string_view click;
  /// Choosing only changes the layers' pictures, and does not switch them on.
  bool already_worn = false;
};

/// One step of a dress-up: a canvas with a grid of choices and a Next.
struct Step {
  /// Switches the canvas on and slides the grid up.
  void Open() const;
  /// Opens a step that may be passed without choosing anything.
  void Offer() const;
  void Close() const { Hide(canvas); }

  StepNames names;
  float grid_y;
  Ref<Object> canvas, grid, next;
  std::vector<Sprite> items;
  std::array<Layer, 2> worn;
};

/// What holds for all the steps of one dress-up.
struct Manner {
  /// The name of the field for the level's flow object, if it can open the finish screen.
  std::string_view flow;
  float grid_y = 186;
  int buzz_milliseconds = 10;
};

/// The base of the dress-up panels and of the options that they offer. Each lists its steps, as
/// `Step& hats = Add({...})`, and says what follows each one's Next.
class DressUp : public Component {
 public:
  void Describe(Schema& schema) override;

 protected:
  explicit DressUp(Manner manner = {}) : manner_(manner) {}

  Step& Add(const StepNames& names) { return steps_.emplace_back(Step{names, manner_.grid_y}); }

  /// Closes a step, with a buzz.
  void Leave(const Step& step) const;
  void Advance(const Step& from, const Step& to) const;
  /// Raises the flag of an optional step, with a buzz.
  void Take(std::string_view flag) const;
  void Buzz() const;
  void ZoomTo(float size) const { Zoom(_cam, size, 0.4f); }
  void ShowFinish() const { flow_->FinalCharacter_Show(); }

  Ref<Camera> _cam;

 private:
  void DescribeStep(Schema& schema, Step& step) const;
  void Wear(const Step& step, int index) const;

  Manner manner_;
  std::deque<Step> steps_;
  Ref<FlowObject> flow_;
};

}  // namespace spruce
