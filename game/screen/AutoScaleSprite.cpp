/*
 * Scales an object and its marked subtree from the topmost component down. Scaling picks the
 * variant's options for ScaleSelf, which treats the object itself and then hands each child to the
 * virtual SetChildScale; that leads to ScaleChild, which recurses the same way. mIsScaling keeps a
 * second plain call from multiplying again.
 */
#include "game/screen/AutoScaleSprite.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/screen/AutoScaleRatio.h"

namespace tarn {

void AutoScaleSprite::Scaling(bool isReset) {
    ScaleSelf(isReset, true, AutoScaleRatio::AncestorHas<AutoScaleSprite>(transform()), false);
}

void AutoScaleSprite::SetChildScale(eng::Transform* child, const eng::Vector2& scale, float min_scale) {
    ScaleChild(child, scale, min_scale, true);
}

// The sprite is looked up before the ancestor check, so mSprite is filled even for an object that
// leaves its scaling to an ancestor.
void AutoScaleSprite::ScaleSelf(bool isReset, bool clippedToo, bool ancestorScales, bool stretchOwnSprite) {
    if (mIsScaling && !isReset) return;
    mSprite = AutoScaleRatio::SpriteOf(gameObject(), clippedToo);
    // The scaled ancestor takes this object with its subtree.
    if (ancestorScales) return;
    const eng::Vector2 s = AutoScaleRatio::AppScale();
    const float m = std::min(s.x, s.y);
    // The root moves in world space and per axis: at (1.25, 1.5), a position of (100, 40) goes to
    // (125, 60), while an unstretched sprite grows by 1.25 both ways.
    transform()->set_position(AutoScaleRatio::ScaleXY(transform()->position(), s.x, s.y));
    if (eng::BaseSprite* sprite = mSprite.Get()) {
        sprite->set_scale(stretchOwnSprite ? AutoScaleRatio::ScaleXY(sprite->scale(), s.x, s.y)
                                           : AutoScaleRatio::ScaleXY(sprite->scale(), m, m));
        mScale = s;
        mIsScaling = true;
    }
    // A copy: a child's step cannot reparent, but the list must not move under the walk.
    const auto children = transform()->Children();
    // The call is virtual, so a derived class's choice of sprites holds for the whole subtree.
    for (eng::Transform* child : children) SetChildScale(child, s, m);
}

void AutoScaleSprite::ScaleChild(eng::Transform* child, const eng::Vector2& scale, float min_scale,
                                 bool clippedToo) {
    eng::GameObject* go = child->gameObject();
    eng::BaseSprite* sprite = AutoScaleRatio::SpriteOf(go, clippedToo);
    AutoScaleSprite* own = go->GetComponent<AutoScaleSprite>();
    // A member without the component keeps its layout, and so does everything below it.
    if (!own) return;
    const float m = min_scale;
    // Local offsets shrink or grow by the same factor as the art, so the parts stay fitted
    // together: at 1.25, an offset of (40, 20) becomes (50, 25).
    child->set_localPosition(AutoScaleRatio::ScaleXY(child->localPosition(), m, m));
    if (sprite) {
        sprite->set_scale(AutoScaleRatio::ScaleXY(sprite->scale(), m, m));
        // Marks the child as done, so its own later Scaling(false) returns at once.
        own->mIsScaling = true;
        own->mScale = eng::Vector2(m, m);
    }
    const auto children = child->Children();
    for (eng::Transform* grandchild : children) SetChildScale(grandchild, scale, min_scale);
}

}  // namespace tarn
