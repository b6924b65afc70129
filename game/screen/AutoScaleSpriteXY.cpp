/*
 * Scales a sprite along one of two paths. ScalingXY uses the camera scale per axis and treats the
 * subtree; Scaling uses the app scale by mode and takes the children uniformly. Both multiply
 * values in place and share mIsScaling, so on creation at most one of them changes the object.
 */
#include "game/screen/AutoScaleSpriteXY.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/screen/AutoScaleRatio.h"

namespace tarn {

void AutoScaleSpriteXY::Awake() {
    // The order matters: once ScalingXY has marked the object, Scaling(false) returns at once. The
    // second path therefore serves objects the first declined, those without a sprite or below
    // another sprite, and only while m_ChangeFlagXY is off.
    ScalingXY();
    if (!m_ChangeFlagXY) Scaling(false);
}

void AutoScaleSpriteXY::ScalingXY() {
    if (mIsScaling) return;
    eng::Sprite* sprite = GetComponent<eng::Sprite>();
    if (!sprite) return;
    // A sprite inside another sprite follows its parent's scaling.
    if (AutoScaleRatio::AncestorHas<eng::Sprite>(transform())) return;
    const eng::Vector2 u = AutoScaleRatio::CameraScale();
    transform()->set_localPosition(AutoScaleRatio::ScaleXY(transform()->localPosition(), u.x, u.y));
    sprite->set_scale(AutoScaleRatio::ScaleXY(sprite->scale(), u.x, u.y));
    mScale = u;
    mIsScaling = true;
    // Runs after the object is marked and passes the same factors down, so children stretch
    // exactly as their parent did.
    ScaleChildrenXY(transform(), u);
}

void AutoScaleSpriteXY::ScaleChildrenXY(eng::Transform* parent, const eng::Vector2& u) {
    const auto children = parent->Children();
    for (eng::Transform* child : children) {
        eng::GameObject* go = child->gameObject();
        eng::Sprite* sprite = go->GetComponent<eng::Sprite>();
        AutoScaleSpriteXY* own = go->GetComponent<AutoScaleSpriteXY>();
        // Only a sprite with this component that is not yet marked is scaled, so none is
        // multiplied twice.
        if (sprite && own && !own->mIsScaling) {
            child->set_localPosition(AutoScaleRatio::ScaleXY(child->localPosition(), u.x, u.y));
            sprite->set_scale(AutoScaleRatio::ScaleXY(sprite->scale(), u.x, u.y));
            own->mIsScaling = true;
            own->mScale = u;
        }
        // The walk goes on below skipped children too, unlike ScaleChildUniform, which stops at
        // the first member without the component.
        ScaleChildrenXY(child, u);
    }
}

void AutoScaleSpriteXY::Scaling(bool isReset) {
    if (mIsScaling && !isReset) return;
    mSprite = GetComponent<eng::Sprite>();
    if (AutoScaleRatio::AncestorHas<AutoScaleSpriteXY>(transform())) return;
    const eng::Vector2 s = AutoScaleRatio::AppScale();
    const float smin = AutoScaleRatio::AppScaleMin(), smax = AutoScaleRatio::AppScaleMax();
    // k moves the position. At (1.25, 1.5) it is (1.5, 1.5) for UseMax, (1.25, 1.25) for UseMin
    // and the per-axis pair otherwise.
    eng::Vector2 k = s;
    if (scalingMode == ScalingMode::UseMax) k = eng::Vector2(std::max(s.x, s.y), std::max(s.x, s.y));
    if (scalingMode == ScalingMode::UseMin) k = eng::Vector2(std::min(s.x, s.y), std::min(s.x, s.y));
    transform()->set_localPosition(AutoScaleRatio::ScaleXY(transform()->localPosition(), k.x, k.y));
    if (eng::Sprite* sprite = mSprite.Get()) {
        // The art grows by one ratio only, whatever the position did: the larger one for UseMax.
        const float f = scalingMode == ScalingMode::UseMax ? smax : smin;
        sprite->set_scale(AutoScaleRatio::ScaleXY(sprite->scale(), f, f));
        // Records the position's factor, which can differ from the art's f when the mode is
        // neither UseMax nor UseMin.
        mScale = k;
        mIsScaling = true;
    }
    const auto children = transform()->Children();
    // Children take the smaller ratio in every mode, even when UseMax enlarged this sprite by the
    // larger one.
    for (eng::Transform* child : children) ScaleChildUniform(child, smin);
}

// Does not look at the child's mark, so a reset of the root multiplies the whole chain of members
// again along with it.
void AutoScaleSpriteXY::ScaleChildUniform(eng::Transform* child, float m) {
    eng::GameObject* go = child->gameObject();
    AutoScaleSpriteXY* own = go->GetComponent<AutoScaleSpriteXY>();
    if (!own) return;
    child->set_localPosition(AutoScaleRatio::ScaleXY(child->localPosition(), m, m));
    if (eng::Sprite* sprite = go->GetComponent<eng::Sprite>()) {
        sprite->set_scale(AutoScaleRatio::ScaleXY(sprite->scale(), m, m));
        own->mIsScaling = true;
        own->mScale = eng::Vector2(m, m);
    }
    const auto children = child->Children();
    for (eng::Transform* grandchild : children) ScaleChildUniform(grandchild, m);
}

}  // namespace tarn
