// The backend manager: the one component through which the game talks to the record store
// (eng::net::Net::Current(), the embedded store unless the command line names another). It keeps
// the counts of open requests that screens poll, the connection-error flag, the server clock and
// the game calendar read from the settings record, the version and maintenance checks that open
// the network error dialog, the steps of a resume, the player's profile and big-fish records with
// their boards, the recovery record, the event records and the tournament entries with their
// boards. Every request is also noted by name (Requests) for the screens' tests.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/net/Record.h"
#include "game/core/Singleton.h"
#include "game/online/NetworkErrorDialog.h"

namespace eng::net {
struct Answer;
}

namespace tarn {

class GameManager;

class NCMBEventManager : public Singleton<NCMBEventManager> {
  public:
    static constexpr int FishKindNum = 12;  // kinds with a weekly leaderboard (SmallFish has none)

    enum class NetworkErrorNum { Success = 0, ReachableNetwork = 1, ConnectError = 2 };
    enum class SEND_CHECK_NUM { PROFILE = 0, EVENT = 1, TOURNAMENT = 2, FISH_DATA = 3, num = 4 };
    enum class GET_NIFTY_STATE {
        NON = 0,
        GET_NOW = 1,
        SUCCESS_TIME = 2,
        FAILURE_TIME = 3,
        NOT_CONNECTED_NETWORK = 4
    };
    enum ERROR_TYPE {
        CONNECT = 0,
        DAYS_UPDATE = 1,
        EVENT_END = 2,
        CONNECT_RETRY = 3,
        CONNECT_RETRY2 = 4,
        UPDATE1 = 5,
        UPDATE2 = 6,
        CONNECT_RETRY_FINAL_GET_TIME = 7,
        CONNECT_RETRY_FINAL_SEND = 8,
        TOURNAMENT_END_FINAL = 9,
        MAINTENANCE = 10,
        CONNECT_RERTY_FINAL_RANK = 11,
        TOURNAMENT_SEND_RETRY = 12,
        EVENT_END_FINAL = 14,
        OFFLINE_NETWORK_ERROR = 18,
        ABSENT_PROFILE_DATA = 19,
        RECEIVE_ERROR_TOURNAMENT = 20,
        RECEIVE_ERROR_TOURNAMENT_GAME_END_RANKING = 21,
        RECEIVE_ERROR_TOURNAMENT_RANKING = 22,
        END_GAME = 23,
        RECEIVE_ERROR_EVENT = 24,
    };
    // The answer of a data takeover: the record's "ReceiveParameter" and the receive state.
    enum DATAMIGRATION_TYPE {
        FAST = 0,
        SUCCESS = 1,
        ERROR = 2,
        PASSWORD_ERROR = 3,
        ID_ERROR = 4,
        CONNECT_ERROR = 5,
    };

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // --- status and counts ---
    bool IsReachableNetwork() const;
    bool IsPreparedNetwork();
    bool IsConnectError() const { return isConnectError; }
    void IsConnectError(bool error) { isConnectError = error; }
    NetworkErrorNum IsNetworkErrorNum() const { return isNetworkErrorNum; }
    int GetSyncConnectingCount() const { return syncConnectingCount; }
    void AddSyncConnectingCount(int add);
    void AddSyncConnectingCount_publicAdd(int add) { AddSyncConnectingCount(add); }
    int GetAsyncConnectingCount() const { return asyncConnectingCount; }
    void AddAsyncConnectingCount(int add);
    bool IsSyncConnecting() const { return false; }
    bool IsAsyncConnecting() const { return false; }
    // The network error dialog is showing.
    bool ErrorLogCheckActive() const;
    bool IsSendErrorEventDataFlag() const { return mIsSendErrorEventDataFlag; }
    void IsSendErrorEventDataFlag(bool flag) { mIsSendErrorEventDataFlag = flag; }

    // With 1 shows the loading indicator; any other value hides it (and the banner advert). The
    // counts of open requests are left alone.
    void AddSyncConnectingCount_Load(int add);
    bool IsSyncConnectingLoad() const { return mIsSyncConnectingLoad; }
    eng::GameObject* ConnectingIndicator() const { return LoadObj.Get(); }

    // --- error routing ---
    void OpenErrorWindow(int windowType, eng::GameObject* callObject = nullptr);
    bool ErrorCheck();
    void WaitErrorCheck();
    void setIsFishLogFlag(bool flag);
    bool IsFishLogFlag() const { return mIsFishLogFlag; }
    NetworkErrorDialog* ErrorWindow() const { return errorWindow.Get(); }
    void ErrorWindow(NetworkErrorDialog* dialog);

    // --- resume and re-send ---
    void SetInvalidResume() { invalidResumeFlag = true; }
    void OneMoreSendCheck();
    void SetSendCheck(SEND_CHECK_NUM kind, bool flag) { mSendCheckFlag[size_t(kind)] = flag; }
    bool SendCheck(SEND_CHECK_NUM kind) const { return mSendCheckFlag[size_t(kind)]; }
    // Clears the once-per-outing send flags (event data, profile, weekly fish, tournament entry). A
    // new outing also scores its own tournament entry: only retries within one outing send the
    // score a failed attempt stored.
    void IsSendFlagInit();
    void CheckConnectNifty() {}

    // --- server settings and calendar ---
    void GetNiftyTime();
    void GetNiftyTimeSub();
    GET_NIFTY_STATE IsGetNiftyTimeState() const { return mIsGetNiftyTimeState; }
    void IsGetNiftyTimeState(GET_NIFTY_STATE state) { mIsGetNiftyTimeState = state; }
    // A server clock fetch (with its write-back) is still unanswered.
    bool IsNiftyTimePending() const { return mNiftyTimeRequests > 0; }
    // Whole days from the start date of the settings record to the server's time plus nine hours;
    // 0 until the backend has answered.
    static int EventCourseDay();
    // Keeps the day of the last server clock reading. A negative day cannot be right and is taken
    // as 0, with a log line.
    static void SetEventCourseDay(int day);
    int EventLastDay() const { return eventLastDay; }
    int RemainTime() const { return remainTime; }
    int RemainTimeHour() const { return remainTime / 100; }
    int RemainTimeMinute() const { return remainTime % 100; }
    int RemainReleaseTime() const;
    int GetState() const { return state; }
    int Version() const { return version; }
    int ForcedVersion() const { return forcedVersion; }
    int SaveVersion() const { return saveVersion; }
    bool IsGetTime() const { return isGetTime; }
    const std::string& EventManagerId() const { return eventManagerId; }
    bool IsLatestVersion() const;
    bool IsForcedUpdate() const;
    void GetNiftyBonusTime();
    void GetNiftyBonusTimeSub();
    int BonusPassTime(const class DateTime& nowTime);
    // An id is missing when absent, empty or "0", everywhere the game asks.
    static bool IsMissingId(const std::optional<std::string>& id);
    // The settings class of this platform: "TimeManager_Amazon" off Android.
    static const char* SettingsClassName();

    // --- tournament boards ---
    // The ten best other entrants of the open tournament (server day + TournamentIndex), cleaned
    // into GameManager's replay holders, whose logs the outing's rivals replay. Raises the blocking
    // count until it answers; a failure sets the connection-error flag and leaves them cleared.
    void GetTournamentReplayDataNpc();
    // The board of tournament day `day` (day mod 10, its cycle day / 10): at most 25 entries, best
    // first, into GameManager.TournamentRanking, and their number into TournamentRank. Blocking; a
    // failure opens window 15 and leaves the rows cleared.
    void GetTournamentRankingData(int day);
    // The own place on that board: entrants above the saved score of the day's cycle, + 1, into
    // TournamentPlayerRank (-1 on failure). `place` names the caller: 0 the lobby, which alone gets
    // the receive-error window, 1 the end window, 2 the boards. Blocking.
    void GetTournamentRankingDataOwnRank(int day, int place);
    // The ten best entrants of tournament day `index` into GameManager.setTournamentTopRankerData
    // and their number into TournamentTopRankerDataNum. Blocking; a failure only sets the
    // connection-error flag.
    void GetTournamentTopRankerData(int index);
    // Brings the ten computer entrants of tournament day (server day + index) up to date for its
    // cycle: a stale one is made anew, every one is saved back. Blocking requests.
    void UpdateNPCEventData(int index);

    // --- online events ---
    // Uploads the player's record of the running event: guarded (no network, one in flight,
    // counters of another week), then looked up by its kept id and written.
    void SendEventData();
    void SendEventDataSub(bool isNew);
    // Finds the player's record of the running event by profile id and keeps its object id.
    void CheckEventProfileIdSame();
    // The player's rank in the running and in last week's event, into GameManager.EventMyRank and
    // EventMyOldRank; blocking; -1 after a failed count.
    void RecieveMyEventRank();
    void RecieveMyOldEventRank();
    // The best 25 of the board of `CurrentEvent` (a kind), `mCheckNowEvent` weeks back (0 or 1),
    // into GameManager.EventRanking and EventRank. Blocking; a failure opens window 15.
    void GetEventRankingData(int CurrentEvent, int mCheckNowEvent);
    // Whether last week's event owes the player a reward (GameManager.CheckEventReward).
    static bool CheckEventReward(GameManager& gm);
    bool IsSendEventDataFlag() const { return mIsSendEventDataFlag; }

    // A picture id (face, clothes, boat) of another installation's record: outside 0..count-1 it
    // is picture 0, with a log line.
    static int PictureIdOf(const eng::net::Record& record, const char* key, int count);

    // --- the profile record, the profile and big-fish boards, the recovery record ---
    // Uploads the player's "ProfileData" record: creates it when isNew or no profile id is stored,
    // else finds the stored one and updates it (creating it anew when it is gone). Single-flight: a
    // request while one runs is dropped. A background request.
    void SetProfileData(bool isNew);
    // After a failed profile upload: whether the stored id still names a record decides between an
    // update and a new record.
    void CheckProfileIdSame();
    // Any player's card into GameManager.WeeklySelectProfile. Blocking.
    void GetOwnProfileData(const std::string& profileId);
    // Debug menu: one new record of random values.
    void SetProfileDummyData();
    // The profile boards: the top 25 into GameManager.SelectProfile (the weekly experience board
    // into SelectProfileWeekly) with RankingCount (WeeklyRankingCount), and the own place into
    // EventPlayerRank (WeeklyPlayerRank), -1 when the count failed. Blocking; a failed list opens
    // window 15.
    void GetMissionClearProfileData();
    void GetMissionClearOwnRank();
    void GetLMBMonsterData();
    void GetLMBMonsterOwnRank();
    void GetSMBMonsterData();
    void GetSMBMonsterOwnRank();
    void GetTrophyData();
    void GetTrophyOwnRank();
    void GetExpRanking();
    void GetExpOwnRank();
    void GetExpRankingWeekly();
    void GetExpOwnRankWeekly();
    // Uploads the player's big-fish record of one kind (0..11; other kinds do nothing), once at a
    // time per kind: found by its stored id and updated, or created. A background request.
    void SendFishData(int kind);
    // The write step of the upload.
    void SendFishDataSub(int kind, bool isNew);
    // After a failed fish upload: the player's record of the kind found by "ProfileId" (its id
    // kept), then the upload again.
    void CheckFishDataProfileIdSame(int kind);
    // The big-fish boards of a kind: weekly and all-time top 25 into GameManager.WeeklyRanking and
    // AllRanking with their counts, the own places into WeeklyPlayerRank and AllPlayerRank. Blocking.
    void GetWeeklyFishData(int kind);
    void GetWeeklyFishDataOwnRank(int kind);
    void GetAllFishData(int kind);
    void GetAllFishDataOwnRank(int kind);
    // The resume's look at the player's "ProfileRecovery" record: made when missing, a new personal
    // coin gift marked, an ordered restore carried out and the order cleared once it succeeded.
    void GetProfileRecovery();
    void SetProfileRecovery();
    void GetOwnProfileDataOverWrite();
    void EndRecovery();

    // --- the data takeover (every call blocking; the id and password are never logged) ---
    // Issue: writes the whole save under the id and password, as an update of the device's own
    // record while one is kept. DataMigrationSent tells whether the last issue reached the store.
    void SetDataMigrationData(const std::string& id, const std::string& password);
    bool DataMigrationSent() const { return mDataMigrationSent; }
    // The own record's answer into GameManager.ReceiveDataTakeoverSendState, read through the
    // password-checked fetch; the state is FAST until this read answers, so an answer of an earlier
    // read can never be taken for this one.
    void GetMYDataMigrationData(const std::string& profileId, const std::string& password);
    // Receive: a typed id and password that are not of the game's form are refused before any
    // request; a found record is restored and saved, then answered.
    void GetDataMigrationData(const std::string& id, const std::string& password);
    // Sets the receive state and writes it as the answer of the record with that object id.
    void SetDataMigrationParameter(const std::string& id, DATAMIGRATION_TYPE type);
    // Deletes the own record; on success the stored id, password and record id are cleared.
    void DeleteDataMigrationData(const std::string& profileId);

    // --- the tournament entry ---
    // Finds the player's entry of tournament GetTournamentNum by profile id and keeps its object
    // id. Without a profile id nothing is asked; a computer entrant's record is never taken.
    // Window 9 when the tournament has closed. Blocking.
    void CheckTournamentProfileIdSame();
    // Uploads the entry of the tournament outing that just ended: single-flight; created, or
    // updated by its kept id (made anew when that record is gone); a score below the one sent
    // before sends nothing. After a failed save (window 12) the retry sends the stored score
    // rather than scoring the outing again. Blocking.
    void SetTournamentData();
    // The write step of the upload: create when isNew, else update the kept id.
    void SetTournamentSub(bool isNew);
    // Debug writers, only in a development build with debug mode on: twenty dummy player entries,
    // and computer entrant `npc` (0..9) made from its designer row for today's tournament.
    void SetTournamentDummyData();
    void SetNpcTournamentData(int npc);

    // --- request names ---
    // What was asked, in order: "GetNiftyTime", "SendFishData 3", "SetProfileData false", ...
    const std::vector<std::string>& Requests() const { return mRequests; }
    void ClearRequests() { mRequests.clear(); }

  private:
    // A request that needs the backend: without a network only the error flag is set.
    bool Reachable();
    eng::Coroutine UpdateOneMoreSendCheck();
    // The first record of the settings class, then GetNiftyTimeSub on it.
    void FindSettingsRecord();
    // The calendar step, from the settings record as the write-back answered it.
    void OnSettingsWritten(const eng::net::Record& saved);
    // Reads the settings record's values; false (and a log line) when its dates cannot be read.
    bool ReadSettings(const eng::net::Record& record);
    // The own-rank count of an event kind: the records above `own` within its cycle, into
    // EventMyOldRank when `old`, else EventMyRank.
    void CountEventRank(int kind, double own, int64_t cycle, bool old);
    // The first step of a board's answer: after an error the connection-error flag, the blocking
    // count lowered and the ranking error window, and false; otherwise the flag cleared, and true.
    bool BoardAnswered(const eng::net::Answer& answer);

    // The profile record, the boards and the recovery record.
    enum class ProfileBoard { Mission, LMBMonster, SMBMonster, Trophy, Exp, ExpWeekly };
    void WriteProfileData(bool asNew);
    void GetProfileBoardList(ProfileBoard board);
    void GetProfileBoardOwnRank(ProfileBoard board);
    void GetFishBoardList(int kind, bool weekly);
    // Fish uploads and boards act only for kinds 0..11.
    static bool IsFishBoardKind(int kind);
    // A restore was carried out in this run but its order is not yet cleared on the server: the
    // next look clears it instead of restoring again over what was earned since.
    bool mRecoveryEndPending = false;
    // The data takeover's issue write, once more as a new record when the kept one is gone.
    void WriteDataMigrationData(const std::string& id, const std::string& password, bool asNew);
    bool mDataMigrationSent = false;

    eng::Ref<NetworkErrorDialog> errorWindow;
    eng::Ref<eng::GameObject> LoadObj;
    std::array<bool, size_t(SEND_CHECK_NUM::num)> mSendCheckFlag{true, true, true, true};
    int syncConnectingCount = 0;
    int asyncConnectingCount = 0;
    bool isConnectError = false;
    bool invalidResumeFlag = false;
    NetworkErrorNum isNetworkErrorNum = NetworkErrorNum::Success;
    bool mIsSendEventDataFlag = false;
    int mSendEventKind = 0;  // the kind whose counters the upload in flight carries
    bool mIsSendErrorEventDataFlag = false;
    bool mIsSendProfileDataFlag = false;
    std::array<bool, FishKindNum> mIsSendFishDataFlag{};
    bool mIsSendTournamentDataFlag = false;
    bool mIsFishLogFlag = false;
    bool mIsSyncConnectingLoad = false;

    std::string eventManagerId;
    int version = 0, forcedVersion = 0, saveVersion = 0, state = 0;
    std::string startDayString, lastDayString, releaseDayString;
    int eventLastDay = 0, remainTime = 0, passTime = -1;
    int64_t releaseTimeSpanMs = 0;
    bool isGetTime = false;
    GET_NIFTY_STATE mIsGetNiftyTimeState = GET_NIFTY_STATE::NON;
    int mNiftyTimeRequests = 0;
    std::vector<std::string> mRequests;
};

}  // namespace tarn
