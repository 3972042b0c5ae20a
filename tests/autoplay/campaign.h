#pragma once

#include "autoplay/player.h"
#include "autoplay/referee.h"

namespace spruce::autoplay {

/// From the menu, plays by their cards all the levels that the data folder has not finished, and then presses
/// Play. Played from the beginning, the game must also have shown every kind of stage and sent every label.
void PlayCampaign(Player& player, Referee& referee);

}  // namespace spruce::autoplay
