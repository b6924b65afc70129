/*
 * Books a landed fish: pays coins and experience, scores the running online event, adds the fish
 * to the catch log, tests the mission goal, updates the records and, in a tournament, the replay
 * entry. Book drives these steps in a fixed order, because the mission test reads the log and the
 * replay step needs the entry's designation flag. GameManager and PlayerManager hold the lasting
 * state, while the caller's ReplayTally carries running counts from catch to catch. Limits are
 * compared in grams and centimetres.
 */
#include "game/modes/CatchLedger.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/SceneLookup.h"
#include "game/fish/SchoolChild.h"
#include "game/modes/tournaments/TournamentScore.h"
#include "game/online/NCMBEventManager.h"
#include "game/outing/StageFlow.h"

namespace tarn {

namespace {
using LedgerStatus = GameManager::GameStatusNum;
using LedgerEntry = PlayerManager::PlayerGetFishList;
using LedgerCondition = GameManager::ConditionType;

constexpr int kMonster = int(SchoolChild::SizeType::Monster);
constexpr int kBig = int(SchoolChild::SizeType::Big);

// Which catches an online event counts, and what a counted catch adds. Data 00 and data 01 are
// the event record's two counters; e is the catch's experience, c its coins.
enum class EventMode { Any, Mission, VSMission };
enum class EventEffect {
    Exp,          // e to data 01
    CountAndExp,  // 1 to data 00, e to data 01
    CoinAndExp,   // c to data 00, e to data 01
    Party,        // 1 to data 00; data 01 keeps the heaviest weight in hundredths of a gram
    Bingo,        // marks the sheet; data 00 = complete lines; e to data 01
};
struct EventScoreRule {
    EventMode mode;
    uint32_t kinds;   // a bit per kind that counts; 0 for every kind
    int largestSize;  // the largest size class that counts (Monster 0 .. Small 3)
    float minCm;      // the shortest fish that counts
    float minGrams;   // the lightest fish that counts
    EventEffect effect;
};

// Each kind becomes the bit at its enum number, so a kind listed here must be numbered below 32.
// EventCounts shifts the same way to test it.
constexpr uint32_t EventKinds(std::initializer_list<FishType> kinds) {
    uint32_t bits = 0;
    for (FishType k : kinds) bits |= uint32_t(1) << int(k);
    return bits;
}

// One row per event kind, in the kinds' numbering.
constexpr EventScoreRule kEventScoreRules[] = {
    /* MissionClearChallenge    */ {EventMode::Mission, 0, 3, 0, 0, EventEffect::Exp},
    /* VSMissionChallenge       */ {EventMode::VSMission, 0, 3, 0, 0, EventEffect::Exp},
    /* MissionEvaluationChallenge */ {EventMode::Mission, 0, 3, 0, 0, EventEffect::Exp},
    /* MonsterFishParty         */ {EventMode::Any, 0, kMonster, 0, 0, EventEffect::Party},
    /* BigFishParty             */ {EventMode::Any, 0, kBig, 0, 0, EventEffect::Party},
    /* CumulativeNumAnimals     */ {EventMode::Any, 0, 3, 0, 0, EventEffect::CountAndExp},
    /* BassHunter               */
    {EventMode::Any, EventKinds({FishType::LargeMouthBass, FishType::SmallMouthBass, FishType::StripedBass}),
     3, 0, 0, EventEffect::CountAndExp},
    /* LargeMouthBassHunter     */
    {EventMode::Any, EventKinds({FishType::LargeMouthBass}), 3, 0, 0, EventEffect::CountAndExp},
    /* PikeHunter               */
    {EventMode::Any, EventKinds({FishType::Pike}), 3, 0, 0, EventEffect::CountAndExp},
    /* AcquisitionCoinRace      */ {EventMode::Any, 0, 3, 0, 0, EventEffect::CoinAndExp},
    /* BluegillHunter           */
    {EventMode::Any, EventKinds({FishType::BlueGill}), 3, 0, 0, EventEffect::CountAndExp},
    /* CrappieHunter            */
    {EventMode::Any, EventKinds({FishType::Crappie}), 3, 0, 0, EventEffect::CountAndExp},
    /* TilapiaHunter            */
    {EventMode::Any, EventKinds({FishType::Tilapia}), 3, 0, 0, EventEffect::CountAndExp},
    /* HereticalDoctrineHunter  */
    {EventMode::Any, EventKinds({FishType::BlueGill, FishType::Crappie, FishType::Tilapia}), 3, 0, 0,
     EventEffect::CountAndExp},
    /* BingoSheet               */ {EventMode::Any, 0, 3, 0, 0, EventEffect::Bingo},
    // Centimetres and grams in either language.
    /* BigFishContest           */ {EventMode::Any, 0, 3, 30.0f, 0, EventEffect::CountAndExp},
    /* HeavyFishContest         */ {EventMode::Any, 0, 3, 0, 1000.0f, EventEffect::CountAndExp},
};
// Bounds the event number in ScoreEvent. A new event kind needs its row at the matching position,
// or the events after it would be scored by the wrong rule.
constexpr int kEventKindNum = int(sizeof kEventScoreRules / sizeof kEventScoreRules[0]);

// A catch has to pass the mode, kind, size and measure tests together. VSMission asks for the
// mission status as well as the versus type, so mission information alone does not admit a catch
// made in another mode.
bool EventCounts(const EventScoreRule& rule, const GameManager& gm, const CatchRecord& fish) {
    const bool mission = gm.GameStatus() == LedgerStatus::Mission;
    if (rule.mode == EventMode::Mission && !mission) return false;
    if (rule.mode == EventMode::VSMission &&
        !(mission && gm.GetMissionInformation().missionType == GameManager::MissionType::VS_Mission))
        return false;
    if (rule.kinds != 0 && !(rule.kinds & (uint32_t(1) << int(fish.kind)))) return false;
    // Size numbers fall as fish grow, so a limit of kBig admits Big and Monster, and 3 admits all
    // four classes. The measure limits are inclusive: a fish of exactly 30 cm counts for the big
    // fish contest, one of 29.9 does not.
    return fish.size <= rule.largestSize && fish.length >= rule.minCm && fish.weight >= rule.minGrams;
}
}  // namespace

CatchLedger::Booking CatchLedger::Book(const CatchRecord& fish, ReplayTally& tally) {
    GameManager* gm = GameManager::Instance();
    // One save at the end: any other save made while booking (a level's reward, say) joins the same
    // commit, so the disk holds the whole catch or none of it.
    SaveData::Batch saves(gm->GetSaveData());
    // A tutorial catch pays nothing and sets no records, but it still goes through the event
    // scoring and into the catch log.
    const bool tutorial = gm->GameStatus() == LedgerStatus::Tutorial;
    const int kind = int(fish.kind);
    Booking booking;
    gm->IsFishingSendProfileData(true);
    if (!tutorial) {
        gm->AddPlayerMoney(int(fish.coin));
        booking.levelUp = gm->AddPlayerExp(fish.exp);
        gm->PlayerData().setWeeklyExp(fish.exp);
        booking.paid = true;
    }
    ScoreEvent(*gm, fish);

    booking.entry = MakeFishEntry(fish);
    // The log re-sorts and the versus standings follow the catch.
    PlayerManager::Instance()->SetGetFish(booking.entry);
    // The log already holds this fish, and the goal's counts and totals come from there. With a
    // goal of three fish, the third one clears the mission on its own landing; tested before
    // SetGetFish it would find two.
    booking.missionClear = checkMissionClear(fish);

    if (!tutorial) {
        if (fish.size == kMonster) gm->addMonsterSizeFishing(kind);
        // Strictly heavier: a fish that equals the best weight is no new record and leaves the
        // stored length alone.
        if (fish.weight > gm->getMaxWeight(kind)) {
            gm->setMaxWeight(kind, fish.weight);
            // The best length is the heaviest fish's, whatever was stored before.
            gm->setMaxLength(kind, fish.length);
            booking.newRecord = true;
        }
        // The update flag is raised just when the weekly store reports a change for this kind.
        if (gm->setWeeklyFishData(kind, fish.weight, fish.length))
            gm->SetWeeklyFishDataUpdateFlag(kind, true);
        if (gm->GameStatus() == LedgerStatus::FreeFishing) {
            const int course = int(gm->getCourseType());
            if (course >= 0 && course < Tarn3Define::CourseNum) {
                const auto& slots = GameManager::GetFishFlgData()[size_t(course)];
                // The flag is kept by the kind's position in the course's own list, not by its
                // enum number. A kind the course does not list sets no flag.
                const auto slot = std::find(slots.begin(), slots.end(), fish.kind);
                if (slot != slots.end()) gm->setFishFlag(course, int(slot - slots.begin()), true);
            }
        }
    }
    // Comes after MakeFishEntry, whose designationKind decides whether the fish counts as a
    // target.
    if (gm->GameStatus() == LedgerStatus::Tournament)
        ReplayBookkeeping(*gm, fish, booking.entry.designationKind, tally);
    gm->Save();
    return booking;
}

// Builds the log entry from the catch and the stage clock. With no StageFlow in the scene the
// three time fields keep their defaults.
PlayerManager::PlayerGetFishList CatchLedger::MakeFishEntry(const CatchRecord& fish) {
    GameManager* gm = GameManager::Instance();
    LedgerEntry entry;
    entry.fishType = fish.kind;
    entry.scale = fish.size;
    entry.weight = fish.weight;
    entry.length = fish.length;
    if (StageFlow* flow = StageFlow::Find()) {
        const int slot = flow->getTimeIndex();
        // TimesOfDay is read at 0 to 13; a slot outside that range takes the first time instead of
        // reading past the table.
        entry.hourTime = Tarn3Define::TimesOfDay[slot >= 0 && slot < 14 ? slot : 0];
        entry.minuteTime = int(flow->getTimesCountTimer());
        entry.gameTime = flow->getGameTime();
    }
    // Keeper limits are compared in centimetres and grams whatever the language.
    const float keeperCm = gm->KeeperSizeCentimeter();
    // A mission asks for its necessary weight and the keeper length together; the other modes ask
    // for the length alone. Both limits are inclusive.
    if (gm->GameStatus() == LedgerStatus::Mission)
        entry.smallOrMore =
            entry.weight >= gm->GetMissionInformation().NecessaryWeightGrams(gm->CheckLanguage()) &&
            entry.length >= keeperCm;
    else
        entry.smallOrMore = entry.length >= keeperCm;
    entry.designationKind = PlayerManager::IsDesignationKind(entry.fishType);
    return entry;
}

// An event number outside the table, negative ones included, scores nothing. The effects that
// break out of the switch share the experience line at the end, so a new effect that should not
// add experience has to return, as Party does.
void CatchLedger::ScoreEvent(GameManager& gm, const CatchRecord& fish) {
    const int event = gm.CurrentEvent();
    if (event < 0 || event >= kEventKindNum) return;
    const EventScoreRule& rule = kEventScoreRules[event];
    if (!EventCounts(rule, gm, fish)) return;
    switch (rule.effect) {
        case EventEffect::Exp:
            break;
        case EventEffect::CountAndExp:
            gm.AddEventData00(1);
            break;
        case EventEffect::CoinAndExp:
            gm.AddEventData00(int(fish.coin));
            break;
        case EventEffect::Party:
            gm.AddEventData00(1);
            // Data 01 is in hundredths of a gram, so it is scaled down to compare and up to store.
            // With 120000 stored, the best is 1200 g; a fish of 1234.5 g beats it and stores
            // 123450. A lighter fish still raises the count in data 00.
            if (fish.weight > float(gm.getEventData01()) / 100.0f)
                gm.setEventData01(int(fish.weight * 100.0f));
            return;  // a party keeps the heaviest fish, not experience
        case EventEffect::Bingo: {
            gm.setHoleBingo(int(fish.kind), fish.size);
            // Lines are recounted from the sheet and set, not added, so a further catch on a
            // finished line does not count that line twice. A line needs all three of its cells.
            int lines = 0;
            for (const auto& line : Tarn3Define::BingoLineIndex)
                if (gm.getTempHoleBingo(line[0]) && gm.getTempHoleBingo(line[1]) &&
                    gm.getTempHoleBingo(line[2]))
                    ++lines;
            gm.setEventData00(lines);
            break;
        }
    }
    gm.AddEventData01(fish.exp);
}

// Checks that the catch log exists before asking for its instance; without one the score is 0 and
// an error is logged.
int64_t CatchLedger::PackTournamentScore() {
    if (!PlayerManager::IsCreateAlive()) {
        eng::Log::Error("TournamentScore: no catch log to score; the outing scores 0");
        return 0;
    }
    return TournamentScore::SetSendTournamentData(*GameManager::Instance(), *PlayerManager::Instance(),
                                                  NCMBEventManager::EventCourseDay());
}

// Whole-number division: each run of TournamentNum consecutive sums shares one cycle, and the next
// sum starts a new one.
int CatchLedger::EnteredCycle(const GameManager& gm) {
    return (gm.GetStartTournamentDayNum + gm.TournamentIndex) / Tarn3Define::TournamentNum;
}

// Runs once per tournament catch. It writes the catch into the replay, then brings the tally up to
// date and works out the level ID afresh from the checks met so far.
void CatchLedger::ReplayBookkeeping(GameManager& gm, const CatchRecord& fish, bool target,
                                    ReplayTally& tally) {
    TournamentReplayData& replay = gm.TournamentReplayDataPlayer;
    // Raised before the checks below, so the present catch counts in them: the first target fish
    // meets the first check at once.
    if (target) ++tally.mReplayTargetFishNum;
    // The count before this catch is its slot, so the first catch goes to slot 0. It has to be
    // read before the increment below.
    const int n = tally.mReplayFishNum;
    // The entry holds the first twenty catches; later ones still count for the level checks.
    if (n >= 0 && n < Tarn3Define::ReplayDataNum) {
        const StageFlow* flow = StageFlow::Find();
        replay.playDataTime[size_t(n)] = flow ? int(flow->getGameTime()) : 0;
        replay.playDataFishKind[size_t(n)] = int(fish.kind);
        // Weight and length are stored as whole hundredths with the rest cut off: 45.5 cm becomes
        // 4550.
        replay.playDataWeight[size_t(n)] = int(fish.weight * 100.0f);
        replay.playDataLength[size_t(n)] = int(fish.length * 100.0f);
    }
    tally.mReplayWeight += fish.weight;
    tally.mReplayFishNum += 1;

    // A higher size number is a smaller fish, so this takes targets of Big and below and leaves
    // Monster out.
    const bool targetNotMonster = target && fish.size >= kBig;
    const int targets = tally.mReplayTargetFishNum;
    // The fourth check depends on the tournament's condition: four targets caught for a number
    // contest, or a target below Monster size for weight and length.
    const bool fourth = [&] {
        switch (gm.GetTournamentData().condition) {
            case GameManager::TournamentConditionType::FishNum:
                return targets >= 4;
            case GameManager::TournamentConditionType::TotalWeight:
            case GameManager::TournamentConditionType::MaxLength:
                return targetNotMonster;
        }
        return false;
    }();
    const bool fifth = [&] {
        switch (gm.GetTournamentData().condition) {
            case GameManager::TournamentConditionType::FishNum:
                // The count already includes this catch and takes in fish that are not targets, so
                // the fifth fish of the outing meets the check.
                return tally.mReplayFishNum > 4;
            case GameManager::TournamentConditionType::TotalWeight:
                // The tally adds up all catches in grams, targets or not, so this is met at 15 kg
                // in total.
                return tally.mReplayWeight >= 15000.0f;
            case GameManager::TournamentConditionType::MaxLength:
                return target;
        }
        return false;
    }();
    const bool met[5] = {targets >= 1, targets >= 2, targets >= 3, fourth, fifth};
    // A check once met stays met for the outing.
    for (size_t i = 0; i < 5; ++i) tally.mLvCheck[i] = tally.mLvCheck[i] || met[i];
    const int flags = int(std::count(tally.mLvCheck.begin(), tally.mLvCheck.end(), true));
    // The number of checks met sits in the units digit and the cycle in the digits above: three
    // checks in cycle 2 give 3 + 2 * 10 = 23.
    replay.playDataLvID = flags + EnteredCycle(gm) * 10;
}

// Tells whether this catch completes the goal. The fish itself has to qualify first: one that is
// too light or of the wrong kind returns false even when the log's totals already reach the goal.
bool CatchLedger::checkMissionClear(const CatchRecord& fish) {
    GameManager* gm = GameManager::Instance();
    if (gm->GameStatus() != LedgerStatus::Mission) return false;
    const auto mission = gm->GetMissionInformation();
    const bool english = gm->CheckLanguage();
    const int N = mission.necessaryFishNum;
    // Both limits arrive in grams, with the language passed in, so they compare directly with the
    // catch and the log.
    const float T = mission.NecessaryWeightGrams(english);
    const float G = mission.GrossWeightGrams(english);
    const FishType target = mission.targetFishName;
    PlayerManager* players = PlayerManager::Instance();
    if (fish.weight < T) return false;
    if (mission.missionType == GameManager::MissionType::VS_Mission) {
        if (target == FishType::Any) {
            switch (mission.conditionType) {
                case LedgerCondition::VS_SpeedFishingNum:
                case LedgerCondition::VS_SpeedFishingLength:
                    return players->getFishNum(T) >= N;
                case LedgerCondition::VS_SpeedFishingWeight:
                    return players->getTotalWeight() >= G;
                // Of the versus goals, just the speed races can end on a catch; the number, weight
                // and length contests return false here.
                default:
                    return false;
            }
        }
        if (fish.kind != target) return false;
        switch (mission.conditionType) {
            case LedgerCondition::VS_SpeedFishingNum:
                return players->getFishNum(target, T) >= N;
            case LedgerCondition::VS_SpeedFishingWeight:
                return players->getTotalWeight(target) >= G;
            default:
                return false;
        }
    }
    if (target == FishType::Any) {
        // The kind has to be noted before getFishKindNum is read below, or a new kind would miss
        // its own catch. Fish under the keeper length add no kind.
        if (fish.length >= gm->KeeperSizeCentimeter()) players->setFishKind(int(fish.kind));
        switch (mission.conditionType) {
            case LedgerCondition::Solo_FishNum:
                return players->getFishNum() >= N;
            case LedgerCondition::Solo_FishNumKide:
                return players->getFishKindNum() >= N;
            case LedgerCondition::Solo_FishTotalWeigtht:
                return players->getTotalWeight() >= G;
            case LedgerCondition::Solo_FishWeigthtThatsAll:
                // Counts the logged fish by the weight limit T, where Solo_FishNum above takes the
                // log's plain count.
                return players->getFishNum(T) >= N;
            default:
                return false;
        }
    }
    if (fish.kind != target) return false;
    switch (mission.conditionType) {
        // With a named target there is one kind to catch, so the number goal and the kinds goal
        // both come down to counting that kind.
        case LedgerCondition::Solo_FishNum:
        case LedgerCondition::Solo_FishNumKide:
            return players->getFishNum(target) >= N;
        case LedgerCondition::Solo_FishTotalWeigtht:
            return players->getTotalWeight(target) >= G;
        case LedgerCondition::Solo_FishWeigthtThatsAll:
            return players->getFishNum(target, T) >= N;
        default:
            return false;
    }
}

}  // namespace tarn
