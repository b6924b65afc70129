#include "game/fish/AnimationKeyFrameEffect.h"

#include "engine/core/GameObject.h"
#include "game/angler/LureAnimController.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DefineTable.h"
#include "game/fish/EffectManager.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/SceneLookup.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
const GameSettingParameter* Settings() {
    const DefineTable* define = SceneLookup<DefineTable>();
    return define ? define->GameParame() : nullptr;
}

void SplashAt(EffectManager::EffectType type, eng::GameObject* root) {
    const eng::Vector3 p = root->transform()->position();
    if (EffectManager* effects = SceneLookup<EffectManager>()) effects->callEffect_2(type, {p.x, 0.0f, p.z});
    SoundManager::Instance()->PlaySE("seFishsplash");
}
}  // namespace

void AnimationKeyFrameEffect::fishTurnEnd() {
    if (FishAnimController* anim = GetComponent<FishAnimController>()) anim->changeMotion(0);
}

bool AnimationKeyFrameEffect::InFightBeforeFinish() const {
    if (!FishManager::Instance()->IsFighting()) return false;
    eng::Transform* parent = transform()->parent();
    const Fish* fish = parent ? parent->gameObject()->GetComponent<Fish>() : nullptr;
    return fish && int(fish->NowFightStatus()) < int(Fish::MoveSelectSubPhase::Finish);
}

void AnimationKeyFrameEffect::callEffectSplash00() {
    eng::GameObject* root = m_FishRoot.Get();
    if (!root) return;
    SplashAt(EffectManager::EffectType::Splash00, root);
    if (InFightBeforeFinish()) {
        const GameSettingParameter* s = Settings();
        GameManager::Instance()->VibrationActive(s ? long(s->Vibration_JumpFirst()) : 0L);
    }
}

void AnimationKeyFrameEffect::callEffectSplash01() {
    eng::GameObject* root = m_FishRoot.Get();
    if (!root) return;
    SplashAt(EffectManager::EffectType::Splash01, root);
    if (InFightBeforeFinish()) {
        const GameSettingParameter* s = Settings();
        Invoke("WaitSplashDown", s ? s->Vibration_JumpEndWaitTime() : 0.0f);
    }
}

void AnimationKeyFrameEffect::WaitSplashDown() {
    const GameSettingParameter* s = Settings();
    GameManager::Instance()->VibrationActive(s ? long(s->Vibration_JumpEnd()) : 0L);
}

void AnimationKeyFrameEffect::addAppealPoint() {
    const LureAnimController* anim = GetComponent<LureAnimController>();
    const Player* player = ScenePlayer();
    if (!anim || !player) return;
    FishManager::Instance()->addAppealPoint(
        LureAnimController::MotionAppeal(player->CurrentEquipBassLure, anim->CurrnetMotionIndex()));
}

}  // namespace tarn
