/*
 * Translates between the player's save and the backend's profile record. Build writes the record,
 * packing pairs or triples of numbers into single integers whose leading part decides the sort
 * order. Decode unpacks a record into a card for display, and Restore unpacks one into the save.
 * The two readers treat bad data differently: Decode puts a default or -1 in its place, while
 * Restore clamps a number that is out of range and keeps the local value when the type is wrong. A
 * change to a packing has to be made in Build's helpers and in both readers.
 */
#include "game/online/ProfileRecord.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/FishTypes.h"
#include "game/core/types/SaveEnums.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

namespace {

using eng::net::Record;

constexpr int kProfileTrophyPartMax = 999;
constexpr int kProfileTournaments = cTournamentParams::TournamentNum;
// The largest key MonsterKey can give for counts and weights within their limits. It bounds the
// packed total only: a smaller count can still come with a weight part above its own limit.
constexpr int64_t kProfileMonsterKeyMax =
    int64_t(SaveData::FishData::MaxMonsterSizeNum) * ProfileRecord::FISHDATASOAT +
    SaveData::FishData::MaxWeightHundredths;
// The first factor is widened so that the products are formed in 64 bits. This is the value
// TrophyPack gives when all three counts are at their cap.
constexpr int64_t kProfileTrophyPackMax = int64_t(kProfileTrophyPartMax) * Tarn3Define::GOLDNUM +
                                          int64_t(kProfileTrophyPartMax) * Tarn3Define::SILVERNUM +
                                          kProfileTrophyPartMax;

// Id and key go into the line so that an odd value can be traced to its record; the id comes from
// outside and passes through PlainText first.
void ProfileOdd(const Record& r, const std::string& key, const std::string& what) {
    eng::Log::Warning(eng::Format("{0} record {1}: \"{2}\" {3}", r.ClassName(),
                                  Utility::PlainText(r.ObjectId(), ProfileRecord::MaxProfileIdChars), key,
                                  what));
}

// A whole number of the key within [min, max]: `missing` when the key is absent, `bad` (with a
// log line) when it holds anything else.
int64_t ProfileReadRanged(const Record& r, const std::string& key, int64_t min, int64_t max, int64_t missing,
                          int64_t bad) {
    // An absent key is normal and stays silent; only a value that is present but unusable is
    // logged. Callers that need no distinction pass the same number for both.
    if (!r.Has(key)) return missing;
    const std::optional<int64_t> v = r.GetInteger(key);
    if (!v || *v < min || *v > max) {
        ProfileOdd(r, key, eng::Format("holds no whole number in {0}..{1}; {2} is used", min, max, bad));
        return bad;
    }
    return *v;
}

// The ten packed trophy entries, or nothing when the key holds no list of ten whole numbers.
std::optional<std::array<int64_t, kProfileTournaments>> ProfileReadTrophies(const Record& r) {
    // Build stores int32_t entries, but a list read back may hold the wider type, so both are
    // accepted and brought to 64 bits.
    std::vector<int64_t> values;
    if (const auto* list = r.GetAs<std::vector<int32_t>>("TournamentRank"))
        values.assign(list->begin(), list->end());
    else if (const auto* list64 = r.GetAs<std::vector<int64_t>>("TournamentRank"))
        values.assign(list64->begin(), list64->end());
    else
        return std::nullopt;
    // The copy below has no bound of its own: a longer list would run past the array, and a
    // shorter one would leave zeros that look like real counts.
    if (values.size() != size_t(kProfileTournaments)) return std::nullopt;
    std::array<int64_t, kProfileTournaments> out{};
    std::copy(values.begin(), values.end(), out.begin());
    return out;
}

// Rounds down where C++ division rounds toward zero: -5 by 10 gives -1, not 0. A negative stored
// value therefore cannot pass for one of week 0.
int64_t ProfileFloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::string ProfileRecord::WeeklySortKey(int slot) {
    return "WeeklySort" + Utility::TwoDigits(slot);
}

// Gives one sort key per weekday slot, each made of a week number times `unit` plus this week's
// value. `stored` has the same form; when its week is not the current one, or its value part is
// below 1, the value counts as 0. A negative day gives nothing.
std::optional<std::array<int64_t, ProfileRecord::WeeklyNum>> ProfileRecord::WeeklySortKeys(int day,
                                                                                           int64_t stored,
                                                                                           int64_t unit) {
    if (day < 0) return std::nullopt;
    const int64_t week = day / WeeklyNum;
    const int64_t part = stored % unit;
    const int64_t v = (ProfileFloorDiv(stored, unit) == week && part >= 1) ? part : 0;
    std::array<int64_t, WeeklyNum> keys{};
    // WeeklyNum consecutive days hit each slot exactly once. Taking 7 slots as an illustration,
    // day 16 is in week 2: days 16 to 20 fill slots 2 to 6 with week 2, and days 21 and 22 fill
    // slots 0 and 1 with week 3. Slots already past this week thus carry the next week's number.
    for (int t = day; t < day + WeeklyNum; ++t)
        keys[size_t(t % WeeklyNum)] = int64_t(t / WeeklyNum) * unit + v;
    return keys;
}

// The key of today's own slot, always the current week's. The day is raised to 0 first, which is
// why the optional can be read without a test.
int64_t ProfileRecord::OwnWeeklyValue(int day, int64_t stored, int64_t unit) {
    const auto keys = WeeklySortKeys(std::max(day, 0), stored, unit);
    return (*keys)[size_t(std::max(day, 0) % WeeklyNum)];
}

// Monster count in the high part, best weight in hundredths in the low part, so records sort by
// count first. A kind outside the table gives 0, the same as no catch.
int64_t ProfileRecord::MonsterKey(GameManager& gm, int kind) {
    const SaveData::FishData& fish = *gm.GetSaveData().fishData;
    if (kind < 0 || kind >= SaveData::FishData::KindNum) return 0;
    return int64_t(fish.monsterSizeNum[size_t(kind)]) * FISHDATASOAT + fish.maxWeight[size_t(kind)];
}

// Cleared missions lead and stars break ties; Decode splits the two again with the same
// STARNUMSORT.
int32_t ProfileRecord::MissionClearStarNum(GameManager& gm) {
    return int32_t(gm.getMissionClearNum() * STARNUMSORT + gm.getSumStarNum());
}

// Each count is held to 0..999 so that it cannot spill into its neighbour. With weights of 1000000
// and 1000 as an illustration, 2 gold, 3 silver and 4 bronze give 2003004.
int32_t ProfileRecord::TrophyPack(int gold, int silver, int bronze) {
    auto part = [](int n) { return std::clamp(n, 0, kProfileTrophyPartMax); };
    return part(bronze) + part(gold) * Tarn3Define::GOLDNUM + part(silver) * Tarn3Define::SILVERNUM;
}

int32_t ProfileRecord::OnlineAchievement(GameManager& gm) {
    return TrophyPack(gm.getSumGoldTrophy(), gm.getSumSilverTrophy(), gm.getSumBronzeTrophy());
}

// Widened before the multiplication, since points times the sort factor may not fit an int. Points
// decide the order, clears only break ties.
int64_t ProfileRecord::MissionRankingData(GameManager& gm) {
    return int64_t(gm.GetMissionTotalPoint()) * Tarn3Define::MissionRankingSortNum +
           gm.GetMissionTotalClear();
}

// The double remainder keeps the index valid for a negative day: with 7 slots, -1 gives 6. Build
// evaluates this call before WeeklySortKeys has turned such a day away.
int64_t ProfileRecord::StoredWeeklyExp(GameManager& gm, int day) {
    return gm.PlayerData().getWeeklyExp(((day % WeeklyNum) + WeeklyNum) % WeeklyNum);
}

const char* ProfileRecord::DeviceName() {
    // Desktop builds are neither of the two phones.
    return "その他";
}

Record ProfileRecord::Build(GameManager& gm, const std::optional<std::string>& objectId, bool serverTimeKnown,
                            int day) {
    Record r(ClassName);
    // Without an id the record stays unnamed, as for a player who has no entry yet.
    if (objectId) r.SetObjectId(*objectId);
    SaveData::PlayerData& player = gm.PlayerData();
    r.Set("PlayerName", gm.PlayerName());
    r.Set("Coin", int32_t(player.Money()));
    r.Set("Rank", int32_t(gm.PlayerRank()));
    r.Set("Lv", int32_t(player.LV()));
    r.Set("Exp", int32_t(gm.PlayerEXP()));
    r.Set("AvatarID", int32_t(player.getEquipFace()));
    r.Set("AvatarClothesID", int32_t(player.getEquipClothes()));
    r.Set("AvatarBoatID", int32_t(player.getEquipBoat()));
    r.Set("Version", GameManager::ApplicationVersion());
    r.Set("Device", std::string(DeviceName()));
    // Restore puts these two keys back into kinds 0 and 1, so the two enum values have to stay in
    // step with its table.
    r.Set("FishDataLMB", MonsterKey(gm, int(FishType::LargeMouthBass)));
    r.Set("FishDataSMB", MonsterKey(gm, int(FishType::SmallMouthBass)));
    r.Set("MissionClearStarNum", MissionClearStarNum(gm));
    std::vector<int32_t> trophies;
    for (int t = 0; t < kProfileTournaments; ++t)
        trophies.push_back(
            TrophyPack(gm.getGoldTrophyNum(t), gm.getSilverTrophyNum(t), gm.getBronzeTrophyNum(t)));
    r.Set("TournamentRank", trophies);
    r.Set("OnlineAchievement", OnlineAchievement(gm));
    // The weekly keys depend on the day. When the server's time is unknown they are left out of
    // the record altogether rather than filled from a guessed day.
    if (serverTimeKnown) {
        if (const auto keys = WeeklySortKeys(day, StoredWeeklyExp(gm, day), Tarn3Define::offsetWeeklyExp))
            for (int s = 0; s < WeeklyNum; ++s) r.Set(WeeklySortKey(s), (*keys)[size_t(s)]);
    }
    r.Set("MissionRankingData", MissionRankingData(gm));
    return r;
}

// Accepts 1 to MaxProfileIdChars ASCII letters and digits. The ranges are spelled out so that the
// locale has no say, and the rejected text is logged through PlainText.
std::optional<std::string> ProfileRecord::CheckedProfileId(const std::string& id, const char* where) {
    const bool plain = !id.empty() && id.size() <= size_t(MaxProfileIdChars) &&
                       std::all_of(id.begin(), id.end(), [](char c) {
                           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                       });
    if (plain) return id;
    eng::Log::Warning(eng::Format("{0}: a profile id \"{1}\" that no store gives is dropped", where,
                                  Utility::PlainText(id, 16)));
    return std::nullopt;
}

void ProfileRecord::Decode(const Record& r, Defaults defaults, cTournamentParams& card) {
    const bool list = defaults == Defaults::List;
    card.mName = Utility::PlainText(r.GetString("PlayerName").value_or(std::string()), NameMaxChars);
    // A list shows -1 for a rank that is absent or unusable; the other default falls back to rank
    // 0.
    const int rankDefault = list ? -1 : 0;
    card.mRank = int32_t(ProfileReadRanged(r, "Rank", 0, RankNum - 1, rankDefault, rankDefault));
    card.mAvatarID = int32_t(ProfileReadRanged(r, "AvatarID", 0, AvatarNum - 1, 0, 0));
    card.mAvatarClothes = int32_t(ProfileReadRanged(r, "AvatarClothesID", 0, AvatarNum - 1, 0, 0));
    auto monster = [&](const char* key, float& weight, int32_t& count) {
        const int64_t v = ProfileReadRanged(r, key, 0, kProfileMonsterKeyMax, -1, -1);
        // -1 marks an unknown catch and is kept apart from 0, a real value. A weight part of 1250
        // reads as 12.5.
        weight = v < 0 ? -1.0f : float(v % FISHDATASOAT) * 0.01f;
        count = v < 0 ? -1 : int32_t(v / FISHDATASOAT);
    };
    monster("FishDataLMB", card.mLMBmaxWeight, card.mLMBmonsterNum);
    monster("FishDataSMB", card.mSMBmaxWeight, card.mSMBmonsterNum);
    const int64_t stars = ProfileReadRanged(r, "MissionClearStarNum", 0, ClearStarMaxNum, -1, -1);
    card.mMissionStarNum = stars < 0 ? -1 : int32_t(stars % STARNUMSORT);
    card.mMissionClearNum = stars < 0 ? -1 : int32_t(stars / STARNUMSORT);
    card.mTournamentTrophyNum.fill(-1);
    if (const auto trophies = ProfileReadTrophies(r)) {
        for (int t = 0; t < kProfileTournaments; ++t) {
            const int64_t v = (*trophies)[size_t(t)];
            // Judged entry by entry: one bad tournament reads -1 and the other nine keep their
            // counts.
            card.mTournamentTrophyNum[size_t(t)] = (v >= 0 && v <= kProfileTrophyPackMax) ? int32_t(v) : -1;
        }
    } else if (r.Has("TournamentRank")) {
        ProfileOdd(r, "TournamentRank", "is no list of ten whole numbers; every entry reads -1");
    }
    // An empty id is sorted out first, so a record without one does not cause the dropped-id
    // warning.
    card.mProfileId = r.ObjectId().empty() ? std::nullopt : CheckedProfileId(r.ObjectId(), "ProfileData");
    card.mTournamentAllTrophyNum =
        int32_t(ProfileReadRanged(r, "OnlineAchievement", 0, kProfileTrophyPackMax, -1, -1));
    card.mLv = int32_t(ProfileReadRanged(r, "Lv", 1, GameManager::MaxPlayerLV, 1, 1));
    card.mExp = int32_t(ProfileReadRanged(r, "Exp", 0, Tarn3Define::ExpMax, 0, 0));
}

// Overwrites name, rank, look, fish records, trophies, level and experience in the save. An absent
// key resets its field to the starting value, so a sparse record does clear local progress in
// those fields.
void ProfileRecord::Restore(GameManager& gm, const Record& r) {
    SaveData::PlayerData& player = gm.PlayerData();
    // A key present but unreadable keeps what the player has; the clamp keeps a value the game
    // could never have written out of the records.
    auto number = [&](const std::string& key, int64_t min, int64_t max, int64_t missing,
                      int64_t local) -> int64_t {
        if (!r.Has(key)) return missing;
        const std::optional<int64_t> v = r.GetInteger(key);
        if (!v) {
            ProfileOdd(r, key, "holds no whole number; the local value is kept");
            return local;
        }
        if (*v < min || *v > max)
            ProfileOdd(r, key, eng::Format("is outside {0}..{1}; it is clamped", min, max));
        return std::clamp(*v, min, max);
    };
    if (!r.Has("PlayerName")) {
        player.Name(std::string());
    } else if (const std::optional<std::string> name = r.GetString("PlayerName")) {
        player.Name(Utility::PlainText(*name, NameMaxChars));
    } else {
        ProfileOdd(r, "PlayerName", "is no text; the local name is kept");
    }
    player.PlayerRank(PlayerRankNum(
        number("Rank", 0, RankNum - 1, int64_t(PlayerRankNum::Beginner), int64_t(player.PlayerRank()))));
    player.setEquipFace(int(number("AvatarID", 0, AvatarNum - 1, 0, player.getEquipFace())));
    player.setEquipClothes(int(number("AvatarClothesID", 0, AvatarNum - 1, 0, player.getEquipClothes())));
    SaveData::FishData& fish = *gm.GetSaveData().fishData;
    for (const auto& [key, kind] : {std::pair{"FishDataLMB", 0}, std::pair{"FishDataSMB", 1}}) {
        // Packed as MonsterKey does it, so an unreadable key splits back into the numbers already
        // there.
        const int64_t local =
            int64_t(fish.monsterSizeNum[size_t(kind)]) * FISHDATASOAT + fish.maxWeight[size_t(kind)];
        const int64_t v = number(key, 0, kProfileMonsterKeyMax, 0, local);
        // The weight part in hundredths as stored: no round trip through a float.
        fish.maxWeight[size_t(kind)] =
            int32_t(std::min<int64_t>(v % FISHDATASOAT, SaveData::FishData::MaxWeightHundredths));
        fish.monsterSizeNum[size_t(kind)] = int32_t(v / FISHDATASOAT);
    }
    gm.checkErrorMissionData();
    if (!r.Has("TournamentRank")) {
        // An absent list means no trophies, so all counts go to zero; a list that is present but
        // malformed leaves them alone.
        for (int t = 0; t < kProfileTournaments; ++t) {
            gm.setGoldTrophyNum(t, 0);
            gm.setSilverTrophyNum(t, 0);
            gm.setBronzeTrophyNum(t, 0);
        }
    } else if (const auto trophies = ProfileReadTrophies(r)) {
        for (int t = 0; t < kProfileTournaments; ++t) {
            // Undoes TrophyPack. With the illustrative weights above, 2003004 gives 2 gold, then 3
            // silver from the remainder 3004, then 4 bronze. Taking bronze straight from the whole
            // value works only while GOLDNUM is a multiple of SILVERNUM.
            const int64_t v = std::clamp<int64_t>((*trophies)[size_t(t)], 0, kProfileTrophyPackMax);
            gm.setGoldTrophyNum(t, int(v / Tarn3Define::GOLDNUM));
            gm.setSilverTrophyNum(t, int(v % Tarn3Define::GOLDNUM / Tarn3Define::SILVERNUM));
            gm.setBronzeTrophyNum(t, int(v % Tarn3Define::SILVERNUM));
        }
    } else {
        ProfileOdd(r, "TournamentRank", "is no list of ten whole numbers; the local trophies are kept");
    }
    gm.PlayerLV(int(number("Lv", 1, GameManager::MaxPlayerLV, 1, gm.PlayerLV())));
    gm.PlayerEXP(int(number("Exp", 0, Tarn3Define::ExpMax, 0, gm.PlayerEXP())));
}

}  // namespace tarn
