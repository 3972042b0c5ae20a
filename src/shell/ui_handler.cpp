/*
 * Keeps the sound and vibration settings in the preferences and mirrors them in the toggles'
 * sprites and the audio volume. Going home is handed to the loading overlay, which may put an ad
 * break before the menu loads.
 */
#include "shell/ui_handler.h"

#include "monetization/ads_manager.h"
#include "shell/level_manager.h"
#include "shell/loading_ad.h"
#include "shell/rating.h"

namespace spruce::Makeover {

void UIHandler::Describe(Schema& schema) {
  schema.Field("OnSp", OnSp);
  schema.Field("OffSp", OffSp);
  schema.Optional("VibBtn", VibBtn);
  schema.Optional("SoundBtn", SoundBtn);
  schema.Method("SoundClick", &UIHandler::SoundClick);
  schema.Method("VibClick", &UIHandler::VibClick);
  schema.Method("HomeBtnClick", &UIHandler::HomeBtnClick);
  schema.Method("Policy", &UIHandler::Policy);
  schema.Method("RateUs", &UIHandler::RateUs);
}

void UIHandler::Start() {
  // The one key stands for both settings: without it, sound and vibration are both stored as on.
  if (!Prefs().HasKey("Vib")) {
    Prefs().SetInt("Sound", 1);
    Prefs().SetInt("Vib", 1);
  }
  // Only the on state is drawn here, since the scene already draws its toggles as off.
  if (Prefs().GetInt("Vib") == 1) Show(VibBtn, true);
  const bool sound = Prefs().GetInt("Sound") == 1;
  if (sound) Show(SoundBtn, true);
  Audio().SetVolume(sound ? 0.8f : 0);
}

void UIHandler::SoundClick() {
  const bool on = Prefs().GetInt("Sound") == 0;
  Show(SoundBtn, on);
  Prefs().SetInt("Sound", on);
  Audio().SetVolume(on ? 0.7f : 0);
}

void UIHandler::VibClick() {
  const bool on = Prefs().GetInt("Vib") != 1;
  Show(VibBtn, on);
  Prefs().SetInt("Vib", on);
}

void UIHandler::HomeBtnClick(const std::string& Scene) {
  // The action captures nothing, so it does not depend on this component during an ad break.
  HandOverScene([] { Scenes().LoadInBackground(kMenuScene); }, Scene, "HomeBtn");
}

void UIHandler::Policy() { AdsManager::Instance->VisitPrivacyPolicy(); }

void UIHandler::RateUs() { OpenStorePage(); }

void UIHandler::Show(Ref<Image> toggle, bool on) const {
  if (toggle) toggle->sprite = on ? OnSp : OffSp;
}

}  // namespace spruce::Makeover
