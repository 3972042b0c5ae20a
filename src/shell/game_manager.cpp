/*
 * Shows the banner when the component starts, and buzzes in a routine until StopVibrate is set.
 */
#include "shell/game_manager.h"

#include "monetization/ads_manager.h"
#include "shell/vibration.h"

namespace spruce {

void GameManager::Describe(Schema& schema) {
  schema.Field("CharName", CharName);
  schema.Field("SecondTimeInj", SecondTimeInj);
  schema.Field("DefSp", DefSp);
}

void GameManager::Start() { AdsManager::Instance->ShowBanner(); }

void GameManager::Loopibration() {
  // Cleared first, or an earlier stopVib would end the new loop before its first buzz.
  StopVibrate = false;
  Run(waitVibra());
}

Routine GameManager::waitVibra() {
  while (!StopVibrate) {
    Vibration::Vibrate(9);
    co_await Seconds(0.00025f);
  }
}

}  // namespace spruce
