/*
 * Brings a tapped card to the front of the ring. The card's place at the moment of the tap picks
 * direction and step count: 3 and 4 turn by RightButtonPressed, 1 and 0 by LeftButtonPressed, and
 * the other places, the front one at 2 included, do nothing.
 */
#include "game/menus/RotationPressIcon.h"

#include "game/core/GameManager.h"
#include "game/menus/RotationGUI.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void RotationPressIcon::SliderIconPressed() {
    if (GameManager::Instance()->OpenMissionWindowFlag) return;
    SoundManager::Instance()->PlaySE("seButton");
    RotationGUI* ring = m_RotationGUI.Get();
    // The sound has already played here, so a tap during a swipe or a turn is heard but moves
    // nothing.
    if (!ring || ring->IsSwiping() || ring->IsMovePending()) return;
    auto& cards = ring->getRotationInfo();
    if (m_RotationIconIndex < 0 || size_t(m_RotationIconIndex) >= cards.size()) return;
    switch (cards[size_t(m_RotationIconIndex)].CurrentIndex) {
        case 3:
            ring->RightButtonPressed(RotationGUI::OnePageNum);
            break;
        case 4:
            StartCoroutine(DoubleMove(true));
            break;
        case 1:
            ring->LeftButtonPressed(RotationGUI::OnePageNum);
            break;
        case 0:
            StartCoroutine(DoubleMove(false));
            break;
        default:
            break;
    }
}

eng::Coroutine RotationPressIcon::DoubleMove(bool right) {
    for (int k = 0; k < (right ? RightMoveMax : LeftMoveMax); ++k) {
        if (k > 0) co_await eng::WaitForSeconds{DelayTime};
        // Fetched again after the wait, as the ring may be gone by then.
        RotationGUI* ring = m_RotationGUI.Get();
        if (!ring) co_return;
        // Each move only when none is pending at that moment.
        if (right)
            ring->RightButtonPressed(RotationGUI::OnePageNum);
        else
            ring->LeftButtonPressed(RotationGUI::OnePageNum);
    }
}

}  // namespace tarn
