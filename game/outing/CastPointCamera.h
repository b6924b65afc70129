// The picture-in-picture view of the cast point: a rig that follows the cast-point marker (or, with
// the fish-target item, a chosen fish) just under the surface, turned with the angler, looking down
// on the casting range box; its pivot sits deeper for deeper-running lures. It can fill the screen.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "game/angler/CastPointView.h"
#include "game/outing/PivotBasedCamera.h"

namespace tarn {

class FishRangeBox;

class CastPointCamera : public PivotBasedCamera, public CastPointView {
  public:
    static constexpr int LureTypeNum = 10;
    static constexpr std::array<float, LureTypeNum> PivotHeight = {0.4f, 0.4f, 0.6f, 0.6f, 0.8f,
                                                                   0.8f, 1.2f, 1.2f, 1.4f, 1.4f};
    static constexpr eng::Vector3 TopViewRotation{11.5f, 0.0f, 0.0f};
    static constexpr float FullScreenBack = 0.6f;
    static constexpr int TargetCameraItemFlag = 4;

    float m_MoveSpeed = 3.0f;
    float m_TurnSpeed = 1.0f, m_RollSpeed = 0.2f;
    bool m_FollowVelocity = false, m_FollowTilt = true;
    float m_SpinTurnLimit = 90.0f, m_TargetVelocityLowerLimit = 4.0f, m_SmoothTurnTime = 0.2f;
    eng::Ref<eng::Transform> m_CameraPos;
    eng::Ref<eng::GameObject> m_CastPoint;
    eng::Ref<eng::Transform> m_CastPointTarget;
    eng::Ref<FishRangeBox> m_FishRangeBox;
    std::array<float, LureTypeNum> FishRangeBoxOffset{};
    float m_FishRangeBoxLocalPosZ = 0.0f;
    int GroundMask = 256;

    bool FishFlag() const override { return m_FishFlag; }
    void FishFlag(bool on) { m_FishFlag = on; }
    int FishArrayIndex() const override { return m_FishArrayIndex; }
    void FishArrayIndex(int index) { m_FishArrayIndex = index; }
    void startFishTarget();
    void endFishTarget();
    bool ScreenSwitching() const { return mIsFullScreen; }
    void ScreenSwitching(bool fullScreen);
    eng::Camera* getCastPointCamera() const override { return m_Camera.Get(); }
    eng::Quaternion getTargetQuaternion() const override;
    eng::Vector3 ViewPosition() const override;
    eng::Vector3 GetFishRangeBoxPos() const;
    const eng::Rect& DefaultViewRect() const { return mDefaultViewRect; }

    void FollowTarget(float deltaTime) override;

  protected:
    void CreationStep() override;
    void StartStep() override;

  private:
    static int LureType();
    bool m_FishFlag = false;
    int m_FishArrayIndex = -1;
    bool mIsFullScreen = false;
    eng::Rect mDefaultViewRect = eng::Rect(0, 0, 1, 1);
    eng::Rect mFullScreenViewRect = eng::Rect(0, 0, 1, 1);
};

}  // namespace tarn
