/*
 * Switches to the boat camera on opening and swaps the driving HUD for the item window on a button
 * press, passing over scene references that are empty.
 */
#include "game/hud/BoatMoveGUI.h"

#include "game/outing/StageCameraManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void BoatMoveGUI::OpenStart() {
    StageCameraManager::Instance()->ChangeCamera(StageCameraManager::CameraType::BoatCamera);
}

void BoatMoveGUI::PressItemButton() {
    for (const auto& go : m_HideGUI)
        if (eng::GameObject* o = go.Get()) o->SetActive(false);
    SoundManager::Instance()->PlaySE("seButton");
    if (eng::GameObject* window = m_ItemWindow.Get()) window->SetActive(true);
}

}  // namespace tarn
