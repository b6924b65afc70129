// The one persistent manager of the game: it owns the save store for the whole run, starts the game
// (save files, version stamp, volumes, interface camera), saves whenever the application is sent
// to the background or comes back, carries out every change of scene (fade, held load, routes into
// and out of an outing), applies the rules for coins, experience and level over the records, answers
// each mode's conditions and holds the values that scenes leave for each other.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/Signal.h"
#include "game/core/Singleton.h"
#include "game/core/save/SaveData.h"
#include "game/core/tables/MissionInfoTbl.h"
#include "game/core/tables/TournamentConditionInfoTbl.h"
#include "game/core/tables/TournamentDataTbl.h"
#include "game/core/types/FishTypes.h"
#include "game/core/types/GameManagerTypes.h"
#include "game/core/types/SaveEnums.h"
#include "game/core/types/TournamentReplayData.h"
#include "game/core/types/cTournamentParams.h"

namespace tarn {

class DateTime;
// The designer tables the manager holds for other areas (read from assets/Data at creation).
class MissionInfoReleaseTbl;
class TournamentNpcDataTbl;
class EventInfoTable;
class PlayerExpTbl;
class BoatInfoTbl;
class NpcPlaceTable;
class TutorialInitTbl;
class LureDivingFlameTbl;
class FishLifeGaugeTbl;
class CameraSettingParamTbl;
class FishLightTbl;
class LureDistanceRangeTbl;
struct BoatInfo;
struct LureActionInitTbl;

class GameManager : public Singleton<GameManager>, public GameManagerTypes {
  public:
    using CourseType = tarn::CourseType;
    using PlayerRankNum = tarn::PlayerRankNum;
    using TrophyType = tarn::TrophyType;

    static constexpr int WeeklyFishKinds = 13;
    static constexpr int MaxMoney = 999999;
    static constexpr int MaxPlayerLV = 99;
    static constexpr int MissionCharacterNum = 3;
    static constexpr int RankingRowNum = 25;
    static constexpr int TopRankerDataNum = 10;
    static constexpr int SelectReplayData = 10;
    static constexpr int NpcFishingTimeIndexMax = 19;
    // How long the tournament entry waits for the rivals' replay records after its fade.
    static constexpr float TournamentReplayWaitSeconds = 5.0f;

    struct FreeFishingInfo {
        int startTimeHour = 6;
        int startTimeMinute = 0;
        int endTimeHour = 12;
        int endTimeMinute = 0;
        Season season = Season::Spring;
        Weather weather = Weather::Sunny;
        WaterTemperatureType waterTemperature = WaterTemperatureType::Common;
        eng::Vector3 initPosition;
        eng::Vector3 initRotation;
    };
    struct MissionFishNum {
        int index = 0;
        int fishNum = 0;
        float weight = 0;
    };
    struct MissionFishWeight {
        int index = 0;
        float totalWeight = 0;
        float maxWeight = 0;
    };
    struct MissionFishLength {
        int index = 0;
        float length = 0;
        float weight = 0;
    };
    struct VSMissionFishLogStatus {
        std::string faceIconPass, clothesIconPass, name;
        float maxLength = 0, weight = 0, maxWeight = 0, totalWeight = 0;
        int fishNum = 0;
        bool playerFlag = false;
    };

    GameManager();
    ~GameManager() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnSceneLoaded(eng::Scene& scene) override;

    // ---------------------------------------------------------------- launch and persistence
    // Saves every file. Record writes through the manager do not save by themselves.
    void Save();
    // Before a migrated save is written in: every file goes, and a fresh store loads first-run values.
    void DataTakeoverInitData();

    SaveData& GetSaveData() { return *_SaveData; }
    eng::GameObject* GUICamera() const { return m_GUICamera.Get(); }
    bool IsPause() const { return mIsPause; }
    void IsPause(bool pause);
    GameStatusNum GameStatus() const { return m_GameStatus; }
    void GameStatus(GameStatusNum status) { m_GameStatus = status; }
    bool IsInGameFlag() const { return mIsInGameFlag; }

    // major × 100000 + minor × 100 + patch; a missing or unreadable part counts as 0.
    static int VersionNumber(const std::string& versionText);
    // The application's version text, from the host.
    static std::string ApplicationVersion();

    // ---------------------------------------------------------------- scene flow
    // A change of scene begins: the fader fades out and calls `completion` on `target` at its end,
    // the backend shows its loading indicator. Both subscribe in the scene set-up.
    struct SceneLeave {
        const std::string& nextScene;
        eng::GameObject* target;
        const char* completion;
    };
    Signal<const SceneLeave&> SceneLeaving;
    // An outing is left toward the menu, before its uploads: the outing's screens let go of what
    // they showed (the retrieve panel's flag). The game scene's screens subscribe.
    Signal<> OutingLeaving;

    // ---------------------------------------------------------------- rewarded videos
    // The result of a rewarded video once it has closed: true when it was earned. The screens of
    // the scene that offered it (the outing's time-up and hook-off offers, the menus) subscribe in
    // the scene set-up for as long as they live; with none listening the result is a log line.
    Signal<bool> RewardVideoClosed;
    void RewardSucces();
    void RewardFailure();

    // Fade to black with the loading indicator, then load the scene in the background. A change
    // asked for while another is under way is refused with a log line.
    void LoadNextScene(const std::string& sceneName);
    // The end of the fade-out: starts the held load of NextSceneName.
    void CompleteFadeOut();
    void LoadDemoScene();
    void LoadGameScene();
    // The way back to the main menu after an outing, with the backend sends.
    void LoadGameToTitle();
    void SendWeeklyFishData();
    void LoadGameTournamentScene();
    void LoadNextTournamentScene(const std::string& sceneName);
    void CompleteLoadNpcDataFadeOut();
    void LoadTournamentScene();
    bool LoadNpcDataFadeOutFlag() const { return mLoadNpcDataFadeOutFlag; }
    // From the first fade to the activation of the new scene.
    bool IsSceneChanging() const { return mIsSceneChanging; }
    // The background load of the change under way (or the last one), for its progress.
    const eng::AsyncOperation* SceneLoadOperation() const { return mSceneLoad.get(); }

    const std::string& NextSceneName() const { return mNextSceneName; }
    void NextSceneName(const std::string& name) { mNextSceneName = name; }
    std::string getCurrentScene() const;
    bool getCurrentMenuMainTitleScene() const;
    // The menu scenes, during whose load the scene being left counts as in-game.
    static bool IsMenuScene(const std::string& sceneName);

    bool IsGetNiftyTimeFlag() const { return mIsGetNiftyTimeFlag; }
    void IsGetNiftyTimeFlag(bool flag) { mIsGetNiftyTimeFlag = flag; }
    bool IsFishingSendProfileData() const { return mIsFishingSendProfileData; }
    void IsFishingSendProfileData(bool flag) { mIsFishingSendProfileData = flag; }
    bool GetWeeklyFishDataUpdateFlag(int kind) const;
    void SetWeeklyFishDataUpdateFlag(int kind, bool flag);

    // Mission standings of the player and the two rivals, and the tallies behind them: slot p holds
    // the participant (0 the player, 1 and 2 the rivals) in place p, -1 while unplaced.
    std::array<int, MissionCharacterNum>& m_MissionRanking() { return mMissionRanking; }
    std::array<int, MissionCharacterNum>& m_MissionRankingOld() { return mMissionRankingOld; }
    // The participants of the outing: the player and the mission's rivals, three in other modes.
    int ParticipantNum() const;
    // Re-evaluates the standings after a catch or at time-up; true when the player leads outright.
    bool UpdateMissionRanking();
    bool checkClearFishNum(int npcNum);
    bool checkClearFishNum(int npcNum, FishType fishType);
    bool checkClearFishWeight(int npcNum);
    bool checkClearFishWeight(int npcNum, FishType fishType);
    bool checkClearFishLength(int npcNum);
    bool checkClearFishLength(int npcNum, FishType fishType);
    // The standings, unplaced slots of the outing's participants first filled in the player-first
    // order; the live array itself.
    std::array<int, MissionCharacterNum>& getRanking();
    int getRanking(int index);
    std::array<int, MissionCharacterNum>& getRankingOld();
    int getRankingOld(int index);
    // The versus result log's row of the participant in place valRank.
    VSMissionFishLogStatus getFishLogStatus(int valRank);
    // Clears the standings, the previous standings, the rival ids and the count of replay rivals.
    void InitRanking() {
        mMissionRanking.fill(-1);
        mMissionRankingOld.fill(-1);
        NpcAId = NpcBId = -1;
        TournamentReplayDataNumNpc = 0;
    }
    // Leaving an outing for the menu: the standings and their tallies start again.
    void InitRankArray();
    std::vector<MissionFishNum>& mMissionFishNum() { return mMissionFishNumList; }
    std::vector<MissionFishWeight>& mMissionFishWeight() { return mMissionFishWeightList; }
    std::vector<MissionFishLength>& mMissionFishLength() { return mMissionFishLengthList; }
    // The place (0 = first) of participant 0 (player), 1 or 2 (rivals); an unplaced one reads 0.
    int getCharacterRanking(int character);

    // ---------------------------------------------------------------- coins, experience, records
    // Adds coins (capped at MaxMoney, never below 0), counts earned coins, and saves.
    void AddPlayerMoney(int money);
    // Adds experience (capped at ExpMax); true when the level went up by one.
    bool AddPlayerExp(int exp);
    void updateRank();
    static PlayerRankNum RankOfLevel(int level);
    // Experience a player of level `level` needs in all to reach the next level.
    static int64_t ExpThreshold(int level);

    int PlayerMoney() const;
    int PlayerLV() const;
    void PlayerLV(int level);
    int PlayerEXP() const;
    void PlayerEXP(int exp);
    std::string PlayerName();
    void PlayerName(const std::string& name);
    PlayerRankNum PlayerRank() const;
    int GetMissionTotalPoint() const;
    void SetMissionTotalPoint(int point);
    int GetMissionTotalClear() const;
    void SetMissionTotalClear(int clear);
    SaveData::PlayerData& PlayerData();

    float BGMVolume() const;
    void BGMVolume(float volume);
    float SEVolume() const;
    void SEVolume(float volume);
    int EventBonusNum() const;
    void EventBonusNum(int num);
    DateTime NowDayTime() const;
    void NowDayTime(const DateTime& time);
    DateTime BonusDayTime() const;
    void BonusDayTime(const DateTime& time);
    bool OpenUpgradeOneDayFlag() const;
    void OpenUpgradeOneDayFlag(bool flag);
    bool OpenTournamentOneDayFlag() const;
    void OpenTournamentOneDayFlag(bool flag);
    bool OpenEventOneDayFlag() const;
    void OpenEventOneDayFlag(bool flag);
    int VersionInfo() const;
    bool IsVibration() const;
    void IsVibration(bool on);
    bool IsVibrationActive() const;
    void VibrationActive(long msec);

    // The five fish kinds that slots 0..4 of each course's caught flags and counters refer to.
    static const std::array<std::array<FishType, 5>, 6>& GetFishFlgData();

    void setMaxWeight(int kind, float size);
    float getMaxWeight(int kind) const;
    void setMaxLength(int kind, float size);
    float getMaxLength(int kind) const;
    void addMonsterSizeFishing(int kind);
    int monsterSizeFishing(int kind) const;
    void setMonsterSizeFishing(int kind, int num);
    void setFishFlag(int course, int slot, bool flag);
    bool getFishFlag(int course, int slot) const;
    bool setWeeklyFishData(int kind, float weight, float length);
    int64_t getWeeklyFishData(int kind, int day) const;
    void InitWeeklyFishData(int kind);
    void setWeeklyFishDataIndex(int index, int kind, int64_t data);

    void setStarNum(CourseType course, int mission, int stars);
    int getStarNum(CourseType course, int mission) const;
    bool isCourseRelease(CourseType course, int mission) const;
    void setCourseRelease(CourseType course, int mission);
    int getCourseReleaseNum(CourseType course) const;
    void setOncePlay(CourseType course, int mission);
    void setOncePlayFlag(CourseType course, int mission, bool flag);
    bool getOncePlay(CourseType course, int mission) const;
    int getMissionClearNum() const;
    // Missions of the course with one star or more (0 for a course outside the six).
    int getMissionClearNum(CourseType course) const;
    // The unlock pass over every course; run when the player enters the missions.
    void checkReleaseCourse();
    void checkReleaseCourseCore(CourseType courseType);
    void checkReleaseMissionCompoundingReleaseCore(const ::tarn::MissionInfoReleaseTbl& releaseTbl,
                                                   CourseType courseType, int iCnt);
    int getStarCourseNum(CourseType course) const;
    int getSumStarNum() const;
    void checkErrorMissionData();

    void AddCourseReleaseFlag(CourseType course);
    std::array<bool, 6>& CourseReleaseFlag();

    int getGoldTrophyNum(int tournament) const;
    int getSilverTrophyNum(int tournament) const;
    int getBronzeTrophyNum(int tournament) const;
    void setGoldTrophyNum(int tournament, int num);
    void setSilverTrophyNum(int tournament, int num);
    void setBronzeTrophyNum(int tournament, int num);
    int getSumGoldTrophy() const;
    int getSumSilverTrophy() const;
    int getSumBronzeTrophy() const;
    void addTrophyNum(TrophyType type, int tournament);
    int64_t getTournamentRankingScore(int day);
    void setTournamentRankingScore(int64_t score);
    int64_t getTournamentRankingScore2(int tournament) const;
    void setTournamentRankingScore2(int tournament, int64_t score);
    int64_t getTournamentRankingScoreIndex(int index) const;
    void setTournamentRankingScoreIndex(int index, int64_t data);
    void SetPlayDataLvID(int index, int id);
    int GetPlayDataLvID(int index) const;
    void setTournamentJoinFlag(int tournament, int flag);
    int getTournamentJoinFlag(int tournament) const;

    void AddEventData00(int add);
    void AddEventData01(int add);
    void setEventData00(int value);
    void setEventData01(int value);
    int getEventData00() const;
    int getEventData01() const;
    void EventDataReset();
    void setBingoType(int cell, BingoType type);
    BingoType getBingoType(int cell) const;
    double getEventIndexData(int eventType);
    double getEventIndexOldData(int eventType);
    void setEventIndexData(int eventType, double data);
    double getEventIndexDataIndex(int index) const;
    int getEventRewardFlag(int eventType);
    int getOldEventRewardFlag(int eventType);
    int getEventReward(int eventType) const;
    int getEventRewardFlagIndex(int index) const;
    void setEventRewardFlag(int eventType, int flag);
    // The landed fish's kind and size class mark the bingo cells it fills (not in the tutorial).
    void setHoleBingo(int fishType, int sizeType);
    void setHoleBingo(int cell, bool flag);
    bool getHoleBingo(int cell) const;
    bool getTempHoleBingo(int cell) const;
    void setTempIsBingoHole();
    void setTempIsBingoHole(int cell, bool flag);
    int getStartEventDay() const;
    void setStartEventDay(int day);
    int getEventType() const;
    void setEventType(int type);
    // The event kind running on the game's current day; the first read of a run records it in
    // CheckEventNow. CurrentEventOld: last week's kind (the running one in the calendar's first week).
    int CurrentEvent();
    int CurrentEventOld();
    // Last week's event has a reward to claim (the rules are the backend manager's).
    bool CheckEventReward();

    SaveData::NiftyCloudData& NiftyCloudData();
    void SaveNifty();
    // Kept for the shop and restore screens, which call them; there is nothing left for them to do.
    void SetCloudData_SaveConnect() {}
    void CloudDataConnect() {}

    // ---------------------------------------------------------------- mode conditions
    void SetmissionInfo();
    int MissionNum() const { return m_MissionNum; }
    void MissionNum(int mission) { m_MissionNum = mission; }
    MissionInfoTbl::MissionInfo GetMissionInformation() const { return m_MissionInformation; }
    // The first clear's coins of mission m of the current course (0 for a mission it has not).
    int getMissionFastClearCoinNum(int m) const;
    void SetFreeFishingInfo(const FreeFishingInfo& info) { m_FreeFishingInfo = info; }
    FreeFishingInfo GetFreeFishingInfo() const { return m_FreeFishingInfo; }
    void SetTournamentInfo(int index, int day);
    void SetTournamentData(int index, int day);
    TournamentConditionInfoTbl::TournamentConditionInfo GetTournamentConditionInformation() const {
        return m_TournamentConditionInformation;
    }
    TournamentDataTbl::TournamentData GetTournamentData() const { return m_TournamentData; }
    Season getSeason();
    Weather getWeather();
    WaterTemperatureType getWaterTemperatureType();
    CourseType getCourseType() const { return mCourseType; }
    void setCourseType(CourseType course) { mCourseType = course; }
    CourseType getPreCourseType() const { return mPreCourseType; }
    void setPreCourseType(CourseType course) { mPreCourseType = course; }
    // The outing's keeper size in the game language's unit (inches in English), -1 at launch.
    float KeeperSize() const { return mKeeperSize; }
    void KeeperSize(float size);
    // The same in centimetres, for every comparison with a fish's length.
    float KeeperSizeCentimeter() const;
    bool NpcPauseFlag() const { return mNpcPauseFlag; }
    void NpcPauseFlag(bool flag) { mNpcPauseFlag = flag; }
    // Editor-set tables: the missions of each course, the tournament conditions and rows.
    std::array<MissionInfoTbl, 6> m_MissionInfo;
    TournamentConditionInfoTbl m_TournamentConditionInfo;
    TournamentDataTbl m_TournamentDataTbl;

    // Editor-set tables of other areas, read from their assets when the manager is created and
    // checked there; a test may hand in its own. A missing table reads as its neutral values.
    static constexpr int CourseTableNum = 6, TournamentTableNum = 10;
    std::array<std::shared_ptr<const ::tarn::MissionInfoReleaseTbl>, CourseTableNum> m_MissionInfoRelease;
    std::array<std::shared_ptr<const ::tarn::TournamentNpcDataTbl>, TournamentTableNum> mTournamentNpcDataTbl;
    std::shared_ptr<const ::tarn::EventInfoTable> m_EventInfoTable;
    std::shared_ptr<const ::tarn::PlayerExpTbl> m_PlayerExpInfoTbl;
    std::shared_ptr<const ::tarn::BoatInfoTbl> m_BoatInfoTbl;
    std::shared_ptr<const ::tarn::NpcPlaceTable> m_NpcPlaceTable;
    std::shared_ptr<const ::tarn::TutorialInitTbl> mTutorialInitTbl;
    std::shared_ptr<const ::tarn::LureDivingFlameTbl> m_LureDivingFlame;
    std::shared_ptr<const ::tarn::FishLifeGaugeTbl> mFishLifeGaugeTbl;
    std::shared_ptr<const ::tarn::CameraSettingParamTbl> mCameraSettingParamTbl;
    std::shared_ptr<const ::tarn::FishLightTbl> mFishLightTbl;
    // The fish read the bands every frame through a pointer; a copy of its own, which a test may edit.
    std::shared_ptr<::tarn::LureDistanceRangeTbl> mLureDistanceRangeTbl;
    // Reads core's own tables from assets/Data, then the other areas' through the loader that the
    // scene set-up installs (none installed: they stay absent and read as neutral values).
    void LoadEditorTables();
    using AreaTablesLoader = std::function<void(GameManager&)>;
    static void InstallAreaTables(AreaTablesLoader loader);
    // The rival table of tournament n (0..9); null, with an error line, outside them.
    const ::tarn::TournamentNpcDataTbl* GetTournamentNpcDataTbl(int n) const;
    // The experience of a level's row; 0 outside the table.
    int getPlayerExpInfoTbl(int level) const;
    ::tarn::BoatInfo getBoatInfoTbl(int index) const;
    // The object whose children are the scenery boats' places on the current course, made (and
    // kept under the manager) the first time it is asked for and again after a course change.
    eng::GameObject* getNpcPlaceTable();
    const ::tarn::TutorialInitTbl* TutorialInit() const { return mTutorialInitTbl.get(); }
    const ::tarn::FishLifeGaugeTbl* FishLifeGaugeTbl() const { return mFishLifeGaugeTbl.get(); }
    const ::tarn::CameraSettingParamTbl* getCameraSettingParamTbl() const {
        return mCameraSettingParamTbl.get();
    }
    const ::tarn::FishLightTbl* getFishLightTbl() const { return mFishLightTbl.get(); }
    ::tarn::LureActionInitTbl getLureDistanceRangeTbl(int lureType) const;
    // The loaded bands (the fallback rows when the file could not be read).
    ::tarn::LureDistanceRangeTbl& LureDistanceRange();

    // ---------------------------------------------------------------- shared state and services
    // True when the game language is English.
    bool CheckLanguage() const;
    static std::string GetDocumentPath();
    bool KindleCheck() const;
    float getScrollViewPosMargin() const;
    void InitNpcFishingTimeIndex();
    void ShuffleNpcFishingTimeIndex();
    int NpcFishingTimeIndex(int i) const;
    // Screenshot to "shareimage.png", then the share sheet.
    void ShareAction();
    static constexpr const char* ShareImageName = "shareimage.png";
    std::string shareStoreUrl = "https://tarn.example/app";

    // Per-outing counters (debug overlay), reset by LoadGameScene.
    void FishSizeNum(int size);
    int GetFishSizeNum(int size) const;
    void StageFishNum(int slot);
    int GetStageFishNum(int slot) const;
    void DeepFishGroupAddMax(int n) { mDeepFishGroupAddMax += n; }
    int GetDeepFishGroupAddMax() const { return mDeepFishGroupAddMax; }
    void DeepFishGroupAdd() { ++mDeepFishGroupAdd; }
    int GetDeepFishGroupAdd() const { return mDeepFishGroupAdd; }
    void DeepFishAdd(int n) { mDeepFishAdd += n; }
    int GetDeepFishAdd() const { return mDeepFishAdd; }
    void PositionType(int type);
    int GetPositionType(int type) const;
    void SetOverKeeperSizeNum(int slot);
    int GetOverKeeperSizeNum(int slot) const;
    void SetOverWeightNum(int slot);
    int GetOverWeightNum(int slot) const;
    void ResetOutingCounters();

    // Remembered list positions and menu direction marks.
    void SetShopScrollBarPosY(ShopNum list, float y);
    float GetShopScrollBarPosY(ShopNum list) const;
    void SetSettingScrollBarPosY(SettingView list, float y);
    float GetSettingScrollBarPosY(SettingView list) const;
    void SetTitleShopScrollBarPosY(TitleShopNum list, float y);
    float GetTitleShopScrollBarPosY(TitleShopNum list) const;
    void setDirectionGUIDisp(int type, bool flag);
    void setAllDirectionGUIDisp(bool flag);
    bool getAllDirectionGUIDisp(int type) const;

    // Backend result holders.
    std::array<RankingParams, RankingRowNum> WeeklyRanking, AllRanking;
    std::array<TournamentRankingData, RankingRowNum> TournamentRanking;
    std::array<EventRankingData, RankingRowNum> EventRanking;
    int RankingCount = 0, WeeklyRankingCount = 0, AllRankingCount = 0, TournamentRank = 0, EventRank = 0;
    int TournamentPlayerRank = 0, WeeklyPlayerRank = 0, AllPlayerRank = 0, EventPlayerRank = 0;
    int EventMyRank = 0, EventMyOldRank = 0;
    // Empty entries read back as new, empty records.
    std::array<std::unique_ptr<cTournamentParams>, RankingRowNum>& SelectProfile();
    std::array<std::unique_ptr<cTournamentParams>, RankingRowNum>& SelectProfileWeekly();
    cTournamentParams WeeklySelectProfile;
    std::array<std::unique_ptr<TournamentTopRankerData>, TopRankerDataNum>& setTournamentTopRankerData();
    int TournamentTopRankerDataNum = 0;
    std::array<std::unique_ptr<TournamentReplayData>, SelectReplayData>& TournamentReplayDataNpc();
    TournamentReplayData TournamentReplayDataPlayer;
    int TournamentReplayDataNumNpc = 0;
    int NpcAId = -1, NpcBId = -1;
    eng::Vector3 TournamentInitPos, TournamentInitRotation;
    int GetTournamentNum = 0, GetStartTournamentDayNum = 0, TournamentIndex = 0;
    int TournamentInformationDay = 0, OldDay = 0, CheckEventNow = -1;
    int mCurrentEvent = 0, mCurrentEventOld = 0;
    int FishNumber = 0;

    // Flags and values by which one screen tells a later one what to show.
    bool LoadFishPlacementEnd = false;
    // Set when an outing starts: its network error dialogs may be drawn.
    bool DrawErrorMessageFlag = false;
    bool IsEventDataUpdate = false;
    bool AllCoinPresentFlag = false, PersonCoinPresentFlag = false, CoinPresentFlag = false;
    int ReceiveDataTakeoverSendState = 0;
    bool StartTutorialFlag = false, StartPlaceTutorialFlag = false, IsTutorialStartFlag = false;
    int TutorialFishPointNum = 0;
    bool TutorialForcedFishFlag = false;
    SettingView SettingViewNum = SettingView::Item;
    int ClearStarNum = 0;
    bool TouchingReelButtonFlag = false;
    bool IsOpenBackKeyWindowFlag = false;
    bool IsCheckNPCUpdataFlag = false;
    bool DrawLogInBonusFlag = false, DrawReleaseMemorialFlag = false, DrawEventRewardFlag = false;
    bool OpenTournamentRewardWindowFlag = false;
    bool IsReReceiveFlag = false, IsReReceiveEventDataFlag = false;
    int ClearMissionNum = -1;
    bool OpenMissionWindowFlag = false;
    bool IsTimeUpFlag = false;
    // Raised when the host closes an interstitial.
    bool CloseInterstitial = false;
    int PreviewIsSelectMode = 0;
    float FightFishWeight = 0, FightFishLength = 0;
    int CountFishingPointNum = 0;

    // Editor-set numbers.
    float levitationLength = 0.5f;
    float mUseItemIconAlphaAnimaTime = 0.5f, mUseItemIconAlphaMin = 0.3f, mUseItemIconAlphaMax = 1.0f;
    float mTutorialAutoMoveCastingPointReturn = 1.0f;
    float debugStringPosY = 0;
    eng::Color FishOutWireFrameColor = eng::Color(1, 1, 1, 1);
    eng::Color FishInWireFrameColor = eng::Color(1, 0.92f, 0.016f, 1);

  private:
    void FindGUICamera();
    void CheckVersion();
    // True (with a log line) when a scene change is under way and `what` must not start another.
    bool RefuseSceneChange(const char* what) const;
    void BeginSceneChange(const std::string& sceneName, const char* completion);
    void StartLoadSequence();
    eng::Coroutine LoadSceneSequence();
    eng::Coroutine WaitTournamentReplayData();
    eng::Coroutine ShareSequence();

    std::unique_ptr<SaveData> _SaveData;
    eng::Ref<eng::GameObject> m_GUICamera;
    eng::Ref<eng::GameObject> mNpcPlaceObject;
    CourseType mNpcPlaceCourse = CourseType::None;
    GameStatusNum m_GameStatus = GameStatusNum::Title;
    std::string mNextSceneName;
    bool mIsPause = false;
    bool mIsInGameFlag = false;
    bool mLoadNpcDataFadeOutFlag = false;
    bool mIsSceneChanging = false;
    bool mIsLoading = false;
    std::shared_ptr<eng::AsyncOperation> mSceneLoad;
    std::array<bool, WeeklyFishKinds> mWeeklyFishDataUpdateFlag{};
    bool mIsFishingSendProfileData = false;
    bool mIsGetNiftyTimeFlag = false;
    std::array<int, MissionCharacterNum> mMissionRanking{-1, -1, -1};
    std::array<int, MissionCharacterNum> mMissionRankingOld{-1, -1, -1};
    std::vector<MissionFishNum> mMissionFishNumList;
    std::vector<MissionFishWeight> mMissionFishWeightList;
    std::vector<MissionFishLength> mMissionFishLengthList;

    FreeFishingInfo m_FreeFishingInfo;
    MissionInfoTbl::MissionInfo m_MissionInformation;
    TournamentConditionInfoTbl::TournamentConditionInfo m_TournamentConditionInformation;
    TournamentDataTbl::TournamentData m_TournamentData;
    int m_MissionNum = 0;
    CourseType mCourseType = CourseType::CircleLake;
    CourseType mPreCourseType = CourseType::None;
    float mKeeperSize = -1;
    bool mKeeperSizeInInches = false;
    bool mNpcPauseFlag = false;

    std::array<int, 4> mFishSizeNum{};
    std::array<int, 5> mStageFishNum{};
    int mDeepFishGroupAddMax = 0, mDeepFishGroupAdd = 0, mDeepFishAdd = 0;
    std::array<int, 4> mPositionType{};
    std::array<int, 5> mOverKeeperSizeNum{}, mOverWeightNum{};
    std::array<float, 5> mShopScrollBarPosY{};
    std::array<float, 3> mSettingScrollBarPosY{};
    std::array<float, 2> mTitleShopScrollBarPosY{};
    std::array<bool, 3> mDirectionGUIDisp{};
    std::array<int, NpcFishingTimeIndexMax> mNpcFishingTimeIndex{};
    std::array<std::unique_ptr<cTournamentParams>, RankingRowNum> mSelectProfile, mSelectProfileWeekly;
    std::array<std::unique_ptr<TournamentTopRankerData>, TopRankerDataNum> mTournamentTopRankerData;
    std::array<std::unique_ptr<TournamentReplayData>, SelectReplayData> mTournamentReplayDataNpc;

    TARN_METHODS(GameManager, CompleteFadeOut, CompleteLoadNpcDataFadeOut, LoadDemoScene, LoadGameScene,
                 LoadGameToTitle, LoadTournamentScene, LoadNextScene);
};

}  // namespace tarn
