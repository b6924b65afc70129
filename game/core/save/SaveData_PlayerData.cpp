/*
 * Keeps the player's money, items, lures, purchases, tournament entries and weekly experience as
 * they are read and changed. Stocks and money pass through FloorAtZero, and indexes are tested
 * before an array is touched. Only addItemPossessionNum and SetItemPossessionNum call
 * SaveDataLink::Save themselves. Name fills itself in when read, and setWeeklyExp spreads one
 * total over seven slots stamped with their weeks.
 */
#include "game/core/save/SaveData_PlayerData.h"

#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/save/SaveDataIndex.h"
#include "game/core/save/SaveDataLink.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

namespace {
// Stocks and coins stop at 0; a caller that would take them lower has slipped, so it is logged.
int32_t FloorAtZero(int64_t value, std::string_view what) {
    // value is 64-bit so that a caller's sum reaches this test before it can wrap; above the
    // largest int32_t it is held there.
    if (value >= 0) return int32_t(value > INT32_MAX ? INT32_MAX : value);
    eng::Log::Warning(eng::Format("{0} would fall to {1}; kept at 0", what, value));
    return 0;
}
}  // namespace

void SaveData::PlayerData::Money(int v) {
    money = FloorAtZero(v, "money");
}

void SaveData::PlayerData::MissionTotalPoint(int v) {
    mMissionTotalPoint = v >= Tarn3Define::MaxMissionTotalPoint ? Tarn3Define::MaxMissionTotalPoint : v;
}

void SaveData::PlayerData::MissionTotalClear(int v) {
    mMissionTotalClear = v >= Tarn3Define::MaxMissionTotalClear ? Tarn3Define::MaxMissionTotalClear : v;
}

const std::string& SaveData::PlayerData::Name() {
    // The method is not const, as the first read of an empty name makes one and keeps it. %04d
    // pads to four digits, so 7 gives 0007.
    if (playerName.empty()) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%04d", eng::Random::Range(0, 10000));
        playerName = std::string("钓鱼佬") + digits;
    }
    return playerName;
}

int SaveData::PlayerData::getItemPossessionNum(int item) const {
    // -255 marks an item number outside the table, so it cannot be mistaken for a stock of 0.
    if (item < 0 || item >= ItemTypeMaxNum) return -255;
    return itemPossessionNum[size_t(item)];
}

void SaveData::PlayerData::addItemPossessionNum(int item, int add) {
    if (SaveDataIndex::Check(item, ItemTypeMaxNum, "addItemPossessionNum")) {
        // The sum is made in 64 bits, capped, then floored: a stock of 3 with -5 added gives -2,
        // which is logged and stored as 0.
        int64_t stock = int64_t(itemPossessionNum[size_t(item)]) + add;
        if (stock > Tarn3Define::ItemNumMax) stock = Tarn3Define::ItemNumMax;
        itemPossessionNum[size_t(item)] = FloorAtZero(stock, eng::Format("stock of item {0}", item));
    }
    // Runs for a rejected item number too.
    SaveDataLink::Save();
}

void SaveData::PlayerData::SetItemPossessionNum(int item, int num) {
    if (SaveDataIndex::Check(item, ItemTypeMaxNum, "SetItemPossessionNum")) {
        const int capped = num > Tarn3Define::ItemNumMax ? Tarn3Define::ItemNumMax : num;
        itemPossessionNum[size_t(item)] = FloorAtZero(capped, eng::Format("stock of item {0}", item));
    }
    SaveDataLink::Save();
}

// Unlike SetItemPossessionNum with a capital S, this one neither caps at ItemNumMax nor saves.
void SaveData::PlayerData::setItemPossessionNum(int item, int num) {
    if (!SaveDataIndex::Check(item, ItemTypeMaxNum, "setItemPossessionNum")) return;
    itemPossessionNum[size_t(item)] = FloorAtZero(num, eng::Format("stock of item {0}", item));
}

void SaveData::PlayerData::InitFastStartItemNum() {
    itemPossessionNum.fill(0);
}

void SaveData::PlayerData::addLureLv(int lure) {
    if (!SaveDataIndex::Check(lure, MaxLureLv, "addLureLv")) return;
    // MaxLureLv bounds the lure index, up to MaxLureLv - 1, and also the level, which can reach
    // MaxLureLv itself.
    if (lureLv[size_t(lure)] <= MaxLureLv - 1) ++lureLv[size_t(lure)];
}

void SaveData::PlayerData::setLureLv(int lure, int level) {
    if (!SaveDataIndex::Check(lure, MaxLureLv, "setLureLv")) return;
    lureLv[size_t(lure)] = level;
}

int SaveData::PlayerData::getLureLv(int lure) const {
    if (!SaveDataIndex::Check(lure, MaxLureLv, "getLureLv")) return 0;
    return lureLv[size_t(lure)];
}

void SaveData::PlayerData::setBoatPurchasedFlag(int boat, bool flag) {
    if (SaveDataIndex::Check(boat, BoatNum, "setBoatPurchasedFlag")) isBoatPurchased[size_t(boat)] = flag;
}

bool SaveData::PlayerData::getBoatPurchased(int boat) const {
    return SaveDataIndex::Check(boat, BoatNum, "getBoatPurchased") && isBoatPurchased[size_t(boat)];
}

void SaveData::PlayerData::setEquipBoat(BoatType boat) {
    if (SaveDataIndex::Check(int(boat), BoatNum, "setEquipBoat")) equipBoatType = boat;
}

void SaveData::PlayerData::setFacePurchasedFlag(int face, bool flag) {
    if (SaveDataIndex::Check(face, FaceNum, "setFacePurchasedFlag")) isFacePurchased[size_t(face)] = flag;
}

bool SaveData::PlayerData::getFacePurchased(int face) const {
    return SaveDataIndex::Check(face, FaceNum, "getFacePurchased") && isFacePurchased[size_t(face)];
}

void SaveData::PlayerData::setClothesPurchasedFlag(int clothes, bool flag) {
    if (SaveDataIndex::Check(clothes, ClothesNum, "setClothesPurchasedFlag")) {
        isClothesPurchased[size_t(clothes)] = flag;
    }
}

bool SaveData::PlayerData::getClothesPurchased(int clothes) const {
    return SaveDataIndex::Check(clothes, ClothesNum, "getClothesPurchased") &&
           isClothesPurchased[size_t(clothes)];
}

int SaveData::PlayerData::getTournamentParticipationIndex(int t) const {
    return t >= 0 && t < TournamentNum ? mTournamentParticipationIndex[size_t(t)] : 0;
}

void SaveData::PlayerData::setTournamentParticipationIndex(int t, int dayIndex) {
    if (t >= 0 && t < TournamentNum) mTournamentParticipationIndex[size_t(t)] = dayIndex;
}

bool SaveData::PlayerData::getTournamentParticipationFlag(int t) const {
    return t >= 0 && t < TournamentNum && mTournamentParticipationFlag[size_t(t)];
}

void SaveData::PlayerData::setTournamentParticipationFlag(int t, bool flag) {
    if (t >= 0 && t < TournamentNum) mTournamentParticipationFlag[size_t(t)] = flag;
}

// A slot holds week × offset + experience, so while experience stays below offset a plain
// comparison puts the week first. With empty slots, 50 on day 17 goes into all seven; 20 more on
// day 18 finds 50 in slot 4 and carries 70 into all of them.
void SaveData::PlayerData::setWeeklyExp(int exp) {
    constexpr int64_t offset = Tarn3Define::offsetWeeklyExp;
    const int64_t D = SaveDataLink::EventCourseDay();
    // The first of the next seven days whose slot the catch improves.
    int s = -1;
    int64_t candidate = 0;
    for (int i = 0; i < Weekly; ++i) {
        const int64_t d = D + i;
        const int slot = int(d % Weekly);
        const int64_t old = weeklyExp[size_t(slot)];
        const int64_t c = (d / Weekly) * offset + exp + old % offset;
        if (c > old) {
            s = slot;
            candidate = c;
            break;
        }
    }
    // No slot improves when, for instance, exp is 0 and the stamps already match the coming days.
    if (s < 0) return;
    // The experience carried into all seven slots: the candidate's, when its week puts the day it
    // stands for within the last seven days.
    const int64_t f = D % Weekly;
    // Rebuilds a day from the candidate's week and today's place in the week: on day 17, week 2
    // gives 2 × 7 + 3 = 17 and passes, while week 3 gives 24 and m becomes 0.
    const int64_t h = (candidate / offset) * Weekly + f;
    const int64_t rest = candidate % offset;
    const int64_t m = (D - Weekly < h && h <= D && rest >= 1) ? rest : 0;
    for (int j = 0; j < Weekly; ++j) weeklyExp[size_t((f + j) % Weekly)] = ((D + j) / Weekly) * offset + m;
    // Has to follow the loop, which has just overwritten slot s; with m at 0 the candidate would
    // otherwise be lost.
    weeklyExp[size_t(s)] = candidate;
}

// The result still carries the week stamp; the experience alone is the remainder by
// offsetWeeklyExp.
int64_t SaveData::PlayerData::getWeeklyExp(int slot) const {
    if (!SaveDataIndex::Check(slot, Weekly, "getWeeklyExp")) return 0;
    return weeklyExp[size_t(slot)];
}

void SaveData::PlayerData::setWeeklyExpIndex(int slot, int64_t value) {
    if (SaveDataIndex::Check(slot, Weekly, "setWeeklyExpIndex")) weeklyExp[size_t(slot)] = value;
}

}  // namespace tarn
