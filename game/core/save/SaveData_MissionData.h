// The mission record ("mission.dat"): stars, played and open flags of the 20 missions of each course.
#pragma once

#include <array>
#include <cstdint>

#include "game/core/save/SaveData.h"
#include "game/core/types/SaveEnums.h"

namespace tarn {

// Holds one fixed array per course for stars, played flags and open flags, and offers them by
// course and mission number. The private selectors turn a course into its array, so the public
// methods need no switch of their own. Fields is the one list that hands the members to a visitor.
class SaveData::MissionData {
  public:
    // Sizes the arrays and is also the bound for mission numbers, 0 to 19.
    static constexpr int OneStageMissionNum = 20;
    using Stars = std::array<int32_t, OneStageMissionNum>;
    using Flags = std::array<bool, OneStageMissionNum>;

    // 0 means not cleared; setStarNum only ever raises a value.
    Stars mThunderLakeStarNum{};
    Stars mCircleLakeStarNum{};
    Stars mNorthWetlandStarNum{};
    Stars mSouthWetlandStarNum{};
    Stars mLakeAcreStarNum{};
    Stars mRedRiverStarNum{};
    Flags mThunderLakeOncePlay{};
    Flags mCircleLakeOncePlay{};
    Flags mNorthWetlandOncePlay{};
    Flags mSouthWetlandOncePlay{};
    Flags mLakeAcreOncePlay{};
    Flags mRedRiverOncePlay{};
    Flags mThunderLakeReleasePlay{};
    Flags mCircleLakeReleasePlay{};
    Flags mNorthWetlandReleasePlay{};
    Flags mSouthWetlandReleasePlay{};
    Flags mLakeAcreReleasePlay{};
    Flags mRedRiverReleasePlay{};
    // Passed through Fields and compared like the rest, while getSumStarNum and getMissionClearNum
    // work from the arrays.
    int32_t mAllStarNum = 0;
    int32_t mAllClearMissionNum = 0;

    // Self may be const or not, so one list can serve a visitor that reads and one that writes. A
    // new member must be added here too, or visitors miss it while operator== still compares it.
    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("mThunderLakeStarNum", s.mThunderLakeStarNum);
        v("mCircleLakeStarNum", s.mCircleLakeStarNum);
        v("mNorthWetlandStarNum", s.mNorthWetlandStarNum);
        v("mSouthWetlandStarNum", s.mSouthWetlandStarNum);
        v("mLakeAcreStarNum", s.mLakeAcreStarNum);
        v("mRedRiverStarNum", s.mRedRiverStarNum);
        v("mThunderLakeOncePlay", s.mThunderLakeOncePlay);
        v("mCircleLakeOncePlay", s.mCircleLakeOncePlay);
        v("mNorthWetlandOncePlay", s.mNorthWetlandOncePlay);
        v("mSouthWetlandOncePlay", s.mSouthWetlandOncePlay);
        v("mLakeAcreOncePlay", s.mLakeAcreOncePlay);
        v("mRedRiverOncePlay", s.mRedRiverOncePlay);
        v("mThunderLakeReleasePlay", s.mThunderLakeReleasePlay);
        v("mCircleLakeReleasePlay", s.mCircleLakeReleasePlay);
        v("mNorthWetlandReleasePlay", s.mNorthWetlandReleasePlay);
        v("mSouthWetlandReleasePlay", s.mSouthWetlandReleasePlay);
        v("mLakeAcreReleasePlay", s.mLakeAcreReleasePlay);
        v("mRedRiverReleasePlay", s.mRedRiverReleasePlay);
        v("mAllStarNum", s.mAllStarNum);
        v("mAllClearMissionNum", s.mAllClearMissionNum);
    }

    // A course outside ThunderLake .. RedRiver is invalid: setters do nothing, getters give -1 for
    // star counts, 0 for counts of missions and false for flags.
    void setStarNum(CourseType course, int missionIndex, int starNum);
    int getStarNum(CourseType course, int mission) const;
    int getSumStarNum() const;
    int getMissionClearNum() const;
    int getMissionCourseClearNum(CourseType course) const;
    // Sum of the course's stars, at most 60 when each mission holds up to 3.
    int getStarCourseNum(CourseType course) const;
    // Star counts outside 1 to 3 become 0.
    void checkErrorMissionData();

    // Can only mark a mission as played; clearing the mark goes through setOncePlayFlag.
    void setOncePlay(CourseType course, int mission) { setOncePlayFlag(course, mission, true); }
    void setOncePlayFlag(CourseType course, int mission, bool flag);
    bool getOncePlay(CourseType course, int mission) const;

    void setCourseRelease(CourseType course, int mission);
    bool getCourseRelease(CourseType course, int mission) const;
    int getCourseReleaseNum(CourseType course) const;

    bool operator==(const MissionData&) const = default;

  private:
    // Null for an invalid course, so test before use. Otherwise the pointer leads into this record
    // and lasts only as long as it does.
    Stars* StarsOf(CourseType course);
    const Stars* StarsOf(CourseType course) const;
    Flags* OncePlayOf(CourseType course);
    const Flags* OncePlayOf(CourseType course) const;
    Flags* ReleaseOf(CourseType course);
    const Flags* ReleaseOf(CourseType course) const;
};

}  // namespace tarn
