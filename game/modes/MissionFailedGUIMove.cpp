/*
 * Plays the failed banner through a small state machine: fall, turn, hold, then the list. Update
 * starts the sequence and times the hold, while the fall and the turn report back through
 * StartRotation and EndRotation. Each of those accepts a call in one state only, so the state has
 * to be set before an animation starts. A missing animation is skipped by calling the next step
 * directly.
 */
#include "game/modes/MissionFailedGUIMove.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sprite/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"
#include "game/modes/BattleMissionLogGUI.h"
#include "game/outing/StageFlow.h"
#include "game/screen/AutoScalePosition.h"
#include "game/screen/FallBouncingAnimation.h"
#include "game/screen/RotationBouncingAnimation.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using FailedState = MissionFailedGUIMove::StateType;
}  // namespace

void MissionFailedGUIMove::OnEnable() {
    ++mShownCount;
    // A second enable must not set the state back to Init, which would play the whole sequence
    // again.
    if (mPrepared) return;
    mPrepared = true;
    // A tween of zero length sets the final alpha through UpdateFade, whatever the time scale is.
    eng::Tween::ValueTo(gameObject(), 0.0f, Tarn3Define::FilterAlphaRate,
                        {.time = 0, .ignoreTimeScale = true, .onUpdate = "UpdateFade"});
    if (filter) filter->SetActive(true);
    mState = FailedState::Init;
}

void MissionFailedGUIMove::Update() {
    switch (mState) {
        case FailedState::Init:
            // Moved on first, because StartMove may call StartRotation directly and that accepts
            // only InitStart.
            mState = FailedState::InitStart;
            if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(false);
            GameManager::Instance()->NpcPauseFlag(false);
            if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE("jingFail");
            StartMove();
            break;
        case FailedState::InitStartRotation:
            StartRotation();
            break;
        case FailedState::InitEndRotation:
            mState = FailedState::Wait;
            mTime = 0;
            break;
        case FailedState::Wait:
            Wait();
            break;
        case FailedState::MoveMissionSelect:
            MoveMissionSelect();
            break;
        default:
            break;
    }
    DebugManager::DebugLog("mState " + std::to_string(int(mState)));
}

void MissionFailedGUIMove::StartMove() {
    FallBouncingAnimation* fall = mFallBouncingAnimeStart.Get();
    if (!fall) {
        // A banner without its fall turns where it stands.
        StartRotation();
        return;
    }
    // Without the scaler the fall runs at a plain scale of 1 by 1.
    const eng::Vector2 scale = mAutoScalePosStart ? mAutoScalePosStart->Scale() : eng::Vector2(1, 1);
    fall->StartAnimation(scale);
}

void MissionFailedGUIMove::StartRotation() {
    // A repeated message from the fall finds another state and cannot restart the turn.
    if (mState != FailedState::InitStart) return;
    mTime = 0;
    // Set before the turn starts, since EndRotation, called directly below when there is no turn,
    // returns in any other state.
    mState = FailedState::WaitRotation;
    if (RotationBouncingAnimation* turn = mFallBouncingAnimeRotation.Get())
        turn->StartAnimation();
    else
        EndRotation();
}

void MissionFailedGUIMove::EndRotation() {
    if (mState != FailedState::WaitRotation) return;
    mState = FailedState::Wait;
    mTime = 0;
}

void MissionFailedGUIMove::Wait() {
    mTime += eng::Time::deltaTime();
    // The hold ends in the first frame whose total passes mInScreenWaitTime; a total exactly equal
    // to it still waits.
    if (mTime <= mInScreenWaitTime) return;
    mState = FailedState::MoveMissionSelect;
    // The list comes in the frame the wait ends.
    MoveMissionSelect();
}

void MissionFailedGUIMove::MoveMissionSelect() {
    // Update and Wait both lead here and the method can also be called by name, so the flag makes
    // sure that the list opens once.
    if (mListOpened) return;
    mListOpened = true;
    const bool versus = GameManager::Instance()->GetMissionInformation().missionType ==
                        GameManagerTypes::MissionType::VS_Mission;
    if (versus) {
        if (BattleMissionLogGUI* log = m_BattleMissionLogGUI.Get())
            log->OpenBattleMissionLog(BattleMissionLogGUI::OpenType::LandingState);
    } else if (OpenFishLog) {
        OpenFishLog();
    } else {
        // The banner goes away even when there is no list to open, leaving only the log line.
        eng::Log::Error("MissionFailedGUIMove: no catch list to end the outing with");
    }
    gameObject()->SetActive(false);
}

void MissionFailedGUIMove::UpdateFade(float alpha) {
    if (!filter) return;
    if (auto* sprite = filter->GetComponent<eng::Sprite>()) {
        eng::Color c = sprite->color();
        c.a = alpha;
        sprite->set_color(c);
    }
}

}  // namespace tarn
