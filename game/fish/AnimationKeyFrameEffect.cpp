/*
 * Turns animation events into effects, sounds, vibration and appeal points. The fish events work
 * from m_FishRoot and use the fight state to decide on vibration; the lure events work from the
 * parts that SetLureParts finds, so it has to run before they can show anything. Most lure effects
 * go through EffectOn, which skips a part that is unset. Vibration lengths and the delay of the
 * second one come from the game settings.
 */
#include "game/fish/AnimationKeyFrameEffect.h"

#include "engine/core/GameObject.h"
#include "game/angler/LureAnimController.h"
#include "game/angler/PlayerManager.h"
#include "game/core/DefineTable.h"
#include "game/core/GameManager.h"
#include "game/fish/EffectManager.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/SceneLookup.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
const GameSettingParameter* Settings() {
    const DefineTable* define = DefineTable::Find();
    return define ? define->GameParame() : nullptr;
}

// Keeps the fish's x and z but sets y to 0, the water level: a root at (3, -0.4, 12) splashes at
// (3, 0, 12).
void SplashAt(EffectManager::EffectType type, eng::GameObject* root) {
    const eng::Vector3 p = root->transform()->position();
    if (EffectManager* effects = EffectManager::Find()) effects->callEffect_2(type, {p.x, 0.0f, p.z});
    SoundManager::Instance()->PlaySE("seFishsplash");
}
}  // namespace

void AnimationKeyFrameEffect::fishTurnEnd() {
    if (FishAnimController* anim = GetComponent<FishAnimController>()) anim->changeMotion(0);
}

// The clip's object is a child of the object that carries Fish, so the component is looked up on
// the parent; without a parent or a Fish the answer is false.
bool AnimationKeyFrameEffect::InFightBeforeFinish() const {
    if (!FishManager::Instance()->IsFighting()) return false;
    eng::Transform* parent = transform()->parent();
    const Fish* fish = parent ? parent->gameObject()->GetComponent<Fish>() : nullptr;
    // Compares enum order: every phase declared with a value below Finish counts as before the
    // finish, so reordering MoveSelectSubPhase changes when jumps vibrate.
    return fish && int(fish->NowFightStatus()) < int(Fish::MoveSelectSubPhase::Finish);
}

void AnimationKeyFrameEffect::callEffectSplash00() {
    eng::GameObject* root = m_FishRoot.Get();
    if (!root) return;
    SplashAt(EffectManager::EffectType::Splash00, root);
    if (InFightBeforeFinish()) {
        const GameSettingParameter* s = Settings();
        // Without the settings table the length passed is 0.
        GameManager::Instance()->VibrationActive(s ? long(s->Vibration_JumpFirst()) : 0L);
    }
}

void AnimationKeyFrameEffect::callEffectSplash01() {
    eng::GameObject* root = m_FishRoot.Get();
    if (!root) return;
    SplashAt(EffectManager::EffectType::Splash01, root);
    if (InFightBeforeFinish()) {
        const GameSettingParameter* s = Settings();
        // Called by name, so the text must match the method and its TARN_METHODS entry. The fight
        // is tested here at the splash, not again when the wait is over.
        Invoke("WaitSplashDown", s ? s->Vibration_JumpEndWaitTime() : 0.0f);
    }
}

void AnimationKeyFrameEffect::WaitSplashDown() {
    const GameSettingParameter* s = Settings();
    GameManager::Instance()->VibrationActive(s ? long(s->Vibration_JumpEnd()) : 0L);
}

// The appeal depends on both the equipped lure and the motion index at the moment of the event; if
// either the controller or the player is missing, no points are added.
void AnimationKeyFrameEffect::addAppealPoint() {
    const LureAnimController* anim = GetComponent<LureAnimController>();
    const Player* player = ScenePlayer();
    if (!anim || !player) return;
    FishManager::Instance()->addAppealPoint(
        LureAnimController::MotionAppeal(player->CurrentEquipBassLure, anim->CurrnetMotionIndex()));
}

// Looks each part up by its path under this model. A part that is not found becomes null, which
// also clears one left from an earlier call, and its effects are then skipped.
void AnimationKeyFrameEffect::SetLureParts() {
    eng::Transform* t = transform();
    eng::Transform* root = t->Find("Root");
    if (!root) root = t->Find("null/Root");
    m_LureRoot = root ? root->gameObject() : nullptr;
    eng::Transform* back = t->Find("prop_back");
    eng::Transform* front = t->Find("prop_front");
    m_Bone00 = back ? back->gameObject() : nullptr;
    m_Bone01 = front ? front->gameObject() : nullptr;
}

// Null covers three cases: the part is unset, there is no effect manager, or the manager made no
// effect. Callers that go on to use the result must test it.
eng::GameObject* AnimationKeyFrameEffect::EffectOn(int type, const eng::Ref<eng::GameObject>& part) {
    eng::GameObject* on = part.Get();
    if (!on) return nullptr;
    EffectManager* effects = EffectManager::Find();
    return effects ? effects->callEffect(EffectManager::EffectType(type), on) : nullptr;
}

eng::GameObject* AnimationKeyFrameEffect::SurfaceSpray(int type) {
    eng::GameObject* spray = EffectOn(type, m_LureRoot);
    if (spray) {
        eng::Vector3 p = spray->transform()->position();
        // Just above the y = 0 plane where the splashes go, whatever depth the lure's root is at;
        // x and z stay where the effect was made.
        p.y = 0.001f;
        spray->transform()->set_position(p);
    }
    return spray;
}

void AnimationKeyFrameEffect::callEffectSpray02() {
    SurfaceSpray(int(EffectManager::EffectType::Spray02));
}

void AnimationKeyFrameEffect::callEffectSpray03() {
    // EffectOn would skip the spray by itself, but the sound below would still play without this
    // test.
    if (!m_LureRoot) return;
    SurfaceSpray(int(EffectManager::EffectType::Spray03));
    const LureAnimController* anim = GetComponent<LureAnimController>();
    // Without a controller this is false, so the hop sound is the fallback for every motion other
    // than the dog-walk.
    const bool dogwalk = anim && anim->CurrnetMotionIndex() == int(LureAnimController::MotionFlag::dogwalk);
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE(dogwalk ? "seDogwalk" : "seHopping");
}

// Bone00 is the "prop_back" blade and Bone01 the "prop_front" one, as SetLureParts assigns them.
void AnimationKeyFrameEffect::DoubleSwisherBone00Spray04() {
    EffectOn(int(EffectManager::EffectType::Spray04), m_Bone00);
}

void AnimationKeyFrameEffect::DoubleSwisherBone01Spray04() {
    EffectOn(int(EffectManager::EffectType::Spray04), m_Bone01);
}

void AnimationKeyFrameEffect::DoubleSwisherBone00Spray05() {
    EffectOn(int(EffectManager::EffectType::Spray05), m_Bone00);
}

void AnimationKeyFrameEffect::DoubleSwisherBone01Spray05() {
    EffectOn(int(EffectManager::EffectType::Spray05), m_Bone01);
}

// Unlike SurfaceSpray, this leaves the effect at the height where it was made.
void AnimationKeyFrameEffect::DoubleSwisherRootSpray06() {
    EffectOn(int(EffectManager::EffectType::Spray06), m_LureRoot);
}

void AnimationKeyFrameEffect::SpoonFlashEffect() {
    EffectOn(int(EffectManager::EffectType::Flash), m_LureRoot);
}

void AnimationKeyFrameEffect::SpoonBubbleEffect() {
    EffectOn(int(EffectManager::EffectType::Bubble), m_LureRoot);
}

}  // namespace tarn
