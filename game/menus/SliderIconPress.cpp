/*
 * Turns a tap on a strip item into one or two presses of the strip's own buttons, going by the
 * place the strip reports for it. A lost strip or an index outside its list ends the tap.
 */
#include "game/menus/SliderIconPress.h"

#include "game/menus/SlideSelectionGUI.h"

namespace tarn {

void SliderIconPress::SliderIconPressed() {
    SlideSelectionGUI* strip = m_SlideSelectionGUI.Get();
    if (!strip) return;
    auto& items = strip->getSliderInfo();
    if (m_SliderIconIndex < 0 || size_t(m_SliderIconIndex) >= items.size()) return;
    const int place = items[size_t(m_SliderIconIndex)].mCurrentIndex;
    const int max = strip->MaxIndex();
    // With MaxIndex 4, places 1 and 2 press right once and twice, 4 and 3 press left once and
    // twice; place 0 does nothing.
    if (place == 1)
        strip->PressRightButton();
    else if (place == 2)
        StartCoroutine(DoubleMove(true));
    else if (place == max - 1)
        StartCoroutine(DoubleMove(false));
    else if (place == max)
        strip->PressLeftButton();
}

eng::Coroutine SliderIconPress::DoubleMove(bool right) {
    for (int k = 0; k < (right ? RightMoveMax : LeftMoveMax); ++k) {
        if (k > 0) co_await eng::WaitForSeconds{DelayTime};
        // Fetched anew after each wait, since the strip may be gone by then.
        SlideSelectionGUI* strip = m_SlideSelectionGUI.Get();
        if (!strip) co_return;
        if (right)
            strip->PressRightButton();
        else
            strip->PressLeftButton();
    }
}

}  // namespace tarn
