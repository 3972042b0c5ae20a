/*
 * Fills the catalogue with the component types of the shell, pairing each class with a text name.
 * The calls do not depend on one another, and nothing is kept here between them.
 */
#include "shell/catalogue.h"

#include "shell/cards.h"
#include "shell/game_manager.h"
#include "shell/level_manager.h"
#include "shell/loading_ad.h"
#include "shell/menu.h"
#include "shell/rating.h"
#include "shell/sound_manager.h"
#include "shell/startup.h"
#include "shell/trimmings.h"
#include "shell/ui_handler.h"

namespace spruce {

void RegisterShell(Catalogue& catalogue) {
  catalogue.Add<GameManager>("GameManager");
  catalogue.Add<SoundManagerObj>("SoundManagerObj");
  catalogue.Add<LoadingAd>("LoadingAd");
  catalogue.Add<LevelManager>("LevelManager");
  catalogue.Add<MainSelection>("MainSelection");
  catalogue.Add<CardsArrangement>("CardsArrangement");
  catalogue.Add<RewardedAdAdapter>("RewardedAdAdapter");
  catalogue.Add<LockerObj>("LockerObj");
  // The name leaves out the namespace, as it does for UIHandler and NextBtnDelay below. It is a
  // plain string apart from the type, so renaming a class in the code does not change the name it
  // is registered under.
  catalogue.Add<Makeover::LevelSelection>("LevelSelection");
  catalogue.Add<ANROperation>("ANROperation");
  catalogue.Add<CameraToCanvas>("CameraToCanvas");
  catalogue.Add<AFStartEvent>("AFStartEvent");
  catalogue.Add<SplashObj>("SplashObj");
  catalogue.Add<Makeover::UIHandler>("UIHandler");
  catalogue.Add<RatingPanel>("RatingPanel");
  catalogue.Add<ChoiceTile>("ChoiceTile");
  catalogue.Add<PopIn>("PopIn");
  catalogue.Add<FadeObj>("FadeObj");
  catalogue.Add<RateUs>("RateUs");
  catalogue.Add<RotRandom>("RotRandom");
  catalogue.Add<SortingChange>("SortingChange");
  catalogue.Add<Makeover::NextBtnDelay>("NextBtnDelay");
}

}  // namespace spruce
