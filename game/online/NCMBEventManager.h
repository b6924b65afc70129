// The backend manager. It keeps the game's day number and the loading indicator of blocking scene
// changes and requests; the backend store it talks to comes with the online code. Until then each
// request is recorded (and, with no network, only flags a connection error), so the screens and
// tests that start them can see what was asked.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace tarn {

class NCMBEventManager : public Singleton<NCMBEventManager> {
  public:
    static constexpr int FishKindNum = 12;  // kinds with a weekly leaderboard (SmallFish has none)

    void Awake() override;

    // Whole days from the start date of the backend's settings record to the server's time plus
    // nine hours; 0 until the backend has answered.
    static int EventCourseDay();
    // Keeps the day of the last server clock reading. A negative day cannot be right and is taken
    // as 0, with a log line.
    static void SetEventCourseDay(int day);

    // With 1 shows the loading indicator; any other value hides it (and the banner advert). The
    // counts of open requests are left alone.
    void AddSyncConnectingCount_Load(int add);
    bool IsSyncConnectingLoad() const { return mIsSyncConnectingLoad; }
    eng::GameObject* ConnectingIndicator() const { return mConnectingIndicator.Get(); }
    // Open blocking requests; screens wait for 0 before they start another.
    int GetSyncConnectingCount() const { return mSyncConnectingCount; }
    void AddSyncConnectingCount(int add);

    // Asks for the server clock; the answer (OnNiftyTime) sets the day number.
    void GetNiftyTime();
    void OnNiftyTime(int day);
    void GetTournamentReplayDataNpc();
    // Clears the once-per-outing send flags (event data, profile, weekly fish, tournament entry).
    void IsSendFlagInit();
    // Sends the weekly fish record of one kind (0..11), once per outing per kind.
    void SendFishData(int kind);
    // Sends the profile record, once per outing.
    void SetProfileData(bool isNew);
    // The debug menu's test uploads: a made-up tournament entry or profile, and the entry of
    // computer rival `npc` (0..9).
    void SetTournamentDummyData();
    void SetProfileDummyData();
    void SetNpcTournamentData(int npc);

    // Reachability of the backend. Off until the backend client exists.
    bool IsNetworkReachable() const { return mIsNetworkReachable; }
    void IsNetworkReachable(bool reachable) { mIsNetworkReachable = reachable; }
    bool IsConnectionError() const { return mIsConnectionError; }
    void IsConnectionError(bool error) { mIsConnectionError = error; }

    // What was asked, in order: "GetNiftyTime", "SendFishData 3", "SetProfileData false", ...
    const std::vector<std::string>& Requests() const { return mRequests; }
    void ClearRequests() { mRequests.clear(); }

    // --- the outing's tournament entry: time-up and the weigh-in ---
    // A server clock request is still unanswered.
    bool IsNiftyTimePending() const { return mNiftyTimeRequests > 0; }
    // Checks that today's tournament still runs and looks up the player's own entry.
    void CheckTournamentProfileIdSame();
    // The send-error dialogs know whether the catch list is the screen behind them.
    void setIsFishLogFlag(bool flag) { mIsFishLogFlag = flag; }
    bool IsFishLogFlag() const { return mIsFishLogFlag; }
    // Sends the player's entry with its score and replay.
    void SetTournamentData();
    // Reachable and no connection error.
    bool IsPreparedNetwork() const { return mIsNetworkReachable && !mIsConnectionError; }
    // A network error window is shown.
    bool ErrorLogCheckActive() const { return mErrorLogActive; }
    void ErrorLogCheckActive(bool shown) { mErrorLogActive = shown; }

  private:
    bool mIsFishLogFlag = false;
    bool mErrorLogActive = false;

    // A request that needs the backend: without a network only the error flag is set.
    bool Reachable();

    eng::Ref<eng::GameObject> mConnectingIndicator;
    bool mIsSyncConnectingLoad = false;
    int mSyncConnectingCount = 0;
    int mNiftyTimeRequests = 0;
    bool mIsNetworkReachable = false;
    bool mIsConnectionError = false;
    bool mIsSendProfileData = false;
    std::array<bool, FishKindNum> mIsSendFishData{};
    std::vector<std::string> mRequests;
};

}  // namespace tarn
