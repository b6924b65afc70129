/*
 * Runs one catch icon at a time and decides when a catch reaches the rival's log. startAnimation
 * is the way in: it queues the catch unlogged, logs it without an icon, or starts the icon and
 * logs it. Update then steps the frames and hides the icon at the end, and ReStartAnimation takes
 * one waiting catch out of the queue. A slot is free when both its rank and its size are -1, a
 * state SetUpSlots has to establish before the queue is used.
 */
#include "game/hud/NpcGetFishIconGUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/device/AppInfo.h"
#include "game/fish/SceneLookup.h"
#include "game/modes/MissionMoveGUI.h"
#include "game/rivals/NPCManager.h"

namespace tarn {

namespace {
void SetActive(eng::Sprite* s, bool on) {
    // Switches the object only when its state differs, so a repeated call does not set it again.
    if (s && s->gameObject()->activeSelf() != on) s->gameObject()->SetActive(on);
}
void SetHeight(eng::Sprite* s, float y) {
    if (!s) return;
    eng::Vector3 p = s->transform()->localPosition();
    p.y = y;
    s->transform()->set_localPosition(p);
}
}  // namespace

const char* NpcGetFishIconGUI::SizeSprite(int size) {
    static const char* const kNames[] = {"icon_fishanime_monster", "icon_fishanime_big",
                                         "icon_fishanime_middle", "icon_fishanime_small"};
    return kNames[size >= 0 && size < 4 ? size : 3];
}

float NpcGetFishIconGUI::RowHeight(int place, float nativeHeight) {
    // A place outside the three rows falls back to the last one.
    const int row = place >= 0 && place < int(mPosY.size()) ? place : int(mPosY.size()) - 1;
    // Row heights are given for the original display height and scaled to the real one: on a
    // display half as high, place 0 lands at 182 / 2 = 91.
    return nativeHeight / Tarn3Define::OriginalHeight * mPosY[size_t(row)];
}

void NpcGetFishIconGUI::SetUpSlots() {
    // Both Start and startAnimation come through here, and whichever is first does the work. The
    // guard keeps a late Start from wiping catches already queued. The arrays begin at zero, which
    // would read as filled slots, hence the -1 fills.
    if (mSetUp) return;
    mSetUp = true;
    mAnimationFlag = false;
    mAnimeTextureIndex = 0;
    mFrameTime = 0;
    mLoopNum = 0;
    mRecordRank.fill(-1);
    mRecordSize.fill(-1);
    mRecordId.fill(-1);
    mHideFlag = true;
    for (eng::Sprite* s : {animationIcon.Get(), sizeIcon.Get()}) {
        SetActive(s, true);
        SetHeight(s, 0);
        SetActive(s, false);
    }
}

void NpcGetFishIconGUI::Start() {
    SetUpSlots();
}

int NpcGetFishIconGUI::QueuedCount() const {
    int n = 0;
    for (int i = 0; i < mRecordNum; ++i) n += mRecordRank[size_t(i)] != -1 && mRecordSize[size_t(i)] != -1;
    return n;
}

void NpcGetFishIconGUI::Log(int rival, const NPCGetFishList& fish) const {
    if (NPCManager* manager = NPCManager::Find()) manager->SetGetFish(rival, fish);
}

bool NpcGetFishIconGUI::Counts(const NPCGetFishList& fish) const {
    GameManager* gm = GameManager::Instance();
    switch (gm->GameStatus()) {
        case GameManager::GameStatusNum::Mission: {
            const auto m = gm->GetMissionInformation();
            const bool kind = m.targetFishName == FishType::Any || m.targetFishName == fish.fishType;
            // Both limits are strict: a fish of exactly the necessary weight or length does not
            // count.
            return kind && fish.weight > float(m.necessaryFishWeight) &&
                   fish.length > float(m.necessaryFishLength);
        }
        case GameManager::GameStatusNum::Tournament: {
            const FishType target = gm->GetTournamentData().target;
            return target == FishType::Any || target == fish.fishType;
        }
        default:
            // In other modes no catch earns an icon; startAnimation just logs it.
            return false;
    }
}

void NpcGetFishIconGUI::startAnimation(int place, int size, int rival, const NPCGetFishList& fish) {
    SetUpSlots();
    MissionMoveGUI* board = MissionMoveGUI::Find();
    const bool reordering = board && board->IsAnimetion();
    if (reordering || mAnimationFlag) {
        if (!reordering) eng::Log::Debug("mAnimationFlag == true");
        for (int i = 0; i < mRecordNum; ++i) {
            // The first free slot takes the catch. It is not logged yet; that happens when
            // startAnimation is called again for it.
            if (mRecordRank[size_t(i)] != -1 || mRecordSize[size_t(i)] != -1) continue;
            mRecordRank[size_t(i)] = place;
            mRecordSize[size_t(i)] = size;
            mRecordId[size_t(i)] = rival;
            mRecordGetFish[size_t(i)] = fish;
            return;
        }
        Log(rival, fish);  // the queue is full: logged now, without an icon
        return;
    }
    if (!Counts(fish)) {
        Log(rival, fish);
        return;
    }
    mAnimationFlag = true;
    mAnimeTextureIndex = 0;
    mFrameTime = 0;
    mLoopNum = 0;
    // mHideFlag is true while the icons are visible, the reverse of what its name suggests. The
    // size icon waits for Update to show it.
    if (mHideFlag) {
        SetActive(sizeIcon.Get(), false);
        SetActive(animationIcon.Get(), true);
    }
    const AppInfo* app = AppInfo::Find();
    const float native =
        app && app->NativeResolution().y > 0 ? app->NativeResolution().y : Tarn3Define::OriginalHeight;
    const float y = RowHeight(place, native);
    SetHeight(animationIcon.Get(), y);
    SetHeight(sizeIcon.Get(), y);
    if (eng::Sprite* s = animationIcon.Get()) s->SetSprite("icon_fishanime00");
    if (eng::Sprite* s = sizeIcon.Get()) s->SetSprite(SizeSprite(size));
    Log(rival, fish);
}

void NpcGetFishIconGUI::Update() {
    if (!mAnimationFlag) return;
    MissionMoveGUI* board = MissionMoveGUI::Find();
    // The animation stands still while the board reorders and goes on from the same frame
    // afterwards.
    if (board && board->IsAnimetion()) return;
    // Time is counted in thirtieths of a second, so one step takes 3 / 30 = 0.1 seconds. The size
    // icon appears at step 5, after about 0.5 seconds, and both icons go at step 20, after about 2
    // seconds.
    mFrameTime += 30.0f * eng::Time::deltaTime();
    if (mFrameTime + 1e-4f < mAnimeFrame) return;  // three frames of 1/30 s sum to just under 3
    mFrameTime = 0;
    // The texture number cycles through 0..4, which also keeps it a single digit for the sprite
    // name below.
    mAnimeTextureIndex = (mAnimeTextureIndex + 1) % mMaxAnimeTextureIndex;
    if (eng::Sprite* s = animationIcon.Get())
        s->SetSprite(std::string("icon_fishanime0") + char('0' + mAnimeTextureIndex));
    ++mLoopNum;
    if (mLoopNum >= mRenderOffTime) {
        mAnimationFlag = false;
        SetActive(animationIcon.Get(), false);
        SetActive(sizeIcon.Get(), false);
    } else if (mLoopNum == mSizeIconRenderTime && mHideFlag) {
        SetActive(sizeIcon.Get(), true);
    }
}

void NpcGetFishIconGUI::ReStartAnimation() {
    if (mAnimationFlag) return;
    for (int i = 0; i < mRecordNum; ++i) {
        if (mRecordRank[size_t(i)] == -1 || mRecordSize[size_t(i)] == -1) continue;
        // The slot is freed only after this call. If the board is reordering, startAnimation
        // stores the catch in another free slot, or logs it when there is none, so clearing this
        // slot afterwards neither loses nor doubles it.
        startAnimation(mRecordRank[size_t(i)], mRecordSize[size_t(i)], mRecordId[size_t(i)],
                       mRecordGetFish[size_t(i)]);
        if (MissionMoveGUI* board = MissionMoveGUI::Find()) {
            board->SetUpdateRankingFlag(false);
            board->UpdateFlag();
        }
        mRecordRank[size_t(i)] = -1;
        mRecordSize[size_t(i)] = -1;
        return;
    }
}

// True shows the icons and false hides them. Only the renderers change, so a running animation
// keeps stepping while hidden.
void NpcGetFishIconGUI::HideSprite(bool valFlag) {
    mHideFlag = valFlag;
    for (eng::Sprite* s : {animationIcon.Get(), sizeIcon.Get()})
        if (s) s->set_rendererEnabled(valFlag);
}

}  // namespace tarn
