#include "game/online/NCMBEventManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/AdmobRectangleManager.h"
#include "game/debug/DebugManager.h"

namespace tarn {

namespace {
// The event course's day as this run last heard it; each run starts at day 0.
struct EventDay {
    int day = 0;
};
int& Day() {
    return eng::Engine::CurrentRunState<EventDay>().day;
}
}  // namespace

void NCMBEventManager::Awake() {
    // A later copy destroys its object but still sets itself up, as the kept one did.
    KeepPersistentInstance();
    if (!mConnectingIndicator) {
        eng::GameObject* indicator = eng::GameObject::Create("ConnectingIndicator", transform());
        indicator->SetActive(false);
        mConnectingIndicator = indicator;
    }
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

void NCMBEventManager::AddSyncConnectingCount_Load(int add) {
    const bool show = add == 1;
    if (eng::GameObject* indicator = mConnectingIndicator.Get()) indicator->SetActive(show);
    mIsSyncConnectingLoad = show;
    if (!show) {
        if (AdmobRectangleManager* banner = AdmobRectangleManager::Instance())
            banner->gameObject()->SetActive(false);
    }
}

void NCMBEventManager::AddSyncConnectingCount(int add) {
    mSyncConnectingCount += add;
    if (mSyncConnectingCount < 0) {
        eng::Log::Error("NCMBEventManager: more requests closed than opened");
        mSyncConnectingCount = 0;
    }
}

bool NCMBEventManager::Reachable() {
    if (mIsNetworkReachable) return true;
    mIsConnectionError = true;
    return false;
}

void NCMBEventManager::GetNiftyTime() {
    mRequests.push_back("GetNiftyTime");
    if (!Reachable()) return;
    ++mNiftyTimeRequests;
    AddSyncConnectingCount(1);
}

void NCMBEventManager::OnNiftyTime(int day) {
    SetEventCourseDay(day);
    if (mNiftyTimeRequests > 0) {
        --mNiftyTimeRequests;
        AddSyncConnectingCount(-1);
    }
}

void NCMBEventManager::GetTournamentReplayDataNpc() {
    mRequests.push_back("GetTournamentReplayDataNpc");
    Reachable();
}

void NCMBEventManager::IsSendFlagInit() {
    mIsSendProfileData = false;
    mIsSendFishData.fill(false);
}

void NCMBEventManager::SendFishData(int kind) {
    if (kind < 0 || kind >= FishKindNum) {
        eng::Log::Error(eng::Format("NCMBEventManager: fish kind {0} has no weekly leaderboard", kind));
        return;
    }
    if (mIsSendFishData[size_t(kind)]) return;
    mRequests.push_back(eng::Format("SendFishData {0}", kind));
    if (!Reachable()) return;
    mIsSendFishData[size_t(kind)] = true;
}

void NCMBEventManager::SetProfileData(bool isNew) {
    if (mIsSendProfileData) return;
    mRequests.push_back(isNew ? "SetProfileData true" : "SetProfileData false");
    if (!Reachable()) return;
    mIsSendProfileData = true;
}

void NCMBEventManager::SetTournamentDummyData() {
    mRequests.push_back("SetTournamentDummyData");
    Reachable();
}

void NCMBEventManager::SetProfileDummyData() {
    mRequests.push_back("SetProfileDummyData");
    Reachable();
}

void NCMBEventManager::SetNpcTournamentData(int npc) {
    mRequests.push_back(eng::Format("SetNpcTournamentData {0}", npc));
    Reachable();
}

void NCMBEventManager::CheckTournamentProfileIdSame() {
    mRequests.push_back("CheckTournamentProfileIdSame");
    Reachable();
}

void NCMBEventManager::SetTournamentData() {
    mRequests.push_back(mIsFishLogFlag ? "SetTournamentData fishlog" : "SetTournamentData");
    Reachable();
}

}  // namespace tarn
