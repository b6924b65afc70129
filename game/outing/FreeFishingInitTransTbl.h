// The free-fishing start poses of the boat, per course: pairs of a position and Euler angles, from
// which the menus draw one of the first nine. "Data/FreeFishingInitTransTbl".
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector3.h"

namespace tarn {

class TableJsonReader;

class FreeFishingInitTransTbl {
  public:
    static constexpr const char* AssetPath = "Data/FreeFishingInitTransTbl";
    static constexpr int CourseNum = 6;
    static constexpr int PairsDrawn = 9;  // the callers draw a pair from 0 .. 8

    struct FreeFishingInitTrans {
        std::vector<eng::Vector3> initPosition;
        std::vector<eng::Vector3> initRotation;
    };
    std::vector<FreeFishingInitTrans> m_FreeFishingTransInfo = Neutral();

    const std::vector<FreeFishingInitTrans>& getFreeFishingTransInfo() const {
        return m_FreeFishingTransInfo;
    }
    // The row of a course; a course outside the six is an error line and row 0.
    const FreeFishingInitTrans& getFreeFishingTransInfo(int index) const;

    // Six rows of at least nine pairs each, positions and angles paired by index; a bad row is an
    // error line and the neutral row (nine poses at the course's centre).
    void Read(TableJsonReader& r, const nlohmann::json& json);
    static std::vector<FreeFishingInitTrans> Neutral();
    // Reads the asset; without it every course starts at its centre.
    static FreeFishingInitTransTbl Load();
};

}  // namespace tarn
