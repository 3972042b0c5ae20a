/*
 * Runs the steps of a dress-up. Describe binds the scene's parts to each step by name, so the
 * steps must have been added before it runs. A tile's click then goes to Wear, which dresses the
 * layers and reveals Next, and the panel's own handlers close one step and open another.
 */
#include "flows/dress_up.h"

#include "shell/vibration.h"

namespace spruce {
namespace {

template <class T>
void FieldIfNamed(Schema& schema, std::string_view name, T& field) {
  if (!name.empty()) schema.Field(name, field);
}

}  // namespace

void Step::Open() const {
  if (canvas) Show(canvas);
  if (grid) MoveLocalY(grid, grid_y, 0.5f);
}

void Step::Offer() const {
  Open();
  Show(next);
}

void DressUp::Describe(Schema& schema) {
  schema.Field("_cam", _cam);
  FieldIfNamed(schema, manner_.flow, flow_);
  for (Step& step : steps_) DescribeStep(schema, step);
}

void DressUp::DescribeStep(Schema& schema, Step& step) const {
  const StepNames& names = step.names;
  FieldIfNamed(schema, names.canvas, step.canvas);
  FieldIfNamed(schema, names.grid, step.grid);
  FieldIfNamed(schema, names.next, step.next);
  if (names.items.empty()) return;
  schema.Field(names.items, step.items);
  schema.Field(names.worn[0], step.worn[0]);
  if (!names.worn[1].empty()) schema.Optional(names.worn[1], step.worn[1]);
  // The lambda keeps a reference to the step, which stays valid because appending to a deque moves
  // no element.
  schema.Method<int>(names.click, [this, &step](int index) { Wear(step, index); });
}

void DressUp::Wear(const Step& step, int index) const {
  if (!Offers(step.items, index)) return;
  for (const Layer& layer : step.worn) {
    // A step that names one worn layer leaves the second null.
    if (!layer) continue;
    if (!step.names.already_worn) Show(layer);
    layer->sprite = step.items[index];
  }
  if (step.next) Show(step.next);
  Buzz();
}

void DressUp::Leave(const Step& step) const {
  step.Close();
  Buzz();
}

void DressUp::Advance(const Step& from, const Step& to) const {
  Leave(from);
  to.Open();
}

void DressUp::Take(std::string_view flag) const {
  RaiseFlag(flag);
  Buzz();
}

void DressUp::Buzz() const { Vibration::Vibrate(manner_.buzz_milliseconds); }

}  // namespace spruce
