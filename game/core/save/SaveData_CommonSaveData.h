// The common record ("common.dat"): settings of the installation, the vibration switch and the
// application version last seen, plus reserved fields that are stored and carried.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/save/SaveData.h"

namespace tarn {

class SaveData::CommonSaveData {
  public:
    bool isVibration = true;
    bool isLockApply = false;
    bool isErrorXXX = false;
    bool isExtra1 = false;
    bool isExtra2 = false;
    int32_t m_Version = 0;  // major × 100000 + minor × 100 + patch
    int32_t m_Location_Num = 0;
    std::optional<std::string> m_Location;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("isVibration", s.isVibration);
        v("isLockApply", s.isLockApply);
        v("isErrorXXX", s.isErrorXXX);
        v("isExtra1", s.isExtra1);
        v("isExtra2", s.isExtra2);
        v("m_Version", s.m_Version);
        v("m_Location_Num", s.m_Location_Num);
        v("m_Location", s.m_Location);
    }

    bool IsVibration() const { return isVibration; }
    void IsVibration(bool v) { isVibration = v; }
    int Version() const { return m_Version; }
    void Version(int v) { m_Version = v; }

    bool operator==(const CommonSaveData&) const = default;
};

}  // namespace tarn
