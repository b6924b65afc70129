// A hooked fish fought with the rod buttons and the reel to the landing: the rod-button panel takes
// the side presses, the reel taps wear the fish down, the common HUD's meter shortens with the reel,
// the angler's judgement lands the fish once it is tired and close, and the landing sequence books it
// in the catch log, opens the landing panel and sends the angler back to aiming.
#include <gtest/gtest.h>

#include "game/fish/ReelRotation.h"
#include "game/hud/LandingGUI.h"
#include "game/language/LanguageManager.h"
#include "game/outing/CameraBase.h"
#include "tests/game/fish/FightTestSupport.h"

namespace tarn {
namespace {

class FightToLanding : public test::FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        LanguageManager::Instance().SetLanguage(SystemLanguage::Japanese);
        eng::Random::InitState(91);
        reel = eng::GameObject::Create("ReelButton")->AddComponent<ReelRotation>();
        reel->m_UnderWaterFightCamera = camera->gameObject();
        reel->mIsTouchFlagTimeMax = 1000.0f;
        player->m_ReelRotation = reel;
        eng::GameObject* jump = eng::GameObject::Create("FishJumpCamera");
        jump->AddComponent<eng::Camera>()->set_fieldOfView(60.0f);
        StageCameraManager::Instance()->RegisterCamera(StageCameraManager::CameraType::FishJumpCamera,
                                                       jump->AddComponent<CameraBase>());
        StageCameraManager::Instance()->ChangeCamera(StageCameraManager::CameraType::UnderwaterFightCamera);
        // The HUD's panels, the landing one last.
        for (const char* name : {"FightGUI", "LandingGUI"}) {
            eng::GameObject* go = eng::GameObject::Create(name, hud()->transform());
            GUIBase* panel = std::string(name) == "FightGUI"
                                 ? static_cast<GUIBase*>(go->AddComponent<FightGUI>())
                                 : go->AddComponent<LandingGUI>();
            panel->GUI = eng::GameObject::Create(std::string(name) + "Root", go->transform());
            panel->GUI->SetActive(false);
            hud()->guiArray.push_back(panel);
        }
        meter = eng::GameObject::Create("LineLengthGUI");
        CommonGUI::Instance()->m_LineLengthGUI = meter;
        fish = Hooked(S::Middle);
        fish->FishPhase(Fish::Phase::FightWait);
        player->CurrentPhase = Player::Phase::WaitRitriave;
        player->FightButtonCollisionActive(true);
        Line(12.0f);
    }
    void TearDown() override {
        eng::Time::set_timeScale(1.0f);
        FightFixture::TearDown();
    }

    ReelRotation* reel = nullptr;
    Fish* fish = nullptr;
    eng::GameObject* meter = nullptr;
};

TEST_F(FightToLanding, RodButtonsAndReelLandTheFishInTheCatchLog) {
    player->RodPower = 40.0f;
    const float weight = fish->Weight();
    // A second of the right rod button held through the panel, then reel taps every 9 frames.
    panel->RightDown();
    Step(30);
    EXPECT_TRUE(panel->IsRightButtonPreesed);
    panel->RightUp();
    Step();
    EXPECT_FALSE(panel->IsRightButtonPreesed);
    int frames = 0;
    float lastMeter = CommonGUI::Instance()->FishDistanceMeter();
    bool meterFell = false;
    while (!player->IsFished && frames < 30 * 120) {
        if (frames % 9 == 0 && eng::IsAlive(fish) && fish->FishCurrentLife() > 0.0f) reel->TouchDownEvent();
        player->ReelIn = true;  // the reel held in between taps
        Step();
        const float m = CommonGUI::Instance()->FishDistanceMeter();
        if (m < lastMeter) meterFell = true;
        lastMeter = m;
        ++frames;
    }
    ASSERT_TRUE(player->IsFished) << "life " << fish->FishCurrentLife() << " line "
                                  << CommonGUI::Instance()->FishDistance();
    EXPECT_TRUE(meterFell);
    // Landed only tired (below 30 %) and close (under 3 m as shown).
    EXPECT_LT(fish->FishCurrentLife() / fish->FishMaxtLife(), 0.3f);
    EXPECT_LT(CommonGUI::Instance()->FishDistance(), 3.0f);
    EXPECT_FALSE(player->FightButtonsActive());
    EXPECT_FALSE(reel->ButtonActive());
    EXPECT_FLOAT_EQ(fm()->getTensionGaugeValue(), 0.0f);

    // The landing sequence: the pull-in, a white fade of 0.9 s, then the catch is booked.
    player->ReelIn = false;
    ASSERT_TRUE(RunUntil([&] { return player->CurrentPhase == Player::Phase::CastPoint; }, 10.0f));
    PlayerManager* pm = PlayerManager::Instance();
    ASSERT_EQ(pm->getFishList().size(), 1u);
    EXPECT_EQ(pm->getFishList()[0].fishType, FishType::LargeMouthBass);
    EXPECT_FLOAT_EQ(pm->getFishList()[0].weight, weight);
    EXPECT_FALSE(fm()->IsFighting());
    EXPECT_TRUE(fm()->IsFishSearch());
    EXPECT_FALSE(StageFlow::Instance()->IsTimeTimer());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(player->IsFished);  // the reset that follows the landing
    EXPECT_FALSE(meter->activeSelf());
    ASSERT_TRUE(hud()->OpenGUI());
    EXPECT_NE(dynamic_cast<LandingGUI*>(hud()->OpenGUI()), nullptr);
    EXPECT_TRUE(
        StageCameraManager::Instance()->IsCameraActive(StageCameraManager::CameraType::LandingCamera) ||
        !StageCameraManager::Instance()->GetCameraBase(StageCameraManager::CameraType::LandingCamera));
    // Placed for the landing view.
    EXPECT_FLOAT_EQ(fish->transform()->position().z, -500.0f);
    EXPECT_FLOAT_EQ(fish->transform()->position().y, 0.0f);
}

}  // namespace
}  // namespace tarn
