#include "game/screen/TouchBlocker.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/sprite/SpriteButton.h"

namespace tarn {

namespace {
// The blockers hidden in the current frame, by depth: the buttons behind one still miss the touch
// that hid it, whichever of them handles the release first.
struct HiddenThisFrame {
    int frame = -1;
    std::vector<float> depths;
};
HiddenThisFrame& Hidden() {
    HiddenThisFrame& hidden = eng::Engine::CurrentRunState<HiddenThisFrame>();
    if (hidden.frame != eng::Time::frameCount()) {
        hidden.frame = eng::Time::frameCount();
        hidden.depths.clear();
    }
    return hidden;
}
}  // namespace

bool TouchBlocker::AllowsPress(const eng::SpriteButton* button) {
    if (!button) return true;
    const float z = button->transform()->position().z;
    for (const TouchBlocker* blocker : eng::FindObjectsOfType<TouchBlocker>()) {
        if (!blocker->gameObject()->activeInHierarchy() || !blocker->enabled()) continue;
        // The interface camera looks along +z: a smaller z is in front.
        if (blocker->transform()->position().z < z) return false;
    }
    for (float depth : Hidden().depths)
        if (depth < z) return false;
    return true;
}

void TouchBlocker::OnDisable() {
    Hidden().depths.push_back(transform()->position().z);
}

void TouchBlocker::Install() {
    eng::SpriteButton::SetPressCheck([](eng::SpriteButton* b) { return AllowsPress(b); });
}

}  // namespace tarn
