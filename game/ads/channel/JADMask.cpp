/*
 * Deactivates the referenced view, and does nothing when the reference is empty.
 */
#include "game/ads/channel/JADMask.h"

namespace tarn {

void JADMask::Show(const std::string&) {
    if (eng::GameObject* view = View.Get()) view->SetActive(false);
}

}  // namespace tarn
