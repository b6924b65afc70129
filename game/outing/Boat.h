// The player's boat, driven with the HUD's stick: an engine speed that climbs a fixed curve, a boat
// speed that follows it, steering by boat type, a bow that lifts and bobs at full throttle and a
// gentle rocking at rest. Stepped on the physics step; frozen while the angler stands to cast.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace tarn {

struct BoatInfo;

class Boat : public eng::Behaviour {
  public:
    enum class BoatState { Idle = 1, Advance = 2, Backward = 4 };
    enum class BoatRotateState { RotateRight = 0, RotateLeft = 1 };

    static constexpr float JISOKU = 1.0f / 108.0f;  // km/h in metres per 1/30 s
    static constexpr float BOAT_SPEED_MAX = 30.0f;
    static constexpr float BOAT_ACCEL_FORNT_MAX = 150.0f;
    static constexpr float BOAT_ACCEL_BACK_MAX = 75.0f;
    static constexpr float BOAT_HANDLE_MAX = 150.0f;
    static constexpr int SPEED_GRF[20] = {20, 20, 20, 15, 10, 8, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Contacts with scenery of this tag on this layer shake the boat.
    static constexpr const char* ObstacleTag = "Boat";
    static constexpr int ObstacleLayer = 28;

    // Settings (the scene may override them).
    float SpeedRate = 20.0f;
    float AnalogPadAxisXLength = 0.2f;
    float AnalogPadAxisYLength = 0.1f;
    float AxisXRotateSpeed = 7.0f;
    float AxisXRotateSpeedEnd = 7.0f;
    float AxisXAngleMax = 5.0f, AxisXAngleMin = 0.0f;
    float AxisZRotateSpeed = 6.0f;
    float AxisZAngleMax = 5.0f, AxisZAngleMin = -5.0f;
    float AxisZRotatebleAceelValue = 140.0f;
    float SwingAxisXMax = 5.0f, SwingAxisXMin = 4.5f;
    float SwingAxisXSpeed_Up = 0.5f, SwingAxisXSpeed_Down = 0.8f;
    float SwingAxisZ_LimitWidth = 1.5f;
    float SwingAxisZSpeed = 1.5f;
    eng::Ref<eng::GameObject> mRainObj;

    float getSpeed() const { return mSpeed; }
    eng::Vector3 getCurrentPosition() const;
    // Throttle and steering drain toward 0 (240 and 300 a second) over one physics step.
    void stop();
    // Level and at rest, heading kept; the steering and the stick depth stay as they are.
    void resetParam();
    void setCasting(bool isFlag) { mIsCasting = isFlag; }
    bool IsCasting() const { return mIsCasting; }

    // Read-outs of the state, for the HUD, the tutorial and the tests.
    float Accel() const { return mAccel; }
    int RotationalSpeed() const { return mRotationalSpeed; }
    float Handle() const { return mHandle; }
    float AccelAnalogRate() const { return mAccelAnalogRate; }
    void AccelAnalogRate(float rate) { mAccelAnalogRate = rate; }
    BoatState State() const { return mBotaState; }
    BoatRotateState RotateState() const { return mBoatRotateState; }
    int VibrationState() const { return mVibrationState; }
    bool IsBowRotationMax() const { return isBowRotationMax; }
    bool HitMap() const { return mHITMAP; }
    bool IsSeLoop() const { return mBoatSeLoop; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnCollisionStay(const eng::Collision& collision) override;

  private:
    void ReadStick();
    void UpdateEngine();
    void UpdateInput(float dt);
    void UpdateAttitude(float dt);
    void StartPose();
    static bool ClockRuns();
    static bool IsObstacle(const eng::Collision& collision);

    float mAccel = 0.0f;
    int mRotationalSpeed = 0;
    float mSpeed = 0.0f;
    float mHandle = 0.0f;
    float mAccelAnalogRate = 0.0f;
    BoatState mBotaState = BoatState::Idle;
    BoatRotateState mBoatRotateState = BoatRotateState::RotateRight;
    float mWaitRotateZ = 0.0f;
    bool isBowRotationMax = false, isFirstBowDown = false;
    int mVibrationState = 0;
    bool mBoatSeStart = false, mBoatSeLoop = false;
    bool mIsCasting = false;
    bool mHITMAP = false;
    float mAnalogKeyPositionX = 0.0f, mAnalogKeyPositionY = 0.0f;
};

}  // namespace tarn
