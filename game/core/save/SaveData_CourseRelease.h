// The course-release record ("corseRelease.dat"): which of the six courses are open.
#pragma once

#include <array>

#include "game/core/save/SaveData.h"
#include "game/core/types/SaveEnums.h"

namespace tarn {

class SaveData::CourseRelease {
  public:
    static constexpr int CourseNum = 6;

    std::array<bool, CourseNum> m_CourseRelease{};

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("m_CourseRelease", s.m_CourseRelease);
    }

    std::array<bool, CourseNum>& CourseReleaseFlag() { return m_CourseRelease; }
    const std::array<bool, CourseNum>& CourseReleaseFlag() const { return m_CourseRelease; }
    // Opens a course; anything but ThunderLake .. RedRiver changes nothing.
    void AddCourseReleaseFlag(CourseType course) {
        const int c = int(course);
        if (c >= 0 && c < CourseNum) m_CourseRelease[size_t(c)] = true;
    }

    bool operator==(const CourseRelease&) const = default;
};

}  // namespace tarn
