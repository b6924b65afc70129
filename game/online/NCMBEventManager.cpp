/*
 * Tracks the state of the backend connection and decides which error window the player sees, what
 * a resume refreshes and which failed uploads are tried again. Requests raise a count that screens
 * poll and lower it when answered, while failures set isConnectError. ErrorCheck turns that flag,
 * reachability, version and maintenance state into at most one window, and OpenErrorWindow clears
 * the flag. OneMoreSendCheck uses the same flag together with the per-kind send checks, so it has
 * to run before a window has cleared it.
 */
#include "game/online/NCMBEventManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Backend.h"
#include "game/ads/AdmobRectangleManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/DateTime.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/debug/DebugManager.h"
#include "game/online/NetworkErrorDialog.h"
#include "game/online/TournamentEntryLink.h"
#include "game/online/TournamentReplayRecord.h"

namespace tarn {

namespace {
// The event course's day as this run last heard it; each run starts at day 0.
struct EventDay {
    int day = 0;
};
// Returns a reference into the state of the current run, so SetEventCourseDay writes through it
// and the value does not carry over into the next run as a plain static would.
int& Day() {
    return eng::Engine::CurrentRunState<EventDay>().day;
}
}  // namespace

void NCMBEventManager::Awake() {
    // A later copy destroys its object but still sets itself up, as the kept one did; only the kept
    // one gets a dialog.
    const bool kept = KeepPersistentInstance();
    if (!LoadObj) {
        eng::GameObject* indicator = eng::GameObject::Create("ConnectingIndicator", transform());
        indicator->SetActive(false);
        LoadObj = indicator;
    }
    if (kept && !errorWindow) errorWindow = NetworkErrorDialog::Create(transform());
    // True means no failed send; UpdateOneMoreSendCheck retries the kinds that are false.
    mSendCheckFlag.fill(true);
    // The title's debug overlay shows that the backend manager was made; the debug manager is only
    // told, never made for it.
    if (DebugManager::IsCreateAlive()) {
        DebugManager* debug = DebugManager::Instance();
        if (debug->DebugParams() && debug->DebugParams()->IsDebugMode())
            debug->set_IsCreateNCMBEventManagerFlag(true);
    }
}

int NCMBEventManager::EventCourseDay() {
    return Day();
}

void NCMBEventManager::SetEventCourseDay(int day) {
    if (day < 0) {
        eng::Log::Error(eng::Format("NCMBEventManager: day number {0} is negative; using 0", day));
        day = 0;
    }
    Day() = day;
}

bool NCMBEventManager::IsMissingId(const std::optional<std::string>& id) {
    return !id || id->empty() || *id == "0";
}

// --- status and counts ---

bool NCMBEventManager::IsReachableNetwork() const {
    return eng::net::Net::Current().IsReachable();
}

// Besides answering, it records the reason in isNetworkErrorNum, which ErrorCheck reads right
// afterwards to choose the window. Reachability is tested first, so being offline wins over an
// earlier connection error.
bool NCMBEventManager::IsPreparedNetwork() {
    if (!IsReachableNetwork()) {
        isNetworkErrorNum = NetworkErrorNum::ReachableNetwork;
        return false;
    }
    if (isConnectError) {
        isNetworkErrorNum = NetworkErrorNum::ConnectError;
        return false;
    }
    isNetworkErrorNum = NetworkErrorNum::Success;
    return true;
}

void NCMBEventManager::AddSyncConnectingCount(int add) {
    // An extra decrement (an answer whose request raised nothing) leaves 0.
    syncConnectingCount = std::max(0, syncConnectingCount + add);
}

void NCMBEventManager::AddAsyncConnectingCount(int add) {
    asyncConnectingCount = std::max(0, asyncConnectingCount + add);
}

bool NCMBEventManager::ErrorLogCheckActive() const {
    NetworkErrorDialog* dialog = errorWindow.Get();
    return dialog && dialog->gameObject()->activeSelf();
}

void NCMBEventManager::AddSyncConnectingCount_Load(int add) {
    const bool show = add == 1;
    if (eng::GameObject* indicator = LoadObj.Get()) indicator->SetActive(show);
    mIsSyncConnectingLoad = show;
    if (!show) {
        if (AdmobRectangleManager* banner = AdmobRectangleManager::Instance())
            banner->gameObject()->SetActive(false);
    }
}

// --- error routing ---

void NCMBEventManager::ErrorWindow(NetworkErrorDialog* dialog) {
    errorWindow = dialog;
}

// Opening any window uses up the connection error, even when no dialog is set, so the next
// ErrorCheck does not report the same failure again.
void NCMBEventManager::OpenErrorWindow(int windowType, eng::GameObject* callObject) {
    // The blocking count is left to the answers: each lowers its own request once. Lowering it here
    // as well released a screen still waiting for another answer with cleared rows.
    isConnectError = false;
    if (NetworkErrorDialog* dialog = errorWindow.Get())
        dialog->openDialog(windowType, callObject);
    else
        eng::Log::Error(
            eng::Format("NCMBEventManager: error window {0} asked for, but no dialog is set", windowType));
}

void NCMBEventManager::setIsFishLogFlag(bool flag) {
    mIsFishLogFlag = flag;
    if (NetworkErrorDialog* dialog = errorWindow.Get()) dialog->setIsFishLogFlag(flag);
}

// Looks for trouble in a fixed order: connection, forced update, ordinary update, maintenance. One
// saved flag serves both update windows, so once either has opened, neither opens until the flag
// is cleared, as OnApplicationPause does. Maintenance ignores the flag and is reported on each
// check that gets that far.
bool NCMBEventManager::ErrorCheck() {
    if (!IsPreparedNetwork()) {
        if (isNetworkErrorNum == NetworkErrorNum::ConnectError)
            OpenErrorWindow(CONNECT);
        else if (isNetworkErrorNum == NetworkErrorNum::ReachableNetwork)
            OpenErrorWindow(OFFLINE_NETWORK_ERROR);
        return false;
    }
    GameManager* gm = GameManager::Instance();
    if (gm) {
        if (IsForcedUpdate() && !gm->OpenUpgradeOneDayFlag()) {
            OpenErrorWindow(UPDATE2);
            gm->OpenUpgradeOneDayFlag(true);
            gm->Save();
            return false;
        }
        if (!IsLatestVersion() && !gm->OpenUpgradeOneDayFlag()) {
            OpenErrorWindow(UPDATE1);
            gm->OpenUpgradeOneDayFlag(true);
            gm->Save();
            return false;
        }
    }
    if (GetState() == 2) {
        OpenErrorWindow(MAINTENANCE);
        return false;
    }
    return true;
}

void NCMBEventManager::WaitErrorCheck() {
    // Nothing ever counts as connecting (IsAsyncConnecting), so the check runs now.
    ErrorCheck();
}

// --- resume and re-send ---

void NCMBEventManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // SetInvalidResume skips exactly one resume, since the flag is used up here.
    if (invalidResumeFlag) {
        invalidResumeFlag = false;
        return;
    }
    GetNiftyTime();
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (IsMissingId(gm->NiftyCloudData().ProfileId())) SetProfileData(false);
    GetProfileRecovery();
    const std::string& scene = eng::SceneManager::GetActiveScene().name();
    // With a new version out, a first resume in a menu opens the update window and sets the flag,
    // the second only clears and saves it, and the third checks again. In "Game" and "Demo" no
    // window interrupts play; the flag is cleared there too.
    if (scene != "Game" && scene != "Demo" && !gm->OpenUpgradeOneDayFlag()) {
        WaitErrorCheck();
    } else {
        gm->OpenUpgradeOneDayFlag(false);
        gm->Save();
    }
}

void NCMBEventManager::OneMoreSendCheck() {
    StartCoroutine(UpdateOneMoreSendCheck());
}

eng::Coroutine NCMBEventManager::UpdateOneMoreSendCheck() {
    // While a blocking request is open this attempt ends without sending or waiting for the count
    // to fall, so the caller has to ask again later.
    if (syncConnectingCount != 0) {
        co_await eng::NextFrame{};
        co_return;
    }
    if (isConnectError) {
        auto failed = [this](SEND_CHECK_NUM kind) { return !mSendCheckFlag[size_t(kind)]; };
        if (failed(SEND_CHECK_NUM::PROFILE)) CheckProfileIdSame();
        if (failed(SEND_CHECK_NUM::EVENT)) CheckEventProfileIdSame();
        if (failed(SEND_CHECK_NUM::TOURNAMENT)) CheckTournamentProfileIdSame();
        if (failed(SEND_CHECK_NUM::FISH_DATA)) {
            if (GameManager* gm = GameManager::Instance()) {
                // One send check covers all fish kinds, so the weekly update flags tell which of
                // them still need sending. Without a profile id none is sent, as the records are
                // looked up by it.
                const bool known = !IsMissingId(gm->NiftyCloudData().ProfileId());
                for (int kind = 0; kind < FishKindNum; ++kind)
                    if (known && gm->GetWeeklyFishDataUpdateFlag(kind)) CheckFishDataProfileIdSame(kind);
            }
        }
    }
    co_await eng::NextFrame{};
}

void NCMBEventManager::IsSendFlagInit() {
    mIsSendEventDataFlag = false;
    mIsSendProfileDataFlag = false;
    mIsSendFishDataFlag.fill(false);
    mIsSendTournamentDataFlag = false;
    // Only the tournament's send check is reset; failed profile, event and fish uploads stay
    // marked for OneMoreSendCheck.
    SetSendCheck(SEND_CHECK_NUM::TOURNAMENT, true);
}

// --- tournament boards ---

void NCMBEventManager::GetTournamentReplayDataNpc() {
    if (!Reachable()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    for (auto& holder : gm->TournamentReplayDataNpc()) holder->Initialize();
    const int day = EventCourseDay() + gm->TournamentIndex;
    const int n = day % 10;
    // Raised before the request goes out: an answer arriving inside Find would lower a count of 0,
    // which stays 0, and a later raise would never be taken back.
    AddSyncConnectingCount(1);
    eng::net::Net::Current().Find(
        TournamentReplayRecord::ReplayRivalsQuery(day, gm->NiftyCloudData().ProfileId()),
        [this, n](const eng::net::Answer& answer) {
            GameManager* gm = GameManager::Instance();
            if (!answer.ok()) {
                eng::Log::Warning("NCMBEventManager: the replay rivals could not be fetched: " +
                                  answer.error->message);
                isConnectError = true;
            } else if (gm) {
                isConnectError = false;
                TournamentReplayRecord::FillReplayRivals(*gm, answer.records, n);
            }
            // Runs on success, on failure and without a game manager, because a screen polling the
            // count would otherwise wait forever.
            AddSyncConnectingCount(-1);
        });
}

// Being offline is stored as a connection error, so once the network is back IsPreparedNetwork
// still reports ConnectError until the flag is cleared. Success leaves an earlier error standing.
bool NCMBEventManager::Reachable() {
    if (IsReachableNetwork()) return true;
    isConnectError = true;
    return false;
}

}  // namespace tarn
