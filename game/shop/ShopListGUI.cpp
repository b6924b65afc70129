/*
 * Scrolls a list by moving its content's local y and shows or hides rows by where that puts them.
 * A drag is measured from the pointer and content positions stored at the press, not from the last
 * frame. The drag and the restored offset both go through SetOffset, which clamps the value and
 * then clips the rows.
 */
#include "game/shop/ShopListGUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/core/Common.h"
#include "game/core/GameManager.h"
#include "game/shop/ShopGUIManager.h"

namespace tarn {

namespace {
// Screen pixels to design pixels of the 960 x 540 grid, and a screen point in design space about
// the screen's centre.
float ShopDesignScale() {
    // A 1080-pixel screen gives 0.5, so a 100-pixel drag moves the content 50 design pixels; the
    // floor of 1 prevents a division by zero.
    return 540.0f / float(std::max(1, eng::Screen::height()));
}
}  // namespace

void ShopListGUI::OnEnable() {
    Redraw();
    GameManager* gm = GameManager::Instance();
    float kept = -1.0f;
    if (gm->GameStatus() == GameManager::GameStatusNum::Shop) {
        if (ShopGUIManager* shop = ShopGUIManager::Find())
            kept = gm->GetShopScrollBarPosY(GameManager::ShopNum(shop->CurrentShopIndex()));
    } else {
        kept = gm->GetSettingScrollBarPosY(gm->SettingViewNum);
    }
    // Zero is a real remembered offset, so only a negative value, including the -1 left when no
    // shop controller is found, takes the default.
    SetOffset(kept >= 0.0f ? kept : DefaultOffset());
    mDragging = false;
}

void ShopListGUI::SetOffset(float y) {
    eng::Transform* content = m_Content.Get();
    if (!content) return;
    eng::Vector3 p = content->localPosition();
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    p.y = std::clamp(y, 0.0f, std::max(0.0f, m_ContentMax));
    content->set_localPosition(p);
    Clip();
}

void ShopListGUI::Update() {
    if (RedrawEveryFrame()) Redraw();
    eng::Transform* content = m_Content.Get();
    if (!content) return;
    // A drag that starts inside the band scrolls the content; a window over the list or a back-key
    // window holds it.
    if (GameManager::Instance()->IsOpenBackKeyWindowFlag) {
        // Dropping the drag means a finger still held when the window closes scrolls nothing until
        // a new press.
        mDragging = false;
        return;
    }
    const eng::Vector3 pointer = Common::GetTouchPosition(0);
    const float scale = ShopDesignScale();
    if (eng::Input::GetMouseButtonDown(0)) {
        const float x = (pointer.x - float(eng::Screen::width()) * 0.5f) * scale;
        const float y = (pointer.y - float(eng::Screen::height()) * 0.5f) * scale;
        // The band is tested at the press alone, so a drag may leave it and go on scrolling.
        mDragging = x >= m_BandLeft && x <= m_BandRight && y >= m_BandBottom && y <= m_BandTop;
        mDragPointerY = pointer.y;
        mDragContentY = content->localPosition().y;
    }
    if (mDragging && eng::Input::GetMouseButton(0)) {
        SetOffset(mDragContentY + (pointer.y - mDragPointerY) * scale);
    } else {
        mDragging = false;
    }
    Clip();
}

void ShopListGUI::Clip() {
    eng::Transform* content = m_Content.Get();
    if (!content) return;
    const float offset = content->localPosition().y;
    for (const auto& ref : m_Rows)
        if (eng::GameObject* row = ref.Get()) {
            const float y = row->transform()->localPosition().y + offset;
            // A row must fit whole, with one pixel of slack: the default band and half height show
            // centres from -151 to 121.
            row->SetActive(y - m_RowHalfHeight >= m_BandBottom - 1.0f &&
                           y + m_RowHalfHeight <= m_BandTop + 1.0f);
        }
}

}  // namespace tarn
