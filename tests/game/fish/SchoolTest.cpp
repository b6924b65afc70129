// Schools: the depth a spawn takes, and the members' idle swimming with its scheduled calls.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/fish/FishModel.h"
#include "game/fish/SchoolBubbles.h"
#include "game/fish/SchoolController.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"
#include "tests/game/fish/FishTestSupport.h"

namespace tarn {
namespace {

using PT = SchoolController::PositionType;

// Builds the scene each school test needs by hand: a flat lake bottom where the depth matters, and
// a school that hangs below a point at the origin.
class SchoolTest : public test::FishFixture {
  protected:
    // All four corner heights are -depth, so the floor is level. With its origin at -20 and a cell
    // of 40 it runs from -20 to 20 on x and z, which leaves the school's point over the middle and
    // not over an edge.
    void Ground(float depth) {
        eng::GameObject* ground = eng::GameObject::Create("LakeBottom");
        ground->set_layer(8);
        auto* field = ground->AddComponent<eng::HeightFieldCollider>();
        field->set_origin({-20, 0, -20});
        field->SetHeights(2, 2, 40.0f, std::vector<float>(4, -depth));
    }
    // A school of small fish under a point at the origin.
    SchoolController* School() {
        // The school is a child of the point, and the point stays at the origin, so the school's
        // local y can be read directly as its depth below the surface.
        eng::GameObject* point = eng::GameObject::Create("Point");
        eng::GameObject* go = eng::GameObject::Create("FishSchool_Test", point->transform());
        auto* school = go->AddComponent<SchoolController>();
        school->_childPrefab = {"SmallFish"};
        school->_minSpeed = school->_maxSpeed = 1.0f;
        return school;
    }
};

TEST_F(SchoolTest, DepthFromTemperatureLureRuleAndGround) {
    struct Case {
        int temperature;
        int draw;
        float ground;  // metres of water, 0 for none
        GameManager::GameStatusNum mode;
        int lureRule;
        PT type;
        float depth;
    };
    using G = GameManager::GameStatusNum;
    // The draw is compared with the band's shares added up. In band 8 Shallow takes 15 and Middle
    // 25, so a draw of 39 is still Middle and 40 is the first Deep. The depth of that type is then
    // fitted to the ground: Shallow at -0.65 over 2 m keeps 1.35 m clear and stays, while Middle
    // at -1.25 over 0.5 m would be in the ground and goes to half the water, -0.25.
    const Case cases[] = {
        {30, 39, 0.5f, G::FreeFishing, 5, PT::Middle, -0.25f},  // band 8 (15, 25, ..); Middle −1.25 below 0.5
                                                                // m
        {30, 40, 1.9f, G::FreeFishing, 5, PT::Deep, -1.45f},    // −1.75 + 1.9 < 0.3: lifted by 0.3
        {31, 9, 2.0f, G::FreeFishing, 5, PT::Shallow, -0.65f},  // band 9 begins with Shallow 10
        {20, 99, 5.0f, G::FreeFishing, 5, PT::Deep, -1.75f},    // band 5 has no Bottom
        {4, 99, 2.0f, G::FreeFishing, 5, PT::Bottom, -1.0f},    // −2.15 under a 2 m bottom: half way
        {-60, 0, 3.0f, G::FreeFishing, 5, PT::Middle, -1.25f},  // below the table: band 0
        {20, 99, 0.0f, G::FreeFishing, 5, PT::Deep, -0.3f},     // no ground below
        {20, 99, 5.0f, G::Mission, 2, PT::Shallow, -0.65f},     // a lure rule keeps every school shallow
        {20, 99, 5.0f, G::Tournament, 1, PT::Shallow, -0.65f},
        {20, 99, 5.0f, G::Mission, 5, PT::Deep, -1.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.temperature);
        if (c.ground > 0.0f) Ground(c.ground);
        Mode(c.mode);
        // The same rule goes into the mission row and the tournament row, so a case needs no
        // branch on its mode. Rule 5 leaves the drawn depth alone even in a mission, as the last
        // case shows.
        const auto lure = GameManager::LureConditionType(c.lureRule);
        MissionInfoTbl::MissionInfo mission;
        mission.lureTypeRestriction = lure;
        MissionRow(mission);
        TournamentDataTbl::TournamentData tournament;
        tournament.course = CourseType::ThunderLake;
        tournament.lureCondition = lure;
        TournamentRow(tournament);
        StageFlow::Instance()->setWaterTemperature(c.temperature);
        SchoolController* school = School();
        Ints({c.draw});
        school->FishAdjustmentAxisY();
        EXPECT_EQ(school->mPositionType, c.type);
        EXPECT_NEAR(school->transform()->localPosition().y, c.depth, 1e-5f);
        // Despite its name the flag says that ground was found below the school, not that the
        // school is buried: it is expected in each case with a lake bottom and only there.
        EXPECT_EQ(school->mIsUnderGround, c.ground > 0.0f);
        // Destroying the point takes the school with it. The lake bottom has to go too, or the
        // case without ground would still find the 3 m floor of the case before it.
        eng::Destroy(school->transform()->parent()->gameObject());
        if (eng::GameObject* g = eng::GameObject::Find("LakeBottom")) eng::Destroy(g);
        Step();
    }
}

TEST_F(SchoolTest, ArrivalRadiusGrowsWhileTheWaypointIsOutOfReach) {
    SchoolController* school = School();
    // At speed 0 the member can't swim to its waypoint, so only the growing radius could ever
    // bring about an arrival.
    school->_minSpeed = school->_maxSpeed = 0.0f;
    school->_waypointDistance = 2.0f;
    SchoolChild* member = school->AddFish(SchoolChild::SizeType::Small);
    Step();
    // The member's scheduled calls are cancelled so that none of them interferes with the waypoint
    // and the counter set by hand below.
    member->CancelInvoke();
    member->_wayPoint = {100, 0, 0};
    member->_stuckCounter = 0.0f;
    // The 2 in the rate is the _waypointDistance set above, and 30 steps of 1/30 s make the
    // second. The radius reaches 0.5 while the waypoint is 100 away, so no arrival can reset it
    // during the wait.
    Step(30);  // one second: 0.25 × 2 per second
    EXPECT_NEAR(member->_stuckCounter, 0.5f, 1e-4f);
    // Within reach: a new waypoint at once and the radius starts again.
    member->_wayPoint = member->transform()->position();
    Step();
    EXPECT_FLOAT_EQ(member->_stuckCounter, 0.0f);
    EXPECT_NE(member->_wayPoint, eng::Vector3(100, 0, 0));
}

TEST_F(SchoolTest, WaypointsStayUnderTheSurface) {
    // A shallow school whose roaming centre was drawn above the water: every member waypoint is
    // still under it, and a deep one keeps its draw.
    SchoolController* school = School();
    SchoolChild* member = school->AddFish(SchoolChild::SizeType::Small);
    school->_spawnSphereHeight = 1.0f;
    // With a half height of 1 the three centres cover the cases: 4 draws from 3 to 5, wholly above
    // the water; -0.3 draws from -1.3 to 0.7, across the surface; -5 draws from -6 to -4, wholly
    // below.
    for (const float centre : {4.0f, -0.3f, -5.0f}) {
        school->_posBuffer = {0, centre, 0};
        // The waypoints are random, so a single draw could lie under the limit by luck; fifty make
        // a missing limit show.
        for (int i = 0; i < 50; ++i) {
            const float y = member->NewWaypoint().y;
            EXPECT_LE(y, SchoolChild::MaxWaypointHeight) << centre;
            // Only the deep centre has a lower bound to keep. Its draws need no correction, so
            // they must stay at or above -6.
            if (centre < -2.0f) {
                EXPECT_GE(y, centre - 1.0f) << centre;
            }
        }
    }
}

TEST_F(SchoolTest, UpdateDivisorHandsOutFrameSlots) {
    SchoolController* school = School();
    school->_updateDivisor = 3;
    std::vector<SchoolChild*> members;
    for (int i = 0; i < 4; ++i) members.push_back(school->AddFish(SchoolChild::SizeType::Small));
    Step();
    std::vector<int> seeds;
    for (SchoolChild* m : members) seeds.push_back(m->_updateSeed);
    // With a divisor of 3 the seeds go round 1, 2, 1, 2, so members 0 and 2 share a slot, as do 1
    // and 3.
    EXPECT_EQ(seeds, (std::vector<int>{1, 2, 1, 2}));
    // Six frames are two full rounds of the divisor. A member must move in the frames where the
    // counter equals its seed and stand still in the others.
    for (int frame = 0; frame < 6; ++frame) {
        std::vector<eng::Vector3> before;
        for (SchoolChild* m : members) before.push_back(m->transform()->position());
        Step();
        // The counter is read after the step, because the step moves it on and the members are
        // compared with the new value.
        const int counter = school->_updateCounter;
        for (size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ(members[i]->transform()->position() != before[i], members[i]->_updateSeed == counter)
                << "frame " << frame << " member " << i;
        // A member that moves in one frame out of three has to cover three frames of time at once,
        // 3/30 = 0.1 s, or it would swim at a third of its speed.
        EXPECT_NEAR(school->_newDelta, 3.0f / 30.0f, 1e-5f);
    }
}

TEST_F(SchoolTest, SwitchedOffMemberCancelsItsCallsAndBubblesResume) {
    SchoolController* school = School();
    auto* ps = school->gameObject()->AddComponent<eng::ParticleSystem>();
    auto* bubbles = school->gameObject()->AddComponent<SchoolBubbles>();
    bubbles->_bubbleParticles = ps;
    bubbles->_emitEverySecond = 0.1f;
    school->_bubbles = bubbles;
    school->_minSpeed = school->_maxSpeed = 8.0f;  // 0.25 × 8: two bubbles a call
    SchoolChild* member = school->AddFish(SchoolChild::SizeType::Small);
    Step();
    EXPECT_EQ(school->_activeChildren, 1);
    EXPECT_TRUE(member->IsInvoking("EmitBubbles"));
    // Nothing steps between the switch and the checks: the calls and the school's count of active
    // members must change within set_enabled itself, in both directions.
    member->set_enabled(false);
    EXPECT_FALSE(member->IsInvoking());
    EXPECT_EQ(school->_activeChildren, 0);
    member->set_enabled(true);
    EXPECT_TRUE(member->IsInvoking("EmitBubbles"));
    EXPECT_EQ(school->_activeChildren, 1);
    // The bubbles come from a scheduled call, so the test runs until the first one appears and
    // gives up after 2.5 s.
    RunUntil([&] { return ps->particleCount() > 0; }, 2.5f);
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(SchoolTest, MembersAreShownLargerWhileTheCastingCameraIsActive) {
    eng::GameObject* camera = eng::GameObject::Create("CastingCamera");
    StageCameraManager::Instance()->RegisterCamera(StageCameraManager::CameraType::CastingCamera,
                                                   camera->AddComponent<CameraBase>());
    // The camera starts switched off so that the first step shows the member at its own scale.
    camera->SetActive(false);
    SchoolController* school = School();
    SchoolChild* member = school->AddFish(SchoolChild::SizeType::Small);
    member->transform()->set_localScale({0.5f, 0.5f, 0.5f});
    Step();
    EXPECT_FLOAT_EQ(member->transform()->localScale().x, 0.5f);
    camera->SetActive(true);
    Step();
    // The factor is 2.5: 0.5 becomes 1.25. Once the camera is off the scale must be exactly 0.5
    // again, so the enlargement neither stays nor builds up.
    EXPECT_FLOAT_EQ(member->transform()->localScale().x, 1.25f);
    camera->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(member->transform()->localScale().x, 0.5f);
}

TEST_F(SchoolTest, MemberWithoutASchoolSwitchesItselfOff) {
    // The capture must exist before the member does, so that a message logged on creation or in
    // the first step is caught.
    eng::LogCapture log;
    eng::GameObject* go = eng::GameObject::Create("Stray");
    auto* member = go->AddComponent<SchoolChild>();
    Step();
    EXPECT_FALSE(member->enabled());
    EXPECT_TRUE(log.Contains("Stray found no school to swim in: "));
}

}  // namespace
}  // namespace tarn
