/*
 * Keeps the options screen's vibration switch in step with the setting held by GameManager.
 * Showing the screen draws the stored state; a press flips it, redraws the sprite and saves.
 */
#include "game/menus/VibrationGUI.h"

#include "engine/sprite/Sprite.h"
#include "game/core/GameManager.h"
#include "game/device/HandheldUtil.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void VibrationGUI::OnEnable() {
    if (GameManager* gm = GameManager::Instance()) ChangeSwitch(gm->IsVibration());
}

std::string VibrationGUI::SwitchSprite(bool isActive, bool english) {
    std::string name = std::string(buttonNameOn) + buttonNameSwitch[isActive ? 0 : 1];
    // Both suffixes end in the three characters _jp, so the same cut serves on and off:
    // op_button00_vibration_on_jp becomes op_button00_vibration_on_en.
    if (english) name.replace(name.size() - 3, 3, "_en");
    return name;
}

void VibrationGUI::ChangeSwitch(bool isActive) {
    GameManager* gm = GameManager::Instance();
    if (eng::Sprite* s = m_OnButton.Get()) s->SetSprite(SwitchSprite(isActive, gm && gm->CheckLanguage()));
}

void VibrationGUI::PushButton() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    SoundManager::Instance()->PlaySE("seButton");
    const bool on = !gm->IsVibration();
    gm->IsVibration(on);
    if (on) HandheldUtil::Instance().Vibrate(m_VibrationTime);
    ChangeSwitch(on);
    gm->Save();
}

}  // namespace tarn
