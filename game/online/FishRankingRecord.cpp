/*
 * Packs a player's best catch of one fish kind into integers that sort by weight first and length
 * second, and unpacks such integers from other players' records. Build writes the all-time key
 * and, when the server time is known, the weekly keys; Decode reverses both for a board row. Both
 * sides must agree on the day, which selects the weekly slot and the week's tag.
 */
#include "game/online/FishRankingRecord.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/online/ProfileRecord.h"

namespace tarn {

namespace {
// Indexed by fish kind and used to form the record class, so a new order would send each moved
// kind to another kind's records. A name left out would leave a null pointer at the end, which
// ClassName must not append.
constexpr const char* kFishRankingKindNames[FishRankingRecord::KindNum] = {
    "LargeMouthBass", "SmallMouthBass", "BlueGill", "Catfish", "Crappie", "StripedBass",
    "RainbowTrout",   "Carp",           "Pike",     "Tilapia", "Walleye", "Snakehead"};

// A packed weight-and-length value within its parts, or nothing (with a log line).
std::optional<int64_t> FishRankingPart(const eng::net::Record& r, const std::string& key, int64_t value,
                                       int64_t weightMax) {
    // The weekly limit gives at most 999,999 × 100,000 + 99,999 = 99,999,999,999, just below
    // WEEKLYSORT, so a valid catch never reaches into the week's tag.
    if (value >= 0 && value / FishRankingRecord::WEEKLYWEIGHTSORT <= weightMax) return value;
    eng::Log::Warning(
        eng::Format("{0} record: \"{1}\" holds {2}, which no catch packs to; the row shows none",
                    r.ClassName(), key, value));
    return std::nullopt;
}
}  // namespace

std::string FishRankingRecord::ClassName(int kind) {
    return HasBoard(kind) ? std::string("FishRanking_") + kFishRankingKindNames[kind] : std::string();
}

int64_t FishRankingRecord::AllSort(GameManager& gm, int kind) {
    if (!HasBoard(kind)) return 0;
    const SaveData::FishData& fish = *gm.GetSaveData().fishData;
    // Widened to 64 bits before multiplying, as the product can exceed an int. Weight 1234 and
    // length 4567 in hundredths give 123,404,567.
    return int64_t(fish.maxWeight[size_t(kind)]) * WEEKLYWEIGHTSORT + fish.maxLength[size_t(kind)];
}

int64_t FishRankingRecord::StoredWeekly(GameManager& gm, int kind, int day) {
    const int w = ProfileRecord::WeeklyNum;
    // In C++ the remainder of a negative day is negative; adding w and reducing again keeps the
    // slot within 0 to w - 1.
    return gm.getWeeklyFishData(kind, ((day % w) + w) % w);
}

eng::net::Record FishRankingRecord::Build(GameManager& gm, int kind,
                                          const std::optional<std::string>& objectId, bool serverTimeKnown,
                                          int day, int appVersion) {
    eng::net::Record r(ClassName(kind));
    if (objectId) r.SetObjectId(*objectId);
    SaveData::PlayerData& player = gm.PlayerData();
    r.Set("PlayerName", gm.PlayerName());
    r.Set("AvatarID", int32_t(player.getEquipFace()));
    r.Set("AvatarClothesID", int32_t(player.getEquipClothes()));
    r.Set("Device", std::string(ProfileRecord::DeviceName()));
    r.Set("AppVersion", int32_t(appVersion));
    r.Set("ProfileId", gm.NiftyCloudData().ProfileId().value_or(std::string()));
    r.Set("AllSort", AllSort(gm, kind));
    if (serverTimeKnown) {
        // WeeklySortKeys may return nothing, and then the record is sent without weekly keys, just
        // as when the server time is unknown.
        if (const auto keys = ProfileRecord::WeeklySortKeys(day, StoredWeekly(gm, kind, day), WEEKLYSORT))
            for (int s = 0; s < ProfileRecord::WeeklyNum; ++s)
                r.Set(ProfileRecord::WeeklySortKey(s), (*keys)[size_t(s)]);
    }
    return r;
}

void FishRankingRecord::Decode(const eng::net::Record& r, int day, RankingParams& row) {
    const int safeDay = day < 0 ? 0 : day;
    const std::string weeklyKey = ProfileRecord::WeeklySortKey(safeDay % ProfileRecord::WeeklyNum);
    // -1 stands for no catch and is set first, so a missing or rejected key does not leave an
    // earlier value in the row.
    row.WeeklyWeight(-1);
    row.WeeklyLength(-1);
    if (const std::optional<int64_t> k = r.GetInteger(weeklyKey)) {
        // A negative key is no catch (and subtracting the week from it could overflow).
        const int64_t c = *k < 0 ? -1 : *k - int64_t(safeDay / ProfileRecord::WeeklyNum) * WEEKLYSORT;
        // With tag 3, key 300,123,404,567 leaves 123,404,567, which is weight 12.34 and length
        // 45.67. A key tagged 2 turns negative and one tagged 4 exceeds the weight limit, so a
        // catch of another week is not shown as this week's.
        if (const auto part = FishRankingPart(r, weeklyKey, c, WeeklyWeightPartMax)) {
            row.WeeklyWeight(float(*part / WEEKLYWEIGHTSORT) * 0.01f);
            row.WeeklyLength(float(*part % WEEKLYWEIGHTSORT) * 0.01f);
        }
    }
    row.AllWeight(-1);
    row.AllLength(-1);
    if (const std::optional<int64_t> a = r.GetInteger("AllSort")) {
        if (const auto part = FishRankingPart(r, "AllSort", *a, AllWeightPartMax)) {
            row.AllWeight(float(*part / WEEKLYWEIGHTSORT) * 0.01f);
            row.AllLength(float(*part % WEEKLYWEIGHTSORT) * 0.01f);
        }
    }
    row.PlayerName(
        Utility::PlainText(r.GetString("PlayerName").value_or(std::string()), ProfileRecord::NameMaxChars));
    const std::optional<std::string> id = r.GetString("ProfileId");
    row.ProfileId(id ? ProfileRecord::CheckedProfileId(*id, r.ClassName().c_str()) : std::nullopt);
    auto avatar = [&](const char* key) {
        const std::optional<int64_t> v = r.GetInteger(key);
        // A missing key gives 0 without a log line; only a value that is present but unusable is
        // logged.
        if (!r.Has(key)) return 0;
        if (!v || *v < 0 || *v >= ProfileRecord::AvatarNum) {
            eng::Log::Warning(eng::Format("{0} record: \"{1}\" is no face or clothes number; 0 is shown",
                                          r.ClassName(), key));
            return 0;
        }
        return int(*v);
    };
    row.AvatarID(avatar("AvatarID"));
    row.AvatarClothesID(avatar("AvatarClothesID"));
}

}  // namespace tarn
