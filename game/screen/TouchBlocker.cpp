#include "game/screen/TouchBlocker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sprite/SpriteButton.h"

namespace tarn {

bool TouchBlocker::AllowsPress(const eng::SpriteButton* button) {
    if (!button) return true;
    const float z = button->transform()->position().z;
    for (const TouchBlocker* blocker : eng::FindObjectsOfType<TouchBlocker>()) {
        if (!blocker->gameObject()->activeInHierarchy() || !blocker->enabled()) continue;
        // The interface camera looks along +z: a smaller z is in front.
        if (blocker->transform()->position().z < z) return false;
    }
    return true;
}

void TouchBlocker::Install() {
    eng::SpriteButton::SetPressCheck([](eng::SpriteButton* b) { return AllowsPress(b); });
}

}  // namespace tarn
