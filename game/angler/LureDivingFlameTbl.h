// Twenty rows that map a diving lure's expected dive time (frames) to the frame count after which
// the underwater camera takes over. "Data/LureDivingFlameTbl"; the game manager holds it.
#pragma once

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tarn {

class TableJsonReader;

class LureDivingFlameTbl {
  public:
    static constexpr const char* AssetPath = "Data/LureDivingFlameTbl";
    static constexpr const char* UnreadableText =
        "the lure diving frames could not be read; the underwater view never takes over a dive";
    static constexpr int DataNum = 20;

    // A row with -1 in either bound never matches.
    class LureDivingFlameInfo {
      public:
        float FlameMinParam = -1;
        float FlameMaxParam = -1;
        float Flame = -1;
    };
    std::array<LureDivingFlameInfo, DataNum> m_LureFlameInfo{};

    const std::array<LureDivingFlameInfo, DataNum>& getLureFlameInfoTbl() const { return m_LureFlameInfo; }
    // Row index; an index outside the rows is an error line and a row that never matches.
    LureDivingFlameInfo getLureFlameInfoTbl(int index) const;

    // Twenty rows (fewer are padded with rows that never match); a row whose bounds do not ascend or
    // whose frame count is negative is an error line and never matches.
    void Read(TableJsonReader& r, const nlohmann::json& json);
};

}  // namespace tarn
