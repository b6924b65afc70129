#include "game/outing/UnderwaterFightCamera.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

UnderwaterFightCamera* UnderwaterFightCamera::Create(eng::Transform* parent) {
    eng::GameObject* go = eng::GameObject::Create("UnderwaterFightCamera", parent);
    auto* camera = go->AddComponent<UnderwaterFightCamera>();
    // The reel grades taps by where the fish stands in this camera's view.
    go->AddComponent<eng::Camera>();
    const char layers[3] = {'A', 'B', 'C'};
    for (int l = 0; l < 3; ++l) {
        for (int i = 0; i < 9; ++i) {
            eng::GameObject* point = eng::GameObject::Create(
                eng::Format("Block_{0}{1}", std::string(1, layers[l]), i), go->transform());
            // Blocks of three run left to right; within a block the rows run from high to low.
            const float x = float(i / 3 - 1) * PointSpacing * 2.0f + float(i % 3 - 1) * 0.3f;
            const float y = float(1 - i % 3) * PointSpacing;
            point->transform()->set_localPosition({x, y, 4.0f + float(l) * LayerSpacing});
        }
    }
    StageCameraManager::Instance()->RegisterCamera(StageCameraManager::CameraType::UnderwaterFightCamera,
                                                   camera);
    return camera;
}

}  // namespace tarn
