/*
 * Reads the shop's record, with price and bar arrays of fixed length by boat, lure level, face or
 * clothes. Read builds a whole ShopInfo first and stores it in one assignment, while ReadMissing
 * stores zero arrays of the same lengths. Both put new arrays in the record, so copies handed out
 * earlier by getShopInfo keep the old storage and no longer share with the table.
 */
#include "game/core/tables/ShopInfoTbl.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

namespace {
// Upper limit for a price; IntArray reports a larger one and reads it as 0 instead of clamping it.
constexpr int kMaxCoins = 9999999;
// A bar is drawn at up to a few times its base length.
constexpr float kMaxBarScale = 10.0f;
}  // namespace

void ShopInfoTbl::ReadMissing() {
    // Sized zero arrays, so that a boat, face or clothes number still reads a price.
    ShopInfo neutral;
    // Each field gets its own vector: copying one SharedArray into another field would share the
    // storage, and a write to one would show in both. strengtheningInfo stays empty.
    neutral.boatPrice = SharedArray<int>(std::vector<int>(BoatNum));
    neutral.speedParamScale = SharedArray<float>(std::vector<float>(BoatNum));
    neutral.accelParamScale = SharedArray<float>(std::vector<float>(BoatNum));
    neutral.steeringParamScale = SharedArray<float>(std::vector<float>(BoatNum));
    neutral.strengtheningLureCoin = SharedArray<int>(std::vector<int>(StrengtheningLevelNum));
    neutral.facePrice = SharedArray<int>(std::vector<int>(Tarn3Define::FaceTypeNum));
    neutral.clothesPrice = SharedArray<int>(std::vector<int>(Tarn3Define::ClothesTypeNum));
    m_ShopInfo = std::move(neutral);
}

void ShopInfoTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    // Static, so that s can refer to it. When m_ShopInfo is missing, the reads below run on this
    // empty object: boatPrice, for one, is reported missing and becomes six zeros.
    static const nlohmann::json kEmpty = nlohmann::json::object();
    r.RejectUnknown(json, "", {"m_ShopInfo"});
    const nlohmann::json* found = r.Member(json, "", "m_ShopInfo");
    const nlohmann::json& s = found ? *found : kEmpty;
    const std::string at = "m_ShopInfo";
    r.RejectUnknown(s, at,
                    {"boatPrice", "speedParamScale", "accelParamScale", "steeringParamScale",
                     "strengtheningLureCoin", "strengtheningInfo", "facePrice", "clothesPrice"});
    ShopInfo info;
    info.boatPrice = SharedArray<int>(r.IntArray(s, at, "boatPrice", BoatNum, 0, kMaxCoins));
    info.speedParamScale =
        SharedArray<float>(r.FloatArray(s, at, "speedParamScale", BoatNum, 0.0f, kMaxBarScale));
    info.accelParamScale =
        SharedArray<float>(r.FloatArray(s, at, "accelParamScale", BoatNum, 0.0f, kMaxBarScale));
    info.steeringParamScale =
        SharedArray<float>(r.FloatArray(s, at, "steeringParamScale", BoatNum, 0.0f, kMaxBarScale));
    // Indexed by current level − 1: raising a lure from level 3 reads entry 2, and level 10 has no
    // entry.
    info.strengtheningLureCoin =
        SharedArray<int>(r.IntArray(s, at, "strengtheningLureCoin", StrengtheningLevelNum, 0, kMaxCoins));
    std::vector<LureStrengtheningInfo> levels;
    if (const nlohmann::json* list = r.Array(s, at, "strengtheningInfo")) {
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string here = TableJsonReader::Join(TableJsonReader::Join(at, "strengtheningInfo"), i);
            r.RejectUnknown((*list)[i], here, {"appealPower", "appealRange"});
            levels.push_back({SharedArray<int>(r.IntArray((*list)[i], here, "appealPower")),
                              SharedArray<int>(r.IntArray((*list)[i], here, "appealRange"))});
        }
    }
    info.strengtheningInfo = SharedArray<LureStrengtheningInfo>(std::move(levels));
    info.facePrice = SharedArray<int>(r.IntArray(s, at, "facePrice", Tarn3Define::FaceTypeNum, 0, kMaxCoins));
    info.clothesPrice =
        SharedArray<int>(r.IntArray(s, at, "clothesPrice", Tarn3Define::ClothesTypeNum, 0, kMaxCoins));
    m_ShopInfo = std::move(info);
}

}  // namespace tarn
