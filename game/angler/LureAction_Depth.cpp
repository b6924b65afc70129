// The lure's height and attitude while it rests, is reeled or plays an action: top-water lures bob
// and float back up with ripples and sprays, diving lures sink while reeled and tilt, fall lures sink
// toward the bottom, the deep crank knocks along it, and the minnows and cranks swing side to side.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "game/angler/LureAction.h"
#include "game/angler/Player.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/EffectManager.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"
#include "game/fish/StageCameraView.h"

namespace tarn {

namespace {
using Type = BassLure::LureType;
using CameraType = StageCameraType;

}  // namespace

// Reads the shared casting info, where the lure's height lives; without it every depth rule here
// sees the water surface, 0.
float LureAction::Height() const {
    return mCastingInfo ? mCastingInfo->lurePos.y : 0.0f;
}

// Infinities are dropped along with NaN, and a refused write leaves the last good height in place.
void LureAction::SetHeight(float y) {
    // A height that is not a number would travel from the lure into every transform that follows it.
    if (mCastingInfo && std::isfinite(y)) mCastingInfo->lurePos.y = y;
}

// Has no floor of its own. Callers compare Height() with m_ratePosY first, so the lure can pass
// that level by at most one frame's step.
void LureAction::Sink() {
    SetHeight(Height() - mLureDownSpeed * eng::Time::deltaTime());
}

// Euler angles may be given as 0 to 360, so the pitch is wrapped to -180 to 180: 350 becomes -10.
// The tilt methods compare it with zero and with negative steps, which only works on the signed
// form.
float LureAction::XAngle() const {
    return eng::Mathf::DeltaAngle(0.0f, transform()->eulerAngles().x);
}

void LureAction::AddXAngle(float degrees) {
    eng::Vector3 e = transform()->eulerAngles();
    e.x = eng::Mathf::DeltaAngle(0.0f, e.x) + degrees;
    transform()->set_eulerAngles(e);
}

// True only when the underwater fight camera is active and the equipped lure is marked as
// action-diving. The player's current lure is preferred, and mBassLureType stands in when there is
// no player. Callers use the result to choose between plain sinking and the eased depth target.
bool LureAction::UnderwaterDiving() const {
    const StageCameraView* cameras = StageCameraView::Scene();
    const int equipped = mPlayer ? ValidLureType(mPlayer->CurrentEquipBassLure) : mBassLureType;
    return cameras && cameras->IsCameraActive(CameraType::UnderwaterFightCamera) &&
           Tarn3Define::IsActionDivingLure[equipped];
}

// Advances mDepthRate by the share of the water column that the lure falls through in this frame.
// With a down speed of 0.5 and water 5 deep, the rate gains 0.1 per second and needs ten seconds
// from 0 to 1. The depth test also guards the division. Without stopAtOne the rate may run past 1,
// so callers that want a limit must test it themselves.
bool LureAction::DepthRateGrow(bool stopAtOne) {
    const float dt = eng::Time::deltaTime();
    if (mWaterSurfaceDepth <= MinWaterDepth || dt <= 0.0f) return false;
    mDepthRate += (mLureDownSpeed / mWaterSurfaceDepth) * dt;
    if (stopAtOne) mDepthRate = std::min(mDepthRate, 1.0f);
    return true;
}

bool LureAction::DepthKnown() const {
    return mWaterSurfaceDepth > MinWaterDepth;
}

void LureAction::Ease() {
    // Without a measured depth the target would be the surface: a diving lure could never reach
    // its action depth and the buttons would stay locked.
    if (!DepthKnown()) return;
    // The surface is 0 and depths are negative, hence the minus sign. With a rate of 0.5, a table
    // value of 0.8 and water 5 deep, the target is -2.
    const float target =
        -mDepthRate * Tarn3Define::FastReelingFallLureDepthRate[mBassLureType] * mWaterSurfaceDepth;
    // Each call closes a tenth of the remaining gap, so the lure slows as it nears the target:
    // from 0 toward -2 it goes to -0.2, then -0.38.
    SetHeight(Height() + (target - Height()) * 0.1f);
}

// Raises a negative pitch back toward level and does nothing once it is above zero, so the
// overshoot is at most one step.
void LureAction::TiltReturn(float speed) {
    if (XAngle() <= 0.0f) AddXAngle(speed * eng::Time::deltaTime());
}

void LureAction::DiveTilt() {
    // The count must have built up first: MovingMotion adds 150 per second, so from zero the tilt
    // starts after about 0.2 s. The limit is tested before the step, so the last step may go
    // slightly beyond it.
    if (mLureCount >= 30.0f && XAngle() >= LimitRotationAxisX[mBassLureType])
        AddXAngle(-RotationSpeedXTbl[int(RotationSpeedX::Insidious)][mBassLureType] * eng::Time::deltaTime());
}

// Moves toward the lure's full fall depth at 0.25 units per second and then holds, with two
// thresholds so that it does not restart on small disturbances. For a target of -2 it settles at
// about -1.95; a lift to -1.6 leaves it resting, and only at -1.5 or higher does it start down
// again.
void LureAction::FallTarget() {
    if (!DepthKnown()) return;
    const float h = -Tarn3Define::FastReelingFallLureDepthRate[mBassLureType] * mWaterSurfaceDepth;
    const float e = std::fabs(h - Height());
    if (e <= 0.05f && !mIsMoveComp) {
        mIsMoveComp = true;
        return;
    }
    // Between the two thresholds the flag keeps its value, which is what makes the settled lure
    // stay settled.
    if (e >= 0.5f) mIsMoveComp = false;
    if (mIsMoveComp) return;
    SetHeight(eng::Mathf::MoveTowards(Height(), h, 0.25f * eng::Time::deltaTime()));
}

// Only the sign of accelSign matters: positive speeds up toward PropellerRotationSpeed, zero or
// negative slows down to a stop. The angle is advanced in both cases, so the propellers coast
// after the reeling ends.
void LureAction::SpinPropellers(float accelSign) {
    const float dt = eng::Time::deltaTime();
    if (accelSign > 0.0f)
        mPropellerAccel = std::min(mPropellerAccel + PropellerAccel * dt, PropellerRotationSpeed);
    else
        mPropellerAccel = std::max(0.0f, mPropellerAccel - PropellerAccel * dt);
    for (eng::GameObject* prop : {m_DoubleSwisherPropeller0.Get(), m_DoubleSwisherPropeller1.Get()}) {
        if (!prop) continue;
        eng::Vector3 e = prop->transform()->localEulerAngles();
        e.z += mPropellerAccel * dt;
        prop->transform()->set_localEulerAngles(e);
    }
}

// Rewritten on each call, so the flag follows the lure: it holds while the height is above
// mMaxDepth minus DivingMarginValue and clears once the lure is deeper.
void LureAction::DivingMargin() {
    if (mLureStateInfo) mLureStateInfo->IsDivingMargin = (mMaxDepth - Height()) < DivingMarginValue;
}

// ---------------------------------------------------------------- water effects

void LureAction::SurfaceBobbing() {
    const float dt = eng::Time::deltaTime();
    // The wave strength grows by 0.1 per call below the surface, so the bobbing reaches full size
    // after ten such calls instead of starting with a jerk.
    if (Height() < 0.0f) mLureActWaveVal = std::min(mLureActWaveVal + 0.1f, 1.0f);
    mWaveTimer += WaveSpeed * dt;
    // One full wave takes 50 units of the timer; at 25 the phase is PI and the sine changes sign.
    const float phase = 2.0f * eng::Mathf::PI * std::fmod(mWaveTimer, 50.0f) / 50.0f;
    SetHeight(Height() + std::sin(phase) * 0.00075f * mLureActWaveVal);
    FishManager* fm = FishManager::Find();
    const Fish* fish = fm ? fm->FightFishGameObject() : nullptr;
    // While the fight fish has its hook-off flag set, the lure still bobs but is not pulled back
    // up.
    if (fish && fish->HookOffFlag()) return;
    // Removes a sixteenth of the remaining depth per call, for example from -0.16 to -0.15, so the
    // rise slows near the surface.
    if (Height() < 0.0f) SetHeight(Height() * 0.9375f);
}

void LureAction::Ripple(float delay, float lowest) {
    // The timer keeps running while the lure is below the lowest height, so a ripple that fell due
    // down there is made on the first call after it comes back up.
    if (mRippleTimer >= delay && transform()->position().y >= lowest) {
        PlayerManager* pm = PlayerManager::Find();
        eng::GameObject* model = pm ? pm->CurrentEquipLure() : nullptr;
        EffectManager* effects = EffectManager::Find();
        if (model && effects) {
            if (eng::GameObject* ripple = effects->callEffect(EffectManager::EffectType::Ripple, model)) {
                // Placed before it is detached, because the offset is in the parent's coordinates;
                // after the detaching the same numbers would be world coordinates.
                ripple->transform()->set_localPosition(model->transform()->localPosition() +
                                                       eng::Vector3(0.0f, 0.0065f, 0.025f));
                // The ripple stays on the water where it was made.
                ripple->transform()->SetParent(nullptr, true);
            }
        }
        // Reset even when no ripple could be made, so the next attempt waits the full delay.
        mRippleTimer = 0.0f;
    }
    mRippleTimer += eng::Time::deltaTime();
}

void LureAction::WakeSprays() {
    const float dt = eng::Time::deltaTime();
    EffectManager* effects = EffectManager::Find();
    if (mUndertowAppearTimer >= 0.5f) {
        if (eng::GameObject* spray =
                effects ? effects->callEffect(EffectManager::EffectType::Spray00, gameObject()) : nullptr) {
            spray->transform()->set_localRotation(eng::Quaternion::identity());
            spray->transform()->Translate({0.0f, 0.01f, 0.02f}, true);
        }
        mUndertowAppearTimer = 0.0f;
    }
    mUndertowAppearTimer += dt;
    if (mBassLureType != int(Type::DoublesViviShah)) return;
    if (mDoubleSwisherSplashTimer >= 0.85f) {
        if (eng::GameObject* spray =
                effects ? effects->callEffect(EffectManager::EffectType::Spray01, gameObject()) : nullptr) {
            // Moved first and turned afterwards, so the half turn cannot change the direction of
            // the shift.
            spray->transform()->Translate({0.0f, -0.02f, 0.05f}, true);
            spray->transform()->set_localEulerAngles({0.0f, 180.0f, 0.0f});
        }
        mDoubleSwisherSplashTimer = 0.0f;
    }
    mDoubleSwisherSplashTimer += dt;
}

// ---------------------------------------------------------------- resting

void LureAction::WaitingMotion() {
    const float dt = eng::Time::deltaTime();
    const int t = mBassLureType;
    const float returnSpeed = RotationSpeedXTbl[int(RotationSpeedX::Return)][t];
    if (!mLureStateInfo->IsAction) {
        switch (Type(t)) {
            case Type::PencilBait:
            case Type::DoublesViviShah:
                Ripple(1.25f, -0.005f);
                SurfaceBobbing();
                if (Type(t) == Type::DoublesViviShah) SpinPropellers(-1.0f);
                break;
            case Type::FloatingMinnow:
            case Type::ShallowCrank:
            case Type::SuspendMinnow:
            case Type::DeepCrank: {
                const StageCameraView* cameras = StageCameraView::Scene();
                // These lures bob and float up here only under the fight camera; otherwise their
                // height is left alone while they rest.
                if (cameras && cameras->IsCameraActive(CameraType::FightCamera)) {
                    Ripple(1.25f, 0.0f);
                    SurfaceBobbing();
                }
                // From a full count of 100, draining 60 per second, the lure keeps its dive tilt
                // for about 1.2 s before it levels out.
                if (!(mLureCount > 30.0f)) TiltReturn(returnSpeed);
                break;
            }
            case Type::SpinnerBait:
            case Type::RubberJig:
            case Type::CurlyTail:
                // The height is computed anew from mDepthRate each frame, so the rate carries the
                // fall. Growth stops after the step that passes 1, which leaves the bait at about
                // its slow-reeling depth.
                if (mDepthRate <= 1.0f) DepthRateGrow(false);
                if (DepthKnown())
                    SetHeight(-mDepthRate * Tarn3Define::SlowReelingFallLureDepthRate[t] *
                              mWaterSurfaceDepth);
                if (Type(t) == Type::SpinnerBait) TiltReturn(returnSpeed);
                break;
            case Type::JiggingSpoon:
                // The spoon settles at a rate of exactly 1 from either side. A rate above 1,
                // meaning deeper than the resting depth, comes back at a tenth of the falling
                // speed.
                if (mWaterSurfaceDepth > MinWaterDepth && dt > 0.0f) {
                    const float step = (mLureDownSpeed / mWaterSurfaceDepth) * dt;
                    if (mDepthRate < 1.0f)
                        mDepthRate = std::min(mDepthRate + step, 1.0f);
                    else if (mDepthRate > 1.0f)
                        mDepthRate = std::max(mDepthRate - 0.1f * step, 1.0f);
                    SetHeight(-mDepthRate * Tarn3Define::SlowReelingFallLureDepthRate[t] *
                              mWaterSurfaceDepth);
                }
                break;
            default:
                break;
        }
        mLureCount = std::max(0.0f, mLureCount - 60.0f * dt);
        mRotationAxisYZPower = std::max(0.0f, mRotationAxisYZPower - 0.6f * dt);
    }
    DivingMargin();
    if (Tarn3Define::IsFallLure[t]) mLureStateInfo->IsFastRitriave = false;
}

// ---------------------------------------------------------------- moving

void LureAction::MovingMotion() {
    const float dt = eng::Time::deltaTime();
    const int t = mBassLureType;
    if (mLureStateInfo->IsAction) {
        mRotationAxisYZPower = std::max(0.0f, mRotationAxisYZPower - 1.2f * dt);
    } else {
        const bool under = UnderwaterDiving();
        const bool reel = mPlayer->ReelIn;
        switch (Type(t)) {
            case Type::PencilBait:
            case Type::DoublesViviShah:
                WakeSprays();
                if (Type(t) == Type::DoublesViviShah) SpinPropellers(1.0f);
                if (Height() <= 0.0f) SetHeight(Height() + mLureUpSpeed * dt);
                break;
            case Type::FloatingMinnow:
            case Type::ShallowCrank:
                // Close to the boat the floating lures stop sinking and level out at 20 degrees
                // per second.
                if (mPlayer->getBoatToLureDistance() <= LureUpDist) {
                    if (XAngle() <= 0.0f) AddXAngle(20.0f * dt);
                } else {
                    if (reel && Height() >= m_ratePosY) Sink();
                    DiveTilt();
                }
                if (under) {
                    if (mDepthRate <= 1.0f) DepthRateGrow(false);
                    Ease();
                }
                break;
            case Type::SuspendMinnow:
                // Near the boat this lure holds its depth and tilt; the counters after the switch
                // still build up.
                if (mPlayer->getBoatToLureDistance() <= LureUpDist) break;
                if (reel && !under && Height() >= m_ratePosY) Sink();
                DiveTilt();
                if (under) {
                    DepthRateGrow(true);
                    Ease();
                }
                break;
            case Type::SpinnerBait: {
                // Something in front of the blades lifts the bait over it.
                const eng::Vector3 back = -transform()->forward();
                if (eng::Physics::Raycast(transform()->position(), back, 1.25f, mLayerMask))
                    SetHeight(Height() + 0.3f * dt);
                if (!under && Height() >= m_ratePosY) Sink();
                if (XAngle() <= 0.0f) AddXAngle(RotationSpeedXTbl[int(RotationSpeedX::Return)][t] * dt);
                FallTarget();
                break;
            }
            case Type::DeepCrank: {
                if (!reel) break;
                eng::RaycastHit hit;
                const float d = eng::Physics::Raycast(transform()->position(), -transform()->up(), hit,
                                                      eng::Mathf::Infinity, mLayerMask)
                                    ? hit.distance
                                    : eng::Mathf::Infinity;
                // Two phases: the crank sinks until the ray finds something within 0.1 below it,
                // then knocks for good as far as this method goes, since the start flag is not
                // cleared here. A ray that hits nothing counts as infinitely far.
                if (!mIsDeepCrankKnockStart) {
                    if (d <= 0.1f)
                        mIsDeepCrankKnockStart = true;
                    else if (!under && Height() >= m_ratePosY)
                        Sink();
                } else {
                    // Rises from 0.05 until the clearance is 0.2, then falls again; in between the
                    // direction is kept. At 0.2 units per second over level ground each way takes
                    // about 0.75 s.
                    if (d <= 0.05f && !mIsDeepCrankKnockUp)
                        mIsDeepCrankKnockUp = true;
                    else if (d >= 0.2f && mIsDeepCrankKnockUp)
                        mIsDeepCrankKnockUp = false;
                    SetHeight(Height() + (mIsDeepCrankKnockUp ? 0.2f : -0.2f) * dt);
                }
                DiveTilt();
                if (under) {
                    DepthRateGrow(false);
                    Ease();
                }
                break;
            }
            case Type::JiggingSpoon:
                // Unlike the jig types below, the spoon also sinks in the underwater diving view,
                // except when it is exactly at m_ratePosY.
                if (reel && Height() >= m_ratePosY && !(under && Height() <= m_ratePosY)) Sink();
                FallTarget();
                break;
            case Type::RubberJig:
            case Type::CurlyTail:
                if (reel && !under && Height() >= m_ratePosY) Sink();
                FallTarget();
                break;
            default:
                break;
        }
        mLureCount = std::min(mLureCount + 150.0f * dt, 100.0f);
        // A full swing needs 2.5 s of steady movement from zero.
        mRotationAxisYZPower = std::min(mRotationAxisYZPower + 0.4f * dt, 1.0f);
    }
    DivingMargin();
    if (Tarn3Define::IsFallLure[t]) mLureStateInfo->IsFastRitriave = true;
}

// ---------------------------------------------------------------- swing and root motion

void LureAction::SwingStep() {
    const eng::Vector3 width = SwingWidth[mBassLureType];
    const float s = std::sin(mLureRotationTimer) * mRotationAxisYZPower;
    const float x = transform()->localEulerAngles().x;
    transform()->set_localEulerAngles(
        {x, LureDefaultLocalAngles.y + s * width.y, LureDefaultLocalAngles.z + s * width.z});
    mLureRotationTimer += LureAngleSpeed * eng::Time::deltaTime();
}

// Runs once per raised LureMoveAfterPosCalcFlag and turns the lure's new height back into a depth
// rate, so that Ease continues from there. With a table value of 0.5 and water 4 deep, a height of
// -1 gives 1 / 2 = 0.5, and Ease then targets -1 again.
void LureAction::LateUpdate() {
    PlayerManager* pm = PlayerManager::Find();
    if (!pm || !pm->Player() || !pm->LureMoveAfterPosCalcFlag) return;
    const int equipped = ValidLureType(pm->Player()->CurrentEquipBassLure);
    const float scale = std::fabs(Tarn3Define::FastReelingFallLureDepthRate[equipped] * mWaterSurfaceDepth);
    // In water too shallow to divide by, the old rate is kept and the request still counts as
    // handled.
    if (scale > MinWaterDepth) mDepthRate = std::fabs(pm->CastingInfo().lurePos.y / scale);
    pm->LureMoveAfterPosCalcFlag = false;
}

}  // namespace tarn
