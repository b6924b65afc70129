/*
 * Before the animation system runs, copies the enabled cameras into a list of frustum planes, eye
 * points and culling masks, then tests a bounding sphere for each active fish on the manager's
 * list and hands the result to that fish's animator. The camera list is shared state: the tests
 * read it but do not refresh it, so TakeViews has to come first, as Look arranges. Registration
 * follows the component's enabled state, and disabling puts the animators back to interval 0.
 */
#include "game/fish/FishSight.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/FishManager.h"

namespace tarn {

namespace {

// Where a fish model's fog is whole, read off the material it is drawn with; infinity without one.
float SightFogEnd(const eng::Renderer* renderer) {
    static const std::string kFogEnd = "_FogEnd";
    const eng::Material* material = renderer ? renderer->sharedMaterial().get() : nullptr;
    if (!material) return FishSight::Unseen;
    const auto& floats = material->Floats();
    const auto it = floats.find(kFogEnd);
    return it == floats.end() ? FishSight::Unseen : it->second;
}

eng::Animator* AnimatorOf(const Fish* fish) {
    const FishAnimController* anim = fish ? fish->AnimController() : nullptr;
    return anim ? anim->m_Animator.Get() : nullptr;
}

}  // namespace

void FishSight::OnEnable() {
    // Zero stands for "not registered", so a repeated enable adds no second pass. The callback
    // holds a bare this and has to be removed before the component goes away.
    if (m_PrePass == 0) m_PrePass = eng::AnimationSystem::AddPrePass([this] { Look(); });
}

void FishSight::OnDisable() {
    if (m_PrePass != 0) eng::AnimationSystem::RemovePrePass(m_PrePass);
    m_PrePass = 0;
    // Nobody is looking any more: every fish is written every frame again.
    if (const FishManager* manager = GetComponent<FishManager>())
        for (const eng::Ref<Fish>& ref : manager->FishList())
            if (eng::Animator* animator = AnimatorOf(ref.Get())) animator->set_poseInterval(0.0f);
}

void FishSight::TakeViews() {
    m_Views.clear();
    eng::Camera::CollectCameras(m_Cameras);
    for (const eng::Camera* camera : m_Cameras) {
        if (!camera || !camera->isActiveAndEnabled()) continue;
        // The view's planes from the rows of the combined matrix, as the renderer cuts with them.
        const eng::Matrix4x4 vp = camera->projectionMatrix() * camera->worldToCameraMatrix();
        View view;
        for (int i = 0; i < 3; ++i) {
            // A point is in view when its clip x, y and z lie between -w and w, so row 3 plus or
            // minus row i gives one plane whose value is zero or more on the inner side.
            view.planes[size_t(i) * 2] = vp.GetRow(3) + vp.GetRow(i);
            view.planes[size_t(i) * 2 + 1] = vp.GetRow(3) - vp.GetRow(i);
        }
        for (eng::Vector4& p : view.planes) {
            // Unit normals turn a plane's value into a distance, which PoseIntervalAt compares
            // with the sphere's reach. A zero normal is left alone to avoid dividing by zero.
            const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
            if (length > 0.0f) p = eng::Vector4(p.x / length, p.y / length, p.z / length, p.w / length);
        }
        view.eye = camera->transform()->position();
        view.cullingMask = camera->cullingMask();
        m_Views.push_back(view);
    }
}

float FishSight::PoseIntervalAt(const eng::Vector3& centre, float radius, int layer, float fogEnd) const {
    const float reach = radius + Margin;
    float interval = Unseen;
    for (const View& view : m_Views) {
        // A layer outside 0 to 31 matches no view and ends as Unseen; the range check also keeps
        // the shift defined.
        if (layer < 0 || layer >= 32 || !((uint32_t(view.cullingMask) >> layer) & 1u)) continue;
        bool outside = false;
        for (const eng::Vector4& p : view.planes) {
            if (p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w < -reach) {
                outside = true;
                break;
            }
        }
        if (outside) continue;
        // Measures to the near side of the sphere. With radius 0.5 the reach is 1.5, so under a
        // fogEnd of 20 a fish at 21 gives 19.5 and is posed each frame, while one at 22 gives 20.5
        // and gets FogPoseInterval. The loop goes on after that, as a later camera may be closer.
        if ((centre - view.eye).magnitude() - reach < fogEnd) return 0.0f;
        interval = FogPoseInterval;
    }
    return interval;
}

float FishSight::PoseIntervalOf(const Fish& fish, const Fish* hooked) const {
    // The fish after the lure and the hooked one: their heads and roots are read by the rules.
    if (&fish == hooked || fish.enabled()) return 0.0f;
    const eng::Transform* t = fish.transform();
    const eng::Vector3 scale = t->lossyScale();
    // The largest absolute axis covers stretched and mirrored models: scale (1, -2, 1) gives a
    // radius of 1.
    const float radius = ModelReach * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const eng::Renderer* renderer = fish.m_Renderer.Get();
    const int layer = renderer ? renderer->gameObject()->layer() : fish.gameObject()->layer();
    return PoseIntervalAt(t->position(), radius, layer, SightFogEnd(renderer));
}

void FishSight::Look() {
    const FishManager* manager = GetComponent<FishManager>();
    if (!manager) return;
    TakeViews();
    const eng::GameObject* hookedObject = manager->FightFish();
    const Fish* hooked = hookedObject ? hookedObject->GetComponent<Fish>() : nullptr;
    for (const eng::Ref<Fish>& ref : manager->FishList()) {
        const Fish* fish = ref.Get();
        if (!fish || !fish->gameObject()->activeInHierarchy()) continue;
        if (eng::Animator* animator = AnimatorOf(fish))
            animator->set_poseInterval(PoseIntervalOf(*fish, hooked));
    }
}

}  // namespace tarn
