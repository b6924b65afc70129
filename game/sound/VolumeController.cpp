/*
 * Shows a volume as a bar and a cursor and turns a touch back into a volume. Start hooks up the
 * button, works out the resolution scale and then shows the game manager's current volume. Touches
 * pass through SetVolumeFromPosition, which moves the sprites alone; SetTargetVolume is the
 * separate path that changes the volume in both managers.
 */
#include "game/sound/VolumeController.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/sprite/BaseSprite.h"
#include "engine/sprite/SpriteButton.h"
#include "game/core/Common.h"
#include "game/core/GameManager.h"
#include "game/core/types/DebugLogHook.h"
#include "game/device/AppInfo.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void VolumeController::Start() {
    if (eng::SpriteButton* button = GetComponent<eng::SpriteButton>()) {
        // The slider follows a held finger only through the button's repeat event.
        button->set_autoFire(true);
        // The handlers ask for the slider by handle: it may go before its button does.
        eng::Ref<VolumeController> self(this);
        button->AddHandler(eng::SpriteButton::Event::Down, [self](eng::SpriteButton*) {
            if (VolumeController* s = self.Get()) s->ButtonDownController();
        });
        button->AddHandler(eng::SpriteButton::Event::AutoFire, [self](eng::SpriteButton*) {
            if (VolumeController* s = self.Get()) s->ButtonAutoFireController();
        });
    }
    AppInfo* info = AppInfo::Instance();
    // Needed before the first SetVolume, as the limits are multiplied by it. A native width of
    // 1280 over a base width of 640 gives 2, which moves the default limits to -400 and 400.
    mResolutionScale = info->NativeResolution().x / info->BaseResolution().x;
    SetVolume(ManagerVolume());
}

void VolumeController::SetVolume(float volume) {
    if (eng::BaseSprite* bar = barSprite.Get()) bar->set_scale(eng::Vector3(MaxBarScale() * volume, 1, 1));
    if (eng::GameObject* cursor = cursorSprite.Get()) {
        eng::Transform* t = cursor->transform();
        eng::Vector3 p = t->localPosition();
        // With the default limits at scale 1, a volume of 0.25 gives 400 * 0.25 - 200 = -100.
        p.x = eng::Mathf::Abs(MaxPosX() - MinPosX()) * volume + MinPosX();
        t->set_localPosition(p);
    }
}

void VolumeController::SetVolumeFromPosition(float posX) {
    // Measures from the middle of the screen instead of its left edge. On a width of 640, posX 420
    // gives p = 100, and the default limits at scale 1 make that (100 + 200) / 400 = 0.75.
    const float p = posX - float(eng::Screen::width()) * 0.5f;
    DebugLogHook::Write(eng::Format("posX{0}", p));
    DebugLogHook::Write(eng::Format("posX{0}", p));
    float v = (p - MinPosX()) / eng::Mathf::Abs(MaxPosX() - MinPosX());
    DebugLogHook::Write(eng::Format("volume{0}", v));
    // Beyond the ends the volume is pinned to 1 or 0; the log line above shows the value before
    // that.
    if (p > MaxPosX()) v = 1;
    if (p < MinPosX()) v = 0;
    SetVolume(v);
}

void VolumeController::SetTargetVolume(float volume) {
    // The game manager's value is the one Start reads back; the sound manager's is the one its
    // channels play at.
    SetManagerVolume(volume);
    if (volumeType == VolumeType::SE)
        SoundManager::Instance()->SEVolume(volume);
    else
        SoundManager::Instance()->BGMVolume(volume);
}

void VolumeController::ButtonDownController() {
    SetVolumeFromPosition(Common::GetTouchPosition(0).x);
}

void VolumeController::ButtonAutoFireController() {
    SetVolumeFromPosition(Common::GetTouchPosition(0).x);
}

float VolumeController::ManagerVolume() const {
    GameManager* manager = GameManager::Instance();
    return volumeType == VolumeType::SE ? manager->SEVolume() : manager->BGMVolume();
}

void VolumeController::SetManagerVolume(float volume) {
    GameManager* manager = GameManager::Instance();
    if (volumeType == VolumeType::SE)
        manager->SEVolume(volume);
    else
        manager->BGMVolume(volume);
}

}  // namespace tarn
