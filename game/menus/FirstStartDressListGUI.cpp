/*
 * Runs one list of wearable items, faces or clothes depending on mKind, during the first-launch
 * setup. Enabling the list unlocks its items in the shared FirstStartSetup, restores the scroll
 * offset and marks the equipped item. A touch travels from FirstStartDressItem to TouchItem, which
 * asks IsOwned before it changes the player record, saves, redresses the angler and moves the
 * mark.
 */
#include "game/menus/FirstStartDressListGUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/FirstStartShopGUIManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void FirstStartDressListGUI::OnEnable() {
    GameManager* gm = GameManager::Instance();
    FirstStartShopGUIManager* manager = mManager.Get();
    // The first opening during the setup frees the whole list (held by the setup, not the record).
    if (!mOwnedAll && manager && !gm->PlayerData().FirstStart()) {
        // Set only after a manager was found, so an opening without one leaves the unlock to a
        // later opening. Once set, reopening the list can't unlock the items again after the setup
        // has taken them back.
        mOwnedAll = true;
        if (mKind == Kind::Face)
            manager->Setup().OwnAllFaces();
        else
            manager->Setup().OwnAllClothes();
    }
    // Back where it was left; the first opening (no position remembered) starts at the top.
    if (eng::Transform* content = mContent.Get()) {
        // The kind's number doubles as the category index under which OpenShopCategory stores the
        // offset. A negative value counts as nothing remembered: -1 becomes 0, while 120 is
        // restored as it is.
        const float y = gm->GetTitleShopScrollBarPosY(GameManager::TitleShopNum(int(mKind)));
        eng::Vector3 p = content->localPosition();
        p.y = y < 0.0f ? 0.0f : y;
        content->set_localPosition(p);
    }
    Refresh();
}

bool FirstStartDressListGUI::IsOwned(int index) const {
    const SaveData::PlayerData& player = GameManager::Instance()->PlayerData();
    // The setup answers first because its free items are not in the record; without a manager only
    // the recorded purchases count.
    if (const FirstStartShopGUIManager* manager = mManager.Get())
        return mKind == Kind::Face ? manager->Setup().IsFaceOwned(player, index)
                                   : manager->Setup().IsClothesOwned(player, index);
    return mKind == Kind::Face ? player.getFacePurchased(index) : player.getClothesPurchased(index);
}

void FirstStartDressListGUI::Refresh() {
    const SaveData::PlayerData& player = GameManager::Instance()->PlayerData();
    const int equipped = mKind == Kind::Face ? player.getEquipFace() : player.getEquipClothes();
    // Every mark is set on each pass, so the old one goes out without being tracked. An equipped
    // index outside the list leaves all marks off.
    for (int i = 0; i < ItemNum; ++i)
        if (eng::GameObject* mark = mEquipMark[size_t(i)].Get()) mark->SetActive(i == equipped);
}

void FirstStartDressListGUI::TouchItem(int index) {
    if (index < 0 || index >= ItemNum) {
        eng::Log::Error(eng::Format("FirstStartDressListGUI: item {0} is not in the list", index));
        return;
    }
    if (!IsOwned(index)) {
        SoundManager::Instance()->PlaySE("seCancel");
        return;
    }
    SoundManager::Instance()->PlaySE("seButton");
    GameManager* gm = GameManager::Instance();
    SaveData::PlayerData& player = gm->PlayerData();
    if (mKind == Kind::Face)
        player.setEquipFace(index);
    else
        player.setEquipClothes(index);
    // The equip call has to come before this for the choice to be in the save. The pending coins
    // and free items are held outside the record, so saving here does not hand them out.
    gm->Save();
    if (PlayerManager* players = mPlayerManager.Get()) players->ChangeDressTexture(false);
    Refresh();
}

void FirstStartDressItem::TouchUse() {
    if (FirstStartDressListGUI* list = mList.Get()) list->TouchItem(mIndex);
}

}  // namespace tarn
