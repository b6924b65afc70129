// The lure tables the fish read: each lure type's appeal power and appeal range by level, the notice
// chance of each distance band and the appeal kept after a failed notice. The angler's shop values
// join them with the angler code.
#pragma once

#include <array>

#include "engine/math/Vector3.h"
#include "game/angler/BassLure.h"
#include "game/core/Singleton.h"

namespace tarn {

class LureInfoTbl : public Singleton<LureInfoTbl> {
  public:
    struct LureInfo {
        float AppealPowerInit = 1.0f;
        float AppealPowerAdd = 0.1f;
        float AppealRangeInit = 1.0f;
        float AppealRangeAdd = 0.05f;
    };

    std::array<LureInfo, BassLure::LureTypeNum> m_LureInfo{};
    // Percent chance of a notice in distance bands 0, 1 and 2.
    std::array<float, 3> m_NoticeProbability{30.0f, 20.0f, 10.0f};
    // A fish that fails to notice keeps this share of its appeal.
    float m_NotNoticeRate = 0.9f;

    // Init + level index × add; an index of 0 or less gives the initial value. A lure type outside
    // the table reads as 0, with an error line.
    float getLurePowerLv(int lureType, int levelIndex) const;
    float getLureRangeLv(int lureType, int levelIndex) const;

    // The casting range box's half size for a course, lure type and level (-1: the saved level).
    // Stand-in until the lure tables' box sizes land: one size per lure type, any course and level.
    std::array<eng::Vector3, BassLure::LureTypeNum> m_RangeBoxStandIn = [] {
        std::array<eng::Vector3, BassLure::LureTypeNum> sizes{};
        sizes.fill(eng::Vector3(1.5f, 0.75f, 1.5f));
        return sizes;
    }();
    eng::Vector3 getLureRangeBox(int /*course*/, int lureType, int /*level*/) const {
        if (lureType < 0 || lureType >= BassLure::LureTypeNum) return m_RangeBoxStandIn[0];
        return m_RangeBoxStandIn[size_t(lureType)];
    }
};

}  // namespace tarn
