/*
 * Turns the save in memory into one flat backend record and back again. Build() and Restore() must
 * agree on key names, list lengths, flattening order and packing units, so a change to one needs
 * the matching change in the other. Between them stand the Mig helpers: the writing ones turn
 * arrays and ids into lists, and the number, list and date readers return nothing for a value of
 * the wrong shape, which leaves the local value alone. Restore() writes as it goes and does not
 * roll back, so a partly bad record gives a mix of carried and local values.
 */
#include "game/online/DataMigrationRecord.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/DateTime.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_CourseRelease.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_MissionData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/core/save/SaveData_TournamentData.h"
#include "game/core/types/SaveEnums.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

namespace {

using eng::net::Record;
using Player = SaveData::PlayerData;
using Fish = SaveData::FishData;
using Events = SaveData::EventData;
using Nifty = SaveData::NiftyCloudData;

// Must equal the number of entries in the pointer arrays of MigStars() and MigOnce(), which are
// indexed without a bounds check.
constexpr int kMigCourses = 6;
constexpr int kMigMissions = SaveData::MissionData::OneStageMissionNum;
constexpr int kMigTournaments = SaveData::TournamentData::TournamentNum;
constexpr int kMigIdChars = 64;     // an object id another installation hands on
constexpr int kMigNameChars = 12;   // what a name field can hold, with room for old records
constexpr int kMigBingoKinds = 36;  // twelve kinds in three sizes
// Ticks from the start of year 1 to the start of 1970; the save counts from the former, the
// record's milliseconds from the latter.
constexpr int64_t kMigUnixEpochTicks = 621355968000000000;

void MigOdd(const std::string& key, const std::string& what) {
    eng::Log::Warning(eng::Format("{0}: \"{1}\" {2}", DataMigrationRecord::ClassName, key, what));
}

// --- writing ---

eng::net::DateTime MigToNet(const DateTime& t) {
    // The division drops whatever is finer than a millisecond. A clock still at tick 0 becomes a
    // large negative number, which MigDate() recognises on the way back.
    return {(t.Ticks() - kMigUnixEpochTicks) / DateTime::TicksPerMillisecond};
}

// Out is named where the record needs another element type than the save, as with the bingo kinds,
// which are an enum here and 32-bit numbers there.
template <class T, size_t N, class Out = T>
std::vector<Out> MigList(const std::array<T, N>& a) {
    std::vector<Out> out;
    out.reserve(N);
    for (const T& v : a) out.push_back(Out(v));
    return out;
}

// An unset id travels as an empty text so that the list keeps its length and positions;
// MigObjectId() turns it back into unset.
std::vector<std::string> MigIds(const auto& ids) {
    std::vector<std::string> out;
    for (const auto& id : ids) out.push_back(id.value_or(""));
    return out;
}

// --- reading ---

// The whole number of a key clamped to [min, max]; nothing (the local value stays) when the key is
// absent or holds no whole number.
std::optional<int64_t> MigInt(const Record& r, const std::string& key, int64_t min, int64_t max) {
    if (!r.Has(key)) {
        MigOdd(key, "is missing; the local value stays");
        return std::nullopt;
    }
    // A key that is present with the wrong type is logged apart from a missing one, but both leave
    // the field untouched.
    const std::optional<int64_t> v = r.GetInteger(key);
    if (!v) {
        MigOdd(key, "holds no whole number; the local value stays");
        return std::nullopt;
    }
    // Out of range is not a refusal: a volume of 130 with the range 0..100 is logged and restored
    // as 100.
    if (*v < min || *v > max) MigOdd(key, eng::Format("is outside {0}..{1}; it is clamped", min, max));
    return std::clamp(*v, min, max);
}

// A list of exactly `n` whole numbers (of either integer width), or nothing with a log line.
std::optional<std::vector<int64_t>> MigInts(const Record& r, const std::string& key, size_t n, bool quiet) {
    // A value that is neither kind of list leaves this empty, so the length test below also
    // catches a missing key and a wrong type.
    std::vector<int64_t> out;
    if (const auto* a = r.GetAs<std::vector<int32_t>>(key))
        out.assign(a->begin(), a->end());
    else if (const auto* b = r.GetAs<std::vector<int64_t>>(key))
        out.assign(b->begin(), b->end());
    if (out.size() != n) {
        // Quiet silences an absent key, a wrong type and an empty list. A filled list of the wrong
        // length is logged even then, since that is not what an old record looks like.
        if (!quiet || (r.Has(key) && !out.empty()))
            MigOdd(key, eng::Format("holds no list of {0} whole numbers; the local values stay", n));
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<bool>> MigBools(const Record& r, const std::string& key, size_t n, bool quiet) {
    // Length is all or nothing: a list one entry short is refused whole, because its entries could
    // no longer be matched to their slots with certainty.
    const auto* a = r.GetAs<std::vector<bool>>(key);
    if (!a || a->size() != n) {
        if (!quiet || (a && !a->empty()))
            MigOdd(key, eng::Format("holds no list of {0} flags; the local values stay", n));
        return std::nullopt;
    }
    return *a;
}

std::optional<std::vector<std::string>> MigTexts(const Record& r, const std::string& key, size_t n,
                                                 bool quiet) {
    const auto* a = r.GetAs<std::vector<std::string>>(key);
    if (!a || a->size() != n) {
        if (!quiet || (a && !a->empty()))
            MigOdd(key, eng::Format("holds no list of {0} texts; the local values stay", n));
        return std::nullopt;
    }
    return *a;
}

// An object id of this class's records as the store gave it: letters and digits only.
Nifty::Id MigObjectId(const std::string& id) {
    // An id the other device never had stays unset here too.
    if (id.empty()) return std::nullopt;
    // The character test takes an unsigned char because isalnum is undefined for negative values,
    // which bytes above 127 would be as plain char.
    const bool plain = id.size() <= size_t(kMigIdChars) &&
                       std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c); });
    if (!plain) {
        // The log line leaves the id itself out.
        MigOdd("ids", "hold an id that is not letters and digits; it is left unset");
        return std::nullopt;
    }
    return id;
}

std::optional<DateTime> MigDate(const Record& r, const std::string& key) {
    const auto* t = r.GetAs<eng::net::DateTime>(key);
    if (!t) {
        MigOdd(key, "holds no date; the local value stays");
        return std::nullopt;
    }
    // Milliseconds since 1970 back to ticks since year 1, the inverse of MigToNet().
    const int64_t ticks = kMigUnixEpochTicks + t->ms * DateTime::TicksPerMillisecond;
    // The lower bound is inclusive on purpose: the smallest value let through is exactly tick 0,
    // which stands for a clock never read and is handled next.
    if (t->ms < -kMigUnixEpochTicks / DateTime::TicksPerMillisecond || ticks > DateTime::MaxTicks) {
        MigOdd(key, "holds a date no clock can show; the local value stays");
        return std::nullopt;
    }
    // A clock never read stays unread rather than becoming year 1 in UTC.
    if (ticks == 0) return DateTime();
    // The top two bits of the 64-bit date value hold the kind and the lower 62 the ticks, so the
    // restored clock is marked as UTC.
    return DateTime::FromDateData(uint64_t(ticks) | (uint64_t(DateTime::Kind::Utc) << 62));
}

// Gives the star array of a course inside the save, not a copy, so both directions can use it. The
// order of the courses here is the order of the blocks in the record's flat list: moving an entry
// would hand one course's stars to another. The course must be 0 to 5.
SaveData::MissionData::Stars& MigStars(SaveData::MissionData& m, int course) {
    SaveData::MissionData::Stars* s[] = {&m.mThunderLakeStarNum,  &m.mCircleLakeStarNum,
                                         &m.mNorthWetlandStarNum, &m.mLakeAcreStarNum,
                                         &m.mSouthWetlandStarNum, &m.mRedRiverStarNum};
    return *s[course];
}
// Same course order and same range as MigStars().
SaveData::MissionData::Flags& MigOnce(SaveData::MissionData& m, int course) {
    SaveData::MissionData::Flags* f[] = {&m.mThunderLakeOncePlay,  &m.mCircleLakeOncePlay,
                                         &m.mNorthWetlandOncePlay, &m.mLakeAcreOncePlay,
                                         &m.mSouthWetlandOncePlay, &m.mRedRiverOncePlay};
    return *f[course];
}

}  // namespace

// A slot packs a week number times the offset plus experience. The result covers today and the six
// days after it, each slot stamped with the week its day falls in, and all seven carry today's
// experience. Day 17, for example, is slot 3 of week 2: slots 3 to 6 get week 2, and slots 0 to 2,
// which are days 21 to 23, get week 3.
std::array<int64_t, DataMigrationRecord::WeeklyNum> DataMigrationRecord::WeeklyExpSlots(int day,
                                                                                        int64_t stored) {
    std::array<int64_t, WeeklyNum> slots{};
    // Without a server day there is no week to stamp, so all slots stay 0.
    if (day < 0 || day % WeeklyNum < 0) return slots;
    const int s = day % WeeklyNum;
    // The day the stored value belongs to: its week times seven plus today's slot. On day 17, a
    // stored week of 2 gives day 17 and a stored week of 1 gives day 10.
    const int64_t ownDay = (stored / Tarn3Define::offsetWeeklyExp) * WeeklyNum + s;
    const int64_t part = stored % Tarn3Define::offsetWeeklyExp;
    // Experience counts only when it was earned today. The stored day shares today's slot, so
    // within the window of seven days it can only be today itself; day 10 falls outside 11..17 and
    // gives 0. A negative or zero part gives 0 as well.
    const int64_t a = ownDay >= 0 && ownDay >= day - 6 && ownDay <= day && part >= 1 ? part : 0;
    for (int j = 0; j < WeeklyNum; ++j)
        slots[size_t((s + j) % WeeklyNum)] =
            (day / WeeklyNum + (s + j > 6 ? 1 : 0)) * Tarn3Define::offsetWeeklyExp + a;
    return slots;
}

Record DataMigrationRecord::Build(GameManager& gm, const std::string& id, const std::string& password,
                                  const std::optional<std::string>& objectId, int day) {
    Record r(ClassName);
    // With an object id the save updates that record; without one the store creates a new record.
    if (objectId) r.SetObjectId(*objectId);
    SaveData& save = gm.GetSaveData();
    const Player& p = *save.playerData;
    const Fish& fish = *save.fishData;
    const Events& ev = *save.eventData;
    SaveData::MissionData& mission = *save.missionData;
    const SaveData::TournamentData& tour = *save.tournamentData;
    Nifty& nifty = *save.m_NiftyCloud;

    r.Set("Coin", int32_t(p.money));
    r.Set("PlayerName", p.playerName);
    r.Set("Rank", int32_t(p.playerRank));
    r.Set("Lv", int32_t(p.Lv));
    r.Set("Exp", int32_t(p.Exp));
    r.Set("AvatarFaceID", int32_t(p.equipFaceType));
    r.Set("AvatarClothesID", int32_t(p.equipClothesType));
    r.Set("AvatarBoatID", int32_t(p.equipBoatType));
    // The record's type is single precision; the exact weight travels in "BigFishRankingData_All".
    for (int kind = 0; kind < 2; ++kind)
        r.Set(kind == 0 ? "FishDataLMB" : "FishDataSMB",
              float(double(fish.monsterSizeNum[size_t(kind)]) * double(FishDataUnit) +
                    double(fish.maxWeight[size_t(kind)])));
    // Three counts share one number, gold in the highest place. Restore() can split them again
    // only while the bronze count stays below SILVERNUM and the silver part below GOLDNUM.
    std::vector<int32_t> trophies;
    for (int t = 0; t < kMigTournaments; ++t)
        trophies.push_back(int32_t(tour.mGoldTrophyNum[size_t(t)] * Tarn3Define::GOLDNUM +
                                   tour.mSilverTrophyNum[size_t(t)] * Tarn3Define::SILVERNUM +
                                   tour.mBoronzeTrophyNum[size_t(t)]));
    r.Set("TournamentRank", trophies);
    // The test keeps day -1 from becoming a negative index.
    const int64_t stored = day >= 0 ? p.weeklyExp[size_t(day % WeeklyNum)] : 0;
    r.Set("WeeklyExpSortArray", MigList<int64_t, WeeklyNum, int64_t>(WeeklyExpSlots(day, stored)));
    r.Set("PossessionItemNum", MigList(p.itemPossessionNum));
    r.Set("BoatBuyInformation", MigList(p.isBoatPurchased));
    r.Set("FaceBuyInformation", MigList(p.isFacePurchased));
    r.Set("ClothesBuyInformation", MigList(p.isClothesPurchased));
    r.Set("LureLevel", MigList(p.lureLv));
    r.Set("AccountingLocalId", nifty.UserId());
    // Weight and length share one 64-bit number: weight 1234 and length 567 give 123400567. A
    // length has to stay below 100000 or it would spill into the weight, and 32 bits would
    // overflow from a weight of 21475 on.
    std::vector<int64_t> all, weekly;
    for (int k = 0; k < Fish::KindNum; ++k)
        all.push_back(int64_t(fish.maxLength[size_t(k)]) +
                      int64_t(fish.maxWeight[size_t(k)]) * BigFishWeightUnit);
    // Flattened day by day, so the cell of day d and kind k sits at d * KindNum + k; Restore()
    // reads it by that formula.
    for (int d = 0; d < Fish::Weekly; ++d)
        for (int k = 0; k < Fish::KindNum; ++k) weekly.push_back(fish.weeklyFishData[size_t(d)][size_t(k)]);
    r.Set("BigFishRankingData_All", all);
    r.Set("BigFishRankingData_Weekly", weekly);
    std::vector<bool> once, icons;
    std::vector<int32_t> stars;
    // Flattened course by course. Both lists are filled in the same pass, so one index means the
    // same mission in each.
    for (int c = 0; c < kMigCourses; ++c)
        for (int m = 0; m < kMigMissions; ++m) {
            once.push_back(MigOnce(mission, c)[size_t(m)]);
            stars.push_back(MigStars(mission, c)[size_t(m)]);
        }
    for (int c = 0; c < kMigCourses; ++c)
        for (int i = 0; i < Fish::FlagSlotNum; ++i)
            icons.push_back(fish.getFishFlagArrangement[size_t(c)][size_t(i)]);
    r.Set("MissionPlayFlag", once);
    r.Set("MissionStarNum", stars);
    r.Set("FishingIconFlag", icons);
    r.Set("TournamentRankingScore", MigList(tour.mTournamentRankingScore));
    r.Set("EventRewardFlag", MigList(ev.EventRewardFlag));
    r.Set("EventIndexData", MigList(ev.EventIndexData));
    r.Set("StartEventDay", int32_t(ev.StartEventDay));
    r.Set("IsBingoHole", MigList(ev.IsBingoHole));
    // The template arguments are spelled out because the save holds an enum, for which the record
    // has no list type.
    r.Set("BingoType", MigList<tarn::BingoType, Events::BingoMax, int32_t>(ev.BingoType));
    r.Set("IsTempBingoHole", MigList(ev.tempIsBingoHole));
    r.Set("EventDataId", MigIds(nifty.EventDataId()));
    r.Set("WeeklyFishDataId", MigIds(nifty.WeeklyFishDataId()));
    r.Set("TournamentDataId", MigIds(nifty.TournamentDataId()));
    r.Set("ProfileId", nifty.ProfileId().value_or(""));
    r.Set("DataMigrationID", id);
    r.Set("Password", password);
    r.Set("ReceiveParameter", int32_t(0));
    r.Set("FirstStart", p.isFirstStart);
    r.Set("BGMVolume", int32_t(save.systemData->bgmVolume));
    r.Set("SEVolume", int32_t(save.systemData->seVolume));
    r.Set("EventBonusNum", int32_t(save.systemData->eventBonusNum));
    r.Set("NowDayTime", MigToNet(save.systemData->nowDayTime));
    r.Set("BonusDayTime", MigToNet(save.systemData->bonusDayTime));
    r.Set("ReleaseMemorialFlag", p.releaseMemorialFlag);
    r.Set("CorseReleaseFlag", MigList(save.courseRelease->m_CourseRelease));
    r.Set("TournamentParticipationIndex", MigList(p.mTournamentParticipationIndex));
    r.Set("TournamentRankingScore_Second", MigList(tour.mTournamentRankingScore2));
    return r;
}

// Steps are independent: one bad key is logged or passed over and the next is still restored.
// Nothing is written to disk here.
void DataMigrationRecord::Restore(GameManager& gm, const Record& r, int day, int currentEvent) {
    SaveData& save = gm.GetSaveData();
    Player& p = *save.playerData;
    Fish& fish = *save.fishData;
    Events& ev = *save.eventData;
    SaveData::MissionData& mission = *save.missionData;
    SaveData::TournamentData& tour = *save.tournamentData;
    Nifty& nifty = *save.m_NiftyCloud;
    // The clamped value is cast to the field's own type, so the range passed in must fit that
    // type.
    auto setInt = [&](const char* key, int64_t min, int64_t max, auto& field) {
        if (auto v = MigInt(r, key, min, max)) field = std::remove_reference_t<decltype(field)>(*v);
    };
    // The length expected is that of the save's array. Single entries are clamped without a log
    // line; only a wrong shape is reported.
    auto setList = [&](const char* key, int64_t min, int64_t max, auto& arr, bool quiet = false) {
        if (auto v = MigInts(r, key, arr.size(), quiet))
            for (size_t i = 0; i < arr.size(); ++i)
                arr[i] = std::remove_reference_t<decltype(arr[i])>(std::clamp((*v)[i], min, max));
    };
    // Flags have no range to clamp, so shape is the only check.
    auto setFlags = [&](const char* key, auto& arr) {
        if (auto v = MigBools(r, key, arr.size(), false))
            for (size_t i = 0; i < arr.size(); ++i) arr[i] = (*v)[i];
    };

    // 1. Coins, item stock and owned goods.
    setInt("Coin", 0, GameManager::MaxMoney, p.money);
    setList("PossessionItemNum", 0, Tarn3Define::ItemNumMax, p.itemPossessionNum);
    setFlags("BoatBuyInformation", p.isBoatPurchased);
    setFlags("FaceBuyInformation", p.isFacePurchased);
    setFlags("ClothesBuyInformation", p.isClothesPurchased);
    // 2. Name, level, experience, rank and the weekly slots.
    if (auto name = r.GetString("PlayerName"))
        p.playerName = Utility::PlainText(*name, kMigNameChars);
    else
        MigOdd("PlayerName", "holds no text; the local name stays");
    setInt("Lv", 1, Player::MaxLv, p.Lv);
    setInt("Exp", 0, Tarn3Define::ExpMax, p.Exp);
    // The highest rank allowed is num - 1, because num is the count and not a rank; the clamp runs
    // before the cast to the enum.
    if (auto rank = MigInt(r, "Rank", 0, int(PlayerRankNum::num) - 1)) p.playerRank = PlayerRankNum(*rank);
    setList("WeeklyExpSortArray", 0, INT64_MAX, p.weeklyExp);
    // 3. The equipped goods and the lure levels.
    setInt("AvatarFaceID", 0, Player::FaceNum - 1, p.equipFaceType);
    setInt("AvatarClothesID", 0, Player::ClothesNum - 1, p.equipClothesType);
    if (auto boat = MigInt(r, "AvatarBoatID", 0, Player::BoatNum - 1)) p.equipBoatType = BoatType(*boat);
    setList("LureLevel", 0, Player::TopLureLv, p.lureLv);
    // 4. The user id.
    if (auto user = r.GetString("AccountingLocalId"); user && !user->empty())
        nifty.UserId(Utility::PlainText(*user, kMigIdChars));
    // 5, 6. The best fish of each kind and the weekly records.
    if (auto all = MigInts(r, "BigFishRankingData_All", Fish::KindNum, false))
        for (int k = 0; k < Fish::KindNum; ++k) {
            // Negative values are raised to 0 first, since division and remainder would otherwise
            // both come out negative.
            const int64_t v = std::max<int64_t>((*all)[size_t(k)], 0);
            // Undoes Build()'s packing: 123400567 splits into weight 1234 and length 567, each
            // then held to its own maximum.
            fish.maxWeight[size_t(k)] =
                int32_t(std::min<int64_t>(v / BigFishWeightUnit, Fish::MaxWeightHundredths));
            fish.maxLength[size_t(k)] =
                int32_t(std::min<int64_t>(v % BigFishWeightUnit, Fish::MaxLengthHundredths));
        }
    if (auto weekly = MigInts(r, "BigFishRankingData_Weekly", size_t(Fish::Weekly * Fish::KindNum), false))
        for (int d = 0; d < Fish::Weekly; ++d)
            for (int k = 0; k < Fish::KindNum; ++k)
                fish.weeklyFishData[size_t(d)][size_t(k)] =
                    std::max<int64_t>((*weekly)[size_t(d * Fish::KindNum + k)], 0);
    // 7. The monster counts. The single-precision key cannot carry the weight to the hundredth, so
    // the exact weight of step 5 stays; only the count, far above the rounding, is taken from it.
    for (int kind = 0; kind < 2; ++kind) {
        const char* key = kind == 0 ? "FishDataLMB" : "FishDataSMB";
        const std::optional<double> v = r.GetNumber(key);
        // A NaN or infinity would pass through floor and clamp into an undefined integer
        // conversion, or pose as a real count. The loop goes on with the other size.
        if (!v || !std::isfinite(*v)) {
            MigOdd(key, "holds no number; the local count stays");
            continue;
        }
        // The weight is cut off by the floor: 30001234 divided by 10000000 gives 3 monsters. The
        // count is clamped while still a double, because converting a double too large for an
        // int32_t is undefined.
        const double count = std::floor(std::nearbyint(*v) / double(FishDataUnit));
        fish.monsterSizeNum[size_t(kind)] = int32_t(std::clamp(count, 0.0, double(Fish::MaxMonsterSizeNum)));
    }
    // 8. Trophies.
    if (auto t = MigInts(r, "TournamentRank", kMigTournaments, false))
        for (int i = 0; i < kMigTournaments; ++i) {
            const int64_t v = std::max<int64_t>((*t)[size_t(i)], 0);
            // Only gold needs a cap, being the open-ended top place; silver and bronze are
            // remainders and so bounded by their units.
            tour.mGoldTrophyNum[size_t(i)] = int32_t(std::min<int64_t>(v / Tarn3Define::GOLDNUM, 999));
            tour.mSilverTrophyNum[size_t(i)] = int32_t((v % Tarn3Define::GOLDNUM) / Tarn3Define::SILVERNUM);
            tour.mBoronzeTrophyNum[size_t(i)] = int32_t(v % Tarn3Define::SILVERNUM);
        }
    // 9. Missions played and their stars.
    const size_t missionCells = size_t(kMigCourses * kMigMissions);
    if (auto once = MigBools(r, "MissionPlayFlag", missionCells, false))
        for (int c = 0; c < kMigCourses; ++c)
            for (int m = 0; m < kMigMissions; ++m)
                MigOnce(mission, c)[size_t(m)] = (*once)[size_t(c * kMigMissions + m)];
    if (auto stars = MigInts(r, "MissionStarNum", missionCells, false))
        for (int c = 0; c < kMigCourses; ++c)
            for (int m = 0; m < kMigMissions; ++m)
                MigStars(mission, c)[size_t(m)] =
                    int32_t(std::clamp<int64_t>((*stars)[size_t(c * kMigMissions + m)], 0, 3));
    // 10. The caught-kind flags.
    if (auto icons = MigBools(r, "FishingIconFlag", size_t(kMigCourses * Fish::FlagSlotNum), false))
        for (int c = 0; c < kMigCourses; ++c)
            for (int i = 0; i < Fish::FlagSlotNum; ++i)
                fish.getFishFlagArrangement[size_t(c)][size_t(i)] =
                    (*icons)[size_t(c * Fish::FlagSlotNum + i)];
    // 11. Tournament scores.
    setList("TournamentRankingScore", 0, INT64_MAX, tour.mTournamentRankingScore);
    // 12. Event reward flags and packed values; the running event's counters only from its own cycle.
    setList("EventRewardFlag", 0, INT32_MAX, ev.EventRewardFlag);
    // These travel as doubles, which MigInts() does not accept, so the list is checked here. A bad
    // entry is skipped alone and the others are still restored.
    if (const auto* idx = r.GetAs<std::vector<double>>("EventIndexData");
        idx && idx->size() == size_t(Events::EventNum)) {
        for (int k = 0; k < Events::EventNum; ++k) {
            const double raw = (*idx)[size_t(k)];
            // Up to 9.0e15, just below 2 to the power of 53, a double holds whole numbers exactly,
            // so the conversion to int64_t loses nothing.
            if (!std::isfinite(raw) || raw < 0 || raw > 9.0e15) {
                MigOdd("EventIndexData", "holds a value no event can have; it stays local");
                continue;
            }
            const int64_t v = int64_t(std::nearbyint(raw));
            ev.EventIndexData[size_t(k)] = double(v);
            const int64_t cycle = v / int64_t(Events::RunOffset);
            // The packed value is already stored at this point; only the live counters are
            // skipped. They are taken when this is the running event and the value's cycle is the
            // cycle of the server day, so progress from an earlier run does not leak into the
            // present one.
            if (k != currentEvent || day < 0 || cycle != day / Tarn3Define::EventsMaxNumDays) continue;
            const int64_t q = v - cycle * int64_t(Events::RunOffset);
            // What remains after the cycle holds both counters, split at a place that depends on
            // the kind. A remainder of 12000345 gives 12 and 345 for kind 0, but 1 and 2000345 for
            // kind 3. Each is then capped by its kind's table entry.
            const int64_t scale = (k == 3 || k == 4) ? 10000000 : 1000000;
            ev.EventData00 = int32_t(std::min<int64_t>(q / scale, Tarn3Define::MaxEventData00Tbl[k]));
            ev.EventData01 = int32_t(std::min<int64_t>(q % scale, Tarn3Define::MaxEventData01Tbl[k]));
        }
    } else {
        MigOdd("EventIndexData", "holds no list of 17 numbers; the local values stay");
    }
    // 13. The bingo card.
    setInt("StartEventDay", 0, INT32_MAX, ev.StartEventDay);
    setFlags("IsBingoHole", ev.IsBingoHole);
    // The highest kind is one below the count, so 35.
    setList("BingoType", 0, kMigBingoKinds - 1, ev.BingoType);
    setFlags("IsTempBingoHole", ev.tempIsBingoHole);
    // 14. The ids of the player's records: the new device now speaks for them.
    if (auto ids = MigTexts(r, "TournamentDataId", kMigTournaments, false))
        for (int i = 0; i < kMigTournaments; ++i)
            nifty.TournamentDataId()[size_t(i)] = MigObjectId((*ids)[size_t(i)]);
    // Ids behave differently from other values: once the key has the right shape, an empty or
    // malformed id clears the local one instead of keeping it. Otherwise this device could go on
    // using an id that belongs to its former player.
    if (auto profile = r.GetString("ProfileId")) nifty.ProfileId(MigObjectId(*profile));
    if (auto ids = MigTexts(r, "WeeklyFishDataId", Fish::KindNum, false))
        for (int i = 0; i < Fish::KindNum; ++i)
            nifty.WeeklyFishDataId()[size_t(i)] = MigObjectId((*ids)[size_t(i)]);
    // 15. The first-start flag, volumes, bonus count and the two clocks, the release present.
    if (auto first = r.GetBool("FirstStart")) p.isFirstStart = *first;
    setInt("BGMVolume", 0, 100, save.systemData->bgmVolume);
    setInt("SEVolume", 0, 100, save.systemData->seVolume);
    setInt("EventBonusNum", 0, INT32_MAX, save.systemData->eventBonusNum);
    // A date that cannot be used leaves its own clock alone; the two are restored separately.
    if (auto t = MigDate(r, "NowDayTime")) save.systemData->nowDayTime = *t;
    if (auto t = MigDate(r, "BonusDayTime")) save.systemData->bonusDayTime = *t;
    if (auto flag = r.GetBool("ReleaseMemorialFlag")) p.releaseMemorialFlag = *flag;
    // 16. Keys that records of older versions lack: only when present and not empty.
    if (auto release = MigBools(r, "CorseReleaseFlag", kMigCourses, true))
        for (int c = 0; c < kMigCourses; ++c)
            if ((*release)[size_t(c)]) gm.AddCourseReleaseFlag(CourseType(c));
    // Quiet, because a record without these keys is expected and should not fill the log.
    setList("TournamentParticipationIndex", 0, INT32_MAX, p.mTournamentParticipationIndex, true);
    setList("TournamentRankingScore_Second", 0, INT64_MAX, tour.mTournamentRankingScore2, true);
    if (auto ids = MigTexts(r, "EventDataId", Events::EventNum, true))
        for (int i = 0; i < Events::EventNum; ++i)
            nifty.EventDataId()[size_t(i)] = MigObjectId((*ids)[size_t(i)]);
    // Runs last so that it sees the restored play flags and stars, not the local ones.
    mission.checkErrorMissionData();
}

// Upper case is refused, not converted: with length 4, " ab3k " gives "ab3k" while "AB3K" gives
// nothing.
std::optional<std::string> DataMigrationRecord::CheckedTyped(const std::string& typed, int length) {
    const size_t first = typed.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    // The second search cannot fail, since the first has already found a character that is not
    // blank.
    const std::string s = typed.substr(first, typed.find_last_not_of(" \t\r\n") - first + 1);
    // Measured after trimming and in bytes, so blanks around the text do not count towards the
    // length.
    if (s.size() != size_t(length)) return std::nullopt;
    // Blanks inside the text and bytes of multi-byte characters fail here too.
    for (unsigned char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    return s;
}

}  // namespace tarn
