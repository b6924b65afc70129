// The missions' unlock pass: each rule kind, the order within one pass, compound rules, flags
// never cleared, and a rule naming a mission the course does not have.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/tables/MissionInfoReleaseTbl.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"

namespace {

using tarn::MissionInfoReleaseTbl;
using Rule = MissionInfoReleaseTbl::MissionInfoRelease;
using MRT = tarn::GameManager::MissionReleaseType;
using Course = tarn::GameManager::CourseType;

class MissionUnlock : public tarn::test::GameManagerFixture {
  protected:
    // Circle lake's rules: mission 0 always open, the others as given (never by default).
    void Rules(const std::vector<std::pair<int, Rule>>& rules) {
        auto table = std::make_shared<MissionInfoReleaseTbl>();
        for (const auto& [mission, rule] : rules) table->m_MissionInfo[size_t(mission)] = rule;
        gm->m_MissionInfoRelease[size_t(Course::CircleLake)] = table;
    }
    static Rule Make(MRT type) {
        Rule r;
        r.missionType = type;
        return r;
    }
    bool Open(int mission) const { return gm->isCourseRelease(Course::CircleLake, mission); }
    void Stars(int mission, int stars) { gm->setStarNum(Course::CircleLake, mission, stars); }
};

TEST_F(MissionUnlock, EachRuleKindOpensItsMission) {
    Rule level = Make(MRT::LvRelease);
    level.playerLv = 5;
    Rule star = Make(MRT::StarRelease);
    star.MissionStarNo = 0;
    star.StarNum = 2;
    Rule clear = Make(MRT::CrearNumRelease);  // mission 0 cleared and two clears on the course
    clear.MissionCrearNo = 0;
    clear.CrearNum = 2;
    Rule released = Make(MRT::ReleaseNumRelease);  // mission 9 open and one clear
    released.MissionCrearNo = 9;
    released.CrearNum = 1;
    Rule count = Make(MRT::MissionNumRelease);  // three missions open
    count.MissionReleaseNum = 3;
    Rule none = Make(MRT::NoneRelease);
    Rules({{1, none}, {2, none}, {3, count}, {4, level}, {5, star}, {6, clear}, {7, released}, {9, level}});
    gm->PlayerLV(4);
    gm->checkReleaseCourse();
    // Missions 0..2 open earlier in the same pass, so the count of three passes at mission 3.
    for (int m : {0, 1, 2, 3}) EXPECT_TRUE(Open(m)) << m;
    for (int m : {4, 5, 6, 7, 8, 9}) EXPECT_FALSE(Open(m)) << m;

    gm->PlayerLV(5);
    Stars(0, 1);
    gm->checkReleaseCourse();
    EXPECT_TRUE(Open(4));
    EXPECT_TRUE(Open(9));
    EXPECT_FALSE(Open(5)) << "one star of two";
    EXPECT_FALSE(Open(6)) << "one clear of two";
    EXPECT_FALSE(Open(7)) << "mission 9 opened after mission 7's rule was read";
    gm->checkReleaseCourse();
    EXPECT_TRUE(Open(7)) << "the next pass sees it";

    Stars(0, 2);
    Stars(12, 1);
    gm->checkReleaseCourse();
    EXPECT_TRUE(Open(5));
    EXPECT_TRUE(Open(6));

    // A cleared count without mission 0's own star is not enough.
    Rule other = clear;
    other.MissionCrearNo = 15;
    Rules({{6, other}});
    gm->setCourseRelease(Course::CircleLake, 6);  // already open: stays open whatever the rule says
    gm->checkReleaseCourse();
    EXPECT_TRUE(Open(6));
    EXPECT_EQ(gm->getMissionClearNum(Course::CircleLake), 2);
}

TEST_F(MissionUnlock, CompoundRulesNeedAllOrAnyOfTheirMissions) {
    struct Case {
        const char* name;
        bool all;
        std::array<int, 5> missions;
        std::vector<int> starred;
        bool open;
    };
    const Case kCases[] = {
        {"all of none", true, {-1, -1, -1, -1, -1}, {}, true},
        {"any of none", false, {-1, -1, -1, -1, -1}, {1, 2}, false},
        {"any: mission 4", false, {-1, 4, -1, 7, -1}, {4}, true},
        {"any: mission 7", false, {-1, 4, -1, 7, -1}, {7}, true},
        {"any: neither", false, {-1, 4, -1, 7, -1}, {5}, false},
        {"all: only 4", true, {-1, 4, -1, 7, -1}, {4}, false},
        {"all: both", true, {-1, 4, -1, 7, -1}, {4, 7}, true},
    };
    for (const Case& c : kCases) {
        gm->DataTakeoverInitData();  // a fresh save
        Rule rule = Make(MRT::MissionCompoundingRelease);
        rule.isAndOr = c.all;
        rule.MissionData = c.missions;
        Rules({{10, rule}});
        for (int m : c.starred) Stars(m, 1);
        gm->checkReleaseCourse();
        EXPECT_EQ(Open(10), c.open) << c.name;
    }
}

TEST_F(MissionUnlock, ARuleNamingAMissionOutsideTheCourseFailsWithALogLine) {
    eng::LogCapture log;
    Rule star = Make(MRT::StarRelease);
    star.MissionStarNo = 20;
    star.StarNum = 0;
    Rule compound = Make(MRT::MissionCompoundingRelease);
    compound.isAndOr = false;
    compound.MissionData = {0, 25, -1, -1, -1};
    Rule released = Make(MRT::ReleaseNumRelease);
    released.MissionCrearNo = -3;
    Rules({{1, star}, {2, compound}, {3, released}});
    // A course without its rule table is skipped; the others are still opened.
    gm->m_MissionInfoRelease[size_t(Course::ThunderLake)].reset();
    Stars(0, 3);
    gm->checkReleaseCourse();
    for (int m : {1, 2, 3}) EXPECT_FALSE(Open(m)) << m;
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "course 1 mission 1: its rule names mission 20"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "course 1 mission 2: its rule names mission 25"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "course 1 mission 3: its rule names mission -3"));
    EXPECT_FALSE(gm->isCourseRelease(Course::ThunderLake, 0));
    EXPECT_TRUE(gm->isCourseRelease(Course::RedRiver, 0));
}

TEST_F(MissionUnlock, TheShippedRulesOpenEveryMissionOfEveryCourseInTime) {
    // A player who clears each mission as it opens, with three stars, reaches all twenty.
    gm->PlayerLV(99);
    for (int c = 0; c < 6; ++c) {
        const Course course = Course(c);
        for (int pass = 0; pass < 25; ++pass) {
            gm->checkReleaseCourseCore(course);
            for (int m = 0; m < 20; ++m)
                if (gm->isCourseRelease(course, m)) gm->setStarNum(course, m, 3);
        }
        EXPECT_EQ(gm->getCourseReleaseNum(course), 20) << c;
    }
}

}  // namespace
