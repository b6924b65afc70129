// One cast of each kind of lure in the fishing scene: the lure lands where the cast put it, rests at
// its landing depth with its splash appeal, plays an action chosen on the action buttons, is reeled
// with the reel button and reset at the end of the retrieve; the cameras follow the rules of its kind
// and no value turns into a number that is not one. The cast itself is the angler's: the scenario
// calls the state machine's entry point as the splash-down does, and keeps the lure holder on the
// computed position as the lure body does.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/angler/LureAction.h"
#include "game/angler/LureAnimController.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/hud/ActionButtonGUI.h"
#include "game/hud/RetrieveGUI.h"
#include "game/outing/LakeBottom.h"
#include "tests/support/OutingFixture.h"

namespace tarn {
namespace {

class LureCastHolderFollow : public eng::Behaviour {
  public:
    void LateUpdate() override {
        const LureAction* action = GetComponent<LureAction>();
        if (action && action->mBassLureState == LureAction::BassLureState::FishingUpdate) return;
        transform()->set_position(PlayerManager::Instance()->CastingInfo().lurePos);
    }
};

class LureActionScenario : public test::OutingFixture {
  protected:
    using State = LureAction::BassLureState;
    using Action = BassLure::ActionType;
    using Cam = StageCameraManager::CameraType;

    void SetUp() override {
        OutingFixture::SetUp();
        Record(Status::FreeFishing, 9, 0, Weather::Sunny);
        Enter();
        // The course's bottom, which the lure's depth probes measure.
        ASSERT_NE(LakeBottom::Create("ThunderLake"), nullptr);
        pm = PlayerManager::Instance();
        ASSERT_NE(pm->SummaryLure(), nullptr);
        action = pm->SummaryLure()->GetComponent<LureAction>();
        ASSERT_NE(action, nullptr);
        pm->SummaryLure()->AddComponent<LureCastHolderFollow>();
        for (const auto& ref : hud()->guiArray)
            if (GUIBase* gui = ref.Get(); gui && gui->GetComponent<RetrieveGUI>()) {
                if (eng::Transform* t = gui->GUI->transform()->Find("ActionButtonGUI"))
                    buttons = t->gameObject()->GetComponent<ActionButtonGUI>();
            }
        ASSERT_NE(buttons, nullptr);
    }
    bool Finite() const {
        const eng::Vector3 p = pm->CastingInfo().lurePos;
        const eng::Vector3 e = pm->SummaryLure()->transform()->eulerAngles();
        return std::isfinite(p.x + p.y + p.z + e.x + e.y + e.z + action->DepthRate() +
                             pm->getLureStateInfo().LureDivingRate);
    }
    // The cast lands at a point 20 m ahead of the angler.
    void Cast(int lure) {
        Player* player = pm->Player();
        player->CurrentEquipBassLure = lure;
        player->AppealPoint = 0.0f;
        GameManager::Instance()->PlayerData().setLureLv(lure, 1);
        const eng::Vector3 boat = player->GetBoatPos();
        pm->CastingInfo().lurePos = {boat.x, 0.0f, boat.z + 20.0f};
        pm->SummaryLure()->transform()->set_position(pm->CastingInfo().lurePos);
        cameras()->ChangeCamera(Cam::FightCamera);
        // The retrieve panel with its action buttons, as after a cast.
        hud()->ChangeRetrieveGUI();
        action->startLureAction();
    }
    // Runs until the state machine is in `state`, checking every frame for a bad number.
    bool RunUntilState(State state, float seconds) {
        bool finite = true;
        const bool reached = RunUntil(
            [&] {
                finite = finite && Finite();
                return action->mBassLureState == state;
            },
            seconds);
        EXPECT_TRUE(finite);
        return reached;
    }

    PlayerManager* pm = nullptr;
    LureAction* action = nullptr;
    ActionButtonGUI* buttons = nullptr;
};

TEST_F(LureActionScenario, EachKindOfLureLandsActsIsReeledAndResets) {
    struct Case {
        const char* kind;
        int lure;
        float landing;    // the depth it rests at after the splash (at most one sinking step below)
        float splash;     // the splash appeal
        bool underwater;  // the diving-frame table takes it under while it dives
    };
    const Case cases[] = {
        {"top-water", 0, -0.01f, 10.0f, false},
        {"diving", 3, -0.1f, 10.0f, true},
        {"deep diving", 6, -0.1f, 10.0f, true},
        {"fall", 8, -0.05f, 20.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Cast(c.lure);
        // Land.
        ASSERT_TRUE(RunUntilState(State::InputButtonWait, 2.0f));
        EXPECT_LE(pm->CastingInfo().lurePos.y, c.landing + 1e-5f);
        EXPECT_GE(pm->CastingInfo().lurePos.y, c.landing - 0.06f);
        // The retrieve HUD's appeal gauge wears it by 0.6 of itself a second: at most one frame of it
        // since the splash.
        EXPECT_LE(pm->Player()->AppealPoint, c.splash + 1e-4f);
        EXPECT_GE(pm->Player()->AppealPoint, c.splash * (1.0f - 0.6f / 30.0f) - 1e-4f);
        RunFor(0.5f);
        // Act: the second button's action, open from level 1.
        buttons->pressActionButton2();
        const Action chosen = action->getCurrentLureAction();
        EXPECT_NE(chosen, Action::None);
        ASSERT_TRUE(
            RunUntil([&] { return pm->getLureStateInfo().IsAction || action->IsDivingActionWait(); }, 6.0f));
        // The gauge wears the appeal down every frame; a marked moment of the motion lifts it.
        float lastAppeal = pm->Player()->AppealPoint;
        bool appealRose = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                EXPECT_TRUE(Finite());
                appealRose = appealRose || pm->Player()->AppealPoint > lastAppeal + 1e-6f;
                lastAppeal = pm->Player()->AppealPoint;
                return action->getCurrentLureAction() != chosen;
            },
            12.0f));
        EXPECT_TRUE(appealRose) << "the motion's marked moments add to the appeal";
        // Reel with the reel button.
        if (action->getCurrentLureAction() != Action::LeeRingAndPause || !action->getIsReelInButton()) {
            RunUntilState(State::InputButtonWait, 2.0f);
            buttons->pressActionButton1();
        }
        EXPECT_TRUE(action->getIsReelInButton());
        RunFor(3.0f);
        EXPECT_EQ(action->mBassLureState, State::InputButtonMove);
        EXPECT_TRUE(pm->Player()->ReelIn);
        EXPECT_EQ(cameras()->getCameraType() == Cam::UnderwaterFightCamera, c.underwater);
        EXPECT_TRUE(Finite());
        // The end of the retrieve.
        action->resetLureAction();
        Step(2);
        EXPECT_EQ(action->mBassLureState, State::Wait);
        EXPECT_FALSE(pm->Player()->ReelIn);
        EXPECT_EQ(action->getCurrentLureAction(), Action::None);
    }
}

TEST_F(LureActionScenario, ATopWaterLurePulledUnderSwitchesTheViewAndBack) {
    Cast(1);
    ASSERT_TRUE(RunUntilState(State::InputButtonWait, 2.0f));
    RunFor(0.6f);
    // A wave pushes it under for a moment: the underwater view, then above again once it floats up.
    pm->CastingInfo().lurePos.y = -0.3f;
    pm->SummaryLure()->transform()->set_position(pm->CastingInfo().lurePos);
    Step();
    EXPECT_EQ(cameras()->getCameraType(), Cam::UnderwaterFightCamera);
    ASSERT_TRUE(RunUntil([&] { return cameras()->getCameraType() == Cam::FightCamera; }, 2.0f));
    EXPECT_GT(pm->CastingInfo().lurePos.y, -0.15f);
}

}  // namespace
}  // namespace tarn
