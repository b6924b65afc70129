/*
 * Puts the sprite for a fish kind into one icon slot; a slot number outside the array is logged
 * and ignored, and an unassigned slot is skipped silently.
 */
#include "game/menus/FishIcon.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/core/Utility.h"

namespace tarn {

void FishIcon::ChangeFishIcon(int fishIconId, int fishNum) {
    if (fishIconId < 0 || fishIconId >= int(mFishIcon.size())) {
        eng::Log::Error(eng::Format("FishIcon: no slot {0}", fishIconId));
        return;
    }
    if (eng::Sprite* icon = mFishIcon[size_t(fishIconId)].Get())
        icon->SetSprite(baseSpriteName + Utility::TwoDigits(fishNum));
}

}  // namespace tarn
