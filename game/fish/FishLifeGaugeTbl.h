// Timing of the fish life gauge's animation on the fight screen. "Data/FishLifeGaugeTbl".
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tarn {

class TableJsonReader;

class FishLifeGaugeTbl {
  public:
    static constexpr const char* AssetPath = "Data/FishLifeGaugeTbl";
    static constexpr const char* UnreadableText =
        "the life gauge timings could not be read; the gauge does not animate";
    // The defaults stand until Read replaces them. IconChangeWaitTime starts at 0, below the 0.001
    // minimum that Read asks for.
    struct FishLifeGaugeInitTbl {
        float IconChangeTime = 0.0f;
        float IconChangeWaitTime = 0.0f;
        bool IsColorAnimation = false;
        float ColorChangeSpeed = 0.0f;
    };
    FishLifeGaugeInitTbl m_FishLifeGaugeTbl;

    // Returns a reference into this table, so it must not be kept longer than the table itself.
    const FishLifeGaugeInitTbl& getFishLifeGaugeTbl() const { return m_FishLifeGaugeTbl; }

    void Read(TableJsonReader& r, const nlohmann::json& json);
};

}  // namespace tarn
