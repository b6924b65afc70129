// Where a rewarded video's result goes once it has closed: the outing's time-up and hook-off
// offers, or the menus. Each link lives as long as the object it is kept on, so the result never
// reaches the screens of a scene that has gone.
#pragma once

#include "engine/core/GameObject.h"

namespace tarn {

class GameManager;
class InGameGUIManager;

// In the fishing scene: after the time is up the result settles the reward word and gives the
// fight buttons back; before, it ends the hook-off offer.
void LinkOutingRewardVideo(GameManager& manager, InGameGUIManager& hud);
// On the menus, kept on `owner`: an unearned video is only counted.
void LinkMenuRewardVideo(GameManager& manager, eng::GameObject& owner);

}  // namespace tarn
