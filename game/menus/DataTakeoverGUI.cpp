/*
 * Switches between the takeover panels and starts the backend requests behind them. A button
 * handler starts a request and raises one of three wait flags; Update acts on the flag once the
 * backend reports no connection in progress, then lowers it. The takeover flag in the save
 * remembers that an id and password were issued, so reopening the screen leads back to them.
 * Results of reads arrive in GameManager's ReceiveDataTakeoverSendState rather than as return
 * values.
 */
#include "game/menus/DataTakeoverGUI.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/DataTakeoverInput.h"
#include "game/menus/OptionGUI.h"
#include "game/online/DataMigrationRecord.h"
#include "game/online/NCMBEventManager.h"
#include "game/rivals/NPCManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {

using TakeoverStatus = GameManagerTypes::GameStatusNum;

// Panels are optional: an empty reference is skipped.
void TakeoverShow(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (eng::GameObject* go = part.Get()) go->SetActive(shown);
}

void TakeoverSay(const eng::Ref<eng::SpriteText>& label, const std::string& text) {
    if (eng::SpriteText* t = label.Get()) t->set_text(text);
}

}  // namespace

// Chooses between the issued panel and the start panel by the saved flag, and hides the other one,
// which may still be active from an earlier visit.
void DataTakeoverGUI::OnEnable() {
    GameManager* gm = GameManager::Instance();
    if (gm->NiftyCloudData().DataTakeoverFlag()) {
        ShowIssued();
        ReadOwnAnswer();
        TakeoverShow(m_DataTakeoverBase, false);
    } else {
        TakeoverShow(m_DataTakeoverSaveEnd, false);
        ShowStart();
    }
}

void DataTakeoverGUI::ShowStart() {
    TakeoverShow(m_DataTakeoverBase, true);
    TakeoverSay(mDisplayUserId, GameManager::Instance()->NiftyCloudData().UserId());
}

// Shows the id and password held by the save; a value not yet present appears as empty text.
void DataTakeoverGUI::ShowIssued() {
    const SaveData::NiftyCloudData& nifty = GameManager::Instance()->NiftyCloudData();
    TakeoverShow(m_DataTakeoverSaveEnd, true);
    TakeoverSay(mDisplayId, nifty.DataMigrationId().value_or(""));
    TakeoverSay(mDisplayPassword, nifty.DataMigrationPassword().value_or(""));
}

// Only starts the read of this device's own record. Update looks at the answer when
// m_CheckDataTakeoverFlag is up, so the reads made on opening the panel or after issuing change no
// panel by themselves.
void DataTakeoverGUI::ReadOwnAnswer() {
    SaveData::NiftyCloudData& nifty = GameManager::Instance()->NiftyCloudData();
    NCMBEventManager::Instance()->GetMYDataMigrationData(nifty.DataTakeoverObjectId().value_or(""),
                                                         nifty.DataMigrationPassword().value_or(""));
}

void DataTakeoverGUI::Update() {
    GameManager* gm = GameManager::Instance();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    // One gate for all three waits: while any counted connection is running, none of them is
    // handled.
    if (backend->GetSyncConnectingCount() != 0) return;
    if (m_SendWaitFlag) {
        m_SendWaitFlag = false;
        if (!backend->DataMigrationSent()) {
            // An issue that did not reach the store is not shown as issued: the player is told
            // and stays on the issue panel to try again.
            gm->NiftyCloudData().DataTakeoverFlag(false);
            // Saved as not issued, so that the next opening of the screen begins at the start
            // panel.
            gm->Save();
            backend->OpenErrorWindow(backend->IsReachableNetwork() ? NCMBEventManager::CONNECT
                                                                   : NCMBEventManager::OFFLINE_NETWORK_ERROR);
        } else {
            TakeoverShow(m_DataTakeoverSave, false);
            // Set only now that the record has been sent, and saved at once, so a restart still
            // leads to the issued panel.
            gm->NiftyCloudData().DataTakeoverFlag(true);
            gm->Save();
            ShowIssued();
            ReadOwnAnswer();
        }
    }
    if (m_ReceiveWaitFlag) {
        TakeoverShow(m_DataTakeover, false);
        // Anything but SUCCESS counts as failure, so exactly one of the end and error panels is
        // shown.
        const bool received = gm->ReceiveDataTakeoverSendState == NCMBEventManager::SUCCESS;
        TakeoverShow(m_DataTakeoverEnd, received);
        TakeoverShow(m_DataTakeoverError, !received);
        m_ReceiveWaitFlag = false;
    }
    if (m_CheckDataTakeoverFlag) {
        m_CheckDataTakeoverFlag = false;
        // The state was reset before this read, so a success here is this read's own answer.
        if (gm->NiftyCloudData().DataTakeoverFlag() &&
            gm->ReceiveDataTakeoverSendState == NCMBEventManager::SUCCESS) {
            TakeoverShow(m_DataTakeoverSaveEnd, false);
            TakeoverShow(m_DataTakeoverEndBase, true);
            // The record's object id comes from the save, so it must be read before the save is
            // initialised below.
            backend->DeleteDataMigrationData(gm->NiftyCloudData().DataTakeoverObjectId().value_or(""));
            gm->DataTakeoverInitData();
            gm->Save();
        } else {
            // The new device has not received yet, or the read failed: the player is asked whether
            // to cancel the takeover.
            OpenFilter();
            ShowConfirmation("data_takeover/data_takeover_confirmation00", true);
        }
    }
}

// One dialog serves two purposes: with question true it offers Yes and No, otherwise only OK.
void DataTakeoverGUI::ShowConfirmation(const char* text, bool question) {
    TakeoverShow(m_ConfirmationGUI, true);
    if (AutoTextSetter* t = m_ConfirmationText.Get()) t->LoadText(0, text);
    TakeoverShow(m_YesButton, question);
    TakeoverShow(m_NoButton, question);
    TakeoverShow(m_OkButton, !question);
}

void DataTakeoverGUI::OpenDataTakeoverSave() {
    SoundManager::Instance()->PlaySE("seButton");
    TakeoverShow(m_DataTakeoverBase, false);
    TakeoverShow(m_DataTakeoverSave, true);
}

void DataTakeoverGUI::BackDataTakeoverBase() {
    SoundManager::Instance()->PlaySE("seCancel");
    ShowStart();
    TakeoverShow(m_DataTakeoverSave, false);
}

// The receiving side: leads to the panel where the id and password from the old device are typed.
void DataTakeoverGUI::OpenDataTakeover() {
    SoundManager::Instance()->PlaySE("seButton");
    TakeoverShow(m_DataTakeoverBase, false);
    TakeoverShow(m_DataTakeover, true);
}

void DataTakeoverGUI::BackDataTakeover() {
    SoundManager::Instance()->PlaySE("seCancel");
    ShowStart();
    TakeoverShow(m_DataTakeover, false);
}

void DataTakeoverGUI::CloseDataTakeover() {
    SoundManager::Instance()->PlaySE("seCancel");
    gameObject()->SetActive(false);
    TakeoverShow(m_OptionGUI, true);
}

void DataTakeoverGUI::OpenEditID() {
    if (DataTakeoverInput* f = mInputId.Get()) f->Focus();
}

void DataTakeoverGUI::OpenEditPassword() {
    if (DataTakeoverInput* f = mInputPassword.Get()) f->Focus();
}

void DataTakeoverGUI::OpenDataTakeoverHelpURL() {
    OptionGUI::OpenPage(OptionGUI::Page::DataTakeoverGuide);
    SoundManager::Instance()->PlaySE("seButton");
}

// The generator is reseeded before each draw, with 0 for the id and 1 for the password. The save
// may keep values issued earlier, so the members id and password can differ from what it holds.
void DataTakeoverGUI::InitDataMigration() {
    SaveData::RandomSeedChange(0);
    id = SaveData::CreatePassword_Sub(DataMigrationRecord::IdLength);
    SaveData::RandomSeedChange(1);
    password = SaveData::CreatePassword_Sub(DataMigrationRecord::PasswordLength);
    GameManager* gm = GameManager::Instance();
    gm->NiftyCloudData().DataMigrationId(id);
    gm->NiftyCloudData().DataMigrationPassword(password);
    gm->Save();
}

// Issues and sends. The success panel is left to Update, which first checks that the record was
// really sent.
void DataTakeoverGUI::OpenDataTakeoverSaveEnd() {
    SoundManager::Instance()->PlaySE("seButton");
    m_SendWaitFlag = true;
    InitDataMigration();
    // Read back from the save rather than from the members, so that the values sent are the ones
    // ShowIssued will display.
    const SaveData::NiftyCloudData& nifty = GameManager::Instance()->NiftyCloudData();
    NCMBEventManager::Instance()->SetDataMigrationData(nifty.DataMigrationId().value_or(""),
                                                       nifty.DataMigrationPassword().value_or(""));
}

// Starts a fresh read and leaves the decision to Update: finish the takeover if the record was
// received, otherwise ask about cancelling.
void DataTakeoverGUI::OpenConfirmation() {
    SoundManager::Instance()->PlaySE("seButton");
    ReadOwnAnswer();
    m_CheckDataTakeoverFlag = true;
}

// Cancels the takeover: the stored record is deleted and the flag cleared and saved. The dialog
// stays open with the second text and only an OK button, which TouchOkButton handles.
void DataTakeoverGUI::TouchYesButton() {
    SoundManager::Instance()->PlaySE("seButton");
    ShowConfirmation("data_takeover/data_takeover_confirmation01", false);
    GameManager* gm = GameManager::Instance();
    NCMBEventManager::Instance()->DeleteDataMigrationData(
        gm->NiftyCloudData().DataTakeoverObjectId().value_or(""));
    gm->NiftyCloudData().DataTakeoverFlag(false);
    gm->Save();
}

// Closes the dialog alone; the takeover stays issued and its panel remains behind.
void DataTakeoverGUI::TouchNoButton() {
    SoundManager::Instance()->PlaySE("seCancel");
    if (eng::Sprite* f = mFilter.Get()) f->gameObject()->SetActive(false);
    TakeoverShow(m_ConfirmationGUI, false);
}

// After a cancelled takeover the player lands on the issue panel, not the start panel, and can
// issue again from there.
void DataTakeoverGUI::TouchOkButton() {
    SoundManager::Instance()->PlaySE("seButton");
    if (eng::Sprite* f = mFilter.Get()) f->gameObject()->SetActive(false);
    TakeoverShow(m_ConfirmationGUI, false);
    TakeoverShow(m_DataTakeoverSave, true);
    TakeoverShow(m_DataTakeoverSaveEnd, false);
}

// The way out on the old device after its data was handed over: it goes through the title scene
// instead of returning to the options.
void DataTakeoverGUI::ReturnMainMenu() {
    SoundManager::Instance()->PlaySE("seButton");
    TakeoverShow(m_DataTakeoverEndBase, false);
    gameObject()->SetActive(false);
    GameManager* gm = GameManager::Instance();
    gm->LoadNextScene("Title");
    gm->NiftyCloudData().DataTakeoverFlag(false);
    gm->GameStatus(TakeoverStatus::MainMenu);
}

// Sends what was typed; a missing field counts as empty text. Update shows the outcome on the end
// or error panel.
void DataTakeoverGUI::CheckID() {
    SoundManager::Instance()->PlaySE("seButton");
    m_ReceiveWaitFlag = true;
    NCMBEventManager::Instance()->GetDataMigrationData(
        mInputId ? mInputId->text() : std::string(), mInputPassword ? mInputPassword->text() : std::string());
}

// Returns to the entry panel without clearing the fields, so a typing slip can be corrected.
void DataTakeoverGUI::BackDataTakeoverError() {
    SoundManager::Instance()->PlaySE("seButton");
    TakeoverShow(m_DataTakeover, true);
    TakeoverShow(m_DataTakeoverError, false);
}

// The way out on the new device after a successful restore, straight to the main menu without a
// scene change.
void DataTakeoverGUI::ReturnMainmenu2() {
    SoundManager::Instance()->PlaySE("seButton");
    TakeoverShow(m_DataTakeoverEnd, false);
    gameObject()->SetActive(false);
    // Existing rivals were made before the save was replaced, so they are built again. Without a
    // live manager there is nothing to rebuild.
    if (NPCManager::IsCreateAlive()) {
        NPCManager::Instance()->DestroyNpc();
        NPCManager::Instance()->createNpc();
    }
    TakeoverShow(m_MainMenuGUI, true);
}

// The opacity is set before the filter is activated, so it never appears with an older value.
void DataTakeoverGUI::OpenFilter() {
    UpdateFade(Tarn3Define::FilterAlphaRate);
    if (eng::Sprite* f = mFilter.Get()) f->gameObject()->SetActive(true);
}

void DataTakeoverGUI::UpdateFade(float alpha) {
    if (eng::Sprite* f = mFilter.Get()) {
        eng::Color c = f->color();
        c.a = alpha;
        f->SetColor(c);
    }
}

}  // namespace tarn
