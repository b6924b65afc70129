// The generation asset: per course and season, the numbers from which every fishing point rolls its
// fish (how many target fish, of which kinds, and how many other fish). "Data/InitFishingPointExcelData".
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tarn {

class TableJsonReader;

class InitFishingPointExcelData {
  public:
    static constexpr const char* AssetPath = "Data/InitFishingPointExcelData";
    static constexpr const char* UnreadableText =
        "the fishing-point data could not be read; no point holds fish";
    static constexpr int CourseNum = 6;
    static constexpr int SeasonNum = 4;

    struct Param {
        std::array<int, 4> mSpotFishNumProbabilityShallow{};
        std::array<int, 4> mSpotFishNumProbabilityDeep{};
        std::array<int, 4> mSpotFishNumProbabilityOther{};
        int mSpotTargetFishKindNum = 0;
        std::array<int, 3> mSpotFishKindNumProbability{};
        std::vector<int> mSpotTargetFishKind;
        std::vector<int> mSpotTargetProbability;
        std::array<int, 3> mSpotNonTargetFishNumProbabilityShallow{};
        std::array<int, 3> mSpotNonTargetFishNumProbabilityDeep{};
        std::array<int, 3> mSpotNonTargetFishNumProbabilityOther{};
        std::array<int, 3> mSpotNonTargetFishNumProbability{};
        std::array<int, 3> mSpotNonTargetFishNumProbability2{};
        int mSpotNonTargetFishKindNum = 0;
        std::vector<int> mSpotNonTargetFishKind;
        std::vector<int> mSpotNonTargetProbability;
    };
    struct Sheet {
        std::vector<Param> list;
    };
    std::vector<Sheet> sheets;

    // Checked at load: kinds 0..11, kind counts within the lists (cut to them), summed percentage
    // rows not above 100, and a non-zero kind weight for every count the row can roll (two of them
    // where two kinds can be chosen). Each fault is an error line naming the row; generation then
    // skips the pick that has no valid kind rather than searching for one for ever.
    void Read(TableJsonReader& r, const nlohmann::json& json);
    // The row of a course and season, or null with an error line.
    const Param* Row(int course, int season) const;
};

}  // namespace tarn
