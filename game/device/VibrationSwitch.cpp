/*
 * Shows the vibration option on a sprite button and flips it when pressed. OnEnable decides
 * whether the switch stays visible and finds the sprite; SwitchVibration changes the flag held by
 * GameManager, and ShowOption redraws from that flag, so the switch keeps no copy of its own.
 */
#include "game/device/VibrationSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/sprite/BaseSprite.h"
#include "game/core/GameManager.h"
#include "game/debug/DebugManager.h"
#include "game/device/HandheldUtil.h"
#include "game/language/SpriteLocalization.h"

namespace tarn {

namespace {
bool DebugVibrationOff() {
    // Only a scene's debug manager can say so; without one every debug flag is off.
    if (!DebugManager::IsCreateAlive()) return false;
    const tarn::DebugParams* params = DebugManager::Instance()->DebugParams();
    return params && params->IsNotVibration();
}
}  // namespace

void VibrationSwitch::OnEnable() {
    // Returning here leaves mButton as it was; ShowOption does nothing while it is unset.
    if (!eng::Host::Vibrator().HasVibrator() || DebugVibrationOff()) {
        gameObject()->SetActive(false);
        return;
    }
    mButton = GetComponent<eng::BaseSprite>();
    ShowOption();
}

void VibrationSwitch::SwitchVibration() {
    GameManager* manager = GameManager::Instance();
    manager->IsVibration(!manager->IsVibration());
    ShowOption();
    // Tested after the flip, so turning the option on gives a 500 ms buzz and turning it off stays
    // silent.
    if (manager->IsVibration()) HandheldUtil::Instance().Vibrate(SwitchVibrationMs);
}

void VibrationSwitch::ShowOption() {
    eng::BaseSprite* sprite = mButton.Get();
    if (!sprite) return;
    sprite->SetSprite(GameManager::Instance()->IsVibration() ? ButtonName[0] : ButtonName[1]);
    // Has to follow SetSprite, which puts the "_jp" name back each time.
    SpriteLocalization::OnSpriteAwake(sprite);
}

}  // namespace tarn
