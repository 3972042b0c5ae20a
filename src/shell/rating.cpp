/*
 * Colours the chosen stars, stores the answer in the preferences and closes the panel 1.4 seconds
 * later.
 */
#include "shell/rating.h"

#include "services/services.h"

namespace spruce {

void OpenStorePage() { Outside().device.OpenUrl(Outside().device.StoreAddress()); }

void RatingPanel::Describe(Schema& schema) {
  schema.Field("starButton", starButton);
  schema.Field("Nothanks", Nothanks);
  schema.Method("Rating", &RatingPanel::Rating);
}

void RatingPanel::Start() {
  Invoke(1.4f, [this] { ShowCloseButton(); });
}

void RatingPanel::Rating(int num) {
  // Both bounds are needed: a rating above the number of buttons colours them all and goes no
  // further.
  for (int i = 0; i < num && i < std::ssize(starButton); ++i) {
    starButton[i]->object().Get<Image>()->color = White();
  }
  if (num == 3) {
    Prefs().SetInt("RateStar", 3);
  } else {
    Prefs().SetInt("RateUs", 1);
    if (num >= 4) OpenStorePage();
  }
  Invoke(1.4f, [this] { closePanel(); });
}

}  // namespace spruce
