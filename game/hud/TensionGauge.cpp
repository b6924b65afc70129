/*
 * Turns the fish manager's tension value into a share of the gauge once per frame and drives three
 * visuals from it: the width of the black bar, the marker's position and the hook sprite's shake
 * animation. Awake must record the marker's starting position first, since its travel is measured
 * from there. OnEnable only raises a flag that the next completed LateUpdate consumes.
 */
#include "game/hud/TensionGauge.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"
#include "game/debug/DebugParams.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"

namespace tarn {

TensionGauge::MotionIndex TensionGauge::Motion(float v) {
    if (v < 0.33f) return MotionIndex::NoMotion;
    if (v <= 0.66f) return MotionIndex::Yure00;
    return MotionIndex::Yure01;
}

void TensionGauge::Awake() {
    if (eng::GameObject* hook = m_HookAnimation.Get()) {
        mInitHookPos = hook->transform()->position();
        // The travel mirrors the start across x = 0: from -300 the width is 600, so a full gauge
        // puts the marker at +300.
        mMoveWidth = -2.0f * mInitHookPos.x;
    }
}

void TensionGauge::OnEnable() {
    mHookSpriteInitPosFlag = true;
}

// After the animators, so the hook sprite's animated position is scaled once per frame.
void TensionGauge::LateUpdate() {
    if (DebugManager::IsAlive())
        if (const DebugParams* debug = DebugManager::Instance()->DebugParams();
            debug && debug->IsDebugMode() && debug->isHookGaugeStop)
            return;
    FishManager* fm = FishManager::Find();
    if (!fm) return;
    const float raw = fm->getTensionGaugeValue();
    // A raw value of 750 gives 0.75, which leaves the black bar at a quarter of its width;
    // negative values count as empty.
    const float v = raw < 0.0f ? 0.0f : raw / 1000.0f;
    if (eng::GameObject* bar = m_BlackBar.Get()) bar->transform()->set_localScale({1.0f - v, 1.0f, 1.0f});
    if (eng::GameObject* hook = m_HookAnimation.Get())
        hook->transform()->set_position(mInitHookPos + eng::Vector3(mMoveWidth * v, 0.0f, 0.0f));
    if (eng::GameObject* sprite = m_HookSprite.Get()) {
        eng::Transform* t = sprite->transform();
        // Only a position the motion wrote this frame is scaled; our own from last frame is not again.
        if (!mHookScaledValid || t->localPosition() != mHookScaled) mHookBase = t->localPosition();
        eng::Vector3 p = mHookBase * (float(eng::Screen::height()) / Tarn3Define::OriginalHeight);
        // The base is flattened too, otherwise a following frame without a new animated position
        // would bring the old height back.
        if (mHookSpriteInitPosFlag) {
            mHookSpriteInitPosFlag = false;
            p.y = 0.0f;
            mHookBase.y = 0.0f;
        }
        t->set_localPosition(p);
        mHookScaled = p;
        mHookScaledValid = true;
    }
    mMotion = Motion(v);
    if (eng::GameObject* sprite = m_HookSprite.Get())
        if (auto* animator = sprite->GetComponent<eng::Animator>()) {
            // Clearing all the flags first leaves just one motion set.
            for (const char* name : MotionName) animator->SetBool(name, false);
            animator->SetBool(MotionName[size_t(mMotion)], true);
        }
}

}  // namespace tarn
