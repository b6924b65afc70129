// The rivals' catch icons in the standings rows: a short fish animation in the catching rival's row,
// then its size class. Every rival catch passes through here on its way to the rival's log; one that
// comes while the board reorders or another icon plays waits in a queue of ten.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"
#include "game/core/Singleton.h"
#include "game/rivals/RivalTypes.h"

namespace tarn {

class NpcGetFishIconGUI : public Singleton<NpcGetFishIconGUI> {
  public:
    static constexpr int mMaxAnimeTextureIndex = 5;
    static constexpr float mAnimeFrame = 3.0f;
    static constexpr int mSizeIconRenderTime = 5;
    static constexpr int mRenderOffTime = 20;
    static constexpr int mRecordNum = 10;
    static constexpr std::array<float, 3> mPosY{182, 122, 62};

    // Scene references.
    eng::Ref<eng::Sprite> animationIcon, sizeIcon;

    bool AnimationFlag() const { return mAnimationFlag; }
    void AnimationFlag(bool flag) { mAnimationFlag = flag; }
    void startAnimation(int place, int size, int rival, const NPCGetFishList& fish);
    void ReStartAnimation();
    virtual void HideSprite(bool valFlag);
    bool IsShown() const { return mHideFlag; }
    int QueuedCount() const;
    int SpriteIndex() const { return mAnimeTextureIndex; }
    int LoopNum() const { return mLoopNum; }
    // The size label's sprite name of a size class ("icon_fishanime_big" ..).
    static const char* SizeSprite(int size);
    // The height of a standings row (place 0..2) on a display `nativeHeight` pixels high.
    static float RowHeight(int place, float nativeHeight);

    void Start() override;
    void Update() override;

  private:
    bool Counts(const NPCGetFishList& fish) const;
    void Log(int rival, const NPCGetFishList& fish) const;
    void SetUpSlots();

    bool mSetUp = false;
    bool mAnimationFlag = false;
    int mAnimeTextureIndex = 0;
    float mFrameTime = 0;
    int mLoopNum = 0;
    std::array<int, mRecordNum> mRecordRank{}, mRecordSize{}, mRecordId{};
    std::array<NPCGetFishList, mRecordNum> mRecordGetFish{};
    bool mHideFlag = true;
};

}  // namespace tarn
