/*
 * Reads the fish records from JSON, repairs values that later arithmetic could not take, and
 * serves them by kind. The parsed table comes from FishAssetCache and is shared and constant, so a
 * scene's component only holds a pointer to it. Both getters load on demand and therefore work
 * before Awake has run.
 */
#include "game/fish/FishInfoTbl.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishAssetCache.h"

namespace tarn {

namespace {
// The life table's top edge: a fish at or above it would keep the placeholder life.
constexpr float kMaxWeight = 99999.9f;

// Copies at most SizeTypeNum values; a shorter list leaves the remaining entries as they were.
template <typename T, typename V>
void CopyInto(std::array<T, FishInfoTbl::SizeTypeNum>& out, const std::vector<V>& in) {
    for (int i = 0; i < FishInfoTbl::SizeTypeNum && i < int(in.size()); ++i) out[i] = T(in[i]);
}
}  // namespace

void FishInfoTbl::Table::Read(TableJsonReader& r, const nlohmann::json& json) {
    Table* table = this;
    // Every kind gets a default record first, so a short or absent list still leaves a table that
    // can be indexed by any kind.
    assign(size_t(FishManager::GameFishKinds), FishInfo{});
    for (int k = 0; k < FishManager::GameFishKinds; ++k) (*table)[k].fishName = FishManager::FishType(k);
    r.RejectUnknown(json, "", {"m_FishInfo"});
    const nlohmann::json* list = r.Array(json, "", "m_FishInfo", FishManager::GameFishKinds);
    if (list) {
        for (size_t k = 0; k < list->size() && k < table->size(); ++k) {
            const nlohmann::json& rec = (*list)[k];
            const std::string at = TableJsonReader::Join("m_FishInfo", k);
            FishInfo& f = (*table)[k];
            r.RejectUnknown(rec, at,
                            {"fishName", "averageWeight", "weightRange", "averageSize", "sizeRange",
                             "referenceScale", "scaleRange", "coinNum", "fishExp"});
            const std::string name = r.Text(rec, at, "fishName");
            // A record's place in the list decides its kind. The name is only a cross-check: on a
            // mismatch the error is logged and the values still go to slot k.
            if (name != Tarn3Define::InitPosFishName[k])
                r.Error(at, eng::Format("fishName \"{0}\" is not kind {1} ({2})", name, k,
                                        std::string(Tarn3Define::InitPosFishName[k])));
            CopyInto(f.averageWeight, r.FloatArray(rec, at, "averageWeight", SizeTypeNum, 0.0f, kMaxWeight));
            CopyInto(f.weightRange, r.FloatArray(rec, at, "weightRange", SizeTypeNum, 0.0f, kMaxWeight));
            CopyInto(f.averageSize, r.FloatArray(rec, at, "averageSize", SizeTypeNum, 0.0f, 1000.0f));
            CopyInto(f.sizeRange, r.FloatArray(rec, at, "sizeRange", SizeTypeNum, 0.0f, 1000.0f));
            CopyInto(f.referenceScale, r.FloatArray(rec, at, "referenceScale", SizeTypeNum, 0.0f, 100.0f));
            CopyInto(f.scaleRange, r.FloatArray(rec, at, "scaleRange", SizeTypeNum, 0.0f, 100.0f));
            CopyInto(f.coinNum, r.FloatArray(rec, at, "coinNum", SizeTypeNum, 0.0f, 1e6f));
            CopyInto(f.fishExp, r.IntArray(rec, at, "fishExp", SizeTypeNum, 0, 1000000));
            for (int s = 0; s < SizeTypeNum; ++s) {
                const std::string cell = TableJsonReader::Join(at, size_t(s));
                // Written as a negation so that a NaN would fail the test too, as in the weight
                // test below.
                if (!(f.sizeRange[s] > 0.0f)) {
                    r.Error(cell, "sizeRange must be above 0; 1 is used");
                    f.sizeRange[s] = 1.0f;
                }
                const float lowest = f.averageWeight[s] - f.weightRange[s];
                const float highest = f.averageWeight[s] + f.weightRange[s];
                if (!(lowest > 0.0f) || !(highest < kMaxWeight)) {
                    r.Error(cell,
                            eng::Format("weights {0} to {1} g leave the life bands; the range is narrowed",
                                        lowest, highest));
                    // Half the average keeps the lowest weight above 0 for a positive average, and
                    // the other term keeps the highest below kMaxWeight. An average of 1000 with a
                    // range of 1200 would reach -200; room is 500, so the weights become 500 to
                    // 1500. An average of 0 leaves a range of 0.
                    float room =
                        eng::Mathf::Min(f.averageWeight[s] * 0.5f, kMaxWeight - 1.0f - f.averageWeight[s]);
                    f.weightRange[s] = eng::Mathf::Max(0.0f, eng::Mathf::Min(f.weightRange[s], room));
                }
                // Tested after the narrowing, so a range that was just cut to 0 is reported as
                // well. FishManager::MonsterByteProbability splits this range into its three
                // weight rows.
                if (s == 0 && !(f.weightRange[s] > 0.0f))
                    r.Error(cell, "a monster weightRange of 0 makes the three monster sizes one");
            }
        }
    }
}

// Builds the full set of kinds without a file; sizeRange is 1 so that it can still be a divisor.
void FishInfoTbl::Table::ReadMissing() {
    assign(size_t(FishManager::GameFishKinds), FishInfo{});
    for (int k = 0; k < FishManager::GameFishKinds; ++k) {
        (*this)[k].fishName = FishManager::FishType(k);
        (*this)[k].sizeRange.fill(1.0f);
    }
}

void FishInfoTbl::Awake() {
    EnsureLoaded();
}

void FishInfoTbl::EnsureLoaded() {
    // A table that was set beforehand is kept, which is how a scene can use its own data;
    // otherwise the cache parses the path on first use.
    if (!m_FishInfo) m_FishInfo = FishAssetCache<Table>::Get(AssetPath, &LoadSharedTable<Table>);
}

const FishInfoTbl::Table& FishInfoTbl::getFishInfo() {
    EnsureLoaded();
    return *m_FishInfo;
}

FishInfoTbl::FishInfo FishInfoTbl::getFishInfo(int index) {
    EnsureLoaded();
    if (index < 0 || index >= int(m_FishInfo->size())) {
        eng::Log::Error(eng::Format("FishInfoTbl: no record for fish kind {0}", index));
        // The fallback's fishName is the struct's default and does not reflect the index asked
        // for.
        FishInfo none;
        none.sizeRange.fill(1.0f);
        return none;
    }
    return (*m_FishInfo)[index];
}

}  // namespace tarn
