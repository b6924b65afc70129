// One icon of a sonar display: the fish of the registry it was handed, drawn around the boat icon
// at its distance and bearing, with the direction of travel up.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class BaseSprite;
}

namespace tarn {

class SonarIcon : public eng::Behaviour {
  public:
    static constexpr float NormalRect = 24.0f;
    static constexpr float WideRect = 32.0f;
    // The size classes (the school's) shown highlighted with the fish-discrimination item.
    static constexpr int MonsterSize = 0, BigSize = 1;

    eng::Ref<eng::GameObject> m_BoatIcon;
    eng::Ref<eng::BaseSprite> mIconImage;

    void setTargetFishIndex(int index, int sizeType) {
        mTargetFishIndex = index;
        mSizeType = sizeType;
    }
    int getTargetFishIndex() const { return mTargetFishIndex; }
    int SizeType() const { return mSizeType; }
    // The edge length the icon is drawn at now.
    float IconSize() const { return mIconSize; }
    bool IsWidePicture() const { return mWidePicture; }

    // Where a fish is drawn: the boat icon's place plus the ground-plane offset, turned so that the
    // bow (the boat's local -z) points up, at `rate` screen units a metre times the screen scale.
    static eng::Vector2 Place(eng::Vector3 boat, eng::Vector3 boatForward, eng::Vector3 fish,
                              eng::Vector2 boatIcon, float rate, eng::Vector2 scale);

    void Start() override;
    void LateUpdate() override;

  private:
    void ChoosePicture();

    int mTargetFishIndex = -1;
    int mSizeType = 3;
    float mIconSize = NormalRect;
    bool mWidePicture = false;
};

}  // namespace tarn
