// The retrieve's rules, each worked out by hand: line shortening and its clamps, the rod-to-lure length,
// the reel speed ramps, the retrieve pose from the stick, the landing distance and life share, the
// landing view's place, the mission cast limit and where the rod sits.
#include <gtest/gtest.h>

#include <cmath>

#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/fish/FishManager.h"
#include "game/language/LanguageManager.h"
#include "game/outing/CameraBase.h"
#include "game/outing/StageCameraManager.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using D = Player::Direction;

// The arguments are line length, rod-to-lure length, speed and time step. A positive speed
// shortens the line by speed × dt, a negative one lengthens it, and the clamp to 1..50 comes after
// the step.
TEST(RetrieveRules, LineShortensFasterWhileSlackAndStaysWithinOneToFifty) {
    struct Case {
        float len, lureLength, speed, dt, want;
    };
    // The slack factor applies only when len is greater than lureLength, so the equal row moves at
    // plain speed. The low clamp row is slack too: 1.2 - 2 × 2.5 = -3.8, held at 1. In the high
    // clamp row 49 + 5 = 54 is held at 50.
    const Case kCases[] = {
        {10.0f, 8.0f, 0.7f, 1.0f, 10.0f - 0.7f * 2.5f},  // line longer than rod to lure: 2.5 times
        {10.0f, 10.0f, 0.7f, 1.0f, 9.3f},                // equal: plain speed
        {10.0f, 12.0f, 0.7f, 1.0f, 9.3f},
        {1.2f, 0.0f, 2.0f, 1.0f, 1.0f},      // never below 1 m
        {49.0f, 60.0f, -5.0f, 1.0f, 50.0f},  // a fish taking line: never above 50 m
        {20.0f, 5.0f, 0.0f, 1.0f, 20.0f},
    };
    for (const auto& c : kCases)
        EXPECT_NEAR(Player::NextLineLength(c.len, c.lureLength, c.speed, c.dt), c.want, 1e-5f) << c.len;
}

// Heights are taken relative to y = 0, so a lure below the surface counts as negative: 2 + (-1) =
// 1. With the 3-4-5 triangle on the flat this gives sqrt(26), about 5.1.
TEST(RetrieveRules, RodToLureLengthAddsTheHeightsAndTensionKeepsItsSign) {
    float xz = 0.0f;
    // Rod tip 2 m up, lure 1 m down: the heights add to 1, not 3.
    EXPECT_NEAR(Player::LureLength({0, 2, 0}, {3, -1, 4}, &xz), std::sqrt(25.0f + 1.0f), 1e-5f);
    // The out parameter carries the horizontal distance alone, sqrt(3² + 4²) = 5, with no height
    // in it.
    EXPECT_NEAR(xz, 5.0f, 1e-5f);
    EXPECT_NEAR(Player::LineTension(9.0f, 5.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(Player::LineTension(5.0f, 9.0f), -2.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Player::LineTension(4.0f, 4.0f), 0.0f);
}

// The result is the next speed, not a change to it. A negative speed means that line runs out,
// which is the case the -5 row of the line length test covers.
TEST(RetrieveRules, ReelSpeedRamps) {
    struct Case {
        const char* what;
        float speed;
        bool in, out, fight, near;
        // A rate per second taken off the speed while a fish pulls: 3 × 0.1 = 0.3 in one step. It
        // counts only with both out and fight set.
        float reelOutSpd;
        // The lure number decides the cap outside a fight: 2 may reach 0.7, while 5 stops at 0.35.
        // Lure 9 with the fast flag passes 0.35 and gets to 0.41.
        int lure;
        bool fast;
        float want;
    };
    const float dt = 0.1f;
    // With dt = 0.1 one step is 0.07 normally, 0.2 in a fight and 0.2 / 100 = 0.002 near the boat.
    // The capped rows start less than a step under their cap, so the sum overshoots: 0.68 + 0.07 =
    // 0.75 becomes 0.7. Idle drops from 0.5 to 0 at once, without a ramp down.
    const Case kCases[] = {
        {"idle", 0.5f, false, false, false, false, 0, 2, false, 0.0f},
        {"reel in ramps by 0.7 a second", 0.0f, true, false, false, false, 0, 2, false, 0.07f},
        {"reel in capped at 0.7", 0.68f, true, false, false, false, 0, 2, false, 0.7f},
        {"fall lure capped at 0.35", 0.34f, true, false, false, false, 0, 5, false, 0.35f},
        {"fall lure fast retrieve back to 0.7", 0.34f, true, false, false, false, 0, 9, true, 0.34f + 0.07f},
        {"fight ramps by 2 a second", 0.0f, true, false, true, false, 0, 2, false, 0.2f},
        {"fight capped at 2", 1.9f, true, false, true, false, 0, 2, false, 2.0f},
        {"fight near the boat 100 times slower", 1.0f, true, false, true, true, 0, 2, false, 1.0f + 0.002f},
        {"fish takes line", 0.5f, false, true, true, false, 3.0f, 2, false, 0.5f - 0.3f},
        {"letting out without a fish leaves it", 0.5f, false, true, false, false, 3.0f, 2, false, 0.5f},
        {"reel in wins over reel out", 0.0f, true, true, false, false, 3.0f, 2, false, 0.07f},
    };
    for (const auto& c : kCases)
        EXPECT_NEAR(Player::NextRetrieveSpeed(c.speed, c.in, c.out, c.fight, c.near, c.reelOutSpd, c.lure,
                                              c.fast, dt),
                    c.want, 1e-5f)
            << c.what;
}

// Each axis has its own threshold of 0.3, which itself counts as pushed. A diagonal needs both
// axes past it, and pulling the stick down has no pose: (-0.29, -1) stays Front and (1, -1) is
// plain Right.
TEST(RetrieveRules, PoseFromTheStick) {
    struct Case {
        float x, y;
        D want;
    };
    const Case kCases[] = {
        {0.0f, 0.0f, D::Front},    {0.3f, 0.3f, D::RightUp}, {0.3f, 0.29f, D::Right},
        {0.29f, 0.3f, D::FrontUp}, {-0.3f, 0.3f, D::LeftUp}, {-0.3f, 0.0f, D::Left},
        {-0.29f, -1.0f, D::Front}, {1.0f, -1.0f, D::Right},  {-1.0f, 1.0f, D::LeftUp},
    };
    for (const auto& c : kCases) EXPECT_EQ(Player::RetrieveDirection(c.x, c.y), c.want) << c.x << "," << c.y;
}

// The life share is current life over maximum, 29 / 100 = 0.29, and a maximum of 0 or less skips
// the division.
TEST(RetrieveRules, LandingDistanceAndLifeShare) {
    EXPECT_FLOAT_EQ(Player::LandingDistance(false), 3.0f);
    EXPECT_FLOAT_EQ(Player::LandingDistance(true), 9.84f);
    EXPECT_FLOAT_EQ(Player::LifeRate(29.0f, 100.0f), 0.29f);
    // A maximum of 0 would divide by zero: such a fish reads as full, so it is never landable.
    EXPECT_FLOAT_EQ(Player::LifeRate(0.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Player::LifeRate(-1.0f, -1.0f), 1.0f);
}

// Only x follows the scale. Halfway, 1.075 gives t = 0.475 / 0.95 = 0.5 and x = -0.05 - 0.1025 =
// -0.1525. Scales of 0.2 and 3 fall outside the range and take the end values.
TEST(RetrieveRules, LandingViewPlaceBlendsWithTheFishScale) {
    struct Case {
        float scale, x;
    };
    // t = (scale - 0.6) / 0.95, clamped; x = -0.05 + t * (-0.205).
    const Case kCases[] = {
        {0.6f, -0.05f}, {1.55f, -0.255f}, {1.075f, -0.1525f}, {0.2f, -0.05f}, {3.0f, -0.255f}};
    for (const auto& c : kCases) {
        const eng::Vector3 p = Player::LandingFishPosition(c.scale);
        EXPECT_NEAR(p.x, c.x, 1e-5f) << c.scale;
        EXPECT_FLOAT_EQ(p.y, 0.0f);
        EXPECT_FLOAT_EQ(p.z, -500.0f);
    }
}

// Sets up the managers and one player for the rules that read the catch, the mission, the phase or
// the fight state instead of plain numbers. The base SetUp runs before any object is created.
class RetrieveSceneTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LanguageManager::Instance().SetLanguage(SystemLanguage::Japanese);
        pm = eng::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        player = eng::GameObject::Create("Player")->AddComponent<Player>();
        // A phase outside the retrieve, so a test that needs one has to switch to it explicitly.
        player->CurrentPhase = Player::Phase::CastPoint;
        pm->RegisterPlayer(player);
        fm = eng::GameObject::Create("FishManager")->AddComponent<FishManager>();
    }
    // Enters a catch the two ways the goals need: as a weighed entry in the list, and as a kind
    // through setFishKind. Weights are in grams, and smallOrMore is set so that the fish counts as
    // a keeper.
    void AddCatch(FishType type, float grams) {
        PlayerManager::PlayerGetFishList e;
        e.fishType = type;
        e.weight = grams;
        e.smallOrMore = true;
        pm->SetGetFish(e);
        pm->setFishKind(int(type));
    }
    PlayerManager* pm = nullptr;
    Player* player = nullptr;
    FishManager* fm = nullptr;
};

TEST_F(RetrieveSceneTest, MissionGoalsByConditionInGramsInEitherLanguage) {
    using C = GameManagerTypes::ConditionType;
    // The rows below rest on these sums: three fish, two kinds, 1500 g in all and 1400 g of bass.
    AddCatch(FishType::LargeMouthBass, 900.0f);
    AddCatch(FishType::LargeMouthBass, 500.0f);
    AddCatch(FishType::BlueGill, 100.0f);
    struct Case {
        const char* what;
        C condition;
        FishType kind;
        int n;
        int grams;
        float pounds;
        float gross, grossPounds;
        // english picks which figures are compared: the pound fields when true, the gram fields
        // when false. Each row fills only the side it uses and leaves the other at 0.
        bool english, met;
    };
    // Limits are inclusive: 1500 g meets 1500 and the 500 g bass meets 500, while at 501 only the
    // 900 g fish is left. The "two kinds" row names bass yet is met, so the target kind does not
    // filter a count of kinds.
    const Case kCases[] = {
        {"three keepers of any kind", C::Solo_FishNum, FishType::Any, 3, 0, 0, 0, 0, false, true},
        {"four keepers of any kind", C::Solo_FishNum, FishType::Any, 4, 0, 0, 0, 0, false, false},
        {"two bass", C::Solo_FishNum, FishType::LargeMouthBass, 2, 0, 0, 0, 0, false, true},
        {"two bluegill", C::Solo_FishNum, FishType::BlueGill, 2, 0, 0, 0, 0, false, false},
        {"two kinds", C::Solo_FishNumKide, FishType::LargeMouthBass, 2, 0, 0, 0, 0, false, true},
        {"three kinds", C::Solo_FishNumKide, FishType::Any, 3, 0, 0, 0, 0, false, false},
        {"1500 g in all", C::Solo_FishTotalWeigtht, FishType::Any, 0, 0, 0, 1500.0f, 0, false, true},
        {"1501 g in all", C::Solo_FishTotalWeigtht, FishType::Any, 0, 0, 0, 1501.0f, 0, false, false},
        {"1400 g of bass", C::Solo_FishTotalWeigtht, FishType::LargeMouthBass, 0, 0, 0, 1400.0f, 0, false,
         true},
        // 3.3 lb is 1496.85 g: met by 1500 g; 3.31 lb is 1501.39 g: not. A pound figure read as grams
        // would let every catch pass.
        {"3.3 lb in all", C::Solo_FishTotalWeigtht, FishType::Any, 0, 0, 0, 0, 3.3f, true, true},
        {"3.31 lb in all", C::Solo_FishTotalWeigtht, FishType::Any, 0, 0, 0, 0, 3.31f, true, false},
        {"two of 500 g", C::Solo_FishWeigthtThatsAll, FishType::Any, 2, 500, 0, 0, 0, false, true},
        {"two of 501 g", C::Solo_FishWeigthtThatsAll, FishType::Any, 2, 501, 0, 0, 0, false, false},
        // 1.1 lb is 498.95 g: two fish weigh that; 1.2 lb is 544.31 g: only one.
        {"two of 1.1 lb", C::Solo_FishWeigthtThatsAll, FishType::Any, 2, 0, 1.1f, 0, 0, true, true},
        {"two of 1.2 lb", C::Solo_FishWeigthtThatsAll, FishType::Any, 2, 0, 1.2f, 0, 0, true, false},
        {"versus conditions are not this check's", C::VS_FishNum, FishType::Any, 99, 0, 0, 0, 0, false, true},
    };
    for (const auto& c : kCases) {
        MissionInfoTbl::MissionInfo m;
        m.conditionType = c.condition;
        m.targetFishName = c.kind;
        m.necessaryFishNum = c.n;
        m.necessaryFishWeight = c.grams;
        m.necessaryFishWeightLbs = c.pounds;
        m.fishGrossWeight = c.gross;
        m.fishGrossWeightLbs = c.grossPounds;
        EXPECT_EQ(Player::MissionGoalMet(*pm, m, c.english), c.met) << c.what;
    }
}

// The panel appears when the cast count equals the limit and the goal is still unmet. With a limit
// of 3, cast 2 is too early and cast 4 no longer triggers it.
TEST_F(RetrieveSceneTest, CastLimitShowsTheFailureOnlyOnTheLimitingCastShortOfTheGoal) {
    GameManager* gm = GameManager::Instance();
    gm->GameStatus(GameManager::GameStatusNum::Mission);
    gm->MissionNum(0);
    MissionInfoTbl::MissionInfo m;
    m.castingRestriction = 3;
    m.conditionType = GameManagerTypes::ConditionType::Solo_FishNum;
    m.necessaryFishNum = 1;
    // The same row goes into each table, so the result does not depend on which one mission 0 is
    // read from. SetmissionInfo has to follow a change to the tables.
    for (auto& t : gm->m_MissionInfo) t.rows = {m};
    gm->SetmissionInfo();
    eng::GameObject* failed = eng::GameObject::Create("MissionFailed");
    failed->SetActive(false);
    player->mMissionFailed = failed;

    struct Case {
        int casts;
        bool caught, shown;
    };
    // The caught row must stay last: the fish remains in the player manager's list, so any row
    // after it would meet the goal as well.
    const Case kCases[] = {{2, false, false}, {3, false, true}, {4, false, false}, {3, true, false}};
    for (const auto& c : kCases) {
        // Hidden again for each row, so a panel shown by the cast 3 row cannot carry over into the
        // next.
        failed->SetActive(false);
        if (c.caught && pm->getFishNum() == 0) AddCatch(FishType::LargeMouthBass, 800.0f);
        player->mCastingNum = c.casts;
        player->FishedReset();
        EXPECT_EQ(failed->activeSelf(), c.shown) << c.casts << " caught " << c.caught;
    }
    // A mission without a limit never fails here.
    m.castingRestriction = -1;
    // The count is set to -1 too, so it equals the restriction: a bare comparison of the two would
    // show the panel. The list is cleared first, because the bass caught above would meet the goal
    // and hide that.
    for (auto& t : gm->m_MissionInfo) t.rows = {m};
    gm->SetmissionInfo();
    pm->getFishList().clear();
    failed->SetActive(false);
    player->mCastingNum = -1;
    player->CheckCastingNum();
    EXPECT_FALSE(failed->activeSelf());
    gm->GameStatus(GameManager::GameStatusNum::FreeFishing);
}

// Walks one rod through three parents in turn: the hand, the underwater camera once a fight
// starts, then the jump camera. The fight flag stays on during the jump, so the jump has to take
// precedence.
TEST_F(RetrieveSceneTest, TheRodSitsInTheHandOrBeforeTheFightCameras) {
    eng::GameObject* hand = eng::GameObject::Create("RightHand");
    hand->transform()->set_position({1, 2, 3});
    eng::GameObject* under = eng::GameObject::Create("UnderFightCamera");
    under->transform()->set_position({0, -5, 0});
    auto* cameras = eng::GameObject::Create("StageCameraManager")->AddComponent<StageCameraManager>();
    eng::GameObject* jump = eng::GameObject::Create("FishJumpCamera");
    // The jump camera is found through its registration with the camera manager, whereas the
    // underwater one is a field of the player.
    cameras->RegisterCamera(StageCameraManager::CameraType::FishJumpCamera, jump->AddComponent<CameraBase>());
    eng::GameObject* rod = eng::GameObject::Create("Rod");
    player->m_SaoLure = rod;
    player->m_PlayerRightHandAttach = hand;
    player->m_UnderFightCamera = under;
    player->RodOffset = {1.5f, 0, 0};
    player->RodOffsetY = {0, 2, 2};

    player->AttachRodUpdate();
    EXPECT_EQ(rod->transform()->parent(), hand->transform());
    // A zero local position puts the rod exactly at the hand, so its world position is the hand's
    // (1, 2, 3).
    EXPECT_EQ(rod->transform()->localPosition(), eng::Vector3());
    EXPECT_EQ(rod->transform()->position(), eng::Vector3(1, 2, 3));

    fm->IsFighting(true);
    player->AttachRodUpdate();
    EXPECT_EQ(rod->transform()->parent(), under->transform());
    // (0, 0.25, -4) + (1.5, 0, 0) + (0, 2, 2)
    EXPECT_EQ(rod->transform()->localPosition(), eng::Vector3(1.5f, 2.25f, -2.0f));
    const eng::Vector3 e = rod->transform()->localEulerAngles();
    // The same tilt as -60 degrees, read back in the 0 to 360 range.
    EXPECT_NEAR(e.x, 300.0f, 1e-3f);
    EXPECT_NEAR(e.y, 0.0f, 1e-3f);

    fm->IsJump(true);
    player->AttachRodUpdate();
    EXPECT_EQ(rod->transform()->parent(), jump->transform());
    EXPECT_EQ(rod->transform()->localPosition(), eng::Vector3(1.5f, 2.0f, 0.0f));
}

// Outside the retrieve the call is ignored and the pose stays Front. Both the waiting and the
// reeling phase accept it, and each uses a different direction so that a leftover value cannot
// pass.
TEST_F(RetrieveSceneTest, RetrieveDirectionChangesOnlyWhileRetrieving) {
    player->CurrentPhase = Player::Phase::CastPoint;
    player->SetRitriaveDirection(D::Left);
    EXPECT_EQ(player->mRitriaveDir, D::Front);
    player->CurrentPhase = Player::Phase::WaitRitriave;
    player->SetRitriaveDirection(D::Left);
    EXPECT_EQ(player->mRitriaveDir, D::Left);
    player->CurrentPhase = Player::Phase::Ritriave;
    player->SetRitriaveDirection(D::RightUp);
    EXPECT_EQ(player->mRitriaveDir, D::RightUp);
}

}  // namespace
}  // namespace tarn
