/*
 * Reads and updates stars, played flags and open flags by first mapping a course to its array
 * through Pick, then checking the mission number. StarsOf, OncePlayOf and ReleaseOf each wrap Pick
 * for one kind of array and give null for an unknown course, which the public methods turn into a
 * no-op or a default. Totals are added up from the arrays on each call.
 */
#include "game/core/save/SaveData_MissionData.h"

#include "game/core/save/SaveDataIndex.h"

namespace tarn {

namespace {
// Picks a course's array; the arrays are declared with South Wetland before Lake Acer, unlike the
// course numbers.
template <class M, class A>
A* Pick(M& m, CourseType course, A M::*tl, A M::*cl, A M::*nw, A M::*la, A M::*sw, A M::*rr) {
    // The result points into m itself, so writing through it changes the record. The member
    // pointers share one type, so a swapped pair in a caller would still compile and mix up two
    // courses.
    switch (course) {
        case CourseType::ThunderLake:
            return &(m.*tl);
        case CourseType::CircleLake:
            return &(m.*cl);
        case CourseType::NorthWetland:
            return &(m.*nw);
        case CourseType::LakeAcer:
            return &(m.*la);
        case CourseType::SouthWetland:
            return &(m.*sw);
        case CourseType::RedRiver:
            return &(m.*rr);
        default:
            return nullptr;
    }
}

using MD = SaveData::MissionData;
// Each entry needs a case in Pick: the loops over this list dereference StarsOf without a null
// test.
constexpr CourseType kCourses[] = {CourseType::ThunderLake,  CourseType::CircleLake,
                                   CourseType::NorthWetland, CourseType::LakeAcer,
                                   CourseType::SouthWetland, CourseType::RedRiver};
}  // namespace

MD::Stars* MD::StarsOf(CourseType c) {
    return Pick<MD, Stars>(*this, c, &MD::mThunderLakeStarNum, &MD::mCircleLakeStarNum,
                           &MD::mNorthWetlandStarNum, &MD::mLakeAcreStarNum, &MD::mSouthWetlandStarNum,
                           &MD::mRedRiverStarNum);
}
// The other overload only picks an address and writes nothing, so casting const away changes no
// data; the result is const again.
const MD::Stars* MD::StarsOf(CourseType c) const {
    return const_cast<MD*>(this)->StarsOf(c);
}

MD::Flags* MD::OncePlayOf(CourseType c) {
    return Pick<MD, Flags>(*this, c, &MD::mThunderLakeOncePlay, &MD::mCircleLakeOncePlay,
                           &MD::mNorthWetlandOncePlay, &MD::mLakeAcreOncePlay, &MD::mSouthWetlandOncePlay,
                           &MD::mRedRiverOncePlay);
}
const MD::Flags* MD::OncePlayOf(CourseType c) const {
    return const_cast<MD*>(this)->OncePlayOf(c);
}

MD::Flags* MD::ReleaseOf(CourseType c) {
    return Pick<MD, Flags>(*this, c, &MD::mThunderLakeReleasePlay, &MD::mCircleLakeReleasePlay,
                           &MD::mNorthWetlandReleasePlay, &MD::mLakeAcreReleasePlay,
                           &MD::mSouthWetlandReleasePlay, &MD::mRedRiverReleasePlay);
}
const MD::Flags* MD::ReleaseOf(CourseType c) const {
    return const_cast<MD*>(this)->ReleaseOf(c);
}

void MD::setStarNum(CourseType course, int missionIndex, int starNum) {
    Stars* stars = StarsOf(course);
    if (!stars || !SaveDataIndex::Check(missionIndex, OneStageMissionNum, "setStarNum")) return;
    int32_t& stored = (*stars)[size_t(missionIndex)];
    // Only a better result is stored: after 2 stars, 1 changes nothing and 3 replaces it.
    if (starNum > stored) stored = starNum;
}

int MD::getStarNum(CourseType course, int mission) const {
    const Stars* stars = StarsOf(course);
    // -1 tells a bad course apart from a mission without stars, which gives 0, as does a bad
    // mission number.
    if (!stars) return -1;
    if (!SaveDataIndex::Check(mission, OneStageMissionNum, "getStarNum")) return 0;
    return (*stars)[size_t(mission)];
}

int MD::getSumStarNum() const {
    int sum = 0;
    for (CourseType c : kCourses) {
        for (int32_t n : *StarsOf(c)) sum += n;
    }
    return sum;
}

int MD::getMissionClearNum() const {
    int count = 0;
    for (CourseType c : kCourses) count += getMissionCourseClearNum(c);
    return count;
}

int MD::getMissionCourseClearNum(CourseType course) const {
    const Stars* stars = StarsOf(course);
    if (!stars) return 0;
    int count = 0;
    // One star is enough: a course with stars 3, 0, 1 and the rest 0 counts 2 missions here and 4
    // stars in getStarCourseNum.
    for (int32_t n : *stars) count += n >= 1 ? 1 : 0;
    return count;
}

int MD::getStarCourseNum(CourseType course) const {
    const Stars* stars = StarsOf(course);
    if (!stars) return -1;
    int sum = 0;
    for (int32_t n : *stars) sum += n;
    return sum;
}

void MD::checkErrorMissionData() {
    for (CourseType c : kCourses) {
        for (int32_t& n : *StarsOf(c)) {
            // The value is dropped, not pulled into range: 5 becomes 0 and not 3, so the mission
            // counts as not cleared.
            if (n < 1 || n > 3) n = 0;
        }
    }
}

void MD::setOncePlayFlag(CourseType course, int mission, bool flag) {
    Flags* flags = OncePlayOf(course);
    if (flags && SaveDataIndex::Check(mission, OneStageMissionNum, "setOncePlayFlag")) {
        (*flags)[size_t(mission)] = flag;
    }
}

bool MD::getOncePlay(CourseType course, int mission) const {
    const Flags* flags = OncePlayOf(course);
    // The null test must come before the array is read, since && stops at the first false part.
    return flags && SaveDataIndex::Check(mission, OneStageMissionNum, "getOncePlay") &&
           (*flags)[size_t(mission)];
}

// Opening is one-way here: there is no flag argument to close a mission again.
void MD::setCourseRelease(CourseType course, int mission) {
    Flags* flags = ReleaseOf(course);
    if (flags && SaveDataIndex::Check(mission, OneStageMissionNum, "setCourseRelease")) {
        (*flags)[size_t(mission)] = true;
    }
}

bool MD::getCourseRelease(CourseType course, int mission) const {
    const Flags* flags = ReleaseOf(course);
    return flags && SaveDataIndex::Check(mission, OneStageMissionNum, "getCourseRelease") &&
           (*flags)[size_t(mission)];
}

int MD::getCourseReleaseNum(CourseType course) const {
    const Flags* flags = ReleaseOf(course);
    if (!flags) return 0;
    int count = 0;
    for (bool f : *flags) count += f ? 1 : 0;
    return count;
}

}  // namespace tarn
