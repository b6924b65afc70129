// The view of a jumping or surfacing fish, from one side or the other of the angler's line of
// sight, close to the water or higher for a large jump.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/fish/Fish.h"
#include "game/outing/CameraBase.h"

namespace eng {
class Camera;
}

namespace tarn {

class FishJumpCamera : public CameraBase {
  public:
    static constexpr float NormalRange = 0.8f, NormalHeight = 0.35f;
    static constexpr float LargeJumpRange = 0.75f, LargeJumpHeight = 1.1f;
    static constexpr float RightRotation = 135.0f, LeftRotation = 225.0f;

    float m_AddRotation = 225.0f;  // degrees added to the angler's yaw
    float m_Range = NormalRange;
    float m_Height = NormalHeight;
    eng::Ref<eng::GameObject> m_HitBoxFrame;  // the HUD frame hidden while the jump is shown

    // The side to look from, by the block of the fish's current point.
    void settingRotation(Fish::BlockType block);
    eng::Camera* BaseCamera() const { return mCamera.Get(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    // Places the camera beside the fight fish; false when there is no fish or angler.
    bool Place();
    eng::Ref<eng::Camera> mCamera;
};

}  // namespace tarn
