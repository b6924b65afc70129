/*
 * Keeps the item window in step with the stock and the active items, and gives the HUD back when
 * it closes. OnEnable sets the tournament lock of item 9 once per opening, while Refresh redraws
 * everything else there and again in each Update. The window stores no item state: flags and
 * timers come from ItemManager and the counts from the player's data. CloseItemWindow hides the
 * window and shows the icons and the pad again.
 */
#include "game/shop/ItemWindowGUI.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/outing/StageCameraManager.h"
#include "game/shop/ItemManager.h"
#include "game/shop/ItemWindowParts.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {

// The timer as the window shows it: whole game minutes, at least two digits.
std::string ItemTimerText(float minutes) {
    // The fraction is cut off, not rounded: 7.9 reads 07, 123.4 reads 123, and 0.9 reads 00
    // although the item is still running.
    const int whole = minutes > 0.0f ? int(minutes) : 0;
    return (whole < 10 ? "0" : "") + std::to_string(whole);
}

// The scale is set along with the sprite, so one left on the icon by another picture does not
// distort the item's own.
void ShowUnscaled(const eng::Ref<eng::Sprite>& icon, const char* sprite) {
    if (eng::Sprite* s = icon.Get()) {
        s->SetSprite(sprite);
        s->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    }
}

}  // namespace

// The groups stand in item order, since the item number is the index. Item 9 has no timer and gets
// nullptr, which Refresh uses to skip its timer texts.
ItemWindowGUI::TimerGroup* ItemWindowGUI::Timer(int item) {
    TimerGroup* groups[TimedItemNum] = {
        &m_AppealBoosterTimer,   &m_RangeUpBoosterTimer,     &m_TargetCameraTimer,
        &m_WideSonarTimer,       &m_FishDiscriminationTimer, &m_BigBassSearcherTimer,
        &m_ProfessionalRodTimer, &m_HighPowerReelTimer,      &m_StrongHookTimer};
    return item >= 0 && item < TimedItemNum ? groups[item] : nullptr;
}

void ItemWindowGUI::OnEnable() {
    // Item 9 cannot be used or bought in a tournament: its count turns white, a marker lies over
    // it and its button takes no taps.
    const bool tournament = ItemWindowParts::InTournament();
    // Both states are written on each opening, so a lock from a tournament does not stay on in a
    // later ordinary outing.
    if (eng::SpriteText* count = mExtensionItemNum.Get())
        count->set_color(tournament ? LockedCountColour : CountColour);
    ItemWindowParts::Show(mExtensionItemIcon, tournament);
    if (eng::Collider* box = mExtensionItemBoxCollider.Get()) box->set_enabled(!tournament);
    // Drawing at once keeps the values of the last opening from showing until the first Update.
    Refresh();
}

void ItemWindowGUI::Update() {
    Refresh();
}

void ItemWindowGUI::Refresh() {
    const ItemManager* items = ItemManager::Find();
    const SaveData::PlayerData& player = GameManager::Instance()->PlayerData();
    for (int n = 0; n < ItemNum; ++n) {
        ItemWindowParts::Text(m_PossessionNumText[size_t(n)], std::to_string(player.getItemPossessionNum(n)));
        // Without a manager every item counts as off, and its timer text below reads 00.
        const bool on = items && items->FlagCheckNum(n);
        if (on) {
            ItemWindowParts::Picture(m_IconFrame[size_t(n)],
                                     ItemWindowParts::LanguageSprite("button_item_c"));
            ItemWindowParts::Show(m_ItemNum[size_t(n)], false);
        } else {
            ItemWindowParts::Picture(m_IconFrame[size_t(n)], "button_item_a");
            ItemWindowParts::Show(m_ItemNum[size_t(n)], true);
            // Items 5 and 0 can show the kind they aim at, so once off they get their own picture
            // back and the fish name is hidden. While they are on, this method leaves those
            // pictures alone.
            if (n == 5) {
                ShowUnscaled(m_BigFishIcon, "item_icon05");
                ItemWindowParts::Show(m_BigFishFishName, false);
            } else if (n == 0) {
                ItemWindowParts::Show(m_ArrowIcon, false);
                ShowUnscaled(m_AppealBoosterIcon, "item_icon00");
                ItemWindowParts::Show(m_AppealBoosterFishName, false);
            }
        }
        if (TimerGroup* group = Timer(n)) {
            ItemWindowParts::Text((*group)[size_t(TimerType::Min)],
                                  ItemTimerText(items ? items->ReturnItemTimer(n) : 0.0f));
            // The timer texts and the dark layer are switched with the flag, so a full timer of an
            // inactive item is not seen.
            for (const auto& text : *group) ItemWindowParts::Show(text, on);
            ItemWindowParts::Show(m_TimeBlackItem[size_t(n)], on);
        }
        ItemWindowParts::Show(m_BackIcon[size_t(n)], on);
        // The frame's own box is only a picture's; the taps go to the icon's button above it.
        if (eng::Sprite* frame = m_IconFrame[size_t(n)].Get())
            if (auto* box = frame->GetComponent<eng::Collider>()) box->set_enabled(false);
    }
}

void ItemWindowGUI::CloseItemWindow() {
    SoundManager::Instance()->PlaySE("seCancel");
    gameObject()->SetActive(false);
    StageCameraManager* cameras = StageCameraManager::Find();
    // When no camera manager is found this is false, and all the icons come back.
    const bool boat = cameras && cameras->IsCameraActive(StageCameraManager::CameraType::BoatCamera);
    for (size_t i = 0; i < m_CloseShowIcon.size(); ++i) {
        // Under the boat camera the equip window's icon is left as it is, neither shown nor
        // hidden.
        if (boat && i == size_t(CloseShowIcon::EquipWindow)) continue;
        ItemWindowParts::Show(m_CloseShowIcon[i], true);
    }
    ItemWindowParts::Show(m_VirtualPad, true);
}

}  // namespace tarn
