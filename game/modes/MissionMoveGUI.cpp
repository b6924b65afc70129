#include "game/modes/MissionMoveGUI.h"

#include "game/fish/SceneLookup.h"
#include "game/hud/NpcGetFishIconGUI.h"

namespace tarn {

void MissionMoveGUI::Update() {
    if (mIsAnimetion) return;
    if (NpcGetFishIconGUI* icons = SceneLookup<NpcGetFishIconGUI>()) icons->ReStartAnimation();
}

}  // namespace tarn
