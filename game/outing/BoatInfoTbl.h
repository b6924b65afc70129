// Speed, acceleration and steering of each of the six boats. "Data/BoatInfoTbl"; the game manager
// holds it for the boat.
#pragma once

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tarn {

class TableJsonReader;

// One boat's handling.
struct BoatInfo {
    float SpeedParam = 0;     // multiplier of the forward travel
    float AccelParam = 0;     // multiplier of the throttle rates
    float SteeringParam = 0;  // yaw rate in tenths of a degree per second
};

class BoatInfoTbl {
  public:
    static constexpr const char* AssetPath = "Data/BoatInfoTbl";
    static constexpr const char* UnreadableText =
        "the boat table could not be read; every boat handles as boat 0 does";
    static constexpr int BoatNum = 6;

    using BoatInfo = tarn::BoatInfo;
    std::array<BoatInfo, BoatNum> m_BoatInfo = Neutral();

    // Row index; a boat outside the six is an error line and the neutral row.
    BoatInfo getBoatInfoTbl(int index) const;

    // Exactly six rows; speed and acceleration above 0 up to 10, steering 0.1 to 100; a bad value
    // is an error line and the neutral row's.
    void Read(TableJsonReader& r, const nlohmann::json& json);
    // Without the asset a boat still moves and turns.
    static std::array<BoatInfo, BoatNum> Neutral();
};

}  // namespace tarn
