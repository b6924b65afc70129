#include "game/modes/MissionMoveGUI.h"

#include "game/core/GameManager.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/NpcGetFishIconGUI.h"

namespace tarn {

void MissionMoveGUI::UpdateFlag() {
    ++mUpdateCount;
    GameManager::Instance()->UpdateMissionRanking();
}

void MissionMoveGUI::Update() {
    if (mIsAnimetion) return;
    if (NpcGetFishIconGUI* icons = NpcGetFishIconGUI::Find()) icons->ReStartAnimation();
}

}  // namespace tarn
