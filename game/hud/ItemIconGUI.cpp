/*
 * Keeps a list of running items in which an entry's position is also its slot number, so sorting
 * or erasing entries moves the pictures. OnEnable brings the list up to date after a time switched
 * off, and Update then adds, sorts, drops and blinks entries on each frame. Both finish with
 * PlaceSlots, which reads the layout flag set by SetPosBoatMove and SetPosFight.
 */
#include "game/hud/ItemIconGUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/types/Tarn3Define.h"
#include "game/shop/ItemManager.h"

namespace tarn {

namespace {

// Changes the opacity alone, so a tint set on the sprite survives the blink.
void SlotAlpha(eng::Sprite* s, float alpha) {
    eng::Color c = s->color();
    c.a = alpha;
    s->set_color(c);
}

}  // namespace

// The slots are placed at once as well as in Update, so the row moves even before the next frame.
void ItemIconGUI::SetPosBoatMove() {
    mDrawItemIconFlag = false;
    PlaceSlots();
}

void ItemIconGUI::SetPosFight() {
    mDrawItemIconFlag = true;
    PlaceSlots();
}

// Tested before each push, which keeps an item number in the list at most once.
bool ItemIconGUI::Listed(int item) const {
    return std::any_of(mUseItemParam.begin(), mUseItemParam.end(),
                       [item](const UseItemParam& p) { return p.index == item; });
}

// Times are read afresh before the sort because the order depends on them. Without an ItemManager
// they all become 0, and the caller's next pass then empties the list.
void ItemIconGUI::ReadTimesAndSort() {
    const ItemManager* items = ItemManager::Find();
    for (auto& p : mUseItemParam) p.time = items ? items->ReturnItemTimer(p.index) : 0.0f;
    // Longest remaining time first.
    std::sort(mUseItemParam.begin(), mUseItemParam.end(),
              [](const UseItemParam& a, const UseItemParam& b) { return SortTime(b, a); });
}

// With alphaOne false the slot keeps its present opacity, so a blink in progress is not
// overwritten.
void ItemIconGUI::ShowSlot(int slot, int item, bool alphaOne) {
    eng::Sprite* s = m_ItemIcon[size_t(slot)].Get();
    if (!s) return;
    s->SetSprite("item_icon_s_" + Utility::TwoDigits(item));
    if (!s->gameObject()->activeSelf()) s->gameObject()->SetActive(true);
    if (alphaOne) SlotAlpha(s, 1.0f);
}

// Opacity goes back to full before hiding, so the next item to use this slot does not start half
// faded.
void ItemIconGUI::HideSlot(int slot) {
    eng::Sprite* s = m_ItemIcon[size_t(slot)].Get();
    if (!s) return;
    SlotAlpha(s, 1.0f);
    if (s->gameObject()->activeSelf()) s->gameObject()->SetActive(false);
}

void ItemIconGUI::OnEnable() {
    const ItemManager* items = ItemManager::Find();
    // All slots start hidden; the pass after the sort turns on just those that have an entry.
    for (const auto& slot : m_ItemIcon)
        if (eng::Sprite* s = slot.Get()) s->gameObject()->SetActive(false);
    for (int n : Tarn3Define::DrawIconID) {
        if (items && items->FlagCheckNum(n)) {
            if (!Listed(n)) mUseItemParam.push_back({n, items->ReturnItemTimer(n), 1.0f});
            continue;
        }
        for (size_t p = 0; p < mUseItemParam.size(); ++p)
            if (mUseItemParam[p].index == n) {
                if (p < m_ItemIcon.size())
                    if (eng::Sprite* s = m_ItemIcon[p].Get()) SlotAlpha(s, 1.0f);
                mUseItemParam.erase(mUseItemParam.begin() + long(p));
                // The erase has shifted the entries behind it, and a number is listed only once,
                // so the search ends here.
                break;
            }
    }
    ReadTimesAndSort();
    // The position advances only when an entry is kept, since an erase moves the next one into the
    // same place. Entries beyond the last slot are dropped here, whereas Update keeps them without
    // a picture until a slot comes free.
    for (size_t p = 0; p < mUseItemParam.size();) {
        if (p < m_ItemIcon.size() && mUseItemParam[p].time > 0.0f) {
            ShowSlot(int(p), mUseItemParam[p].index, false);
            ++p;
        } else {
            if (p < m_ItemIcon.size()) HideSlot(int(p));
            mUseItemParam.erase(mUseItemParam.begin() + long(p));
        }
    }
    PlaceSlots();
}

void ItemIconGUI::Update() {
    const ItemManager* items = ItemManager::Find();
    for (int n : Tarn3Define::DrawIconID)
        if (items && items->FlagCheckNum(n) && !Listed(n))
            mUseItemParam.push_back({n, items->ReturnItemTimer(n), 1.0f});
    ReadTimesAndSort();
    for (size_t p = 0; p < mUseItemParam.size();) {
        if (mUseItemParam[p].time > 0.0f) {
            // Full opacity is set on each frame first; the later pass lowers it again for entries
            // that blink. Without this, a slot passed from a blinking item to a steady one would
            // stay dim.
            if (p < m_ItemIcon.size()) ShowSlot(int(p), mUseItemParam[p].index, true);
            ++p;
        } else {
            if (p < m_ItemIcon.size()) HideSlot(int(p));
            mUseItemParam.erase(mUseItemParam.begin() + long(p));
        }
    }
    for (auto& p : mUseItemParam) p.time = items ? items->ReturnItemTimer(p.index) : 0.0f;
    const GameManager* gm = GameManager::Instance();
    for (size_t p = 0; p < mUseItemParam.size();) {
        UseItemParam& e = mUseItemParam[p];
        eng::Sprite* s = p < m_ItemIcon.size() ? m_ItemIcon[p].Get() : nullptr;
        // An entry needs both time left and its flag set. One whose flag is cleared early can
        // stand in the middle of the row, and those behind it then move up a slot.
        if (e.time > 0.0f && items && items->FlagCheckNum(e.index)) {
            // An entry moved up by an ended one shows its own picture in this frame already.
            if (p < m_ItemIcon.size()) ShowSlot(int(p), e.index, false);
            if (e.time < BlinkBelowMinutes) {
                // The phase is stored in the entry, not the slot, so a blink runs on smoothly when
                // sorting moves the item. The sine is cut to the manager's limits, and the minimum
                // must not exceed the maximum: with limits 0.2 and 1, a phase of 4.0 has a sine of
                // about -0.76 and gives 0.2.
                e.alpha += gm->mUseItemIconAlphaAnimaTime * eng::Time::deltaTime();
                const float a =
                    std::clamp(std::sin(e.alpha), gm->mUseItemIconAlphaMin, gm->mUseItemIconAlphaMax);
                if (s) SlotAlpha(s, a);
            }
            ++p;
        } else {
            if (p < m_ItemIcon.size()) HideSlot(int(p));
            mUseItemParam.erase(mUseItemParam.begin() + long(p));
        }
    }
    // Slots past the end of the list are switched off; with two entries left these are slots 2, 3
    // and 4.
    for (size_t i = mUseItemParam.size(); i < m_ItemIcon.size(); ++i)
        if (eng::Sprite* s = m_ItemIcon[i].Get(); s && s->gameObject()->activeSelf())
            s->gameObject()->SetActive(false);
    PlaceSlots();
}

// Table positions are scaled to the current resolution on each call, so a changed screen size is
// followed. Depth is left as the scene set it.
void ItemIconGUI::PlaceSlots() {
    const eng::Vector2 scale = Utility::GetResolutionScale();
    for (int i = 0; i < SlotNum; ++i) {
        eng::Sprite* s = m_ItemIcon[size_t(i)].Get();
        if (!s) continue;
        const float x =
            mDrawItemIconFlag ? Tarn3Define::ItemIconFightX[i] : Tarn3Define::ItemIconBoatMoveX[i];
        const float y = mDrawItemIconFlag ? Tarn3Define::ItemIconFightY : Tarn3Define::ItemIconBoatMoveY;
        s->transform()->set_localPosition({scale.x * x, scale.y * y, s->transform()->localPosition().z});
    }
}

}  // namespace tarn
