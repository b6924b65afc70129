/*
 * Runs the error window as a small state machine around m_windowType. openDialog stores the type,
 * takes text and buttons from InfoOf and shows the object tree; closeDialog, closeYes and closeNo
 * later read the stored type to decide what the answer does. Depending on it they resend the
 * tournament entry, raise a receive-again flag on GameManager, open the store page, change scene
 * or lead to another window. One tree serves every type, so each opening has to set again whatever
 * the last one changed.
 */
#include "game/online/NetworkErrorDialog.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/NetworkErrorDialogLink.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
// Asks IsCreateAlive before touching Instance, so a button pressed without a living sound manager
// is just silent.
void PlaySE(const char* name) {
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE(name);
}
// An unset or destroyed object is skipped, so a dialog that a builder has only partly filled still
// opens.
void Show(const eng::Ref<eng::GameObject>& object, bool on) {
    if (eng::GameObject* go = object.Get()) go->SetActive(on);
}
}  // namespace

// Types can share a text and differ in their buttons: 5 and 6 both show "connect/commu_version",
// but 5 asks Yes or No and 6 offers only OK. The numbers have to agree with the NCMBEventManager
// constants that the close methods compare against.
NetworkErrorDialog::WindowInfo NetworkErrorDialog::InfoOf(int type) {
    switch (type) {
        case 0:
            return {"connect/server_error", false};
        case 1:
            return {"connect/days_update", false};
        case 2:
            return {"connect/tour_end", true};
        case 3:
            return {"connect/connect_error", true};
        case 4:
            return {"connect/commu_offline", false};
        case 5:
            return {"connect/commu_version", true};
        case 6:
            return {"connect/commu_version", false};
        case 7:
        case 8:
        case 11:
            return {"connect/connect_error", true};
        case 9:
            return {"connect/tour_end_finish", false};
        case 10:
            return {"connect/commu_maintenance", false};
        case 12:
            return {"connect/send_error", true};
        case 13:
            return {"connect/send_error_reconfirmation", true};
        case 14:
            return {"connect/event_end_finish", false};
        case 15:
            return {"connect/ranking_error", false};
        case 18:
            return {"connect/offline_network_error", false};
        case 19:
            return {"connect/absent_profile", false};
        case 20:
            return {"connect/receive_error", true};
        case 23:
            return {"connect/commu_endservice", false};
        case 24:
            return {"connect/receive_error", true};
        default:
            return {nullptr, false};  // 16, 17, 21, 22 and beyond: the shown window stays
    }
}

// Builds the tree under one root and hides the root last; openDialog makes it visible.
// m_SpriteTitle is not set here, so openDialog changes the title only once a builder has supplied
// one.
NetworkErrorDialog* NetworkErrorDialog::Create(eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create("NetworkErrorDialog", parent);
    auto* dialog = root->AddComponent<NetworkErrorDialog>();
    auto child = [&](const char* name) {
        eng::GameObject* go = eng::GameObject::Create(name, root->transform());
        return eng::Ref<eng::GameObject>(go);
    };
    dialog->mFilter = child("Filter");
    dialog->mWindow00 = child("Window00");
    dialog->mWindow01 = child("Window01");
    dialog->okButton = child("OkButton");
    dialog->yesButton = child("YesButton");
    dialog->noButton = child("NoButton");
    // The message's label comes first: the setter finds it when it wakes.
    eng::Ref<eng::GameObject> message = child("Message");
    message->AddComponent<eng::SpriteText>();
    dialog->m_AutoTextSetter = message->AddComponent<AutoTextSetter>();
    dialog->mWindow01->SetActive(false);
    root->SetActive(false);
    return dialog;
}

void NetworkErrorDialog::Awake() {
    // An address set beforehand wins over the asset. If neither gives one the string stays empty
    // and OpenStorePage does nothing.
    if (storePageUrl.empty()) {
        auto json = TableJsonReader::LoadAsset(StorePageAsset, nullptr);
        // The string test comes before get, which throws on another JSON type, and contains comes
        // before the index, which would insert a null entry for an absent key.
        if (json && json->is_object() && json->contains("url") && (*json)["url"].is_string())
            storePageUrl = (*json)["url"].get<std::string>();
        else
            eng::Log::Error(
                eng::Format("{0}: no \"url\"; the update windows open no store page", StorePageAsset));
    }
}

void NetworkErrorDialog::openDialog(int windowType, eng::GameObject* callObject) {
    // Stored before the lookup, so the type counts even when it has no text of its own: the old
    // message and buttons stay while the answers follow the new type.
    m_windowType = windowType;
    m_callObject = callObject;
    Show(mWindow00, true);
    Show(mWindow01, false);
    OpenFilter();
    const WindowInfo info = InfoOf(windowType);
    if (info.text) {
        mTextName = info.text;
        if (AutoTextSetter* text = m_AutoTextSetter.Get()) text->LoadText(0, mTextName);
        Show(okButton, !info.yesNo);
        Show(yesButton, info.yesNo);
        Show(noButton, info.yesNo);
    } else if (windowType < 0 || windowType > 24) {
        eng::Log::Error(eng::Format(
            "NetworkErrorDialog: window type {0} is not one of 0..24; the window shown before stays",
            windowType));
    }
    // Chosen at each opening rather than once in Awake, so a language switched in between shows in
    // the title.
    if (eng::Sprite* title = m_SpriteTitle.Get())
        title->SetSprite(LanguageManager::Instance().IsJapanese() ? TitleSpriteJp : TitleSpriteEn);
    gameObject()->SetActive(true);
}

void NetworkErrorDialog::OpenFilter() {
    Show(mFilter, true);
}

void NetworkErrorDialog::closeFilter() {
    Show(mFilter, false);
}

void NetworkErrorDialog::OpenStorePage() {
    if (!storePageUrl.empty()) eng::Host::Browser().OpenURL(storePageUrl);
}

void NetworkErrorDialog::HideLogPanel() {
    NetworkErrorDialogLink::HideLogPanel();
}

void NetworkErrorDialog::closeDialog() {
    PlaySE("seButton");
    // Returns before anything is hidden, so OK can be pressed again and opens the page each time.
    if (m_windowType == NCMBEventManager::UPDATE2) {
        // This version may no longer play: the window stays until the player updates.
        OpenStorePage();
        return;
    }
    closeFilter();
    gameObject()->SetActive(false);
    // The tournament closed while the player was out, so OK leaves the outing for the title
    // instead of returning to the screen behind.
    if (m_windowType == NCMBEventManager::TOURNAMENT_END_FINAL) {
        HideLogPanel();
        if (GameManager* gm = GameManager::Instance()) gm->LoadGameToTitle();
    }
}

void NetworkErrorDialog::closeYes() {
    PlaySE("seButton");
    // Hidden before the switch because an answer can open the next window at once:
    // SetTournamentData reports an unreachable backend through OpenErrorWindow. Hiding afterwards
    // would close that new window.
    gameObject()->SetActive(false);
    // The filter goes with the dialog: left up, it would hold every touch of the screen behind.
    closeFilter();
    GameManager* gm = GameManager::Instance();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    switch (m_windowType) {
        case 13:
            // Yes on 13 gives up the send that 12 offered to repeat. Normally that leads to the
            // main menu; with the fish log flag set, only the window closes and the player stays
            // on the screen.
            if (!mIsFishLogFlag) {
                if (gm) gm->LoadNextScene("MainMenu");
                HideLogPanel();
            }
            break;
        case NCMBEventManager::TOURNAMENT_SEND_RETRY:
            // After a failed save the send check is down, so this sends the score stored by that
            // attempt and does not score the outing again.
            if (backend) backend->SetTournamentData();
            break;
        case NCMBEventManager::UPDATE1:
            OpenStorePage();
            break;
        case NCMBEventManager::RECEIVE_ERROR_TOURNAMENT:
            // Only a flag is raised here; the receive itself is not started by the dialog.
            if (gm) gm->IsReReceiveFlag = true;
            break;
        case NCMBEventManager::RECEIVE_ERROR_EVENT:
            if (gm) gm->IsReReceiveEventDataFlag = true;
            NetworkErrorDialogLink::RecieveMyOldEventRank();
            break;
        default:
            break;
    }
}

// For example, No on 12 opens 13 and No on 13 opens 12 again, so the player leaves the pair only
// through a Yes. Those two cases return early and skip closeFilter, which would otherwise take the
// filter from the window just opened.
void NetworkErrorDialog::closeNo() {
    PlaySE("seCancel");
    gameObject()->SetActive(false);
    GameManager* gm = GameManager::Instance();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    switch (m_windowType) {
        // 12 and 13 lead into each other; the next window shows the filter again.
        case 13:
            if (backend) backend->OpenErrorWindow(NCMBEventManager::TOURNAMENT_SEND_RETRY);
            return;
        case NCMBEventManager::TOURNAMENT_SEND_RETRY:
            if (backend) backend->OpenErrorWindow(13);
            return;
        case NCMBEventManager::RECEIVE_ERROR_TOURNAMENT:
            // Clears the request that Yes would have raised, so a flag left from an earlier answer
            // does not outlive this No.
            if (gm) gm->IsReReceiveFlag = false;
            break;
        case NCMBEventManager::RECEIVE_ERROR_EVENT:
            if (gm) gm->IsReReceiveEventDataFlag = false;
            break;
        default:
            break;
    }
    closeFilter();
}

}  // namespace tarn
