// The takeover screens driven through their buttons and per-frame update, without their pictures,
// on an in-process store shared by the old and the new installation.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/net/Backend.h"
#include "game/core/save/SaveData.h"
#include "game/menus/DataTakeoverGUI.h"
#include "game/menus/DataTakeoverInput.h"
#include "game/online/DataMigrationRecord.h"
#include "tests/game/online/OnlineFixture.h"
#include "tests/support/TakeoverRecords.h"

namespace tarn::test {
namespace {

using eng::net::CallKind;

// One game manager plays both devices. The two clients share one record store, and Use() picks the
// client that requests go through, so changing devices means changing the client and also the save
// held in gm.
class DataTakeoverGUITest : public OnlineFixture {
  protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        oldDevice = store;
        newDevice = store->OtherClient("new-installation");
        // Answers wait until they are delivered explicitly, so a test decides when the screen
        // hears back.
        newDevice->SetAutoDeliver(false);
        eng::GameObject* go = eng::GameObject::Create("DataTakeoverGUI");
        gui = go->AddComponent<DataTakeoverGUI>();
        // Each slot gets an inactive object of its own, so a panel that reads as shown must have
        // been switched on by the screen.
        for (auto* slot : {&gui->m_DataTakeoverBase, &gui->m_DataTakeoverSave, &gui->m_DataTakeoverSaveEnd,
                           &gui->m_DataTakeover, &gui->m_DataTakeoverError, &gui->m_DataTakeoverEnd,
                           &gui->m_DataTakeoverEndBase, &gui->m_ConfirmationGUI, &gui->m_YesButton,
                           &gui->m_NoButton, &gui->m_OkButton}) {
            eng::GameObject* panel = eng::GameObject::Create("Panel");
            panel->SetActive(false);
            *slot = panel;
        }
        gui->mInputId = eng::GameObject::Create("Id")->AddComponent<DataTakeoverInput>();
        gui->mInputPassword = eng::GameObject::Create("Password")->AddComponent<DataTakeoverInput>();
        gui->mInputPassword->mMaxChars = 4;
        Step();
    }
    // The answers delivered, then the screen's update.
    void Settle() {
        // The screen acts on answers in its update, so delivery has to come before the frame. A
        // failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // runs on.
        ASSERT_TRUE(SettleBackend());
        Step();
    }
    void Use(const std::shared_ptr<eng::net::MemoryBackend>& client) { eng::net::Net::Install(client); }
    // A null reference counts as hidden.
    static bool Shown(const eng::Ref<eng::GameObject>& panel) { return panel && panel->activeSelf(); }
    // The store is shared by all record classes, so takeover records are picked out by class name.
    size_t TakeoverRecords() const {
        size_t n = 0;
        for (const auto& [id, stored] : store->GetStore().records)
            n += stored.record.ClassName() == DataMigrationRecord::ClassName;
        return n;
    }
    // Gives the first takeover record, or null when there is none. The pointer looks into the
    // store itself, so ask for it again after a step that may delete the record, and call it only
    // where one is known to exist.
    const eng::net::Record* TheRecord() const {
        for (const auto& [id, stored] : store->GetStore().records)
            if (stored.record.ClassName() == DataMigrationRecord::ClassName) return &stored.record;
        return nullptr;
    }
    // Fetched anew on each use, because a test replaces the object behind m_NiftyCloud and a
    // reference kept from before would dangle.
    SaveData::NiftyCloudData& ids() { return gm->NiftyCloudData(); }
    // Settles twice, so that a request sent in the frame after the first answers gets its own
    // answer too.
    void Issue() {
        gui->OpenDataTakeoverSave();
        gui->OpenDataTakeoverSaveEnd();
        Settle();
        Settle();
    }
    // The new device types and checks.
    void Receive(const std::string& id, const std::string& password) {
        gui->OpenDataTakeover();
        gui->mInputId->set_text(id);
        gui->mInputPassword->set_text(password);
        gui->CheckID();
        Settle();
    }

    DataTakeoverGUI* gui = nullptr;
    std::shared_ptr<eng::net::MemoryBackend> oldDevice, newDevice;
};

TEST_F(DataTakeoverGUITest, IssueReceiveAndConfirmMoveTheSaveAndResetTheOldDevice) {
    FillProgress(gm->GetSaveData());
    // Taken before anything is issued: the manager's save is cleared later, and the received save
    // is compared with this copy.
    const Carried progress = CarriedOf(gm->GetSaveData());
    // Opened before the first issue, so the search for the id and password at the end covers the
    // whole exchange.
    eng::LogCapture log;
    Issue();
    ASSERT_TRUE(ids().DataTakeoverFlag());
    const std::string id = ids().DataMigrationId().value_or("");
    const std::string password = ids().DataMigrationPassword().value_or("");
    EXPECT_EQ(id.size(), 8u);
    EXPECT_EQ(password.size(), 4u);
    EXPECT_NE(id, password);
    EXPECT_TRUE(Shown(gui->m_DataTakeoverSaveEnd));
    EXPECT_FALSE(Shown(gui->m_DataTakeoverSave));
    ASSERT_EQ(TakeoverRecords(), 1u);
    EXPECT_NE(TheRecord()->GetString("Password"), password) << "the store keeps only its salted hash";

    // A second issue shows the same pair and rewrites the same record, its answer back at 0.
    const std::string objectId = ids().DataTakeoverObjectId().value_or("");
    Issue();
    EXPECT_EQ(ids().DataMigrationId(), id);
    EXPECT_EQ(ids().DataMigrationPassword(), password);
    EXPECT_EQ(ids().DataTakeoverObjectId(), objectId);
    EXPECT_EQ(TakeoverRecords(), 1u);

    // Confirming before the new device has it asks; No leaves everything pending.
    gui->OpenConfirmation();
    // The record holds no success yet, so the screen asks a question instead of resetting the
    // device.
    Settle();
    EXPECT_TRUE(Shown(gui->m_ConfirmationGUI));
    EXPECT_TRUE(Shown(gui->m_YesButton));
    gui->TouchNoButton();
    EXPECT_TRUE(ids().DataTakeoverFlag());
    EXPECT_TRUE(Shown(gui->m_DataTakeoverSaveEnd));

    // The new device: a fresh save, another installation.
    const SaveData::NiftyCloudData oldIds = ids();
    // Clearing the save turns the manager into a fresh installation. The ids had to be copied by
    // value first, since the old device needs them again further down.
    gm->DataTakeoverInitData();
    Use(newDevice);
    Receive(id, password);
    EXPECT_EQ(gm->ReceiveDataTakeoverSendState, NCMBEventManager::SUCCESS);
    EXPECT_TRUE(Shown(gui->m_DataTakeoverEnd));
    // The local progress has been cleared, so matching values can only have come through the
    // store.
    ExpectCarried(CarriedOf(gm->GetSaveData()), progress);
    // The new device leaves its result in the record, and this is the answer the old device finds
    // when it confirms.
    EXPECT_EQ(TheRecord()->GetInteger("ReceiveParameter"), NCMBEventManager::SUCCESS);

    // Back on the old device the confirmation finds the answer, deletes the record and starts over.
    gm->DataTakeoverInitData();
    // The cleared save knows nothing of the takeover. Putting the old ids back lets the
    // confirmation find its record again.
    gm->GetSaveData().m_NiftyCloud = std::make_unique<SaveData::NiftyCloudData>(oldIds);
    // An amount other than 0 makes the reset visible: 5000 has to become 0.
    gm->PlayerData().money = 5000;
    Use(oldDevice);
    gui->OpenConfirmation();
    // The first round brings the answer of the new device, the second completes the deletion that
    // follows from it.
    Settle();
    Settle();
    EXPECT_TRUE(Shown(gui->m_DataTakeoverEndBase));
    EXPECT_EQ(gm->PlayerData().money, 0) << "a new game";
    EXPECT_EQ(TakeoverRecords(), 0u);
    // Id and password together are enough to fetch the save, so neither may turn up in a log line.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(password), std::string::npos) << line.text;
    }
}

TEST_F(DataTakeoverGUITest, FailedReceivesEndOnTheErrorPanelAndWriteNothingByATypedId) {
    Issue();
    const std::string id = ids().DataMigrationId().value_or("");
    const std::string password = ids().DataMigrationPassword().value_or("");
    // The issued pair differs from run to run, so the wrong values are picked to differ from it:
    // if 0000 was issued, 0001 is used. Both substitutes keep the valid form, so they get past the
    // format check and reach the store.
    const std::string wrong = password == "0000" ? "0001" : "0000";
    const std::string unknown = id == "zzzzzzzz" ? "yyyyyyyy" : "zzzzzzzz";
    gm->DataTakeoverInitData();
    Use(newDevice);
    struct Case {
        std::string id, password;
        bool offline;
        int state;
        int takeoverCalls, saveCalls;  // what the store is asked
        const char* why;
    };
    // The order matters for the check after the loop. The wrong password writes PASSWORD_ERROR
    // into the record, and the offline case behind it asks the store nothing, so that value is
    // still there at the end.
    const Case cases[] = {
        {"ABC", password, false, NCMBEventManager::ID_ERROR, 0, 0, "a malformed id asks nothing"},
        {id, "12", false, NCMBEventManager::ID_ERROR, 0, 0, "a malformed password asks nothing"},
        {unknown, password, false, NCMBEventManager::ID_ERROR, 1, 0, "an unknown id is answered locally"},
        {id, wrong, false, NCMBEventManager::PASSWORD_ERROR, 1, 1, "the answer goes to the found record"},
        {id, password, true, NCMBEventManager::CONNECT_ERROR, 0, 0, "offline"},
    };
    for (const Case& c : cases) {
        newDevice->SetReachability(c.offline ? eng::net::Reachability::NotReachable
                                             : eng::net::Reachability::ReachableViaLocalAreaNetwork);
        // The counters run on through the whole test, so each case compares the difference from
        // here and not the totals.
        const int takeovers = newDevice->Calls(CallKind::Takeover), saves = newDevice->Calls(CallKind::Save);
        // Money stands for the local save, which a failed receive must leave alone.
        const int money = gm->PlayerData().money;
        Receive(c.id, c.password);
        EXPECT_EQ(gm->ReceiveDataTakeoverSendState, c.state) << c.why;
        EXPECT_TRUE(Shown(gui->m_DataTakeoverError)) << c.why;
        EXPECT_FALSE(Shown(gui->m_DataTakeoverEnd)) << c.why;
        EXPECT_EQ(newDevice->Calls(CallKind::Takeover) - takeovers, c.takeoverCalls) << c.why;
        EXPECT_EQ(newDevice->Calls(CallKind::Save) - saves, c.saveCalls) << c.why;
        EXPECT_EQ(gm->PlayerData().money, money) << c.why;
        gui->BackDataTakeoverError();
        EXPECT_TRUE(Shown(gui->m_DataTakeover));
    }
    EXPECT_EQ(TheRecord()->GetInteger("ReceiveParameter"), NCMBEventManager::PASSWORD_ERROR);

    // A success earlier in the run does not make a later failed receive a success.
    newDevice->SetReachability(eng::net::Reachability::ReachableViaLocalAreaNetwork);
    Receive(id, password);
    ASSERT_EQ(gm->ReceiveDataTakeoverSendState, NCMBEventManager::SUCCESS);
    newDevice->SetReachability(eng::net::Reachability::NotReachable);
    Receive(id, password);
    EXPECT_TRUE(Shown(gui->m_DataTakeoverError));
}

TEST_F(DataTakeoverGUITest, ASecondIssueWithoutAProfileRewritesTheOneRecord) {
    // Checked with an ASSERT because the test is only about a save without a profile id; with one
    // it would show something else.
    ASSERT_FALSE(ids().ProfileId().has_value());
    Issue();
    Issue();
    EXPECT_EQ(TakeoverRecords(), 1u);
    EXPECT_EQ(TheRecord()->GetString("DataMigrationID"), ids().DataMigrationId());
}

TEST_F(DataTakeoverGUITest, AStaleSuccessNeverResetsTheOldDevice) {
    Issue();
    gm->PlayerData().money = 4321;
    gm->ReceiveDataTakeoverSendState = NCMBEventManager::SUCCESS;  // from an earlier read
    // Fails just the next takeover request, so the confirmation gets no fresh answer. The SUCCESS
    // left in gm is then all that speaks for a reset, and it must not be enough: the money stays
    // at 4321 and the record stays in the store.
    store->FailNext(CallKind::Takeover);
    gui->OpenConfirmation();
    Settle();
    EXPECT_EQ(gm->PlayerData().money, 4321);
    EXPECT_TRUE(Shown(gui->m_ConfirmationGUI)) << "the question, not the reset";
    EXPECT_EQ(TakeoverRecords(), 1u);
}

TEST_F(DataTakeoverGUITest, ACancelDeletesTheRecordAndTheNextIssueDrawsANewPair) {
    Issue();
    const std::string id = ids().DataMigrationId().value_or("");
    const std::string password = ids().DataMigrationPassword().value_or("");
    gui->OpenConfirmation();
    Settle();
    // Yes withdraws the takeover. The deletion goes through the store, so its effects are checked
    // after a settle.
    gui->TouchYesButton();
    Settle();
    EXPECT_FALSE(ids().DataTakeoverFlag());
    EXPECT_EQ(ids().DataMigrationId(), std::string());
    EXPECT_EQ(TakeoverRecords(), 0u);
    EXPECT_TRUE(Shown(gui->m_OkButton));
    gui->TouchOkButton();
    EXPECT_TRUE(Shown(gui->m_DataTakeoverSave));
    Issue();
    EXPECT_TRUE(ids().DataTakeoverFlag());
    // Only the pair as a whole has to be new. The short password alone may by chance come out the
    // same again, so comparing each half would fail now and then.
    EXPECT_FALSE(ids().DataMigrationId() == id && ids().DataMigrationPassword() == password);
    EXPECT_EQ(TakeoverRecords(), 1u);
}

TEST_F(DataTakeoverGUITest, AFailedIssueIsNotShownAsIssued) {
    struct Case {
        bool offline;
        const char* why;
    };
    for (const Case c : {Case{true, "offline"}, Case{false, "the store refuses"}}) {
        store->SetReachability(c.offline ? eng::net::Reachability::NotReachable
                                         : eng::net::Reachability::ReachableViaLocalAreaNetwork);
        // Set only while online, so the offline case fails through reachability alone and leaves
        // no pending failure behind for the next case.
        if (!c.offline) store->FailNext(CallKind::Save);
        gui->OpenDataTakeoverSave();
        gui->OpenDataTakeoverSaveEnd();
        // The same two rounds that a successful issue gets, so a pair that was accepted late would
        // still be noticed.
        Settle();
        Settle();
        EXPECT_FALSE(ids().DataTakeoverFlag()) << c.why;
        EXPECT_FALSE(Shown(gui->m_DataTakeoverSaveEnd)) << c.why;
        EXPECT_TRUE(Shown(gui->m_DataTakeoverSave)) << c.why;
    }
}

}  // namespace
}  // namespace tarn::test
