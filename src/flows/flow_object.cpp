/*
 * Holds what the levels' flow objects share: the binding of scene references, the finish buttons'
 * entrance and, for whole-face levels, the finish screen itself. That screen starts the button
 * routine without waiting for it, so the picture and any rating panel appear before the buttons
 * do.
 */
#include "flows/flow_object.h"

#include "shell/vibration.h"

namespace spruce {

void FlowObject::Describe(Schema& schema) {
  schema.Optional("CompBtns", CompBtns);
  schema.Optional("_cam", _cam);
  schema.Optional("BeforeImg", BeforeImg);
  schema.Optional("RateUsPanel", RateUsPanel);
  schema.Method("FinalCharacter_Show", &FlowObject::FinalCharacter_Show);
  schema.Method("NextBtn", [this] { ending_.Next(); });
  schema.Method("ReplayBtn", [this] { ending_.Replay(); });
}

// With a wait of 2 and three buttons, the bounces start at 2, 2.1 and 2.2 seconds and overlap, as
// each lasts 0.3.
Routine FlowObject::PopButtons(float wait, float scale) {
  co_await Seconds(wait);
  Vibration::Vibrate(15);
  for (const Ref<Object>& button : CompBtns) {
    Scale(button, scale, 0.3f).Eased(Ease::kOutBounce);
    co_await Seconds(0.1f);
  }
}

void WholeFaceFlow::Describe(Schema& schema) {
  FlowObject::Describe(schema);
  schema.Optional("BgImg", BgImg);
  schema.Optional("FinalBg", FinalBg);
  schema.Method("SelectionScene", &WholeFaceFlow::SelectionScene);
}

void WholeFaceFlow::FinalCharacter_Show() {
  BgImg->sprite = FinalBg;
  Zoom(_cam, 12, 0.4f);
  Show(BeforeImg);
  Run(SelectionScene());
  AskForRating(RateUsPanel);
}

void Sort(int order, std::initializer_list<Layer> layers) {
  for (const Layer& layer : layers) layer->order = order;
}

void FadeAll(const std::vector<Layer>& layers, float alpha, float seconds) {
  for (const Layer& layer : layers) Fade(layer, alpha, seconds);
}

void DestroyAll(const std::vector<Ref<Object>>& objects) {
  for (const Ref<Object>& object : objects) Destroy(object);
}

}  // namespace spruce
