// A landed fish in the "Game" scene of every mode, booked through the result panel: however many
// saves its booking makes, they reach the disk as one commit.
#include <gtest/gtest.h>

#include <functional>

#include "engine/io/StorageWriter.h"
#include "tests/support/CatchFixture.h"
#include "tests/support/CountingCommits.h"

namespace {

using tarn::FishType;
using LedgerSceneSize = tarn::SchoolChild::SizeType;
using LedgerSceneMission = tarn::GameManager::MissionType;

class CatchLedgerScenario : public tarn::test::CatchFixture {};

TEST_F(CatchLedgerScenario, ALandingCommitsOnceInEveryMode) {
    struct Case {
        const char* name;
        Status mode;
        std::function<void()> configure;
        Status bookedAs;  // the status the catch is booked under
    };
    const auto versus = [] {
        Mission([](tarn::MissionInfoTbl::MissionInfo& m) {
            m.missionType = LedgerSceneMission::VS_Mission;
            m.npcDataNum = {{0, 0, 30, 0}};
        });
    };
    const auto solo = [] {
        Mission(
            [](tarn::MissionInfoTbl::MissionInfo& m) { m.missionType = LedgerSceneMission::Solo_Mission; });
    };
    const Case kCases[] = {
        {"free fishing", Status::FreeFishing, {}, Status::FreeFishing},
        {"a solo mission", Status::Mission, solo, Status::Mission},
        {"a versus mission", Status::Mission, versus, Status::Mission},
        {"an event outing", Status::Event, {}, Status::Event},
        {"a tournament", Status::Tournament, {}, Status::Tournament},
        {"the tutorial", Status::FreeFishing, {}, Status::Tutorial},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EnterMode(c.mode, tarn::CourseType::ThunderLake, c.configure);
        gm()->PlayerLV(10);
        gm()->PlayerEXP(0);
        gm()->GameStatus(c.bookedAs);
        eng::StorageWriter::WaitAll();
        tarn::test::CountingCommits counting;
        // A monster that beats the kind's best: every book of the catch changes.
        const float grams = gm()->getMaxWeight(int(FishType::Carp)) + 100.0f;
        Land(Landed(FishType::Carp, LedgerSceneSize::Monster, grams, 60.0f));
        eng::StorageWriter::WaitAll();
        EXPECT_EQ(counting.commits.load(), 1);
        EXPECT_EQ(players()->getFishList().size(), 1u);
    }
}

}  // namespace
