#include "game/screen/ButtonDown.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/sprite/BaseSprite.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/ui/EventSystem.h"

namespace tarn {

void ButtonDown::Update() {
    if (mFinger >= 0) {
        for (int i = 0; i < eng::Input::touchCount(); ++i) {
            const eng::Touch t = eng::Input::GetTouch(i);
            if (t.fingerId != mFinger) continue;
            if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) break;
            Call();
            return;
        }
        mFinger = -1;  // lifted, cancelled, or gone with an input reset
    }
    for (int i = 0; i < eng::Input::touchCount(); ++i) {
        const eng::Touch t = eng::Input::GetTouch(i);
        // A touch that began on the canvas belongs to the canvas.
        if (t.phase != eng::TouchPhase::Began || eng::ui::EventSystem::IsTouchClaimed(t.fingerId) ||
            !PressesCollider(t.position))
            continue;
        mFinger = t.fingerId;
        Call();
        return;
    }
}

bool ButtonDown::PressesCollider(const eng::Vector2& screen) const {
    const eng::Collider* collider = GetComponent<eng::Collider>();
    if (!collider || !collider->enabled()) return false;
    if (GetComponent<eng::BaseSprite>()) {
        // Interface boxes are flat: x and y on the 2D camera's plane decide, as for sprite buttons.
        const eng::Bounds box = collider->bounds();
        for (const eng::SpriteCamera* camera : eng::FindObjectsOfType<eng::SpriteCamera>()) {
            const eng::Vector3 w = camera->ScreenToWorldPoint(eng::Vector3(screen.x, screen.y, 0));
            if (w.x >= box.min().x && w.x <= box.max().x && w.y >= box.min().y && w.y <= box.max().y)
                return true;
        }
        return false;
    }
    // The camera drawn last is the one in front: the first camera whose ray hits anything decides.
    const std::vector<eng::Camera*> cameras = eng::Camera::allCameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const eng::Camera* camera = *it;
        if (!camera->pixelRect().Contains(screen)) continue;
        const eng::Ray ray = camera->ScreenPointToRay(eng::Vector3(screen.x, screen.y, 0));
        eng::RaycastHit hit;
        const float length = camera->farClipPlane() - camera->nearClipPlane();
        if (eng::Physics::Raycast(ray.origin, ray.direction, hit, length,
                                  camera->cullingMask() & eng::Physics::DefaultRaycastLayers))
            return hit.collider->gameObject() == gameObject();
    }
    return false;
}

void ButtonDown::Call() {
    eng::GameObject* target = targetObj.Get();
    if (!target || sendMessage.empty()) return;
    target->SendMessage(sendMessage);
}

}  // namespace tarn
