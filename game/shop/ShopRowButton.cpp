/*
 * Turns a row's button press into a RowPressed call on its list, carrying the row's index and the
 * action.
 */
#include "game/shop/ShopRowButton.h"

#include "engine/input/Input.h"
#include "game/core/Common.h"
#include "game/core/GameManager.h"
#include "game/shop/ShopListRules.h"

namespace tarn {

void ShopRowButton::Update() {
    // There is no hit test, so a press anywhere on the screen resets the start point.
    if (eng::Input::GetMouseButtonDown(0)) m_InitPushPos = Common::GetTouchPosition(0);
}

bool ShopRowButton::IsTap() const {
    return ShopListRules::IsTap(m_InitPushPos.y, Common::GetTouchPosition(0).y,
                                GameManager::Instance()->getScrollViewPosMargin());
}

void ShopRowButton::Forward(ShopListGUI::RowAction action) {
    if (!IsTap()) return;
    if (ShopListGUI* list = m_List.Get()) list->RowPressed(m_Index, action);
}

}  // namespace tarn
