/*
 * Keeps one value from 0 to 1 and converts it to and from a cursor position on the bar. Grab
 * starts a drag, Update follows the pointer until the button is released, and both drags and
 * outside callers go through set_value, which clamps and moves the cursor.
 */
#include "game/menus/OptionSlider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/sprite/SpriteCamera.h"

namespace tarn {

void OptionSlider::set_value(float v) {
    mValue = std::clamp(v, 0.0f, 1.0f);
    PlaceCursor();
}

void OptionSlider::Grab() {
    mHeld = true;
}

void OptionSlider::Update() {
    if (!mHeld) return;
    if (!eng::Input::GetMouseButton(0)) {
        mHeld = false;
        return;
    }
    eng::SpriteCamera* camera = eng::FindObjectOfType<eng::SpriteCamera>();
    // A bar without length would mean dividing by zero below.
    if (!camera || mBarWidth <= 0.0f) return;
    const eng::Vector3 world = camera->ScreenToWorldPoint(eng::Input::mousePosition());
    const eng::Vector3 local = transform()->InverseTransformPoint(world);
    // On a bar 360 long, a pointer at local x 90 gives 90 / 360 + 0.5 = 0.75, and PlaceCursor
    // turns that back into 90. Past the ends the value is clamped.
    set_value(local.x / mBarWidth + 0.5f);
}

void OptionSlider::PlaceCursor() {
    if (eng::GameObject* cursor = mCursor.Get()) {
        eng::Transform* t = cursor->transform();
        const eng::Vector3 p = t->localPosition();
        t->set_localPosition({(mValue - 0.5f) * mBarWidth, p.y, p.z});
    }
}

}  // namespace tarn
