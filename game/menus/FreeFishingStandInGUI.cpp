/*
 * Puts the game into free fishing on the player's current course, gives the outing a randomly
 * drawn start position and rotation, and then opens the setup screen.
 */
#include "game/menus/FreeFishingStandInGUI.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/SettingGUI.h"

namespace tarn {

void FreeFishingStandInGUI::GoFishing() {
    GameManager* gm = GameManager::Instance();
    const CourseType course = gm->PlayerData().CourseType();
    gm->GameStatus(GameManager::GameStatusNum::FreeFishing);
    gm->setCourseType(course);
    GameManager::FreeFishingInfo info;
    const int r = Utility::Random(0, FreeFishingInitTransTbl::PairsDrawn);
    const auto& row = m_FreeFishingTransInfoTbl.getFreeFishingTransInfo(int(course));
    // A draw past the end of either list leaves that value at the info's default.
    if (size_t(r) < row.initPosition.size()) info.initPosition = row.initPosition[size_t(r)];
    if (size_t(r) < row.initRotation.size()) info.initRotation = row.initRotation[size_t(r)];
    gm->SetFreeFishingInfo(info);
    OpenSettingGUI();
}

void FreeFishingStandInGUI::OpenSettingGUI() {
    // By now GoFishing has already set the mode and the record; only the opening is skipped.
    if (!m_SettingGUI) {
        eng::Log::Error("FreeFishingStandInGUI: no setup screen to open");
        return;
    }
    SettingGUI::Open(gameObject(), m_SettingGUI.Get(), m_ItemPurchaseGUI.Get());
}

}  // namespace tarn
