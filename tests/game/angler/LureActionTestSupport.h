// A small scene for the lure state machine: the player at the origin, the lure holder with its state
// machine and the equipped lure model (its real animator controller), a flat bottom on the ground
// layer, the fight and underwater lure cameras, and the fish registry (whose appeal lands on the
// player). The holder follows the lure's computed position after every frame, as the lure body does.
#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/angler/LureAction.h"
#include "game/angler/LureAnimController.h"
#include "game/angler/LureDivingFlameTbl.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/fish/AnimationKeyFrameEffect.h"
#include "game/fish/FishManager.h"
#include "game/outing/CameraBase.h"
#include "game/outing/LakeBottom.h"
#include "game/outing/StageCameraManager.h"
#include "game/scenes/OutingSubscriptions.h"
#include "tests/support/EngineFixture.h"

namespace tarn::test {

// Keeps the holder on the lure's computed position, after the state machine has moved it; during
// a fight the fish carries it.
class LureActionFollow : public eng::Behaviour {
  public:
    void LateUpdate() override {
        const LureAction* action = GetComponent<LureAction>();
        if (action && action->mBassLureState == LureAction::BassLureState::FishingUpdate) return;
        transform()->set_position(PlayerManager::Instance()->CastingInfo().lurePos);
    }
};

class LureActionFixture : public EngineFixture {
  protected:
    using State = LureAction::BassLureState;
    using Action = BassLure::ActionType;
    using Motion = LureAction::MotionFlag;
    using Cam = StageCameraManager::CameraType;

    void SetUp() override {
        EngineFixture::SetUp();
        // A test that makes a new engine (another frame rate) starts from no objects of the old one.
        model = bottom = nullptr;
        pm = eng::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        player = eng::GameObject::Create("Player")->AddComponent<Player>();
        pm->RegisterPlayer(player);
        fm = eng::GameObject::Create("FishManager")->AddComponent<FishManager>();
        cameras = eng::GameObject::Create("StageCameraManager")->AddComponent<StageCameraManager>();
        SubscribeOutingCameras(cameras);
        for (Cam type : {Cam::FightCamera, Cam::UnderwaterFightCamera}) {
            eng::GameObject* go = eng::GameObject::Create(type == Cam::FightCamera ? "Fight" : "Under");
            cameras->RegisterCamera(type, go->AddComponent<CameraBase>());
            go->SetActive(type == Cam::FightCamera);
        }
        Bottom(-3.0f);
        holder = eng::GameObject::Create("SummaryLure");
        action = holder->AddComponent<LureAction>();
        holder->AddComponent<LureActionFollow>();
        pm->m_SummaryLure = holder;
        Equip(2);
    }

    // The equipped lure: the player's type and a model with that lure's animator controller.
    void Equip(int lure) {
        player->CurrentEquipBassLure = lure;
        if (model) eng::Destroy(model);
        model = eng::GameObject::Create("Model", holder->transform());
        auto* animator = model->AddComponent<eng::Animator>();
        char path[32];
        std::snprintf(path, sizeof path, "Anim/Lure/bass_lure%02d", lure);
        animator->set_runtimeAnimatorController(eng::AnimatorController::LoadController(path));
        anim = model->AddComponent<LureAnimController>();
        model->AddComponent<AnimationKeyFrameEffect>();
        pm->m_CurrentEquipLure = model;
        pm->m_CurrentEquipLureRoot = model;
    }
    // A flat bottom whose top is at height y.
    void Bottom(float y) {
        if (!bottom) {
            bottom = eng::GameObject::Create("Bottom");
            bottom->set_layer(LakeBottom::GroundLayer);
            bottom->AddComponent<eng::BoxCollider>()->set_size({200.0f, 1.0f, 200.0f});
        }
        bottom->transform()->set_position({0.0f, y - 0.5f, 0.0f});
    }
    // The lure at a point, the holder with it.
    void LureAt(const eng::Vector3& at) {
        pm->CastingInfo().lurePos = at;
        holder->transform()->set_position(at);
    }
    float Height() const { return pm->CastingInfo().lurePos.y; }
    // Lands the lure at a point 20 m out and runs until it rests; false when it never does.
    bool Land(int lure, const eng::Vector3& at = {0.0f, 0.0f, 20.0f}) {
        Equip(lure);
        LureAt(at);
        action->startLureAction();
        return RunUntil([&] { return action->mBassLureState == State::InputButtonWait; }, 3.0f);
    }
    // The x angle of the holder in -180..180.
    float XAngle() const {
        float x = holder->transform()->eulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    }
    static float Wrap(float a) { return a > 180.0f ? a - 360.0f : a; }

    PlayerManager* pm = nullptr;
    Player* player = nullptr;
    FishManager* fm = nullptr;
    StageCameraManager* cameras = nullptr;
    eng::GameObject* holder = nullptr;
    eng::GameObject* model = nullptr;
    eng::GameObject* bottom = nullptr;
    LureAction* action = nullptr;
    LureAnimController* anim = nullptr;
};

}  // namespace tarn::test
