#include "game/core/VibrationSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/sprite/BaseSprite.h"
#include "game/core/GameManager.h"
#include "game/core/HandheldUtil.h"
#include "game/core/debug/DebugManager.h"
#include "game/core/save/SaveData_CommonSaveData.h"

namespace tarn {

namespace {
bool DebugVibrationOff() {
    // Only a scene's debug manager can say so; without one every debug flag is off.
    if (!DebugManager::IsCreateAlive()) return false;
    const tarn::DebugParams* params = DebugManager::Instance()->DebugParams();
    return params && params->IsNotVibration();
}

SaveData::CommonSaveData& Option() {
    return *GameManager::Instance()->GetSaveData().commonSaveData;
}
}  // namespace

void VibrationSwitch::OnEnable() {
    if (!eng::Host::Vibrator().HasVibrator() || DebugVibrationOff()) {
        gameObject()->SetActive(false);
        return;
    }
    mButton = GetComponent<eng::BaseSprite>();
    ShowOption();
}

void VibrationSwitch::SwitchVibration() {
    SaveData::CommonSaveData& option = Option();
    option.IsVibration(!option.IsVibration());
    ShowOption();
    if (option.IsVibration()) HandheldUtil::Instance().Vibrate(SwitchVibrationMs);
}

void VibrationSwitch::ShowOption() {
    eng::BaseSprite* sprite = mButton.Get();
    if (!sprite) return;
    sprite->SetSprite(Option().IsVibration() ? ButtonName[0] : ButtonName[1]);
    LocalizeSprite(sprite);
}

void VibrationSwitch::LocalizeSprite(eng::BaseSprite* /*sprite*/) {
    // The language swap of sprites (SpriteLocalization::OnSpriteAwake) joins here once it is built;
    // until then the Japanese image stays.
}

}  // namespace tarn
