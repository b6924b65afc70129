// The cast hold, the lure's flight to the cast point and its splash-down.
#include "engine/core/Time.h"
#include "game/angler/LureAction.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/angler/PlayerModel.h"
#include "game/core/types/ItemState.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/fish/OutingSignals.h"
#include "game/outing/PlayerCamera.h"
#include "game/outing/StageCameraManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
// Drops the height, so that distances and headings are measured on the water plane.
eng::Vector3 Flat(eng::Vector3 v) {
    v.y = 0.0f;
    return v;
}
void PlaySE(const char* name) {
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE(name);
}
}  // namespace

// Runs once per step of the hold. The lure hangs straight below the rod tip by WaitLineLen, and
// the line's far end follows it.
void Player::CastHoldStep() {
    CastingInfo& info = PlayerManager::Instance()->CastingInfo();
    CastAnimation(true);
    const eng::Vector3 tip = RodTip();
    info.linePos[0] = tip;
    info.lurePos = tip - eng::Vector3(0.0f, WaitLineLen, 0.0f);
    PlayerManager::Instance()->LineInfo().line[1].pos = info.lurePos;
    // The timer is compared before this step's time is added, so the throw begins on the step
    // after the sum reaches CastHoldTime. It returns to 0 for the next cast.
    if (mCastHoldTimer >= CastHoldTime) {
        CastAnimation(false);
        mCastHoldTimer = 0.0f;
        CurrentPhase = Phase::CastThrow;
    } else {
        mCastHoldTimer += eng::Time::deltaTime();
    }
}

// Runs once per step of the throw, in two stages split by mCastFirstAnim. While it is set the lure
// hangs from the tip and the wait is counted; once it is cleared the lure flies until it has
// passed the cast point, and SplashDown ends the throw.
void Player::CastLoop() {
    PlayerManager* pm = PlayerManager::Instance();
    CastingInfo& info = pm->CastingInfo();
    const float dt = eng::Time::deltaTime();
    // Speeds and counters are in thirtieths of a second: at 60 frames a second dt gives 0.5, at 30
    // it gives 1, so the flight takes the same time at either rate.
    const float frames = 30.0f * dt;
    const eng::Vector3 tip = RodTip();
    const eng::Vector3 self = transform()->position();

    info.linePos[0] = tip;
    if (!mCastFirstAnim) {
        // The speed worked out at the release is taken over after FlyMoveDelay counts; until then
        // the lure keeps the earlier mCastFlySpeed.
        mCastDelayCount += frames;
        if (mCastDelayCount >= FlyMoveDelay) mCastFlySpeed = mCastFlyNextSpeed;
    }
    if (mCastFirstAnim) {
        info.lurePos = tip - eng::Vector3(0.0f, WaitLineLen, 0.0f);
    } else {
        // With the target camera the cast follows the chosen fish, at the aimed distance.
        const ItemState* items = ItemState::Scene();
        const bool target = items && items->IsActive(ItemType::TargetCamera);
        if (target && TargetFishNum >= 0 && FishManager::IsCreateAlive()) {
            // The heading comes from the fish and the distance from the aim. With the angler at
            // the origin, a fish at (3, -1, 4) and a distance of 20, the cast point is (12, 0,
            // 16). A number past the end of the list or an empty entry keeps the earlier point.
            const auto& fishes = FishManager::Instance()->FishList();
            if (size_t(TargetFishNum) < fishes.size())
                if (Fish* fish = fishes[size_t(TargetFishNum)].Get())
                    info.castPoint =
                        self + Flat(fish->transform()->position() - self).normalized() * info.castPointDist;
        }
        // mCastFlySpeed is negative once the release has set it, so the minus sign turns the step
        // away from the angler.
        const eng::Vector3 step = Flat(info.castPoint - self).normalized() * -mCastFlySpeed;
        // The flat distance flown before this step sets the height. With a distance of 20 and the
        // tip at 2, the lure is at 2.5 for h = 0, at 1.25 for h = 10 and at 0 for h = 20.
        const float h = Flat(info.lurePos - self).magnitude();
        info.lurePos.x += step.x * frames;
        info.lurePos.z += step.z * frames;
        // A cast of 0 m has no slope to sink along: the lure flies at the surface.
        info.lurePos.y = info.castPointDist > 0.0f
                             ? (info.castPointDist - h) / (info.castPointDist * 1.2f) * (tip.y + 1.0f)
                             : 0.0f;
        info.castDir.x = step.x;
        info.castDir.z = step.z;
    }
    pm->LineInfo().line[1].pos = info.lurePos;
    info.castCnt3 += 45.0f * dt;
    mCastAnimCount += frames;
    const float g = mIsEndCast ? -1.0f : 1.0f;
    // With the last value at 0 and g at 1 this is 10, which passes the release test below; after
    // the release the last value is 1 and this falls to 0.
    const float accel = (g - mCastLastAccel) * 10.0f;

    if (mCastFirstAnim) {
        mCastDownWaitCT += frames;
        if (mCastDownWaitCT < CastWait) {
            mCastLastAccel = 0.0f;
            return;
        }
        mCastDownWaitCT = CastWait;
        // One more step is spent after the wait has run out before the release is tested.
        if (!mIsCastDownWaitFlag) {
            mIsCastDownWaitFlag = true;
            return;
        }
        if (accel >= 1.0f && mCastAnimCount <= CastAnimMax) {
            mCastAnimDir = -1.0f;
            mCastFirstAnim = false;
            mCastLastAccel = g;
            mCastDelayCount = 0.0f;
            // The distance must be set before the speed, which is derived from it: the cast is
            // spread over CastLineFrame counts.
            info.castPointDist = info.castPointDistMax;
            mCastFlyNextSpeed = -info.castPointDist / CastLineFrame;
            info.castCnt3 = CastStartFrame;
            PlaySE("seCasting");
        }
        return;
    }
    // Before the timer is up the lure flies on without a landing test.
    if (info.castCnt3 < CastTimerDown && mCastAnimCount <= CastAnimMax) {
        mCastFlyOldHeight = info.lurePos.y;
        return;
    }
    info.castCnt3 = CastTimerDown;
    mIsEndCast = true;
    // A cast of no distance has no step to fly: a scattered point ahead or behind would never be
    // reached and the throw would never end. It lands at the angler.
    if (!(info.castPointDist > 0.0f)) info.castPoint = Flat(self);
    const eng::Vector3 ahead = Flat(info.castPoint - self).normalized();
    // Negative means still short of the point. For a cast straight ahead to 20, a lure at 18 gives
    // -2 and flies on, one at 20.4 gives 0.4 and lands. This catches a fast step that jumps over
    // the point.
    if (eng::Vector3::Dot(Flat(info.lurePos - info.castPoint), ahead) < 0.0f) return;
    SplashDown(tip);
}

void Player::SplashDown(const eng::Vector3& tip) {
    CastingInfo& info = PlayerManager::Instance()->CastingInfo();
    if (eng::GameObject* lure = m_Lure.Get())
        lure->transform()->set_localEulerAngles(RitriaveLureLocalEulerAngles);
    // Puts the lure exactly on the cast point at water level, so the overshoot of the last step is
    // dropped before the lure action and the retrieve start from it.
    info.lurePos = {info.castPoint.x, 0.0f, info.castPoint.z};
    info.castPointNew = info.lurePos;
    info.castDir.y = tip.y + 1.5f;
    StartCoroutine(ChangeFightCamera());
    if (eng::GameObject* lure = m_Lure.Get())
        if (auto* action = lure->GetComponent<LureAction>()) action->startLureAction();
    OutingSignals::Current().LureSplashedDown.Raise();
    // The method is found by the name in this string, so the two have to be renamed together.
    Invoke("DelayCameraPadDesplay", 0.2f);
    StartWaitRitriave();
    mIsSplashdown = true;
}

void Player::StartWaitRitriave() {
    PlayerManager* pm = PlayerManager::Instance();
    if (PlayerModel* model = CurrentPlayerModel()) {
        model->StateWaitRitriave();
        model->RitriaveDirection(int(Direction::Front));
    }
    mRitriaveDir = Direction::Front;
    // The line starts longer than the cast by AddLineLength; RitriaveUpdate shortens it from here.
    pm->LineInfo().len = pm->CastingInfo().castPointDist + AddLineLength;
    PlaySE("seLure");
    CurrentPhase = Phase::WaitRitriave;
}

eng::Coroutine Player::ChangeFightCamera() {
    co_await eng::WaitForSeconds{0.1f};
    OutingSignals::Current().CameraWanted.Raise(StageCameraType::FightCamera);
}

void Player::ReceiveCompletePreparation() {
    if (!StageCameraManager::IsCreateAlive()) return;
    CameraBase* base =
        StageCameraManager::Instance()->GetCameraBase(StageCameraManager::CameraType::PlayerCamera);
    // The cast gives null for a missing camera or one of another type, and the targets are then
    // left alone.
    if (auto* camera = dynamic_cast<PlayerCamera*>(base))
        camera->MoveTarget = camera->LookTarget = transform();
}

void Player::DelayCameraPadDesplay() {
    OutingSignals::Current().RetrieveBegun.Raise();
}

}  // namespace tarn
