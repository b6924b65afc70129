/*
 * Watches the item flags for one that goes from set to clear and runs a banner for it through a
 * state machine. Update drives the states, but each slide ends through a message, StartMoveEnd or
 * ReturnEnd, that moves the state on. Flags seen set are remembered in mItemFlagCheckOn, so an
 * item that ends during another's banner stays marked and gets its turn at a later Init.
 */
#include "game/hud/ItemEffectEndMovement.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/Utility.h"
#include "game/core/types/DebugLogHook.h"
#include "game/shop/ItemManager.h"

namespace tarn {

// The waits are counted in frames of a 30-a-second game, so the banner stays as long at any rate;
// the slack keeps the sum of many frame times from passing a whole count a frame early.
constexpr float kBannerFrameSlack = 0.01f;

float ItemEffectEndMovement::FramesThisStep() {
    return eng::Time::deltaTime() * 30.0f;
}

void ItemEffectEndMovement::Start() {
    mState = StateType::Init;
    mItemFlagCheckOn.fill(false);
    mItemCheckNum = -1;
    mIsAnimetion = false;
}

void ItemEffectEndMovement::Run(FallBouncingAnimation* anim, const AutoScalePosition* scale) {
    if (!anim || eng::Tween::Count(anim->gameObject()) > 0) return;
    anim->StartAnimation(scale ? scale->Scale() : eng::Vector2(1, 1));
}

void ItemEffectEndMovement::StartMove() {
    Run(mFallBouncingAnimeStart.Get(), mAutoScalePosStart.Get());
}

void ItemEffectEndMovement::Return() {
    Run(mFallBouncingAnimeReturn.Get(), mAutoScalePosReturn.Get());
}

void ItemEffectEndMovement::Update() {
    const ItemManager* items = ItemManager::Find();
    switch (mState) {
        case StateType::Init:
            for (int n = 0; n < ItemNum && !mIsAnimetion; ++n) {
                // Marked earlier but clear now means the effect has ended. Without an ItemManager
                // every item reads as clear, so a marked one still gets its banner.
                const bool on = items && items->FlagCheckNum(n);
                if (on || !mItemFlagCheckOn[size_t(n)]) continue;
                mItemFlagCheckOn[size_t(n)] = false;
                if (AutoTextSetter* text = m_ItemDescription.Get())
                    text->setTextFileName("common/item_effect_end_" + Utility::TwoDigits(n), 0);
                mIsAnimetion = true;
                mItemCheckNum = n;
                mState = StateType::InitStart;
            }
            break;
        case StateType::InitStart:
            // Requested again on each frame; the state leaves InitStart only when StartMoveEnd
            // arrives.
            StartMove();
            break;
        case StateType::InitStartWait:
            StartMoveEnd();
            break;
        case StateType::Wait:
            mTime += FramesThisStep();
            // At 60 frames a second a step adds 0.5, so a wait of 60 stands at 60.0 after 120
            // steps, still under 60.01, and ends on step 121, after about two seconds.
            if (mTime > mInScreenWaitTime + kBannerFrameSlack) {
                mState = StateType::Return;
                mTime = 0.0f;
            }
            break;
        case StateType::Return:
            Return();
            break;
        case StateType::ReturnEnd:
            ReturnEnd();
            break;
        case StateType::ReturnWait:
            mTime += FramesThisStep();
            if (mTime > mOutScreenWaitTime + kBannerFrameSlack && mItemCheckNum >= 0) {
                mState = StateType::Init;
                mTime = 0.0f;
                // Drops a mark the item gained by being used again during its own banner. If it is
                // still running, the loop at the end of this call marks it again; if it has
                // already ended, no second banner follows.
                mItemFlagCheckOn[size_t(mItemCheckNum)] = false;
                mIsAnimetion = false;
                mItemCheckNum = -1;
            }
            break;
    }
    if (DebugLogHook::IsEnabled()) DebugLogHook::Write("mState " + std::to_string(int(mState)));
    for (int n = 0; n < BannerItemNum; ++n)
        if (items && items->FlagCheckNum(n)) mItemFlagCheckOn[size_t(n)] = true;
}

void ItemEffectEndMovement::StartMoveEnd() {
    mState = StateType::Wait;
    mTime = 0.0f;
    if (FallBouncingAnimation* exit = mFallBouncingAnimeReturn.Get()) {
        eng::Transform* t = exit->transform();
        const eng::Vector3 p = t->localPosition();
        // The exit slide starts from a height of 0, whatever an earlier run left there.
        t->set_localPosition({p.x, 0.0f, p.z});
    }
}

void ItemEffectEndMovement::ReturnEnd() {
    // A completion message that comes in another state must not restart the wait or move the
    // banner again.
    if (mState != StateType::Return) return;
    mState = StateType::ReturnWait;
    mTime = 0.0f;
    FallBouncingAnimation* exit = mFallBouncingAnimeReturn.Get();
    if (!exit) return;
    eng::Transform* t = exit->transform();
    const eng::Vector3 e = t->localPosition();
    const eng::Vector3 self = transform()->localPosition();
    // Hands the exit slide's height over to this object and then clears it there: with self.y 200
    // and e.y -50, this object goes to 150 and the slide's own height to 0.
    transform()->set_localPosition({self.x, self.y + e.y, self.z});
    t->set_localPosition({e.x, 0.0f, e.z});
}

}  // namespace tarn
