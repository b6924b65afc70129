/*
 * Checks the lure that the game scene hangs on a player: which model is picked, where holder,
 * model and line sit, and how the lure reacts to its motions, the ground, water, a fight and debug
 * mode. The scene tests share one setup that builds the lure and runs a first frame. From there a
 * test writes shared state, mainly the lure position in the player manager's casting info, runs
 * Step so that the components react, and reads back the holder, the model or that same position.
 * Writes therefore come before the Step that is to see them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ModelAsset.h"
#include "engine/ui/Text.h"
#include "game/angler/BassLure.h"
#include "game/angler/Line.h"
#include "game/angler/LureAction.h"
#include "game/angler/LureAnimController.h"
#include "game/angler/LureMovement.h"
#include "game/angler/LureRopeEnd.h"
#include "game/angler/LureWaterMove.h"
#include "game/angler/PlayerManager.h"
#include "game/angler/WaterCollision.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/debug/DebugManager.h"
#include "game/fish/FishManager.h"
#include "game/scenes/GameScene.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using V = eng::Vector3;
using Status = GameManager::GameStatusNum;
using Rule = GameManager::LureConditionType;

// Compares each component within an absolute 1e-4, which leaves room for float rounding after
// parent transforms. EXPECT rather than ASSERT lets all three components report, so a failure
// shows the whole error and not just its first axis.
void LureBodyNear(const V& a, const V& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// The lure holder as the Game scene builds it, on an angler at rest in the boat.
class LureBodyTest : public test::EngineFixture {
  protected:
    // The mode and the registered player come before BuildLure because its result rests on both:
    // the model path follows the mode, and the holder ends up as a child of the player. The
    // closing Step runs the first frame, which takes the lure from Init to Wait, so each test
    // starts from a resting lure.
    void SetUp() override {
        EngineFixture::SetUp();
        GameManager::Instance()->GameStatus(Status::FreeFishing);
        player = eng::GameObject::Create("Player")->AddComponent<Player>();
        player->CurrentPhase = Player::Phase::Wait;
        pm = eng::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        pm->RegisterPlayer(player);
        GameScene::BuildLure();
        Step();
    }
    eng::GameObject* Holder() const { return pm->SummaryLure(); }
    BassLure* Lure() const { return Holder()->GetComponent<BassLure>(); }
    // Looked up again on each call instead of being kept, so that after LoadLureModel has swapped
    // the model these two reach the new one. A pointer a test keeps from before such a swap would
    // still refer to the old model.
    LureMovement* Movement() const { return pm->CurrentEquipLure()->GetComponent<LureMovement>(); }
    eng::Transform* Root() const { return pm->CurrentEquipLureRoot()->transform(); }

    // A fish with the head child at `headPath` (none when empty), hooked and fighting.
    eng::GameObject* Fight(const std::string& headPath) {
        eng::GameObject* fish = eng::GameObject::Create("FightFish");
        // The fish is placed and turned away from the origin, so a holder that matches the
        // expected local position and angles must really be parented to it and not merely stand at
        // those world values.
        fish->transform()->set_position({4, -1, 9});
        fish->transform()->set_eulerAngles({0, 30, 0});
        eng::Transform* parent = fish->transform();
        size_t from = 0;
        // Builds one nested child for each part of the path. "Model/Root/head" gives "Model" up to
        // the slash at 5, then "Root" from 6 to the slash at 10, then "head" from 11, where no
        // slash is left and the loop ends. Each part becomes the parent of the next.
        while (!headPath.empty() && from <= headPath.size()) {
            const size_t slash = headPath.find('/', from);
            const std::string name =
                headPath.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            eng::GameObject* part = eng::GameObject::Create(name, parent);
            part->transform()->set_localPosition({0, 0.05f, 0.2f});
            parent = part->transform();
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        FishManager::Instance()->IsFighting(true);
        FishManager::Instance()->FightFish(fish);
        // As the bite does: the lure state machine on the holder stops swinging the lure.
        Holder()->GetComponent<LureAction>()->fishingLureAction();
        return fish;
    }
    // Replaces the model's animator states with a plain "wait" and "twitch" switched by their bools.
    eng::Animator* TwoStateAnimator() {
        auto* animator = pm->CurrentEquipLure()->GetComponent<eng::Animator>();
        // Both transitions start from any state and take no time, so a bool takes effect without a
        // blend, and a bool left on does not restart the state it already leads to. Tests clear
        // one bool before they set the other, so that only one transition applies at a time. Each
        // state lasts one second, or 30 frames of Step, longer than the tests here let "twitch"
        // play.
        animator->set_runtimeAnimatorController(eng::AnimatorController::FromJson(R"({
            "name": "lure_test",
            "parameters": [{"name": "twitch", "type": "bool", "default": false},
                           {"name": "wait", "type": "bool", "default": false}],
            "defaultState": "wait",
            "states": [{"name": "wait", "length": 1.0, "loop": true},
                       {"name": "twitch", "length": 1.0, "loop": false}],
            "anyState": [{"to": "twitch", "conditions": [{"parameter": "twitch", "mode": "if"}],
                          "duration": 0, "canTransitionToSelf": false},
                         {"to": "wait", "conditions": [{"parameter": "wait", "mode": "if"}],
                          "duration": 0, "canTransitionToSelf": false}]})"));
        return animator;
    }

    // Set anew in SetUp for each test. The engine creates both objects through GameObject::Create
    // and AddComponent, and nothing in the fixture deletes them.
    Player* player = nullptr;
    PlayerManager* pm = nullptr;
};

// Needs no scene or player: LureModelPath and FindLureRoot are static and work from the game
// manager's state or from a model loaded by the test itself.
class LureModelPathTest : public test::EngineFixture {};

TEST_F(LureModelPathTest, FollowsTheModesLureRestriction) {
    GameManager* gm = GameManager::Instance();
    gm->setCourseType(CourseType::ThunderLake);
    struct Case {
        Status mode;
        Rule mission, tournament;
        const char* path;
    };
    // The rows give the mode that is not played a rule of its own to show that it is ignored.
    // Mission with ALL stays at 02 although the tournament rule says Deep, and Tournament with
    // Middle gives 04 although the mission rule would give 06.
    const Case cases[] = {
        {Status::FreeFishing, Rule::Deep, Rule::Deep, "Lure/bass_lure02"},  // rules apply only in their mode
        {Status::Mission, Rule::ALL, Rule::Deep, "Lure/bass_lure02"},
        {Status::Mission, Rule::Deep, Rule::ALL, "Lure/bass_lure06"},  // 2 × 3
        {Status::Mission, Rule::Top, Rule::ALL, "Lure/bass_lure00"},
        {Status::Tournament, Rule::Deep, Rule::Middle, "Lure/bass_lure04"},  // 2 × 2
        {Status::Tournament, Rule::Deep, Rule::ALL, "Lure/bass_lure02"},
        {Status::Tournament, Rule::ALL, Rule::Bottom, "Lure/bass_lure08"},
    };
    for (const Case& c : cases) {
        gm->GameStatus(c.mode);
        MissionInfoTbl::MissionInfo mission;
        mission.lureTypeRestriction = c.mission;
        // The mission becomes the only row in the slot of the current course, so number 0 must
        // select it. The number is set before SetmissionInfo, which takes the selected row as the
        // current mission.
        gm->m_MissionInfo[size_t(gm->getCourseType())].rows = {mission};
        gm->MissionNum(0);
        gm->SetmissionInfo();
        TournamentDataTbl::TournamentData tournament;
        tournament.course = CourseType::ThunderLake;
        tournament.lureCondition = c.tournament;
        gm->m_TournamentDataTbl.rows = {tournament};
        gm->SetTournamentData(0, 0);
        // Sets the mode once more, so the path is asked for in this row's mode whatever the two
        // data setters above have left behind.
        gm->GameStatus(c.mode);
        EXPECT_EQ(BassLure::LureModelPath(), c.path)
            << int(c.mode) << " " << int(c.mission) << " " << int(c.tournament);
    }
}

TEST_F(LureModelPathTest, EveryLureModelHasItsRootBone) {
    // The fixed "0" in the path gives the names 00 to 09, which fits single digits only. An
    // eleventh lure would need the number padded differently.
    for (int t = 0; t < 10; ++t) {
        const std::string path = "Lure/bass_lure0" + std::to_string(t);
        auto model = eng::Resources::Load<eng::ModelAsset>(path);
        // ASSERT, because the model is dereferenced right after; the same goes for the root below.
        ASSERT_TRUE(model) << path;
        eng::GameObject* go = model->Instantiate();
        eng::GameObject* root = BassLure::FindLureRoot(go, t);
        ASSERT_TRUE(root) << path;
        EXPECT_EQ(root->name(), "Root");
        // The spinner bait's root sits under "null", which carries the whole model.
        EXPECT_EQ(root->transform()->parent()->gameObject()->name(), t == 5 ? "null" : go->name()) << path;
    }
}

// Covers the links that the other tests rely on: the holder is a child of the player, the model
// and its root bone are registered with the player manager, and the line hangs between the rod tip
// and that bone. Pointers are checked with ASSERT before use, so a missing link ends the test with
// a message and not a crash.
TEST_F(LureBodyTest, TheSceneHangsTheLureOnTheLineUnderTheRodTip) {
    ASSERT_TRUE(Holder());
    EXPECT_TRUE(Holder()->GetComponent<LureAction>());
    EXPECT_EQ(Holder()->transform()->parent(), player->transform());
    ASSERT_TRUE(pm->CurrentEquipLure());
    EXPECT_EQ(pm->CurrentEquipLure()->name(), "bass_lure02");
    EXPECT_TRUE(pm->CurrentEquipLure()->CompareTag("Lure"));
    ASSERT_TRUE(pm->CurrentEquipLureRoot());
    EXPECT_EQ(pm->CurrentEquipLureRoot()->name(), "Root");
    Line* line = eng::FindObjectOfType<Line>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->transform()->parent(), Root());  // the line's far end rides on the lure
    ASSERT_TRUE(player->m_RodBoneTop);
    EXPECT_EQ(line->_RodTip.Get(), player->m_RodBoneTop.Get());
    // Before the first cast the lure hangs under the tip, and the holder's reset left the line waiting.
    const V tip = player->m_RodBoneTop->transform()->position();
    LureBodyNear(Holder()->transform()->position(), tip - V(0, 0.6f, 0), "lure under the tip");
    EXPECT_EQ(pm->LineInfo().mode, LineMode::Wait);
    EXPECT_EQ(Lure()->CurrentPhase(), BassLure::Phase::Wait);  // Init became Wait on the first frame
    EXPECT_TRUE(pm->LineInfo().isVisible);
}

// Outside a fight the casting info leads and the transforms follow: one frame after a write,
// holder and model both stand at the written point. To move the lure in a test, write lurePos,
// since a position set on the holder itself is replaced by it.
TEST_F(LureBodyTest, TheHolderFollowsTheLurePositionEveryFrame) {
    const V points[] = {{3, -0.5f, 12}, {-2, 0, 20}, {0, -3, 7.5f}};
    for (const V& p : points) {
        pm->CastingInfo().lurePos = p;
        Step();
        LureBodyNear(Holder()->transform()->position(), p, "holder");
        LureBodyNear(pm->CurrentEquipLure()->transform()->position(), p, "model");
    }
}

// The head is looked for below the fish at two depths, directly under Root and under Root/body.
// Without a head the holder stays with the player, but it still takes the fight's local position
// and the half turn.
TEST_F(LureBodyTest, InAFightTheHolderSitsInTheFishsHeadTurnedAboutAndIgnoresTheLurePosition) {
    struct Case {
        const char* headPath;  // built under the fish
        const char* found;     // the child the holder should ride in, "" for none
    };
    const Case cases[] = {{"Model/Root/head", "Model/Root/head"},
                          {"Model/Root/body/head", "Model/Root/body/head"},
                          {"Model/Root/tail", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headPath);
        eng::GameObject* fish = Fight(c.headPath);
        Lure()->StartRitriave();
        EXPECT_EQ(pm->LineInfo().mode, LineMode::Ritriave);
        // A point far from both fish and player: if the holder still followed the lure position
        // during the fight, its local position could not match.
        pm->CastingInfo().lurePos = {50, 0, 50};
        Step(3);
        eng::Transform* expected = *c.found ? fish->transform()->Find(c.found) : player->transform();
        EXPECT_EQ(Holder()->transform()->parent(), expected);
        LureBodyNear(Holder()->transform()->localPosition(), BassLure::FightLocalPosition, "local position");
        LureBodyNear(Holder()->transform()->localEulerAngles(), V(0, 180, 0), "local angles");
        // The fish's side hands the lure back when the fight ends.
        FishManager::Instance()->IsFighting(false);
        // The holder goes back to the player before the fish is destroyed, so it is no longer
        // among the fish's children by then, and the next case starts from the same parent as the
        // first.
        Holder()->transform()->SetParent(player->transform(), false);
        eng::Destroy(fish);
        Step();
    }
}

// A non-fall lure keeps its place while the motion plays and then takes over the bone's offset in
// one go. The bone is at 0.1 and then at 0.3, so z goes from 10 to 10.3: the last offset counts,
// not the sum of 0.4.
TEST_F(LureBodyTest, ANonFallLureJumpsForwardOnceByTheBonesLastOffsetWhenItsMotionEnds) {
    eng::Animator* animator = TwoStateAnimator();
    pm->CastingInfo().lurePos = {0, -0.5f, 10};
    Step();
    // The lure model faces the holder's forward: +z on an angler facing +z.
    Movement()->mMotionName = "twitch";
    animator->SetBool("twitch", true);
    // The test states carry no curves, so the test puts the bone by hand where a clip would have
    // moved it.
    Root()->set_localPosition({0, 0, 0.1f});
    Step();
    EXPECT_TRUE(Movement()->IsMovementAdd());
    Root()->set_localPosition({0, 0, 0.3f});
    Step();
    LureBodyNear(pm->CastingInfo().lurePos, V(0, -0.5f, 10), "no jump while it plays");
    animator->SetBool("twitch", false);
    animator->SetBool("wait", true);
    // Cleared first, so that finding it true after the Step proves that this very frame made the
    // jump.
    pm->LureMoveAfterPosCalcFlag = false;
    Step();
    LureBodyNear(pm->CastingInfo().lurePos, V(0, -0.5f, 10.3f), "the jump");
    LureBodyNear(Holder()->transform()->position(), V(0, -0.5f, 10.3f), "the holder with it");
    EXPECT_TRUE(pm->LureMoveAfterPosCalcFlag);
    EXPECT_TRUE(player->IsLineDistDrawDelay);
    EXPECT_FALSE(Movement()->IsMovementAdd());
    // The flag that delays the line distance display is still up in the frame of the jump and must
    // be down three frames later. Another jump in any of these frames would carry z beyond 10.3.
    Step(3);  // 0.1 s
    LureBodyNear(pm->CastingInfo().lurePos, V(0, -0.5f, 10.3f), "only once");
    EXPECT_FALSE(player->IsLineDistDrawDelay);
}

TEST_F(LureBodyTest, AFallLureFollowsItsBoneOnlyInFramesWhereItMovesBack) {
    // Only the player's lure number changes and no other model is loaded: the choice between fall
    // and non-fall behaviour hangs on this number.
    player->CurrentEquipBassLure = 8;  // the rubber jig
    eng::Animator* animator = TwoStateAnimator();
    pm->CastingInfo().lurePos = {0, -2, 10};
    Root()->set_localPosition({});  // the bone at rest: the first delta is measured from 0
    Step();
    Movement()->mMotionName = "twitch";
    animator->SetBool("twitch", true);
    struct Frame {
        V bone;  // where the clip puts the bone this frame
        V lure;  // the lure position after the frame
    };
    const Frame frames[] = {
        {{0.02f, 0.05f, -0.1f}, {0.02f, -1.95f, 9.9f}},    // back 0.1: the whole delta is taken
        {{0.02f, 0.05f, -0.25f}, {0.02f, -1.95f, 9.75f}},  // back 0.15 more
        {{0.0f, 0.1f, -0.2f}, {0.02f, -1.95f, 9.75f}},     // forward again: stays
        {{0.0f, 0.1f, -0.2f}, {0.02f, -1.95f, 9.75f}},     // still: stays
    };
    for (const Frame& f : frames) {
        // The bone is set to the clip's absolute position, although the frame before has put it
        // back to 0. The delta is taken from the clip's previous position and not from the zeroed
        // bone: the second frame goes from -0.1 to -0.25, so the lure moves by 0.15 to 9.75 and
        // not by 0.25. In the third frame z rises by 0.05, so the changes in x and y are dropped
        // as well.
        Root()->set_localPosition(f.bone);
        Step();
        LureBodyNear(pm->CastingInfo().lurePos, f.lure, "lure");
        LureBodyNear(Root()->localPosition(), V(), "bone back at 0");
    }
    // The same switch that makes a non-fall lure jump must add nothing here, since the lure has
    // already taken its movement frame by frame.
    animator->SetBool("twitch", false);
    animator->SetBool("wait", true);
    Step();
    LureBodyNear(pm->CastingInfo().lurePos, V(0.02f, -1.95f, 9.75f), "no jump at the end");
}

TEST_F(LureBodyTest, AFallLureThatReachesTheBottomStopsPosing) {
    player->CurrentEquipBassLure = 9;  // the curly tail
    eng::GameObject* ground = eng::GameObject::Create("LakeBottom");
    ground->set_layer(8);
    auto* box = ground->AddComponent<eng::BoxCollider>();
    box->set_size({20, 1, 20});
    ground->transform()->set_position({0, -3.5f, 10});  // its top at -3
    auto* anim = pm->CurrentEquipLure()->GetComponent<LureAnimController>();
    struct Case {
        float height;
        bool bottom;
    };
    // The test sphere of 0.035 starts 0.05 above the lure and goes 0.04 down: it reaches 0.025 below.
    const Case cases[] = {{-2.0f, false}, {-2.97f, false}, {-2.99f, true}, {-3.0f, true}};
    for (const Case& c : cases) {
        // Restarted for each case, because a case that reaches the bottom leaves the wait motion
        // behind and the next result would then prove nothing.
        anim->Play(LureAnimController::MotionPosing);
        pm->CastingInfo().lurePos = {0, c.height, 10};
        Step();
        // With the ground at -3, a lure at -2.97 reaches down to -2.995 and misses it, while one
        // at -2.99 reaches -3.015 and touches. At -3.0 the sphere still starts clear of the
        // ground, its underside 0.05 - 0.035 = 0.015 above it, so the cast begins outside the box.
        EXPECT_EQ(Movement()->IsUnderGround(), c.bottom) << c.height;
        EXPECT_EQ(anim->CurrnetMotionIndex(),
                  c.bottom ? LureAnimController::MotionWait : LureAnimController::MotionPosing)
            << c.height;
    }
}

TEST_F(LureBodyTest, ASpinnerBaitAtRestRollsOnTheBottomAndStraightensWhenAnActionStarts) {
    player->CurrentEquipBassLure = 5;
    // Here the real model is needed, not just the number, because the roll is applied to the
    // "null" node that only this lure's model has above its root.
    ASSERT_TRUE(Lure()->LoadLureModel("Lure/bass_lure05", 5));
    EXPECT_EQ(Root()->parent()->gameObject()->name(), "null");
    eng::GameObject* ground = eng::GameObject::Create("LakeBottom");
    ground->set_layer(8);
    ground->AddComponent<eng::BoxCollider>()->set_size({20, 1, 20});
    ground->transform()->set_position({0, -3.5f, 10});  // flat, its top at -3
    pm->CastingInfo().lurePos = {0, -2.99f, 10};
    // Fetched after the model was loaded, so it belongs to the spinner bait and not to the model
    // that SetUp built.
    auto* anim = pm->CurrentEquipLure()->GetComponent<LureAnimController>();
    anim->Play(LureAnimController::MotionPosing);
    Step();
    EXPECT_EQ(anim->CurrnetMotionIndex(), LureAnimController::MotionWait);  // came to rest
    // Resting straight ahead on flat ground its up is square to the side axis, so it rolls the
    // negative way at 90° a second: 10 frames give −30°, a local roll of 330°.
    Step(10);
    // Each frame adds 90 / 30 = 3 degrees. The frame in which the lure came to rest adds none, or
    // the sum would be -33.
    EXPECT_NEAR(Movement()->AddRotationZ(), -30.0f, 1e-3f);
    EXPECT_NEAR(Movement()->SpinnerBaitNull()->transform()->localEulerAngles().z, 330.0f, 0.05f);
    // An action: the roll decays as the straightening's progress grows 0.8 a second up to 1.
    pm->getLureStateInfo().IsAction = true;
    float before = Movement()->AddRotationZ();
    // The roll is negative, so decaying means rising toward 0 without ever turning back. At 0.8 a
    // second the progress is full after 1.25 seconds, about 38 frames, and the remaining frames
    // check that the roll then stays put.
    for (int f = 0; f < 60; ++f) {
        Step();
        EXPECT_GE(Movement()->AddRotationZ(), before) << f;
        before = Movement()->AddRotationZ();
    }
    // Exactly zero, not merely near it: full progress must leave no remainder of the roll.
    EXPECT_EQ(Movement()->AddRotationZ(), 0.0f);
}

// Landing counts once per cast, however often the lure leaves the water and dips in again. Only a
// reset makes the body ready for another landing.
TEST_F(LureBodyTest, TwoWaterContactsRaiseTheLandingEventOnce) {
    int landings = 0;
    eng::GameObject* counter = eng::GameObject::Create("LandingCounter");
    EventManager::Instance()->AddHandler(EventTypeString("LureWaterLanding").Type(),
                                         {counter, "Count", [&](BaseEventData*) {
                                              ++landings;
                                              return true;
                                          }});
    eng::GameObject* water = eng::GameObject::Create("Water");
    water->set_tag("Water");
    water->AddComponent<eng::BoxCollider>()->set_size({40, 1, 40});
    water->transform()->set_position({0, -0.5f, 10});  // its top at the surface
    auto* current = water->AddComponent<WaterCollision>();
    LureWaterMove* body = eng::FindObjectOfType<LureWaterMove>();
    ASSERT_TRUE(body);
    const V outside{0, 2, 10}, inside{0, -0.2f, 10};
    const V path[] = {outside, inside, outside, inside};
    // Enters the water twice and ends inside it, so the body is still wet, and held in height,
    // when the checks below run.
    for (const V& p : path) {
        pm->CastingInfo().lurePos = p;
        Step(2);
    }
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(body->IsWater());
    EXPECT_EQ(body->Water(), current);
    auto* rigid = body->GetComponent<eng::Rigidbody>();
    // The constraints are a set of bits, so the height lock is tested with a mask and others may
    // be set beside it. After the reset the whole set must be None.
    EXPECT_TRUE(rigid->constraints() & eng::RigidbodyConstraints::FreezePositionY);
    // The wait pose's reset dries the body: the next splash-down lands again.
    Lure()->Reset();
    EXPECT_FALSE(body->IsWater());
    EXPECT_EQ(rigid->constraints(), eng::RigidbodyConstraints::None);
    EXPECT_TRUE(rigid->isKinematic());
    // The lure is taken out before it goes in again, so the second landing comes from a fresh
    // contact with the water.
    pm->CastingInfo().lurePos = outside;
    Step(2);
    pm->CastingInfo().lurePos = inside;
    Step(2);
    EXPECT_EQ(landings, 2);
}

TEST_F(LureBodyTest, TheDepthReadoutShowsOnlyInDebugMode) {
    auto* depth = eng::GameObject::Create("LureDepth")->AddComponent<eng::ui::Text>();
    // Attached after the lure has already run a frame, which works because the lure looks at this
    // reference while it runs.
    Lure()->mDrawLureDepth = depth;
    pm->CastingInfo().lurePos = {0, -1.5f, 10};
    Step();
    EXPECT_FALSE(depth->gameObject()->activeSelf());
    DebugManager* debug = DebugManager::Instance();  // the scene's, made by the tables' log hooks if need be
    debug->debugParams = std::make_shared<DebugParams>();
    debug->debugParams->isDebugMode = true;
    Step();
    EXPECT_TRUE(depth->gameObject()->activeSelf());
    // The number is the lure's height with its sign, not a positive depth: 1.5 below the surface
    // at 0 reads -1.5.
    EXPECT_EQ(depth->text(), "ルアー深度-1.5");
}

TEST_F(LureBodyTest, AMissingReferenceIsLoggedAndTheHolderGoesOn) {
    // Opened before the components are made, so errors logged while they are created and during
    // their first frame are both caught.
    eng::LogCapture log;
    eng::GameObject* bare = eng::GameObject::Create("SpareLure");
    bare->AddComponent<BassLure>();
    auto* anchor = eng::GameObject::Create("SpareAnchor")->AddComponent<LureRopeEnd>();
    auto* body = eng::GameObject::Create("SpareBody")->AddComponent<LureWaterMove>();
    Step();
    // Each message begins with the name of its object, which ties it to the spare parts made here
    // and not to the lure of the scene.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "SpareLure: _WaterMove is not found"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "SpareLure: _Line is not found"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "SpareAnchor: _WaterMove is not found"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "SpareBody: _RopeEnd is not found"));
    // Nothing is compared from here on: the test passes if both resets and one more frame get by
    // without the missing partners.
    body->Reset();
    anchor->Reset();
    Step();
}

}  // namespace
}  // namespace tarn
