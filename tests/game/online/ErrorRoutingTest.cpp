// The counts, the error check, the resume and the re-send after a connection error.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using tarn::NCMBEventManager;
using tarn::test::kBackendEpochMs;
using tarn::test::SettingsRecord;

class ErrorRouting : public tarn::test::OnlineFixture {
  protected:
    // The window the last check opened, or -1 when the dialog is hidden.
    int Window() const {
        // A hidden dialog can still hold the type of an earlier window, so visibility is asked
        // first.
        tarn::NetworkErrorDialog* d = backend->ErrorWindow();
        return d->gameObject()->activeSelf() ? d->WindowType() : -1;
    }
    void CloseWindow() { backend->ErrorWindow()->gameObject()->SetActive(false); }
    // Compares the full logged text, arguments included: "SetProfileData false" does not match
    // "SetProfileData".
    bool Asked(const std::string& request) const {
        const auto& r = backend->Requests();
        return std::find(r.begin(), r.end(), request) != r.end();
    }
};

TEST_F(ErrorRouting, CountsNeverGoBelowZero) {
    backend->AddSyncConnectingCount(-1);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    backend->AddSyncConnectingCount(1);
    // 1 - 3 has to end at 0, not at -2: a debt would swallow the next requests, and the count
    // would read 0 while they are still open.
    backend->AddSyncConnectingCount(-3);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    backend->AddAsyncConnectingCount(2);
    backend->AddAsyncConnectingCount(-5);
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 0);
    backend->AddSyncConnectingCount_publicAdd(2);
    // Two requests are open when the window comes up. The window clears the error flag but leaves
    // the 2, and the late answers then bring it to 0; had the window cleared the count as well,
    // they would be subtracted a second time.
    backend->IsConnectError(true);
    backend->OpenErrorWindow(NCMBEventManager::CONNECT);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 2)
        << "an error window leaves the count to the answers still out";
    backend->AddSyncConnectingCount(-2);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    EXPECT_FALSE(backend->IsConnectError());
    EXPECT_TRUE(backend->ErrorLogCheckActive());
}

TEST_F(ErrorRouting, TheCheckOpensTheWindowOfTheState) {
    struct Case {
        const char* what;
        int app;  // version number of the application
        int64_t version, forced;
        int32_t state;
        bool reachable, connectError;
        int window;
    };
    // The versions are compared strictly, so an equal one opens nothing: forced 100203 against our
    // 100203 is fine, 100204 opens window 6. In that case 100205 is newer too, but the forced
    // window is the one shown.
    const Case kCases[] = {
        {"all well", 100203, 100203, 100100, 0, true, false, -1},
        {"no network", 100203, 100203, 100100, 0, false, false, 18},
        {"a connection error", 100203, 100203, 100100, 0, true, true, 0},
        {"a newer version", 100203, 100204, 100100, 0, true, false, 5},
        {"a forced version equal to ours", 100203, 100203, 100203, 0, true, false, -1},
        {"a forced version above ours wins over the newer one", 100203, 100205, 100204, 0, true, false, 6},
        {"maintenance", 100203, 100203, 100100, 2, true, false, 10},
        {"end of service is the main menu's", 100203, 100203, 100100, 4, true, false, -1},
    };
    for (const Case& c : kCases) {
        AppVersion(c.app);
        // An earlier case that showed a version window has set this flag, which would hold back
        // the window expected here.
        gm->OpenUpgradeOneDayFlag(false);
        Store({SettingsRecord("2016-04-01 00:00", c.version, c.forced, c.state)});
        // The settings are fetched while the network is still there; the fault of the case is set
        // up afterwards, so that the check meets known versions together with that fault.
        FetchAt(kBackendEpochMs);
        CloseWindow();
        store->SetReachability(c.reachable ? eng::net::Reachability::ReachableViaCarrierDataNetwork
                                           : eng::net::Reachability::NotReachable);
        backend->IsConnectError(c.connectError);
        // ErrorCheck returns true exactly when no window is expected.
        EXPECT_EQ(backend->ErrorCheck(), c.window == -1) << c.what;
        EXPECT_EQ(Window(), c.window) << c.what;
        // The check uses up the error flag, so one failure is not reported again by the next
        // check.
        EXPECT_FALSE(backend->IsConnectError()) << c.what;
    }
}

TEST_F(ErrorRouting, AVersionWindowShowsOnceUntilAResumeClearsIt) {
    AppVersion(100203);  // 1.2.3
    Store({SettingsRecord("2016-04-01 00:00", 204, 100)});
    FetchAt(kBackendEpochMs);
    EXPECT_FALSE(backend->ErrorCheck());
    EXPECT_EQ(Window(), 5);
    EXPECT_TRUE(gm->OpenUpgradeOneDayFlag());
    CloseWindow();
    // The same newer version is still in force, yet the check passes, because the first window
    // raised the flag.
    EXPECT_TRUE(backend->ErrorCheck()) << "the flag holds the window back";
    Store({SettingsRecord("2016-04-01 00:00", 204, 100, 2)});
    // The manager judges by the settings it last fetched, so a changed record takes effect only
    // after another fetch.
    FetchAt(kBackendEpochMs);
    EXPECT_FALSE(backend->ErrorCheck());
    EXPECT_EQ(Window(), 10) << "maintenance is not held back";
    CloseWindow();

    // The first resume clears the flag without a check, the next one checks again.
    Store({SettingsRecord("2016-04-01 00:00", 204, 100)});
    FetchAt(kBackendEpochMs);
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    EXPECT_EQ(Window(), -1);
    EXPECT_FALSE(gm->OpenUpgradeOneDayFlag());
    // The resume has sent requests of its own; they are answered before the next one, which finds
    // the flag down and therefore checks.
    ASSERT_TRUE(tarn::test::SettleBackend());
    engine().SendApplicationPause(false);
    EXPECT_EQ(Window(), 5);
}

TEST_F(ErrorRouting, AResumeFetchesTheClockAndMakesAMissingProfile) {
    backend->ClearRequests();
    engine().SendApplicationPause(false);
    EXPECT_TRUE(Asked("GetNiftyTime"));
    EXPECT_TRUE(Asked("SetProfileData false")) << "no profile id yet";
    EXPECT_TRUE(Asked("GetProfileRecovery"));
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_TRUE(backend->IsGetTime());

    backend->ClearRequests();
    // Ends the in-flight state left by the first upload. Otherwise the missing upload below could
    // come from that state instead of from the profile id now present.
    backend->IsSendFlagInit();
    gm->NiftyCloudData().ProfileId(std::string("Abc123"));
    engine().SendApplicationPause(false);
    EXPECT_FALSE(Asked("SetProfileData false"));
    backend->ClearRequests();
    engine().SendApplicationPause(true);
    EXPECT_TRUE(backend->Requests().empty()) << "pausing does nothing";
}

TEST_F(ErrorRouting, AnInvalidResumeSkipsOneResume) {
    backend->ClearRequests();
    backend->SetInvalidResume();
    engine().SendApplicationPause(false);
    EXPECT_TRUE(backend->Requests().empty());
    // Looks at the store as well as at the request log, so a query that bypassed the log would
    // show.
    EXPECT_EQ(store->Calls(eng::net::CallKind::Find), 0);
    engine().SendApplicationPause(false);
    EXPECT_TRUE(Asked("GetNiftyTime"));
}

TEST_F(ErrorRouting, AResumeInTheFishingSceneNeverChecks) {
    AppVersion(100203);
    Store({SettingsRecord("2016-04-01 00:00", 204, 100)});
    FetchAt(kBackendEpochMs);
    eng::SceneManager::RegisterScene("Demo", [](eng::Scene&) {});
    // Loaded at once, so the scene is already the active one when the resumes arrive.
    eng::SceneManager::LoadSceneImmediate("Demo");
    // Set by hand so that the first resume has something to clear. The second finds the flag down,
    // which in other scenes opens window 5.
    gm->OpenUpgradeOneDayFlag(true);
    engine().SendApplicationPause(false);
    EXPECT_EQ(Window(), -1);
    EXPECT_FALSE(gm->OpenUpgradeOneDayFlag());
    engine().SendApplicationPause(false);
    EXPECT_EQ(Window(), -1) << "in the fishing scenes the version window never opens";
}

// A re-send needs a connection error and no blocking request open; then each failed kind is looked
// up again.
TEST_F(ErrorRouting, TheResendRefindsOnlyTheFailedKinds) {
    struct Case {
        const char* what;
        bool connectError;
        int blocking;
        std::vector<NCMBEventManager::SEND_CHECK_NUM> failed;
        std::vector<int> weeklyFlags;
        std::vector<std::string> requests;
    };
    using K = NCMBEventManager::SEND_CHECK_NUM;
    // The fourth case names the tournament first but expects the profile first: the order is that
    // of the re-send, not that of the failures. In the last case kinds 3, 11 and 12 are flagged,
    // and 12, the small fish, gets no request.
    const Case kCases[] = {
        {"nothing failed", true, 0, {}, {}, {}},
        {"no connection error: nothing is sent", false, 0, {K::PROFILE, K::TOURNAMENT}, {}, {}},
        {"a blocking request is open", true, 1, {K::PROFILE}, {}, {}},
        {"profile and tournament",
         true,
         0,
         {K::TOURNAMENT, K::PROFILE},
         {},
         {"CheckProfileIdSame", "CheckTournamentProfileIdSame"}},
        {"fish records of the flagged kinds; small fish has none",
         true,
         0,
         {K::FISH_DATA, K::EVENT},
         {3, 11, 12},
         {"CheckEventProfileIdSame", "CheckFishDataProfileIdSame 3", "CheckFishDataProfileIdSame 11"}},
    };
    gm->NiftyCloudData().ProfileId(std::string("Abc123"));
    for (const Case& c : kCases) {
        // True marks a kind as sent. All four are set first, so that just the kinds listed in the
        // case count as failed, whatever the pass before left; the thirteen weekly flags are
        // cleared for the same reason.
        for (int k = 0; k < 4; ++k) backend->SetSendCheck(K(k), true);
        for (K k : c.failed) backend->SetSendCheck(k, false);
        for (int kind = 0; kind < 13; ++kind) gm->SetWeeklyFishDataUpdateFlag(kind, false);
        for (int kind : c.weeklyFlags) gm->SetWeeklyFishDataUpdateFlag(kind, true);
        backend->IsConnectError(c.connectError);
        backend->AddSyncConnectingCount(c.blocking);
        backend->ClearRequests();
        backend->OneMoreSendCheck();
        // The log is read after three frames, so that requests started in a frame after the call
        // are seen too.
        Step(3);
        EXPECT_EQ(backend->Requests(), c.requests) << c.what;
        // Takes back the blocking request the case pretended to have; no answer would ever do so,
        // and the count has to reach 0 for the settling below.
        backend->AddSyncConnectingCount(-c.blocking);
        // The re-finds are real queries that hold the blocking count until they answer.
        ASSERT_TRUE(tarn::test::SettleBackend()) << c.what;
    }
}

TEST_F(ErrorRouting, TheSendFlagsClearBeforeAnOuting) {
    tarn::test::InstallMemoryBackend();
    // There is deliberately no settling after this call: the upload must still be unanswered for
    // the second one to be held back. Clearing the flags then lets the third through.
    backend->SetProfileData(false);
    backend->ClearRequests();
    backend->SetProfileData(false);
    EXPECT_TRUE(backend->Requests().empty()) << "an upload is in flight";
    backend->IsSendFlagInit();
    backend->SetProfileData(false);
    EXPECT_EQ(backend->Requests(), std::vector<std::string>{"SetProfileData false"});
}

}  // namespace
