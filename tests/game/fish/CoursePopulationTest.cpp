// Every real course and the tutorial, loaded with a seeded generator: the placement and the designer
// data agree (no fault lines), and the population stays within what the data allows.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/fish/Fish.h"
#include "game/fish/FishInfoTbl.h"
#include "game/fish/GenerationProbability.h"
#include "game/fish/SchoolController.h"
#include "game/menus/TitleTutorialGUI.h"
#include "game/outing/LakeBottom.h"
#include "game/outing/StageFlow.h"
#include "game/outing/UnderwaterFightCamera.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

// Runs 28 loads in one test, seven placements by four seasons. Each pass seeds the generator, sets
// course and season on the game manager, builds the lake bottom and has the stage flow place the
// schools. The checks go first over the schools under the returned summary object, then, one frame
// later, over the fish the pass added to FishManager. A name's position here is also its course
// number, cast to CourseType and used as an index into the fish flags, so the order must match
// that enum.
const char* kCourses[6] = {"ThunderLake", "CircleLake",   "NorthWetland",
                           "LakeAcer",    "SouthWetland", "RedRiver"};

class CoursePopulationTest : public test::EngineFixture {
  protected:
    // The clock reads 36000000, 36000007, 36000014 and so on. It is not reset between passes, so a
    // course's depth draws depend on the reads made by the passes before it.
    void SetUp() override {
        EngineFixture::SetUp();
        GameManager::Instance()->GameStatus(GameManager::GameStatusNum::FreeFishing);
        // The depth draws reseed from the clock: a clock that ticks keeps the run repeatable.
        Utility::SetClock([n = 0]() mutable { return 36000000 + 7 * n++; });
    }
    void TearDown() override {
        // The clock is static state and would otherwise carry over into later tests of the same
        // process.
        Utility::SetClock(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(CoursePopulationTest, EveryCourseWithinItsData) {
    std::set<int> kindsSeen;
    for (int c = 0; c < 7; ++c) {
        // Pass 6 lies one past the end of kCourses, so the name must be chosen before the array is
        // read.
        const bool tutorial = c == 6;
        const std::string name = tutorial ? "Tutorial" : kCourses[c];
        SCOPED_TRACE(name);
        GameManager::Instance()->GameStatus(tutorial ? GameManager::GameStatusNum::Tutorial
                                                     : GameManager::GameStatusNum::FreeFishing);
        for (int season = 0; season < 4; ++season) {
            // Each pass gets its own seed: course 3 in season 2 uses 302.
            eng::Random::InitState(100 * c + season);
            FishManager* fm = FishManager::Instance();
            // Fish of earlier passes may still be counted, so the later checks start at this
            // index.
            const int before = fm->FishCount();
            GameManager* gm = GameManager::Instance();
            // The lesson's placement is loaded on the course the lesson runs on.
            const int course = tutorial ? int(TitleTutorialGUI::LessonCourse) : c;
            gm->setCourseType(CourseType(course));
            GameManager::FreeFishingInfo outing;
            outing.season = GameManager::Season(season);
            gm->SetFreeFishingInfo(outing);
            gm->PlayerLV(20);
            // Capture starts before the bottom is built, so errors from both loads are seen.
            eng::LogCapture log;
            eng::GameObject* ground = LakeBottom::Create(name);
            ASSERT_NE(ground, nullptr);
            StageFlow* flow = StageFlow::Instance();
            flow->setWaterTemperature(StageFlow::BaseWaterTemperature(course, season, 1));
            eng::GameObject* summary = flow->LoadFishPlacement(name);
            ASSERT_NE(summary, nullptr);
            for (const auto& line : log.Lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;

            std::set<int> courseKinds;
            // Indexed by course, not c: the tutorial takes the row of the lesson's course.
            for (FishManager::FishType kind : GameManager::GetFishFlgData()[size_t(course)])
                courseKinds.insert(int(kind));
            int fishAtPoints = 0;
            for (eng::Transform* p : summary->transform()->Children()) {
                auto* point = p->gameObject()->GetComponent<GenerationProbability>();
                ASSERT_NE(point, nullptr);
                int here = 0;
                for (eng::Transform* s : p->Children()) {
                    auto* school = s->gameObject()->GetComponent<SchoolController>();
                    here += int(school->_roamers.size());
                    if (school->_roamers.empty()) continue;
                    // Schools sit in the water, above the bottom below them.
                    const eng::Vector3 at = school->transform()->position();
                    eng::RaycastHit hit;
                    // The ray starts at the surface, y = 0, so its length is the depth: a hit at 8
                    // m puts the bottom at -8, and a school at -5 passes.
                    ASSERT_TRUE(
                        eng::Physics::Raycast({at.x, 0, at.z}, eng::Vector3::down(), hit, 100.0f, 1 << 8));
                    EXPECT_LT(at.y, 0.0f);
                    EXPECT_GT(at.y, -15.0f);
                    EXPECT_GE(at.y, -hit.distance);
                }
                // At most three targets and three others per group.
                EXPECT_LE(here, point->GroupNum() * 6) << p->gameObject()->name();
                fishAtPoints += here;
            }
            // Fails if a fish registers without belonging to a school, or the reverse.
            EXPECT_EQ(fm->FishCount() - before, fishAtPoints);
            EXPECT_GT(fishAtPoints, 0);

            Step();  // the fish draw their sizes
            auto table = FishInfoTbl::Instance();
            for (int i = before; i < fm->FishCount(); ++i) {
                const Fish* fish = fm->FishList()[size_t(i)].Get();
                const int kind = int(fish->getFishType());
                kindsSeen.insert(kind);
                EXPECT_TRUE(courseKinds.count(kind)) << kind;
                const auto info = table->getFishInfo(kind);
                const int size = int(fish->SizeType());
                EXPECT_GE(fish->Weight(), info.averageWeight[size] - info.weightRange[size] - 0.01f);
                EXPECT_LE(fish->Weight(), info.averageWeight[size] + info.weightRange[size] + 0.01f);
                // The lower bound is looser than the upper: average 40 and range 5 allow 33.99 to
                // 45.01.
                EXPECT_GE(fish->CentimeterSize(),
                          info.averageSize[size] - 1.2f * info.sizeRange[size] - 0.01f);
                EXPECT_LE(fish->CentimeterSize(), info.averageSize[size] + info.sizeRange[size] + 0.01f);
                EXPECT_GT(fish->FishMaxtLife(), 0.0f);
                EXPECT_NE(fish->FishMaxtLife(), 250.0f);  // every weight falls in a life band
            }
            eng::Destroy(summary);
            // A bottom left behind could be hit by the next pass's rays.
            eng::Destroy(ground);
            Step();
        }
    }
    // Counts over all passes, so a change of seeds can lose a rarely drawn kind.
    EXPECT_EQ(kindsSeen.size(), 12u);  // every kind lives somewhere
}

}  // namespace
}  // namespace tarn
