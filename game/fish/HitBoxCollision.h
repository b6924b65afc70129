// The reeling area: whether the hooked fish stands inside the middle of the underwater fight
// camera's view (the reel's glow and the rod buttons follow it), and on which side of the angler.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/sprite/Sprite.h"

namespace tarn {

class ReelRotation;
class RodButtonGUI;

class HitBoxCollision : public eng::Behaviour {
  public:
    std::vector<eng::Ref<eng::Sprite>> mFightFrame;  // the area's frame sprites
    eng::Ref<eng::Sprite> m_RodActionButtonRight, m_RodActionButtonLeft;
    eng::Ref<eng::GameObject> m_RodActionButtonRightEmission, m_RodActionButtonLeftEmission;
    eng::Ref<eng::Camera> m_UnderFightCamera;
    eng::Ref<ReelRotation> mReelRotation;

    void Update() override;

    bool isHitBox() const { return mIsCameraHitBox; }
    bool isFishRightView() const { return mIsFishRightView; }
    // Inside the area (bounds included), with the normal or the professional rod.
    static bool InArea(float x, float y, bool professionalRod);

  private:
    bool mIsCameraHitBox = false;
    bool mIsFishRightView = false;
};

}  // namespace tarn
