/*
 * Drives small button and sprite effects, each from its own object's events.
 */
#include "shell/trimmings.h"

namespace spruce {

void ChoiceTile::Awake() {
  object().Get<Button>()->on_click.Connect(this, [this] { Choose(); });
}

void ChoiceTile::Choose() {
  for (const auto& sibling : object().Parent()->Children()) {
    // One pass both sets and clears: the mark goes on for the tapped tile alone. Siblings without
    // a ChoiceTile are passed over.
    if (const Ref<ChoiceTile> tile = sibling->Get<ChoiceTile>()) tile->mark_->SetActive(tile.Get() == this);
  }
}

Routine PopIn::Appear() {
  constexpr float kSeconds = 0.35f;
  const Ref<Button> button = object().Get<Button>();
  button->interactable = false;
  picture_->SetLocalScale(Vec3(0));
  Scale(picture_, 1, kSeconds).Eased(Ease::kOutBack);
  co_await Seconds(kSeconds);
  button->interactable = true;
}

void FadeObj::Describe(Schema& schema) {
  schema.Field("bloodSp", bloodSp);
  schema.Method("Fade", &FadeObj::Fade);
}

namespace Makeover {

void NextBtnDelay::OnEnable() {
  NextBtn = object();
  NextBtn->SetLocalScale(Vec3(0));
  Run(PopIn());
}

Routine NextBtnDelay::PopIn() {
  // With the 0.2 second scaling after it, the button reaches its size of 0.6 about 1.7 seconds
  // after it is switched on.
  co_await Seconds(1.5f);
  Scale(NextBtn, 0.6f, 0.2f);
}

}  // namespace Makeover
}  // namespace spruce
