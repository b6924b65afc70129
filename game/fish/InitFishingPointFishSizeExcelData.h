// The size asset: per depth column, the percentage of each size class for every fish kind (entry
// kind × 4 + size class). "Data/InitFishPointFishSize"; only the first sheet is read.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tarn {

class TableJsonReader;

class InitFishingPointFishSizeExcelData {
  public:
    static constexpr const char* AssetPath = "Data/InitFishPointFishSize";
    static constexpr const char* UnreadableText = "the fish size data could not be read; every fish is small";
    static constexpr int EntryNum = 48;

    struct Sheet {
        std::array<float, EntryNum> mSpotFishSizeProbabilityShallow{};
        std::array<float, EntryNum> mSpotFishSizeProbabilityDeep{};
        std::array<float, EntryNum> mSpotFishSizeProbabilityOther{};
    };
    std::vector<Sheet> sheets;

    // A kind whose four rates add up to more than 100 is an error line (the rates are kept: the
    // first classes simply take the whole draw).
    void Read(TableJsonReader& r, const nlohmann::json& json);
    void ReadMissing();
};

}  // namespace tarn
