// The banner that slides in with "... has worn off" when an item's effect time runs out, waits, and
// slides out again; one item at a time, the lowest number first. Item 9 lasts the outing and never
// gets one.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/language/AutoTextSetter.h"
#include "game/screen/AutoScalePosition.h"
#include "game/screen/FallBouncingAnimation.h"

namespace tarn {

class ItemEffectEndMovement : public eng::Behaviour {
  public:
    static constexpr int ItemNum = 10, BannerItemNum = 9;
    enum class StateType { Init = 0, InitStart, InitStartWait, Wait, Return, ReturnEnd, ReturnWait };

    // Editor values: frames (of 30 a second) shown and frames waited after leaving.
    float mInScreenWaitTime = 60.0f, mOutScreenWaitTime = 15.0f;
    eng::Ref<FallBouncingAnimation> mFallBouncingAnimeStart, mFallBouncingAnimeReturn;
    eng::Ref<AutoScalePosition> mAutoScalePosStart, mAutoScalePosReturn;
    eng::Ref<AutoTextSetter> m_ItemDescription;

    void Start() override;
    void Update() override;
    // The animations' completion messages.
    void StartMoveEnd();
    void ReturnEnd();

    StateType State() const { return mState; }
    int ItemCheckNum() const { return mItemCheckNum; }
    bool IsAnimetion() const { return mIsAnimetion; }
    bool ItemFlagCheckOn(int item) const {
        return item >= 0 && item < ItemNum && mItemFlagCheckOn[size_t(item)];
    }

    TARN_METHODS(ItemEffectEndMovement, StartMoveEnd, ReturnEnd);

  private:
    static float FramesThisStep();
    void StartMove();
    void Return();
    // Runs an animation unless it is already running, so a repeated request leaves it to its end.
    static void Run(FallBouncingAnimation* anim, const AutoScalePosition* scale);

    std::array<bool, ItemNum> mItemFlagCheckOn{};
    int mItemCheckNum = -1;
    StateType mState = StateType::Init;
    float mTime = 0.0f;
    bool mIsAnimetion = false;
};

}  // namespace tarn
