/*
 * Keeps a camera in orbit around the fight fish, at an angle measured from the angler's yaw.
 * OnEnable picks distance and height, and LateUpdate then places the camera anew each frame.
 * settingRotation only stores the side, which takes effect at the next Place.
 */
#include "game/outing/FishJumpCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/CameraRig.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

void FishJumpCamera::settingRotation(Fish::BlockType block) {
    switch (block) {
        case Fish::BlockType::Right:
            m_AddRotation = RightRotation;
            break;
        case Fish::BlockType::Left:
            m_AddRotation = LeftRotation;
            break;
        case Fish::BlockType::Center:
            // Center favours neither side, so a draw of 1 gives the right and any other the left.
            m_AddRotation = eng::Random::Range(0, 2) == 1 ? RightRotation : LeftRotation;
            break;
    }
}

void FishJumpCamera::Awake() {
    mCamera = GetComponent<eng::Camera>();
}

void FishJumpCamera::Start() {
    StageCameraManager::Instance()->RegisterFishJumpCamera(this);
}

bool FishJumpCamera::Place() {
    FishManager* fm = FishManager::Find();
    eng::GameObject* fish = fm ? fm->getFightFishRoot() : nullptr;
    if (!fish || !CameraRig::Angler()) return false;
    const eng::Vector3 p = fish->transform()->position();
    transform()->set_position(CameraRig::Orbit(p, CameraRig::AnglerYaw() + m_AddRotation, m_Range, m_Height));
    return true;
}

void FishJumpCamera::OnEnable() {
    FishManager* fm = FishManager::Find();
    // LateUpdate does not ask again, so a shot keeps the framing chosen when it began.
    const bool large = fm && fm->LargeJump();
    m_Range = large ? LargeJumpRange : NormalRange;
    m_Height = large ? LargeJumpHeight : NormalHeight;
    // Place succeeds only with a manager and a fish, so neither needs another check here.
    if (Place()) transform()->LookAt(fm->getFightFishRoot()->transform()->position());
    if (eng::GameObject* frame = m_HitBoxFrame.Get()) frame->SetActive(false);
}

void FishJumpCamera::OnDisable() {
    if (eng::GameObject* frame = m_HitBoxFrame.Get()) frame->SetActive(true);
}

void FishJumpCamera::LateUpdate() {
    if (!Place()) return;
    FishManager* fm = FishManager::Instance();
    // While this is false the camera still moves with the fish but keeps its last orientation.
    if (fm->IsJumpLookAt()) transform()->LookAt(fm->getFightFishRoot()->transform()->position());
}

}  // namespace tarn
