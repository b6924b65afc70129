// Coins, experience, level and rank over the player record, and the one way every screen reaches the
// other records. Nothing here saves except AddPlayerMoney.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_CommonSaveData.h"
#include "game/core/save/SaveData_CourseRelease.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_MissionData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/core/save/SaveData_TournamentData.h"
#include "game/core/types/DebugLogHook.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"
#include "game/device/HandheldUtil.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

// ------------------------------------------------------------------ coins, experience and rank

void GameManager::AddPlayerMoney(int money) {
    // A negative amount is a spend: it lowers the balance but leaves CoinGetCount alone, so that
    // counter adds up coins received and does not fall when they are used.
    SaveData::PlayerData& player = *_SaveData->playerData;
    // Summed wide: a large gift must not wrap round. The record stops a balance below 0 itself.
    const int64_t balance = std::min<int64_t>(int64_t(player.Money()) + money, MaxMoney);
    player.Money(int(balance));
    if (money > 0) {
        // The running count has the same ceiling as the balance and is also summed in 64 bits
        // before it is narrowed.
        player.CoinGetCount(int(std::min<int64_t>(int64_t(player.CoinGetCount()) + money, MaxMoney)));
    }
    Save();
}

// Total experience needed to leave a level: BaseExpNum times 1 + 2 + ... + level. Level 3 needs 3
// * 4 / 2 = 6 times BaseExpNum. The cast on the first factor keeps the whole product in 64 bits.
int64_t GameManager::ExpThreshold(int level) {
    return int64_t(Tarn3Define::BaseExpNum) * level * (level + 1) / 2;
}

// PlayerRankLV holds the highest level of each rank and must rise from entry to entry, because the
// first one that reaches the level wins. If it began 10, 20, level 10 would get the first rank and
// level 11 the second. A level beyond the last entry falls to Champio.
GameManager::PlayerRankNum GameManager::RankOfLevel(int level) {
    for (int j = 0; j < int(PlayerRankNum::num); ++j) {
        if (Tarn3Define::PlayerRankLV[j] >= level) return PlayerRankNum(j);
    }
    return PlayerRankNum::Champio;
}

// Returns true only when this call raised the level. EXP is a running total that is not reduced on
// a level-up, which is why ExpThreshold() is cumulative as well.
bool GameManager::AddPlayerExp(int exp) {
    SaveData::PlayerData& player = *_SaveData->playerData;
    player.EXP(int(std::min<int64_t>(int64_t(player.EXP()) + exp, Tarn3Define::ExpMax)));
    const int level = player.LV();
    // At the top level experience still grows up to ExpMax, but the level and rank no longer
    // change.
    if (level >= MaxPlayerLV) return false;
    // From level 1 with 0 EXP, a gain of 3 * BaseExpNum reaches the thresholds of levels 1 and 2,
    // yet this call stops at level 2. A further call, even with 0, then gives level 3.
    if (player.EXP() < ExpThreshold(level)) return false;
    // One level per call, even past further thresholds: the next call may raise it again.
    player.LV(level + 1);
    player.PlayerRank(RankOfLevel(level + 1));
    return true;
}

// Derives the rank again from the stored level. It is needed after PlayerLV(int), which changes
// the level alone.
void GameManager::updateRank() {
    _SaveData->playerData->PlayerRank(RankOfLevel(_SaveData->playerData->LV()));
}

// In the accessors that follow, the form without an argument reads the record and the form with
// one writes it. They act on the live record, so a value written is what the next read goes to.
int GameManager::PlayerMoney() const {
    return _SaveData->playerData->Money();
}
int GameManager::PlayerLV() const {
    return _SaveData->playerData->LV();
}
// Sets neither rank nor experience. Call updateRank() afterwards if the rank has to follow.
void GameManager::PlayerLV(int level) {
    _SaveData->playerData->LV(level);
}
int GameManager::PlayerEXP() const {
    return _SaveData->playerData->EXP();
}
// Replaces the total without the ExpMax limit or the level check that AddPlayerExp() applies.
void GameManager::PlayerEXP(int exp) {
    _SaveData->playerData->EXP(exp);
}
std::string GameManager::PlayerName() {
    return _SaveData->playerData->Name();
}
void GameManager::PlayerName(const std::string& name) {
    _SaveData->playerData->Name(name);
}
GameManager::PlayerRankNum GameManager::PlayerRank() const {
    return _SaveData->playerData->PlayerRank();
}
int GameManager::GetMissionTotalPoint() const {
    return _SaveData->playerData->MissionTotalPoint();
}
void GameManager::SetMissionTotalPoint(int point) {
    _SaveData->playerData->MissionTotalPoint(point);
}
int GameManager::GetMissionTotalClear() const {
    return _SaveData->playerData->MissionTotalClear();
}
void GameManager::SetMissionTotalClear(int clear) {
    _SaveData->playerData->MissionTotalClear(clear);
}
// Hands out the live record itself, so changes made through the reference take effect at once and
// skip the limits in AddPlayerMoney() and AddPlayerExp().
SaveData::PlayerData& GameManager::PlayerData() {
    return *_SaveData->playerData;
}

// ------------------------------------------------------------------ system and common records

float GameManager::BGMVolume() const {
    // The record keeps a whole percent while callers work with a fraction: a stored 53 is read as
    // 0.53.
    return float(_SaveData->systemData->BGMVolume()) / 100.0f;
}
// A hair above the truncation, so that every stored percent read back as n / 100 stores n again:
// plain truncation turned 53 into 52 each time the options were opened.
namespace {
int StoredVolumePercent(float volume) {
    // As a float, 53 / 100 lies slightly below 0.53 and times 100 gives about 52.999997; the added
    // 0.0001 lifts it past 53 before the cut. A real fraction is still cut off, so 0.539 stores
    // 53. The range is not limited here.
    return int(double(volume) * 100.0 + 1e-4);
}
}  // namespace
void GameManager::BGMVolume(float volume) {
    _SaveData->systemData->BGMVolume(StoredVolumePercent(volume));
}
float GameManager::SEVolume() const {
    return float(_SaveData->systemData->SEVolume()) / 100.0f;
}
void GameManager::SEVolume(float volume) {
    _SaveData->systemData->SEVolume(StoredVolumePercent(volume));
}
int GameManager::EventBonusNum() const {
    return _SaveData->systemData->EventBonusNum();
}
void GameManager::EventBonusNum(int num) {
    _SaveData->systemData->EventBonusNum(num);
}
DateTime GameManager::NowDayTime() const {
    return _SaveData->systemData->NowDayTime();
}
void GameManager::NowDayTime(const DateTime& time) {
    _SaveData->systemData->NowDayTime(time);
}
DateTime GameManager::BonusDayTime() const {
    return _SaveData->systemData->BonusDayTime();
}
void GameManager::BonusDayTime(const DateTime& time) {
    _SaveData->systemData->BonusDayTime(time);
}
bool GameManager::OpenUpgradeOneDayFlag() const {
    return _SaveData->systemData->OpenUpgradeOneDayFlag();
}
void GameManager::OpenUpgradeOneDayFlag(bool flag) {
    _SaveData->systemData->OpenUpgradeOneDayFlag(flag);
}
bool GameManager::OpenTournamentOneDayFlag() const {
    return _SaveData->systemData->OpenTournamentOneDayFlag();
}
void GameManager::OpenTournamentOneDayFlag(bool flag) {
    _SaveData->systemData->OpenTournamentOneDayFlag(flag);
}
bool GameManager::OpenEventOneDayFlag() const {
    return _SaveData->systemData->OpenEventOneDayFlag();
}
void GameManager::OpenEventOneDayFlag(bool flag) {
    _SaveData->systemData->OpenEventOneDayFlag(flag);
}
int GameManager::VersionInfo() const {
    return _SaveData->commonSaveData->Version();
}
bool GameManager::IsVibration() const {
    return _SaveData->commonSaveData->IsVibration();
}
void GameManager::IsVibration(bool on) {
    _SaveData->commonSaveData->IsVibration(on);
}

// Needs a motor, the player's setting and no debug veto. Missing debug parameters count as no
// veto.
bool GameManager::IsVibrationActive() const {
    const DebugParams* params = DebugManager::Instance()->DebugParams();
    const bool debugOff = params && params->IsNotVibration();
    return eng::Host::Vibrator().HasVibrator() && IsVibration() && !debugOff;
}

namespace {
// Whether this run has said that the device has no motor. A desktop is asked at every fish on, rod
// grade and boat bump; the missing motor is worth one line a run, not one a request.
struct NoVibratorReported {
    bool reported = false;
};
}  // namespace

void GameManager::VibrationActive(long msec) {
    // The motor is tested apart from IsVibrationActive() so that a player who has switched
    // vibration off is not reported as having an unsupported device.
    if (!eng::Host::Vibrator().HasVibrator()) {
        // This must stay a reference: setting it to true below is what silences later requests in
        // the same run.
        bool& reported = eng::Engine::CurrentRunState<NoVibratorReported>().reported;
        if (!reported) eng::Log::Error("対象の機種は対応しておりません");
        reported = true;
        return;
    }
    // With a motor present, a request turned off by the setting or by debugging is dropped without
    // a log line.
    if (IsVibrationActive()) HandheldUtil::Instance().Vibrate(msec);
}

// ------------------------------------------------------------------ fish record

const std::array<std::array<FishType, 5>, 6>& GameManager::GetFishFlgData() {
    using F = FishType;
    // Rows are courses, in the order named at their ends, and columns are the five fish slots. A
    // slot means nothing without its course: Crappie is in column 3 for ThunderLake but column 2
    // for LakeAcer. The table is static, so the returned reference stays valid after the call.
    static const std::array<std::array<F, 5>, 6> table = {{
        {F::LargeMouthBass, F::BlueGill, F::Carp, F::Crappie, F::Walleye},         // ThunderLake
        {F::SmallMouthBass, F::BlueGill, F::RainbowTrout, F::Pike, F::Walleye},    // CircleLake
        {F::LargeMouthBass, F::Catfish, F::Carp, F::Tilapia, F::Snakehead},        // NorthWetland
        {F::LargeMouthBass, F::BlueGill, F::Crappie, F::StripedBass, F::Tilapia},  // LakeAcer
        {F::LargeMouthBass, F::BlueGill, F::Catfish, F::Tilapia, F::Snakehead},    // SouthWetland
        {F::SmallMouthBass, F::RainbowTrout, F::Crappie, F::Pike, F::Walleye},     // RedRiver
    }};
    return table;
}

// The size is passed on without being compared with the stored maximum here. The same holds for
// setMaxLength() below.
void GameManager::setMaxWeight(int kind, float size) {
    _SaveData->fishData->setMaxWeight(kind, size);
}
float GameManager::getMaxWeight(int kind) const {
    return _SaveData->fishData->getMaxWeight(kind);
}
void GameManager::setMaxLength(int kind, float size) {
    _SaveData->fishData->setMaxLength(kind, size);
}
float GameManager::getMaxLength(int kind) const {
    return _SaveData->fishData->getMaxLength(kind);
}
// Adds to the count for a kind, whereas setMonsterSizeFishing() below takes the count to store.
void GameManager::addMonsterSizeFishing(int kind) {
    _SaveData->fishData->addMonsterSizeFishing(kind);
}
int GameManager::monsterSizeFishing(int kind) const {
    return _SaveData->fishData->getMonsterSizeFishing(kind);
}
void GameManager::setMonsterSizeFishing(int kind, int num) {
    _SaveData->fishData->setMonsterSizeFishing(kind, num);
}
void GameManager::setFishFlag(int course, int slot, bool flag) {
    _SaveData->fishData->setFishFlag(course, slot, flag);
}
bool GameManager::getFishFlag(int course, int slot) const {
    return _SaveData->fishData->getFishFlag(course, slot);
}
bool GameManager::setWeeklyFishData(int kind, float weight, float length) {
    return _SaveData->fishData->setWeeklyFishData(kind, weight, length);
}
int64_t GameManager::getWeeklyFishData(int kind, int day) const {
    return _SaveData->fishData->getWeeklyFishData(kind, day);
}
void GameManager::InitWeeklyFishData(int kind) {
    _SaveData->fishData->InitWeeklyFishData(kind);
}
void GameManager::setWeeklyFishDataIndex(int index, int kind, int64_t data) {
    _SaveData->fishData->setWeeklyFishDataIndex(index, kind, data);
}

bool GameManager::GetWeeklyFishDataUpdateFlag(int kind) const {
    // These update flags live in GameManager itself rather than behind _SaveData, so the range is
    // checked here. Without the check a negative kind would turn into a huge index when cast to
    // size_t. An unknown kind reads as false.
    if (kind < 0 || kind >= WeeklyFishKinds) {
        eng::Log::Error(eng::Format("GameManager: no fish kind {0}", kind));
        return false;
    }
    return mWeeklyFishDataUpdateFlag[size_t(kind)];
}

void GameManager::SetWeeklyFishDataUpdateFlag(int kind, bool flag) {
    if (kind < 0 || kind >= WeeklyFishKinds) {
        eng::Log::Error(eng::Format("GameManager: no fish kind {0}", kind));
        // An unknown kind is logged and dropped, leaving the other flags as they were.
        return;
    }
    mWeeklyFishDataUpdateFlag[size_t(kind)] = flag;
}

// ------------------------------------------------------------------ mission and course-release records

void GameManager::setStarNum(CourseType course, int mission, int stars) {
    _SaveData->missionData->setStarNum(course, mission, stars);
}
// The unlock rules in checkReleaseCourseCore() take one star or more as cleared.
int GameManager::getStarNum(CourseType course, int mission) const {
    return _SaveData->missionData->getStarNum(course, mission);
}
bool GameManager::isCourseRelease(CourseType course, int mission) const {
    return _SaveData->missionData->getCourseRelease(course, mission);
}
// There is no flag argument because the unlock pass only ever opens missions. isCourseRelease()
// and getCourseReleaseNum() read from the same missionData record.
void GameManager::setCourseRelease(CourseType course, int mission) {
    _SaveData->missionData->setCourseRelease(course, mission);
}
int GameManager::getCourseReleaseNum(CourseType course) const {
    return _SaveData->missionData->getCourseReleaseNum(course);
}
void GameManager::setOncePlay(CourseType course, int mission) {
    _SaveData->missionData->setOncePlay(course, mission);
}
void GameManager::setOncePlayFlag(CourseType course, int mission, bool flag) {
    _SaveData->missionData->setOncePlayFlag(course, mission, flag);
}
bool GameManager::getOncePlay(CourseType course, int mission) const {
    return _SaveData->missionData->getOncePlay(course, mission);
}
// Takes no course, unlike the overload with a CourseType that the unlock rules use for a single
// course.
int GameManager::getMissionClearNum() const {
    return _SaveData->missionData->getMissionClearNum();
}
int GameManager::getStarCourseNum(CourseType course) const {
    return _SaveData->missionData->getStarCourseNum(course);
}
int GameManager::getSumStarNum() const {
    return _SaveData->missionData->getSumStarNum();
}
void GameManager::checkErrorMissionData() {
    _SaveData->missionData->checkErrorMissionData();
}

void GameManager::AddCourseReleaseFlag(CourseType course) {
    _SaveData->courseRelease->AddCourseReleaseFlag(course);
}
// Returns a mutable reference, so a write through it changes the array directly without going
// through AddCourseReleaseFlag(). Valid indices are 0 to 5.
std::array<bool, 6>& GameManager::CourseReleaseFlag() {
    return _SaveData->courseRelease->CourseReleaseFlag();
}

// ------------------------------------------------------------------ tournament record

int GameManager::getGoldTrophyNum(int t) const {
    return _SaveData->tournamentData->getGoldTrophyNum(t);
}
int GameManager::getSilverTrophyNum(int t) const {
    return _SaveData->tournamentData->getSilverTrophyNum(t);
}
int GameManager::getBronzeTrophyNum(int t) const {
    return _SaveData->tournamentData->getBronzeTrophyNum(t);
}
void GameManager::setGoldTrophyNum(int t, int num) {
    _SaveData->tournamentData->setGoldTrophyNum(t, num);
}
void GameManager::setSilverTrophyNum(int t, int num) {
    _SaveData->tournamentData->setSilverTrophyNum(t, num);
}
void GameManager::setBronzeTrophyNum(int t, int num) {
    _SaveData->tournamentData->setBronzeTrophyNum(t, num);
}
int GameManager::getSumGoldTrophy() const {
    return _SaveData->tournamentData->getSumGoldTrophy();
}
int GameManager::getSumSilverTrophy() const {
    return _SaveData->tournamentData->getSumSilverTrophy();
}
int GameManager::getSumBronzeTrophy() const {
    return _SaveData->tournamentData->getSumBronzeTrophy();
}
void GameManager::addTrophyNum(TrophyType type, int t) {
    _SaveData->tournamentData->addTrophyNum(type, t);
}
int64_t GameManager::getTournamentRankingScore(int day) {
    return _SaveData->tournamentData->getTournamentRankingScore(day);
}
// The setter takes no day although the getter above does, so the caller cannot choose here which
// day the score is stored under.
void GameManager::setTournamentRankingScore(int64_t score) {
    _SaveData->tournamentData->setTournamentRankingScore(score);
}
// A separate pair of accessors keyed by t. A day passed to getTournamentRankingScore() is not
// interchangeable with this argument.
int64_t GameManager::getTournamentRankingScore2(int t) const {
    return _SaveData->tournamentData->getTournamentRankingScore2(t);
}
void GameManager::setTournamentRankingScore2(int t, int64_t score) {
    _SaveData->tournamentData->setTournamentRankingScore2(t, score);
}
int64_t GameManager::getTournamentRankingScoreIndex(int index) const {
    return _SaveData->tournamentData->getTournamentRankingScoreIndex(index);
}
void GameManager::setTournamentRankingScoreIndex(int index, int64_t data) {
    // The record's method is spelled this way, so a rename has to change both its declaration and
    // this call.
    _SaveData->tournamentData->setTournamentRanfkingScoreIndex(index, data);
}
void GameManager::SetPlayDataLvID(int index, int id) {
    _SaveData->tournamentData->SetPlayDataLvID(index, id);
}
int GameManager::GetPlayDataLvID(int index) const {
    return _SaveData->tournamentData->GetPlayDataLvID(index);
}
// The flag is an int in both directions, not a bool, so values other than 0 and 1 pass through
// this layer unchanged.
void GameManager::setTournamentJoinFlag(int t, int flag) {
    _SaveData->tournamentData->setTournamentJoinFlag(t, flag);
}
int GameManager::getTournamentJoinFlag(int t) const {
    return _SaveData->tournamentData->getTournamentJoinFlag(t);
}

// ------------------------------------------------------------------ event record

void GameManager::AddEventData00(int add) {
    // Play in the tutorial must not count towards an event, so the call ends before the record is
    // touched. AddEventData01() and the catch form of setHoleBingo() have the same guard.
    if (m_GameStatus == GameStatusNum::Tutorial) return;
    _SaveData->eventData->AddEventData00(add);
}
void GameManager::AddEventData01(int add) {
    if (m_GameStatus == GameStatusNum::Tutorial) return;
    _SaveData->eventData->AddEventData01(add);
}
// Unlike AddEventData00(), this replaces the value and has no tutorial guard, so it writes in
// every mode.
void GameManager::setEventData00(int value) {
    _SaveData->eventData->setEventData00(value);
}
void GameManager::setEventData01(int value) {
    _SaveData->eventData->setEventData01(value);
}
int GameManager::getEventData00() const {
    return _SaveData->eventData->getEventData00();
}
int GameManager::getEventData01() const {
    return _SaveData->eventData->getEventData01();
}
void GameManager::EventDataReset() {
    _SaveData->eventData->EventDataReset();
}
void GameManager::setBingoType(int cell, BingoType type) {
    _SaveData->eventData->setBingoType(cell, type);
}
BingoType GameManager::getBingoType(int cell) const {
    return _SaveData->eventData->getBingoType(cell);
}
double GameManager::getEventIndexData(int eventType) {
    return _SaveData->eventData->getEventIndexData(eventType);
}
double GameManager::getEventIndexOldData(int eventType) {
    return _SaveData->eventData->getEventIndexOldData(eventType);
}
void GameManager::setEventIndexData(int eventType, double data) {
    _SaveData->eventData->setEventIndexData(eventType, data);
}
double GameManager::getEventIndexDataIndex(int index) const {
    return _SaveData->eventData->getEventIndexDataIndex(index);
}
int GameManager::getEventRewardFlag(int eventType) {
    return _SaveData->eventData->getEventRewardFlag(eventType);
}
int GameManager::getOldEventRewardFlag(int eventType) {
    return _SaveData->eventData->getOldEventRewardFlag(eventType);
}
int GameManager::getEventReward(int eventType) const {
    return _SaveData->eventData->getEventReward(eventType);
}
int GameManager::getEventRewardFlagIndex(int index) const {
    return _SaveData->eventData->getEventRewardFlagIndex(index);
}
void GameManager::setEventRewardFlag(int eventType, int flag) {
    _SaveData->eventData->setEventRewardFlag(eventType, flag);
}
void GameManager::setHoleBingo(int fishType, int sizeType) {
    // The type of the second argument picks the overload: setHoleBingo(3, 1) comes here as fish
    // type and size type, while setHoleBingo(3, true) sets cell 3 directly. Passing an int where a
    // bool was meant therefore compiles but does something else.
    if (m_GameStatus == GameStatusNum::Tutorial) return;
    _SaveData->eventData->setHoleBingo(fishType, sizeType);
}
void GameManager::setHoleBingo(int cell, bool flag) {
    // Sets one cell to the given flag, with no tutorial guard.
    _SaveData->eventData->setHoleBingo(cell, flag);
}
bool GameManager::getHoleBingo(int cell) const {
    return _SaveData->eventData->getHoleBingo(cell);
}
bool GameManager::getTempHoleBingo(int cell) const {
    return _SaveData->eventData->getTempIsBingoHole(cell);
}
// The form without arguments acts on the record's temporary holes as a whole, while the overload
// below sets a single cell. Neither goes through setHoleBingo().
void GameManager::setTempIsBingoHole() {
    _SaveData->eventData->setTempIsBingoHole();
}
void GameManager::setTempIsBingoHole(int cell, bool flag) {
    _SaveData->eventData->setTempIsBingoHole(cell, flag);
}
int GameManager::getStartEventDay() const {
    return _SaveData->eventData->getStartEventDay();
}
void GameManager::setStartEventDay(int day) {
    _SaveData->eventData->setStartEventDay(day);
}
int GameManager::getEventType() const {
    return _SaveData->eventData->getEventType();
}
void GameManager::setEventType(int type) {
    _SaveData->eventData->setEventType(type);
}

// ------------------------------------------------------------------ backend ids

SaveData::NiftyCloudData& GameManager::NiftyCloudData() {
    // Gives access to the live backend record; changes made through the reference need no setter
    // here.
    return *_SaveData->m_NiftyCloud;
}

void GameManager::SaveNifty() {
    // The log lines bracket the save, so a start line without its end line shows that
    // SaveNiftyCloudData() did not return normally.
    DebugLogHook::Write("SaveNifty開始");
    _SaveData->SaveNiftyCloudData();
    DebugLogHook::Write("SaveNifty終了");
}

}  // namespace tarn

namespace tarn {

int GameManager::CurrentEvent() {
    // The kind is worked out again from the event day on each call, so mCurrentEvent is only as
    // fresh as the last call.
    mCurrentEvent = SaveData::EventData::CurrentEventKind(NCMBEventManager::EventCourseDay());
    // -1 means not noted yet, so CheckEventNow keeps the first kind seen while mCurrentEvent moves
    // on. If the first call gives 2 and a later one 3, they hold 2 and 3, and the difference shows
    // that the event has changed. Anything that sets it back to -1 makes the next call note the
    // kind again.
    if (CheckEventNow == -1) CheckEventNow = mCurrentEvent;
    return mCurrentEvent;
}

int GameManager::CurrentEventOld() {
    // Uses the same event day as CurrentEvent() but asks for the kind before it. CheckEventNow is
    // left alone, so calling this first does not fix the noted kind.
    mCurrentEventOld = SaveData::EventData::PreviousEventKind(NCMBEventManager::EventCourseDay());
    return mCurrentEventOld;
}

bool GameManager::CheckEventReward() {
    // The manager passes itself, which lets the event code reach the event record and the player's
    // coins through the accessors above.
    return NCMBEventManager::CheckEventReward(*this);
}

}  // namespace tarn
