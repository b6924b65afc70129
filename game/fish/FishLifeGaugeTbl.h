// Timing of the fish life gauge's animation on the fight screen. "Data/FishLifeGaugeTbl".
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tarn {

class FishLifeGaugeTbl {
  public:
    static constexpr const char* DefaultPath = "Data/FishLifeGaugeTbl";
    struct FishLifeGaugeInitTbl {
        float IconChangeTime = 0.0f;
        float IconChangeWaitTime = 0.0f;
        bool IsColorAnimation = false;
        float ColorChangeSpeed = 0.0f;
    };
    FishLifeGaugeInitTbl m_FishLifeGaugeTbl;

    const FishLifeGaugeInitTbl& getFishLifeGaugeTbl() const { return m_FishLifeGaugeTbl; }

    static std::shared_ptr<const FishLifeGaugeTbl> Load(const std::string& path = DefaultPath);
    static std::shared_ptr<const FishLifeGaugeTbl> FromJson(const nlohmann::json& json,
                                                            const std::string& source, bool* ok = nullptr);
};

}  // namespace tarn
