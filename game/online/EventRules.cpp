/*
 * Packs an event's counters into one sortable number, reads the score back, and settles what last
 * week's event owes the player. PackRankingData joins cycle and counters in one double, and
 * MainScore takes the main counter out of it for the reward steps. Those steps share the saved
 * reward flag, cycle × 10 plus a digit: EvaluatePreviousEvent turns a 1 into 2 when a reward is
 * due, and PayPreviousEvent turns 1 or 2 into 3. FillBoardRow brings other players' records into
 * board rows, replacing values it cannot use.
 */
#include "game/online/EventRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/Record.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/core/types/cTournamentParams.h"
#include "game/online/TournamentReplayRecord.h"

namespace tarn {

namespace {

// Logs a bad kind and leaves the fallback to the caller: ClassName goes on with kind 0,
// PackRankingData returns 0. Both index tables by kind, so they must ask here first.
bool KnownKind(int kind, const char* what) {
    if (kind >= 0 && kind < EventRules::EventNum) return true;
    eng::Log::Error(eng::Format("EventRules: {0} of event kind {1}, which does not exist", what, kind));
    return false;
}

int RewardDigit(int flag) {
    return flag % 10;
}

// The reward digit of last week's event as the save record reads it for that week.
int OldFlagOf(GameManager& gm, int kind) {
    return gm.getOldEventRewardFlag(kind);
}

int64_t Clamp64(int64_t v, int64_t lo, int64_t hi) {
    return std::min(std::max(v, lo), hi);
}

}  // namespace

std::string EventRules::ClassName(int kind) {
    if (!KnownKind(kind, "the class")) kind = 0;
    return std::string(Tarn3Define::NiftyEventClassName[kind]);
}

int64_t EventRules::ScoreScale(int kind) {
    // The fish parties count fish in 00 and keep the heaviest weight in hundredths in 01, which
    // needs seven digits.
    return kind == 3 || kind == 4 ? 10000000 : 1000000;
}

// Within the caps of a kind scaled by 1,000,000, cycle 2 with counters 15 and 250 packs to
// 2,000,015,000,250; CycleOf gives 2 back and MainScore 15. A later cycle outranks any score of an
// earlier one as long as the score part stays below CycleUnit.
double EventRules::PackRankingData(int kind, int cycle, int64_t counter00, int64_t counter01) {
    if (!KnownKind(kind, "a ranking value")) return 0;
    const int64_t c00 = Clamp64(counter00, 0, Tarn3Define::MaxEventData00Tbl[kind]);
    const int64_t c01 = Clamp64(counter01, 0, Tarn3Define::MaxEventData01Tbl[kind]);
    if (c00 != counter00 || c01 != counter01)
        eng::Log::Error(eng::Format("EventRules: counters {0} and {1} of event kind {2} lie outside its caps",
                                    counter00, counter01, kind));
    // Whole numbers below 2^53: the double holds them exactly.
    return double(int64_t(std::max(cycle, 0)) * CycleUnit + c00 * ScoreScale(kind) + c01);
}

int64_t EventRules::CycleOf(double value) {
    return int64_t(std::trunc(value / double(CycleUnit)));
}

int64_t EventRules::MainScore(int kind, double value) {
    // The comparison is negated so that NaN, which fails it, is caught too. The upper bound must
    // be tested before the cast, because converting a double too large for int64_t is undefined.
    if (!(value >= 0) || value > 9.0e15) return 0;  // -1 (an index error), NaN or garbage: nothing scored
    const int64_t part = int64_t(value) % CycleUnit;
    return part / ScoreScale(kind);
}

int EventRules::RankBand(int rank) {
    if (rank == 1) return 0;
    // Ranks 0 and -1 pass this test too, so RankReward turns them away before asking for a band,
    // while CheckEventReward takes the band they get.
    if (rank < 6) return 1;
    if (rank <= 20) return 2;
    if (rank <= 100) return 3;
    return 4;
}

int EventRules::RankReward(const EventInfoTable::EventInfo& row, int rank) {
    if (rank <= 0) return 0;
    return row.rankReward[size_t(RankBand(rank))];
}

// Stops at the first goal above the score, so the goals must be ascending. Goals 0, 10, 20 with
// score 15 give 1, since the floor in entry 0 is not counted.
int EventRules::PersonalGoalCount(const EventInfoTable::EventInfo& row, int64_t score) {
    int k = 0;
    for (size_t i = 1; i < row.personalGoalNum.size() && row.personalGoalNum[i] <= score; ++i) ++k;
    return k;
}

// Pays the highest goal alone, not the sum of those reached: two goals reached give
// personalReward[1]. A row with fewer rewards than goals reached gives 0 instead of reading past
// the end.
int EventRules::PersonalReward(const EventInfoTable::EventInfo& row, int64_t score) {
    const int k = PersonalGoalCount(row, score);
    if (k <= 0 || size_t(k) > row.personalReward.size()) return 0;
    return row.personalReward[size_t(k - 1)];
}

int EventRules::NextGoalIndex(const std::vector<int>& goals, int64_t score) {
    // Written as i + 1 because size() - 1 would wrap to a huge number for an empty list. Goals 0,
    // 10, 20 with score 10 give 2.
    for (size_t i = 0; i + 1 < goals.size(); ++i)
        if (goals[i] <= score && score < goals[i + 1]) return int(i + 1);
    return 0;
}

bool EventRules::AllGoalsReached(const std::vector<int>& goals, int64_t score) {
    return !goals.empty() && score >= goals.back();
}

EventInfoTable::EventInfo EventRules::Row(const GameManager& gm, int kind) {
    if (!gm.m_EventInfoTable) return {};
    return gm.m_EventInfoTable->getEventInfo(kind);
}

bool EventRules::CheckEventReward(GameManager& gm, int day) {
    if (day < 0) day = 0;
    if (day / Tarn3Define::EventHoldingPeriod == 0) return false;
    const int p = SaveData::EventData::PreviousEventKind(day);
    const int flag = OldFlagOf(gm, p);
    const double value = gm.getEventIndexData(p);
    const int digit = RewardDigit(flag);
    if (digit == 2) return true;
    if (digit != 1) return false;
    const EventInfoTable::EventInfo row = Row(gm, p);
    if (row.rankReward[size_t(RankBand(gm.EventMyOldRank))] > 0) return true;
    return row.personalGoalNum.size() > 1 && MainScore(p, value) >= row.personalGoalNum[1];
}

EventRules::Badge EventRules::EvaluatePreviousEvent(GameManager& gm, int day) {
    if (day < 0) day = 0;
    if (day / Tarn3Define::EventHoldingPeriod == 0) return Badge::Hide;
    const int p = SaveData::EventData::PreviousEventKind(day);
    const int flag = OldFlagOf(gm, p);
    const double value = gm.getEventIndexData(p);
    const int cycle = SaveData::EventData::OldDay(day) / Tarn3Define::EventsMaxNumDays;
    const EventInfoTable::EventInfo row = Row(gm, p);
    // The reward is judged only while the digit is 1, the score part is not zero and the flag
    // carries the cycle of last week's event: 31 is digit 1 of cycle 3. Otherwise the digit alone
    // decides below, where a remaining 1 answers Unchanged.
    if (RewardDigit(flag) == 1 && std::fmod(value, double(CycleUnit)) != 0 && flag / 10 == cycle) {
        Badge badge = Badge::Hide;
        const bool byRank = RankReward(row, gm.EventMyOldRank) > 0;
        const bool byGoal = row.personalGoalNum.size() > 1 && MainScore(p, value) >= row.personalGoalNum[1];
        if (byRank || byGoal) {
            gm.setEventRewardFlag(p, cycle * 10 + 2);
            badge = Badge::Show;
        }
        return badge;
    }
    switch (RewardDigit(flag)) {
        case 0:
        case 3:
            return Badge::Hide;
        case 2:
            return Badge::Show;
        default:
            return Badge::Unchanged;
    }
}

std::optional<EventRules::Payment> EventRules::PayPreviousEvent(GameManager& gm, int day) {
    if (day < 0) day = 0;
    // In the first week "last week's event" is the running one, which owes nothing yet.
    if (day / Tarn3Define::EventHoldingPeriod == 0) return std::nullopt;
    const int p = SaveData::EventData::PreviousEventKind(day);
    const int flag = OldFlagOf(gm, p);
    if (RewardDigit(flag) != 1 && RewardDigit(flag) != 2) return std::nullopt;
    const EventInfoTable::EventInfo row = Row(gm, p);
    Payment pay;
    pay.kind = p;
    pay.rank = gm.EventMyOldRank;
    pay.score = MainScore(p, gm.getEventIndexData(p));
    pay.rankReward = RankReward(row, pay.rank);
    pay.oneRewardCount = PersonalGoalCount(row, pay.score);
    pay.oneReward = PersonalReward(row, pay.score);
    // Leaves before the flag is touched, so the digit stays 1 or 2 and a later call can still pay,
    // for instance once the rank has been fetched.
    if (pay.rankReward == 0 && pay.oneReward == 0) return std::nullopt;
    const int cycle = SaveData::EventData::OldDay(day) / Tarn3Define::EventsMaxNumDays;
    // The paid digit and the coins reach the disk in the same save: a kill can neither pay twice
    // nor lose the reward.
    gm.setEventRewardFlag(p, cycle * 10 + 3);
    gm.AddPlayerMoney(pay.rankReward + pay.oneReward);
    return pay;
}

int EventRules::BingoLines(const std::array<bool, BingoCells>& marks) {
    int lines = 0;
    for (const auto& line : Tarn3Define::BingoLineIndex)
        if (marks[size_t(line[0])] && marks[size_t(line[1])] && marks[size_t(line[2])]) ++lines;
    return lines;
}

void EventRules::FillBoardRow(EventRankingData& row, const eng::net::Record& record) {
    row.Initialize();
    row.PlayerName =
        Utility::PlainText(record.GetString("PlayerName").value_or(""), TournamentReplayRecord::NameMaxChars);
    auto avatar = [&](const char* key, int count) {
        const int64_t v = record.GetInteger(key).value_or(0);
        if (v >= 0 && v < count) return int(v);
        eng::Log::Error(eng::Format("EventRules: board row \"{0}\" {1} is no avatar; 0 is shown", key, v));
        return 0;
    };
    row.AvatarFace = avatar("avatarFace", Tarn3Define::FaceTypeNum);
    row.AvatarClothes = avatar("avatarBody", Tarn3Define::ClothesTypeNum);
    if (auto id = record.GetString("ProfileId")) row.ProfileId = *id;
    const std::optional<int64_t> value = record.GetInteger("RankingData");
    if (!value) {
        // A record without the key gets -1 silently; only a key of another type is logged.
        // MainScore decodes -1 as 0.
        if (record.Has("RankingData"))
            eng::Log::Error("EventRules: a board row's \"RankingData\" is not a whole number; -1 is shown");
        row.RankingData = -1;
    } else {
        row.RankingData = double(*value);
    }
}

}  // namespace tarn
