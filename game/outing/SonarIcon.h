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
    // The display's round face: the mask shows an icon only where it lies on it.
    eng::Ref<eng::BaseSprite> m_SonarFace;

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
    // Whether a square icon (centre, edge) lies wholly inside a round face (centre, radius).
    static bool OnFace(eng::Vector2 icon, float edge, eng::Vector2 face, float radius);

    void Start() override;
    void LateUpdate() override;

  private:
    void ChoosePicture();
    void ClipToFace();

    int mTargetFishIndex = -1;
    int mSizeType = 3;
    float mIconSize = NormalRect;
    bool mWidePicture = false;
};

}  // namespace tarn
