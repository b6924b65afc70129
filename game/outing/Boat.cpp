/*
 * Drives the boat from stick to pose once per physics step. The throttle left by the previous step
 * sets the engine speed, which sets the boat speed; the stick then changes throttle, heading and
 * position, and the tilt is worked out last from the new throttle. Update runs per frame beside
 * this and builds mAccelAnalogRate, which limits how far the bow may lift. Collision callbacks
 * raise mHITMAP for the next tilt step, which clears it. Casting halts both loops, while a stopped
 * clock lets the boat run down.
 */
#include "game/outing/Boat.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "game/core/DefineTable.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/tables/TutorialInitTbl.h"
#include "game/fish/FightInput.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/BoatInfoTbl.h"
#include "game/outing/BoatManager.h"
#include "game/outing/StageFlow.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;

bool InTutorial() {
    return GameManager::Instance()->GameStatus() == Status::Tutorial;
}

// The equipped boat's row; the save's number is checked by the table.
BoatInfo EquippedBoat() {
    GameManager* gm = GameManager::Instance();
    return gm->getBoatInfoTbl(int(gm->PlayerData().getEquipBoat()));
}

// The game timings; made on first use like any manager, so the vibration lengths are always read.
const GameSettingParameter* Settings() {
    const DefineTable* define = DefineTable::Instance();
    return define ? define->GameParame() : nullptr;
}
}  // namespace

// Registered here because Start, which runs later, asks the manager to set this boat's texture.
void Boat::Awake() {
    if (BoatManager* manager = BoatManager::Instance()) manager->RegisterBoat(this);
}

void Boat::Start() {
    StartPose();
    if (mRainObj) mRainObj->SetActive(GameManager::Instance()->getWeather() == GameManager::Weather::Rainy);
    if (BoatManager* manager = BoatManager::Instance())
        manager->setBoatTextureChange(int(GameManager::Instance()->PlayerData().getEquipBoat()));
}

void Boat::StartPose() {
    GameManager* gm = GameManager::Instance();
    eng::Transform* t = transform();
    switch (gm->GameStatus()) {
        case Status::FreeFishing: {
            const GameManager::FreeFishingInfo info = gm->GetFreeFishingInfo();
            t->set_position(info.initPosition);
            t->set_eulerAngles(info.initRotation);
            break;
        }
        case Status::Tournament:
            t->set_position(gm->TournamentInitPos);
            t->set_eulerAngles(gm->TournamentInitRotation);
            break;
        case Status::Tutorial:
            // The table gives only x, z and heading, so the boat starts level at height 0. Without
            // a table the scene's pose stays.
            if (const TutorialInitTbl* tbl = gm->TutorialInit()) {
                const TutorialInitTbl::TutorialInit init = tbl->getTutorialInit();
                t->set_position({init.InitPlayerPosX, 0.0f, init.InitPlayerPosZ});
                t->set_eulerAngles({0.0f, init.InitPlayerAnzleY, 0.0f});
            }
            break;
        default:  // missions carry no start pose of their own here: the scene's
            break;
    }
}

eng::Vector3 Boat::getCurrentPosition() const {
    return transform()->position();
}

// A scene without a StageFlow counts as running, so the boat can be driven there.
bool Boat::ClockRuns() {
    StageFlow* flow = StageFlow::Find();
    return !flow || flow->IsTimeTimer();
}

void Boat::stop() {
    const float dt = eng::Time::fixedDeltaTime();
    mAccel = eng::Mathf::MoveTowards(mAccel, 0.0f, 240.0f * dt);
    mHandle = eng::Mathf::MoveTowards(mHandle, 0.0f, 300.0f * dt);
}

void Boat::resetParam() {
    eng::Vector3 e = transform()->eulerAngles();
    transform()->set_eulerAngles({0.0f, e.y, 0.0f});
    mSpeed = 0.0f;
    mAccel = 0.0f;
    // The engine speed has to go too, or UpdateEngine would build the boat speed up again from it.
    mRotationalSpeed = 0;
}

void Boat::FixedUpdate() {
    if (mIsCasting) return;
    const float dt = eng::Time::fixedDeltaTime();
    ReadStick();
    UpdateEngine();
    // This adds to the drains in UpdateInput: with the clock stopped, steering returns at 300 +
    // 300 = 600 a second and forward throttle normally falls at 240 + 60 = 300.
    if (!ClockRuns()) stop();
    UpdateInput(dt);
    UpdateAttitude(dt);
}

// In the tutorial the lesson's stick values replace the pad's. A missing source reads as a centred
// stick, so no old deflection stays in force.
void Boat::ReadStick() {
    if (InTutorial()) {
        const TutorialFightInfo* lesson = FightInputLinks::Tutorial();
        mAnalogKeyPositionX = lesson ? lesson->TutorialAnalogKeyPositionX : 0.0f;
        mAnalogKeyPositionY = lesson ? lesson->TutorialAnalogKeyPositionY : 0.0f;
        return;
    }
    const StickInfo* pad = FightInputLinks::Stick();
    mAnalogKeyPositionX = pad ? pad->axisX : 0.0f;
    mAnalogKeyPositionY = pad ? pad->axisY : 0.0f;
}

// Works per call, not per second, so the climb and fall rates depend on the physics step length.
void Boat::UpdateEngine() {
    // Each band of SPEED_GRF covers 150 units: 1100 falls in band 7 and climbs by 1. From 3000 on
    // the division would run past the 20 entries, hence the fixed 19.
    const int band = mRotationalSpeed < 3000 ? mRotationalSpeed / 150 : 19;
    int step = SPEED_GRF[band];
    // Near-zero throttle must not start the engine from rest.
    if (band == 0 && mAccel > -5.0f && mAccel < 5.0f) step = 0;
    const float target = std::fabs(mAccel * 20.0f);
    // Within 30 of its target the engine speed locks on instead of stepping back and forth across
    // it. Otherwise it climbs by the curve, which adds nothing from 1200 up, or falls by half the
    // band's step plus 50. The floor at 0 keeps the band index valid.
    if (std::fabs(float(mRotationalSpeed) - target) < 30.0f && target > 300.0f)
        mRotationalSpeed = int(target);
    else if (target > float(mRotationalSpeed))
        mRotationalSpeed += step;
    else
        mRotationalSpeed = std::max(0, mRotationalSpeed - step / 2 - 50);
    // Where the curve stops, at 1200, this gives 1200 * 4 / 160 = 30 ahead, equal to
    // BOAT_SPEED_MAX, and 15 astern.
    const float speedTarget = float(mRotationalSpeed) * (mAccel < 0.0f ? 2.0f : 4.0f) / 160.0f;
    if (mSpeed < speedTarget) {
        // Speed builds by 0.5 a step at most but drops to a lower target at once.
        if (mSpeed < BOAT_SPEED_MAX) mSpeed = std::min(mSpeed + 0.5f, speedTarget);
    } else {
        mSpeed = speedTarget;
    }
}

void Boat::UpdateInput(float dt) {
    const bool clock = ClockRuns();
    const bool tutorial = InTutorial();
    const BoatInfo equipped = EquippedBoat();
    // The lesson steers with row 0, so the turning rate does not depend on the equipped boat.
    const BoatInfo steering = tutorial ? GameManager::Instance()->getBoatInfoTbl(0) : equipped;
    const float accelParam = tutorial ? 1.0f : equipped.AccelParam;
    const float x = mAnalogKeyPositionX, y = mAnalogKeyPositionY;
    SoundManager* sound = SoundManager::Instance();
    // Must run before the throttle and state change below, since it tests what the previous step
    // left: idle, with the throttle fully run down. A brief release of the stick therefore does
    // not replay the start sound.
    auto startSound = [&] {
        if (mBotaState == BoatState::Idle && mAccel == 0.0f) {
            sound->PlaySE("seBoatstart");
            mBoatSeStart = true;
        }
    };
    if (clock && y > AnalogPadAxisYLength) {
        startSound();
        // The drag further down takes 60 a second back. With a parameter of 1 and a 0.02 s step,
        // throttle gains 4.2 - 1.2 = 3 a step and settles at 148.8, above the 140 at which the bow
        // lifts.
        mAccel = std::min(BOAT_ACCEL_FORNT_MAX, mAccel + accelParam * 210.0f * dt);
        mBotaState = BoatState::Advance;
    } else if (clock && y < -AnalogPadAxisYLength) {
        startSound();
        mAccel = std::max(-BOAT_ACCEL_BACK_MAX, mAccel - equipped.AccelParam * 120.0f * dt);
        mBotaState = BoatState::Backward;
    } else {
        mBotaState = BoatState::Idle;
    }

    if (mBoatSeStart) {
        sound->PlaySE("seBoatmove");
        mBoatSeStart = false;
        mBoatSeLoop = true;
    }
    // The exact test for 0 works because the drag below clamps the throttle to 0 from either side.
    if (mBoatSeLoop && mBotaState == BoatState::Idle && mAccel == 0.0f) {
        sound->StopSE("seBoatmove");
        mBoatSeLoop = false;
    }

    // Turning: a boat in reverse swings its bow the other way.
    const float rate = steering.SteeringParam * 10.0f;
    float turn = 0.0f;
    if (clock && x > AnalogPadAxisXLength) turn = 1.0f;
    if (clock && x < -AnalogPadAxisXLength) turn = -1.0f;
    if (mBotaState == BoatState::Backward) turn = -turn;
    eng::Vector3 e = transform()->eulerAngles();
    if (turn != 0.0f) {
        e.y += turn * rate * dt;
        transform()->set_eulerAngles(e);
    }

    // Hard over at low throttle the boat keeps a little way on, so it turns on the spot.
    const float driftParam = tutorial ? 1.0f : equipped.AccelParam;
    if (mAccel >= 0.0f) {
        mAccel -= 60.0f * dt;
        // With a parameter of 1 and a 0.02 s step, a throttle of 10 becomes 10 - 1.2 + 2.4 = 11.2
        // and creeps up to 30. Held steering passes 30 after about 0.1 s.
        if (std::fabs(mHandle) > 30.0f && mAccel <= 30.0f)
            mAccel = eng::Mathf::Clamp(mAccel + driftParam * 120.0f * dt, 0.0f, 30.0f);
        else
            mAccel = std::max(mAccel, 0.0f);
    } else {
        mAccel = std::min(mAccel + driftParam * 60.0f * dt, 0.0f);
    }

    if (clock && x > AnalogPadAxisXLength)
        mHandle = std::min(BOAT_HANDLE_MAX, mHandle + 300.0f * dt);
    else if (clock && x < -AnalogPadAxisXLength)
        mHandle = std::max(-BOAT_HANDLE_MAX, mHandle - 300.0f * dt);
    else
        mHandle = eng::Mathf::MoveTowards(mHandle, 0.0f, 300.0f * dt);

    // The bow is the boat's local -z.
    const float speedParam = tutorial ? 1.0f : equipped.SpeedParam;
    // mSpeed has no sign, so the throttle's sign picks the direction. At 30 km/h with a parameter
    // of 1, v is about 0.36, which SpeedRate turns into about 7.2 m a second.
    const float v = mAccel >= 0.0f ? speedParam * mSpeed * JISOKU * 1.3f : -mSpeed * JISOKU * 1.3f;
    const float psi = transform()->eulerAngles().y * eng::Mathf::Deg2Rad;
    const float k = v * SpeedRate * dt;
    // At a heading of 90 degrees the sine is 1 and the cosine 0, so going ahead moves the boat
    // toward -x.
    transform()->set_position(transform()->position() -
                              eng::Vector3(k * std::sin(psi), 0.0f, k * std::cos(psi)));
}

void Boat::UpdateAttitude(float dt) {
    eng::Vector3 e = transform()->eulerAngles();
    // Read back in 0..360; the tilts are wanted in (-180, 180].
    float pitch = eng::Mathf::DeltaAngle(0.0f, e.x), roll = eng::Mathf::DeltaAngle(0.0f, e.z);
    const float yaw = e.y;
    // Below this throttle the bow sinks and the hull rocks; above it the bow lifts and bobs.
    // Clearing both values here makes the next run start with a full-rate lift and a vibration at
    // its first peak.
    if (mAccel < AxisZRotatebleAceelValue) {
        mVibrationState = 0;
        isFirstBowDown = false;
        pitch = eng::Mathf::Clamp(pitch - AxisXRotateSpeedEnd * dt, AxisXAngleMin, AxisXAngleMax);
        // Rocking at rest: the switch looks at the roll before this step's turn.
        mWaitRotateZ = roll;
        // A roll left over from a hard turn is not snapped back: at 5 degrees the direction flips
        // and the roll unwinds at the rocking speed.
        if (mBoatRotateState == BoatRotateState::RotateLeft) {
            roll -= SwingAxisZSpeed * dt;
            if (mWaitRotateZ <= -SwingAxisZ_LimitWidth) mBoatRotateState = BoatRotateState::RotateRight;
        } else {
            roll += SwingAxisZSpeed * dt;
            if (mWaitRotateZ >= SwingAxisZ_LimitWidth) mBoatRotateState = BoatRotateState::RotateLeft;
        }
    } else {
        // The stick depth caps the lift: 0.6 allows 3 degrees. With the default limits only a
        // depth of 1 reaches the 5 degrees at which bobbing and vibration begin.
        const float m = AxisXAngleMax * mAccelAnalogRate;
        if (mVibrationState == 1) mVibrationState = 2;
        const float p1 = eng::Mathf::Clamp(pitch + AxisXRotateSpeed * dt, AxisXAngleMin, m);
        bool fall = false;
        // An exact comparison works here because the clamp returns its limit itself.
        if (p1 == SwingAxisXMax) {
            // After a vibration the state moves from 1 to 2 on the next step, then to 3 and 4 at
            // the next two peaks, so every third peak vibrates. During obstacle contact a due
            // vibration waits for a later peak.
            switch (mVibrationState) {
                case 0:
                case 4:
                    if (!mHITMAP) {
                        const GameSettingParameter* s = Settings();
                        GameManager::Instance()->VibrationActive(s ? long(s->Vibration_MoveBoat()) : 0L);
                        mVibrationState = 1;
                    }
                    break;
                case 2:
                    mVibrationState = 3;
                    break;
                case 3:
                    mVibrationState = 4;
                    break;
                default:
                    break;
            }
            isBowRotationMax = true;
            fall = true;
        } else if (p1 <= SwingAxisXMin) {
            isBowRotationMax = false;
        } else if (isBowRotationMax) {
            fall = true;
        }
        if (fall) {
            pitch = eng::Mathf::Clamp(pitch - AxisXRotateSpeed * SwingAxisXSpeed_Down * dt, AxisXAngleMin, m);
            isFirstBowDown = true;
        } else if (isFirstBowDown) {
            // Only the first lift uses the full rate; later rises run at half of it.
            pitch = eng::Mathf::Clamp(pitch + AxisXRotateSpeed * SwingAxisXSpeed_Up * dt, AxisXAngleMin, m);
        } else {
            pitch = p1;
        }

        const bool clock = ClockRuns();
        const float x = mAnalogKeyPositionX;
        const bool forward = clock && mAnalogKeyPositionY > AnalogPadAxisYLength;
        // The hull leans only while the stick is also pushed forward. Running straight ahead it
        // rights itself at 15 degrees a second and stops correcting within a quarter degree.
        if (forward && x > AnalogPadAxisXLength)
            roll = eng::Mathf::Clamp(roll + AxisZRotateSpeed * dt, AxisZAngleMin, AxisZAngleMax);
        else if (forward && x < -AnalogPadAxisXLength)
            roll = eng::Mathf::Clamp(roll - AxisZRotateSpeed * dt, AxisZAngleMin, AxisZAngleMax);
        else if (mBotaState == BoatState::Advance && std::fabs(roll) > 0.25f)
            roll = eng::Mathf::MoveTowards(roll, 0.0f, 15.0f * dt);
    }
    // Negative tilts go back as 0 to 360, so -1.5 is written as 358.5.
    transform()->set_eulerAngles(
        {pitch < 0.0f ? pitch + 360.0f : pitch, yaw, roll < 0.0f ? roll + 360.0f : roll});
    // Cleared last, so that it stands for contact since the previous step; lasting contact sets it
    // again through OnCollisionStay.
    mHITMAP = false;
}

void Boat::Update() {
    if (mIsCasting || !ClockRuns()) return;
    const StickInfo* pad = FightInputLinks::Stick();
    // With no touch the depth is held, not drained.
    if (!pad || !pad->isTouch()) return;
    const float y = pad->axisY;
    const float dt = eng::Time::deltaTime();
    // Pushed past 0.6, the depth needs a second to go from 0 to 1. Between 0.2 and 0.6 it eases
    // down to a floor of 0.2, and below that it runs out to 0.
    if (y > 0.6f) {
        mAccelAnalogRate += dt;
    } else if (y > 0.2f) {
        mAccelAnalogRate = std::max(0.2f, mAccelAnalogRate - 0.5f * dt);
    } else {
        mAccelAnalogRate -= 0.5f * dt;
    }
    mAccelAnalogRate = eng::Mathf::Clamp01(mAccelAnalogRate);
}

bool Boat::IsObstacle(const eng::Collision& collision) {
    // The object is tested first, before the tag and layer are read.
    return collision.gameObject && collision.tag() == ObstacleTag && collision.layer() == ObstacleLayer;
}

void Boat::OnCollisionEnter(const eng::Collision& collision) {
    if (!IsObstacle(collision)) return;
    // A slow touch gives no vibration but still sets the flag, which holds back the bobbing
    // vibration.
    if (mSpeed > 5.0f) {
        const GameSettingParameter* s = Settings();
        GameManager::Instance()->VibrationActive(s ? long(s->Vibration_MoveClash()) : 0L);
    }
    mHITMAP = true;
}

void Boat::OnCollisionStay(const eng::Collision& collision) {
    if (IsObstacle(collision)) mHITMAP = true;
}

}  // namespace tarn
