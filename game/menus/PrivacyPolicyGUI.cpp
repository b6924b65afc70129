/*
 * Lets the panel keep the touch that closes it, by remembering the frame of the closing.
 */
#include "game/menus/PrivacyPolicyGUI.h"

#include "engine/core/Time.h"
#include "engine/sprite/SpriteButton.h"

namespace tarn {

void PrivacyPolicyGUI::Close() {
    mClosedFrame = eng::Time::frameCount();
    gameObject()->SetActive(false);
}

bool PrivacyPolicyGUI::TakesTouch(const eng::Vector2& screen) const {
    // Comes before the active check, since Close has already hidden the object.
    if (mClosedFrame == eng::Time::frameCount()) return true;
    if (!gameObject()->activeInHierarchy()) return false;
    const eng::SpriteButton* area = GetComponent<eng::SpriteButton>();
    return area && area->HitTest(screen);
}

}  // namespace tarn
