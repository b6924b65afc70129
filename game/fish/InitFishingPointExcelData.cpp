/*
 * Turns the designers' JSON of fish-rolling odds into sheets[course].list[season] and hands single
 * rows back by those two indices. Read walks the two nested arrays, fills a Param per row through
 * the small helpers, then cross-checks the numbers within that row. Faults go to the reader as
 * errors carrying the row's path, and the row is stored all the same, so a bad row never shifts
 * the seasons after it. Row is the bounds-checked way in and depends on that order being kept.
 */
#include "game/fish/InitFishingPointExcelData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/DesignerTable.h"

namespace tarn {

namespace {

// Reads a percentage row of fixed length, each entry limited to 0 to 100. The copy takes v[0] to
// v[N-1], so it relies on IntArray handing back at least N entries even after it has reported a
// fault.
template <size_t N>
std::array<int, N> Fixed(TableJsonReader& r, const nlohmann::json& obj, const std::string& at,
                         const char* key) {
    std::vector<int> v = r.IntArray(obj, at, key, int(N), 0, 100);
    std::array<int, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = v[i];
    return out;
}

// Reports a row whose entries total more than 100 and leaves its values alone. 50, 30, 20 and 10
// make 110 and an error; a total below 100 passes.
template <size_t N>
void CheckSum(TableJsonReader& r, const std::string& at, const char* key, const std::array<int, N>& row) {
    int sum = 0;
    for (int v : row) sum += v;
    if (sum > 100) r.Error(at, eng::Format("{0} adds up to {1}, above 100", key, sum));
}

// Counts the kinds that can really be drawn: weights 40, 0 and 60 give 2.
int NonZero(const std::vector<int>& weights) {
    int n = 0;
    for (int w : weights) n += w > 0;
    return n;
}

// Reads a count with its two parallel lists, where entry i of the weights belongs to entry i of
// the kinds. On return count is no larger than either list, which lets Read build iterator ranges
// from it without another check.
void ReadKinds(TableJsonReader& r, const nlohmann::json& obj, const std::string& at, const char* countKey,
               const char* kindKey, const char* weightKey, int& count, std::vector<int>& kinds,
               std::vector<int>& weights) {
    count = r.Int(obj, at, countKey, 0, 64);
    kinds = r.IntArray(obj, at, kindKey, -1, 0, 11);
    weights = r.IntArray(obj, at, weightKey, -1, 0, 100);
    // The shorter list decides. A count of 5 with 4 kinds and 3 weights is reported and becomes 3.
    const int usable = int(std::min(kinds.size(), weights.size()));
    if (count > usable) {
        r.Error(at,
                eng::Format("{0} {1} is longer than its lists ({2}); cut to them", countKey, count, usable));
        count = usable;
    }
    // These resizes never shorten a list, so entries past count stay in it; code that walks the
    // lists must stop at count, not at size().
    kinds.resize(std::max<size_t>(kinds.size(), size_t(count)));
    weights.resize(std::max<size_t>(weights.size(), size_t(count)));
}

}  // namespace

void InitFishingPointExcelData::Read(TableJsonReader& r, const nlohmann::json& json) {
    InitFishingPointExcelData* data = this;
    r.RejectUnknown(json, "", {"sheets"});
    // A null here skips the loop through its condition, so nothing is added to sheets.
    const nlohmann::json* sheets = r.Array(json, "", "sheets", CourseNum);
    for (size_t c = 0; sheets && c < sheets->size(); ++c) {
        const std::string sat = TableJsonReader::Join("sheets", c);
        Sheet sheet;
        r.RejectUnknown((*sheets)[c], sat, {"list"});
        const nlohmann::json* list = r.Array((*sheets)[c], sat, "list", SeasonNum);
        for (size_t s = 0; list && s < list->size(); ++s) {
            const nlohmann::json& row = (*list)[s];
            // The path, built from the sheet and row indices, is what ties every error below to
            // its row.
            const std::string at = TableJsonReader::Join(TableJsonReader::Join(sat, "list"), s);
            r.RejectUnknown(
                row, at,
                {"mSpotFishNumProbabilityShallow", "mSpotFishNumProbabilityDeep",
                 "mSpotFishNumProbabilityOther", "mSpotTargetFishKindNum", "mSpotFishKindNumProbability",
                 "mSpotTargetFishKind", "mSpotTargetProbability", "mSpotNonTargetFishNumProbabilityShallow",
                 "mSpotNonTargetFishNumProbabilityDeep", "mSpotNonTargetFishNumProbabilityOther",
                 "mSpotNonTargetFishNumProbability", "mSpotNonTargetFishNumProbability2",
                 "mSpotNonTargetFishKindNum", "mSpotNonTargetFishKind", "mSpotNonTargetProbability"});
            Param p;
            p.mSpotFishNumProbabilityShallow = Fixed<4>(r, row, at, "mSpotFishNumProbabilityShallow");
            p.mSpotFishNumProbabilityDeep = Fixed<4>(r, row, at, "mSpotFishNumProbabilityDeep");
            p.mSpotFishNumProbabilityOther = Fixed<4>(r, row, at, "mSpotFishNumProbabilityOther");
            p.mSpotFishKindNumProbability = Fixed<3>(r, row, at, "mSpotFishKindNumProbability");
            ReadKinds(r, row, at, "mSpotTargetFishKindNum", "mSpotTargetFishKind", "mSpotTargetProbability",
                      p.mSpotTargetFishKindNum, p.mSpotTargetFishKind, p.mSpotTargetProbability);
            p.mSpotNonTargetFishNumProbabilityShallow =
                Fixed<3>(r, row, at, "mSpotNonTargetFishNumProbabilityShallow");
            p.mSpotNonTargetFishNumProbabilityDeep =
                Fixed<3>(r, row, at, "mSpotNonTargetFishNumProbabilityDeep");
            p.mSpotNonTargetFishNumProbabilityOther =
                Fixed<3>(r, row, at, "mSpotNonTargetFishNumProbabilityOther");
            p.mSpotNonTargetFishNumProbability = Fixed<3>(r, row, at, "mSpotNonTargetFishNumProbability");
            p.mSpotNonTargetFishNumProbability2 = Fixed<3>(r, row, at, "mSpotNonTargetFishNumProbability2");
            ReadKinds(r, row, at, "mSpotNonTargetFishKindNum", "mSpotNonTargetFishKind",
                      "mSpotNonTargetProbability", p.mSpotNonTargetFishKindNum, p.mSpotNonTargetFishKind,
                      p.mSpotNonTargetProbability);

            // Only rows whose entries share one draw are summed. mSpotFishKindNumProbability is
            // not such a row: its three entries belong to one depth each, as the depth loop below
            // uses them.
            CheckSum(r, at, "mSpotFishNumProbabilityShallow", p.mSpotFishNumProbabilityShallow);
            CheckSum(r, at, "mSpotFishNumProbabilityDeep", p.mSpotFishNumProbabilityDeep);
            CheckSum(r, at, "mSpotFishNumProbabilityOther", p.mSpotFishNumProbabilityOther);
            CheckSum(r, at, "mSpotNonTargetFishNumProbability", p.mSpotNonTargetFishNumProbability);
            CheckSum(r, at, "mSpotNonTargetFishNumProbability2", p.mSpotNonTargetFishNumProbability2);

            if (p.mSpotTargetFishKindNum < 1) r.Error(at, "mSpotTargetFishKindNum must be at least 1");
            // Just the first mSpotTargetFishKindNum weights count. A weight beyond that number
            // must not make the checks below pass.
            const std::vector<int> targetWeights(p.mSpotTargetProbability.begin(),
                                                 p.mSpotTargetProbability.begin() + p.mSpotTargetFishKindNum);
            // The order shallow, deep, other must match the index of mSpotFishKindNumProbability,
            // since d selects from both.
            const std::array<int, 4>* counts[3] = {&p.mSpotFishNumProbabilityShallow,
                                                   &p.mSpotFishNumProbabilityDeep,
                                                   &p.mSpotFishNumProbabilityOther};
            for (int d = 0; d < 3; ++d) {
                const auto& cnt = *counts[d];
                // The index is the number of fish, so entry 0 is left out: rolling no fish needs
                // no kind. Entries 2 and 3 are the rolls with room for a second kind.
                const bool anyFish = cnt[1] + cnt[2] + cnt[3] > 0;
                const bool several = cnt[2] + cnt[3] > 0;
                // Odds of 40, 30, 20 and 10 with target weights 0 and 0 are reported here: a fish
                // can be rolled, but no kind can be drawn for it.
                if (anyFish && NonZero(targetWeights) < 1)
                    r.Error(at,
                            eng::Format("depth {0} can roll target fish but no target kind has a weight", d));
                // Two different kinds need two non-zero weights. Weights 100 and 0 pass the check
                // above but fail this one as soon as the depth has a chance of choosing two kinds.
                if (several && p.mSpotFishKindNumProbability[d] > 0 && NonZero(targetWeights) < 2)
                    r.Error(at,
                            eng::Format("depth {0} can choose two target kinds but fewer have a weight", d));
            }
            const std::vector<int> otherWeights(
                p.mSpotNonTargetProbability.begin(),
                p.mSpotNonTargetProbability.begin() + p.mSpotNonTargetFishKindNum);
            // Sums only the kinds in use: weights 60, 40 and 30 with a count of 2 give 100 and no
            // error.
            int otherSum = 0;
            for (int w : otherWeights) otherSum += w;
            if (otherSum > 100)
                r.Error(at, eng::Format("mSpotNonTargetProbability adds up to {0}, above 100", otherSum));
            // Has to come after all the checks, because the move empties p's kind and weight
            // lists.
            sheet.list.push_back(std::move(p));
        }
        data->sheets.push_back(std::move(sheet));
    }
}

// Course 2, season 3 gives sheets[2].list[3]. The course is tested before its list is touched, and
// the season against that sheet's own length, so short data ends in null. The pointer leads into
// the vectors and is valid only while sheets is unchanged.
const InitFishingPointExcelData::Param* InitFishingPointExcelData::Row(int course, int season) const {
    if (course >= 0 && course < int(sheets.size()) && season >= 0 && season < int(sheets[course].list.size()))
        return &sheets[course].list[season];
    eng::Log::Error(
        eng::Format("InitFishingPointExcelData: no row for course {0}, season {1}", course, season));
    return nullptr;
}

}  // namespace tarn
