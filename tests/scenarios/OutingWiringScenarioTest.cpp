// The Game scene's wiring that no panel shows: the preparation-complete event reaching the angler
// and the start point through the bus, the rod-up trigger in the fight view feeding the rod
// buttons, the lure model's clip events placing their effects on the lure's own parts, and the fight
// input's records and the outing's signals joining the fish and the angler to the scene's screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/angler/CastPointView.h"
#include "game/angler/LureAnimController.h"
#include "game/core/EventManager.h"
#include "game/fish/AnimationKeyFrameEffect.h"
#include "game/fish/FightInput.h"
#include "game/fish/FishManager.h"
#include "game/fish/OutingSignals.h"
#include "game/fish/RodUpCollision.h"
#include "game/fish/StageCameraView.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/RodButtonGUI.h"
#include "game/hud/VirtualPad.h"
#include "game/outing/CameraBillboard.h"
#include "game/outing/CastPointCamera.h"
#include "game/outing/FogOffCamera.h"
#include "game/outing/PlayerCamera.h"
#include "game/scenes/GameScene.h"
#include "tests/support/OutingFixture.h"

namespace tarn {
namespace {

class OutingWiring : public test::OutingFixture {
  protected:
    void SetUp() override {
        OutingFixture::SetUp();
        Record(Status::FreeFishing, 6, 0, Weather::Sunny);
        Enter();
        ASSERT_TRUE(RunUntil([] { return flow()->IsCompletePreparation(); }, 4.0f)) << Dump();
    }
    static bool Playing(const std::string& clip) {
        for (eng::AudioSource* source : eng::FindObjectsOfType<eng::AudioSource>())
            if (source->isPlaying() && source->clip() &&
                source->clip()->name().find(clip) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(OutingWiring, ThePreparationEventGivesThePlayerCameraTheAngler) {
    // Both receivers hear the one event.
    EXPECT_EQ(EventManager::Instance()->HandlerCount(
                  EventTypeHash(ToLowerAscii(GameScene::CompletePreparationEvent))),
              2u);
    EXPECT_TRUE(log->Contains("StageFlow CompletePreparation")) << Dump();
    EXPECT_FALSE(log->Contains("no listener")) << Dump();
    auto* camera =
        dynamic_cast<PlayerCamera*>(cameras()->GetCameraBase(StageCameraManager::CameraType::PlayerCamera));
    ASSERT_NE(camera, nullptr);
    eng::Transform* angler = PlayerManager::Instance()->Player()->transform();
    EXPECT_EQ(camera->MoveTarget.Get(), angler);
    EXPECT_EQ(camera->LookTarget.Get(), angler);
}

TEST_F(OutingWiring, TheRodUpTriggerReportsWhatStaysInIt) {
    eng::GameObject* under = cameras()->m_UnderwaterFightCamera.Get();
    ASSERT_NE(under, nullptr);
    eng::Transform* zone = under->transform()->Find("RodUpCollision");
    ASSERT_NE(zone, nullptr);
    auto* trigger = zone->gameObject()->GetComponent<RodUpCollision>();
    ASSERT_NE(trigger, nullptr);
    // The fight panel waits hidden: its rod buttons are found through the HUD.
    auto panels = hud()->gameObject()->GetComponentsInChildren<RodButtonGUI>(true);
    ASSERT_EQ(panels.size(), 1u);
    RodButtonGUI* panel = panels.front();
    EXPECT_EQ(panel->rodUpCollision(), trigger);

    // Once the outing is on its boat view, the fight view comes up (its camera is shown only in a
    // fight), and a fish's body, a small trigger on the fish layer, swims into the zone and out again;
    // the lake bottom under the view does not count.
    ASSERT_TRUE(RunUntil([] { return hud()->OpenGUI() != nullptr; }, 4.0f));
    Step(30);
    cameras()->ChangeCamera(StageCameraManager::CameraType::UnderwaterFightCamera);
    Step();
    ASSERT_TRUE(zone->gameObject()->activeInHierarchy()) << int(cameras()->getCameraType());
    eng::GameObject* fish = eng::GameObject::Create("DivingFish");
    fish->set_layer(eng::LayerMask::NameToLayer("Fish"));
    auto* body = fish->AddComponent<eng::SphereCollider>();
    body->set_radius(0.15f);
    body->set_isTrigger(true);
    // The view follows the lure, so the fish keeps its place against the view frame by frame.
    const auto swimAt = [&](const eng::Vector3& offset) {
        for (int i = 0; i < 3; ++i) {
            fish->transform()->set_position(zone->position() + offset);
            Step();
        }
        return trigger->IsColliderHit();
    };
    EXPECT_FALSE(swimAt({0, 3.0f, 0}));
    EXPECT_TRUE(swimAt({0, 0, 0}));
    EXPECT_FALSE(swimAt({0, 3.0f, 0}));
}

TEST_F(OutingWiring, TheHudDrawsWithoutFogAndTheWorldLabelsFaceTheView) {
    eng::GameObject* gui = eng::GameObject::Find("GUICamera");
    ASSERT_NE(gui, nullptr);
    EXPECT_NE(gui->GetComponent<FogOffCamera>(), nullptr);
    // The fish-target label's canvas and the rivals' name labels' canvas.
    for (const char* canvas : {"TargetFishCanvas", "NpcNameLabelCanvas"}) {
        eng::GameObject* go = eng::GameObject::Find(canvas);
        ASSERT_NE(go, nullptr) << canvas;
        EXPECT_NE(go->GetComponent<CameraBillboard>(), nullptr) << canvas;
    }
}

TEST_F(OutingWiring, TheTargetButtonLocksTheCastPointViewOnTheChosenFishAndLetsItGo) {
    CommonGUI* common = CommonGUI::Instance();
    ASSERT_TRUE(common->m_TargetButton && common->m_TargetIcon && common->m_TargetText &&
                common->m_CameraFrame2Object);
    CastPointCamera* view = cameras()->getCastPointCamera();
    ASSERT_NE(view, nullptr);
    Player* angler = PlayerManager::Instance()->Player();
    // No fish chosen: nothing to lock on.
    common->gameObject()->SendMessage("TargetItemButton");
    EXPECT_FALSE(view->FishFlag());
    // The aim has chosen fish 3.
    eng::GameObject* fish = eng::GameObject::Create("ChosenFish");
    angler->Target3D(fish);
    angler->TargetFishIndex(3);
    common->gameObject()->SendMessage("TargetItemButton");
    EXPECT_TRUE(view->FishFlag());
    EXPECT_EQ(view->FishArrayIndex(), 3);
    EXPECT_EQ(common->m_TargetButton->CurrentSpriteName().value_or(""), "button_tc_cancel");
    EXPECT_TRUE(common->m_TargetText->activeSelf());
    EXPECT_EQ(common->m_TargetIcon->GetComponent<eng::BaseSprite>()->color(),
              eng::Color(1.0f, 0.92f, 0.016f, 1.0f));
    // Pressed again it lets the fish go.
    common->gameObject()->SendMessage("TargetItemButton");
    EXPECT_FALSE(view->FishFlag());
    EXPECT_EQ(view->FishArrayIndex(), -1);
    EXPECT_EQ(common->m_TargetButton->CurrentSpriteName().value_or(""), "button_tc_target");
    EXPECT_FALSE(common->m_TargetText->activeSelf());
    EXPECT_FALSE(common->m_CameraFrame2Object->activeSelf());
    EXPECT_EQ(common->m_TargetIcon->GetComponent<eng::BaseSprite>()->color(), eng::Color::white());
}

TEST_F(OutingWiring, TheLureClipsPlaceTheirEffectsOnTheLure) {
    eng::GameObject* lure = PlayerManager::Instance()->CurrentEquipLure();
    ASSERT_NE(lure, nullptr);
    auto* events = lure->GetComponent<AnimationKeyFrameEffect>();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(events->m_LureRoot) << "the lure's root bone";
    eng::Transform* root = events->m_LureRoot->transform();
    const int before = root->childCount();
    lure->SendMessage("SpoonFlashEffect");
    lure->SendMessage("SpoonBubbleEffect");
    EXPECT_EQ(root->childCount(), before + 2) << "the flash and the bubbles ride on the root";

    // The top-water spray sits on the surface, with the dog-walk's sound in the dog-walk and the
    // hop's otherwise.
    const int sprays = root->childCount();
    lure->SendMessage("callEffectSpray02");
    ASSERT_EQ(root->childCount(), sprays + 1);
    EXPECT_NEAR(root->GetChild(sprays)->position().y, 0.001f, 1e-5f);
    auto* anim = lure->GetComponent<LureAnimController>();
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(anim->CurrnetMotionIndex(), int(LureAnimController::MotionFlag::dogwalk));
    lure->SendMessage("callEffectSpray03");
    EXPECT_TRUE(Playing("seHopping"));
    EXPECT_FALSE(Playing("seDogwalk"));
    anim->changeMotion(LureAnimController::MotionFlag::dogwalk, nullptr);
    ASSERT_EQ(anim->CurrnetMotionIndex(), int(LureAnimController::MotionFlag::dogwalk));
    lure->SendMessage("callEffectSpray03");
    EXPECT_TRUE(Playing("seDogwalk"));
}

// How many handlers hear each of the outing's signals.
std::vector<size_t> Subscribers() {
    const OutingSignals& s = OutingSignals::Current();
    return {s.AimStarted.SubscriberCount(),
            s.CastHeld.SubscriberCount(),
            s.FishTargetLost.SubscriberCount(),
            s.LureSplashedDown.SubscriberCount(),
            s.RetrieveBegun.SubscriberCount(),
            s.FishHooked.SubscriberCount(),
            s.FightOpened.SubscriberCount(),
            s.FishOn.SubscriberCount(),
            s.FightWaiting.SubscriberCount(),
            s.HookedOff.SubscriberCount(),
            s.RetryOfferDue.SubscriberCount(),
            s.FightEnded.SubscriberCount(),
            s.Judged.SubscriberCount(),
            s.LandingStarted.SubscriberCount(),
            s.Landed.SubscriberCount(),
            s.LandingShown.SubscriberCount(),
            s.LandingClosed.SubscriberCount(),
            s.FightButtonsActive.SubscriberCount(),
            s.CameraWanted.SubscriberCount(),
            s.TargetViewLost.SubscriberCount(),
            s.TargetLockSwung.SubscriberCount(),
            s.TargetLockRegained.SubscriberCount(),
            s.TargetDistanceMeasured.SubscriberCount(),
            s.TargetDistancesReset.SubscriberCount(),
            s.TargetMarkMoved.SubscriberCount()};
}

TEST_F(OutingWiring, TheFishAndTheAnglerReadTheScenesOwnWidgets) {
    VirtualPad* pad = eng::FindObjectOfType<VirtualPad>();
    CommonGUI* common = eng::FindObjectOfType<CommonGUI>();
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(FightInputLinks::Stick(), &pad->Stick());
    EXPECT_EQ(FightInputLinks::LineMeter(), &common->LineMeter());
    // The angler's aim and the fish read the scene's own cast-point view and stage cameras.
    ASSERT_NE(cameras()->getCastPointCamera(), nullptr);
    EXPECT_EQ(CastPointView::Scene(), static_cast<const CastPointView*>(cameras()->getCastPointCamera()));
    EXPECT_EQ(StageCameraView::Scene(), static_cast<const StageCameraView*>(cameras()));
    EXPECT_EQ(StageCameraView::Scene()->IsCameraActive(StageCameraType::PlayerCamera),
              cameras()->IsCameraActive(StageCameraType::PlayerCamera));
    pad->SetAxes(0.5f, -0.25f);
    EXPECT_FLOAT_EQ(FightInputLinks::Stick()->axisX, 0.5f);
    EXPECT_FLOAT_EQ(FightInputLinks::Stick()->axisY, -0.25f);

    // The rod panel waits hidden; it registers its record once the fight panel first shows.
    auto panels = hud()->gameObject()->GetComponentsInChildren<RodButtonGUI>(true);
    ASSERT_EQ(panels.size(), 1u);
    RodButtonGUI* panel = panels.front();
    ASSERT_TRUE(RunUntil([] { return hud()->OpenGUI() != nullptr; }, 4.0f));
    hud()->ChangeFightGUI();
    Step();
    ASSERT_EQ(FishManager::Instance()->getRodButtonInfo(), &panel->Input());
    panel->RightDown();
    EXPECT_TRUE(FishManager::Instance()->getRodButtonInfo()->IsRightPresseEvent);
    panel->RightUp();
    EXPECT_FALSE(FishManager::Instance()->getRodButtonInfo()->IsRightPresseEvent);
}

TEST_F(OutingWiring, TheOutingsSignalsReachTheScenesScreensOnceAndEndWithTheScene) {
    // Every signal has its screens (the HUD's, the rod panel's) or its cameras, one each.
    const std::vector<size_t> once = Subscribers();
    for (size_t i = 0; i < once.size(); ++i) EXPECT_EQ(once[i], 1u) << "signal " << i;

    auto panels = hud()->gameObject()->GetComponentsInChildren<RodButtonGUI>(true);
    ASSERT_EQ(panels.size(), 1u);
    OutingSignals::Current().Judged.Raise("great");
    EXPECT_EQ(panels.front()->LastEvaluation(), "great");
    OutingSignals::Current().FishHooked.Raise();
    EXPECT_TRUE(hud()->IsFightGUI());
    OutingSignals::Current().CameraWanted.Raise(StageCameraType::FightCamera);
    EXPECT_EQ(cameras()->getCameraType(), StageCameraType::FightCamera);
    CommonGUI* common = eng::FindObjectOfType<CommonGUI>();
    ASSERT_NE(common, nullptr);
    OutingSignals::Current().TargetLockSwung.Raise(4.0f);
    OutingSignals::Current().TargetDistanceMeasured.Raise(8.0f);
    EXPECT_EQ(common->TargetDistMax, 4.0f);
    EXPECT_EQ(common->TargetDist, 8.0f);
    OutingSignals::Current().TargetDistancesReset.Raise();
    EXPECT_EQ(common->TargetDist, 1.0f);
    EXPECT_EQ(common->TargetDistMax, 1.0f);

    // Away from the outing nothing hears them, and the widgets' records are gone with the widgets.
    eng::SceneManager::LoadSceneImmediate("MainMenu");
    Step(2);
    ASSERT_EQ(ActiveScene(), "MainMenu");
    EXPECT_EQ(Subscribers(), std::vector<size_t>(once.size(), 0u));
    EXPECT_EQ(FightInputLinks::Stick(), nullptr);
    EXPECT_EQ(FightInputLinks::LineMeter(), nullptr);
}

}  // namespace
}  // namespace tarn
