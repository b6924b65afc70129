// The size asset: per depth column, the percentage of each size class for every fish kind (entry
// kind × 4 + size class). "Data/InitFishPointFishSize"; only the first sheet is read.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tarn {

class InitFishingPointFishSizeExcelData {
  public:
    static constexpr const char* DefaultPath = "Data/InitFishPointFishSize";
    static constexpr int EntryNum = 48;

    struct Sheet {
        std::array<float, EntryNum> mSpotFishSizeProbabilityShallow{};
        std::array<float, EntryNum> mSpotFishSizeProbabilityDeep{};
        std::array<float, EntryNum> mSpotFishSizeProbabilityOther{};
    };
    std::vector<Sheet> sheets;

    // A kind whose four rates add up to more than 100 is an error line (the rates are kept: the
    // first classes simply take the whole draw).
    static std::shared_ptr<const InitFishingPointFishSizeExcelData> Load(
        const std::string& path = DefaultPath);
    static std::shared_ptr<const InitFishingPointFishSizeExcelData> FromJson(const nlohmann::json& json,
                                                                             const std::string& source,
                                                                             bool* ok = nullptr);
};

}  // namespace tarn
