#include "game/fish/FishTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelAsset.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/AnimationKeyFrameEffect.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/FishAssetCache.h"
#include "game/fish/FishAssetPaths.h"
#include "game/fish/FishModel.h"
#include "game/fish/SchoolChild.h"
#include "game/fish/UnderWaterFish.h"
#include "game/fish/UnderWaterTable.h"

namespace tarn {

namespace {

int KindIndex(const std::string& name) {
    for (int k = 0; k < FishManager::GameFishKinds; ++k)
        if (name == Tarn3Define::InitPosFishName[k]) return k;
    return name == FishTemplates::SmallFishName ? int(FishManager::FishType::SmallFish) : -1;
}

// A fish's trigger listens for the lure and the range box only. Its touches of the bottom, the
// water, the boat's obstacles and the other fish of its school would be worked out every physics
// step and thrown away, so the layer matrix keeps them apart.
void PutOnFishLayer(eng::GameObject* go) {
    static const int fish = eng::LayerMask::NameToLayer("Fish");
    go->set_layer(fish);
    for (const char* apart : {"Ground", "AquaticGround", "WaterMove", "Obstacle", "Fish"})
        eng::Physics::IgnoreLayerCollision(fish, eng::LayerMask::NameToLayer(apart), true);
}

}  // namespace

bool FishTemplates::Exists(const std::string& name) {
    return KindIndex(name) >= 0;
}

FishManager::FishType FishTemplates::KindOf(const std::string& name) {
    const int k = KindIndex(name);
    return k < 0 ? FishManager::FishType::SmallFish : FishManager::FishType(k);
}

eng::GameObject* FishTemplates::Instantiate(const std::string& name) {
    const int kind = KindIndex(name);
    if (kind < 0) {
        eng::Log::Error("FishTemplates: no fish template \"" + name + "\"");
        return nullptr;
    }
    eng::BuildScope scope;
    eng::GameObject* go = eng::GameObject::Create(name);
    Fish* fish = nullptr;
    if (kind < FishManager::GameFishKinds) {
        fish = go->AddComponent<Fish>();
        fish->m_FishType = FishManager::FishType(kind);
        auto* trigger = go->AddComponent<eng::SphereCollider>();
        trigger->set_radius(0.15f);
        trigger->set_isTrigger(true);
        PutOnFishLayer(go);
    }
    go->AddComponent<SchoolChild>();

    // The kind's model is the "Model" child: its nodes "Root/head", "Root/body" and "Root/body/tail"
    // are where the lure hangs and what the motions move, and its animator holds the motions' clips.
    // Without the model file the fish still works, unseen.
    eng::GameObject* model = nullptr;
    eng::Renderer* renderer = nullptr;
    if (auto asset = eng::Resources::Load<eng::ModelAsset>(FishAssetPaths::FishModel(name))) {
        model = asset->Instantiate(go->transform());
        model->set_name("Model");
        if (eng::Transform* body = model->transform()->Find("Root/body"))
            renderer = body->gameObject()->GetComponent<eng::MeshRenderer>();
    } else {
        model = eng::GameObject::Create("Model", go->transform());
        eng::GameObject::Create("Root", model->transform());
    }
    model->AddComponent<FishModel>();
    if (!renderer) {
        renderer = model->AddComponent<eng::MeshRenderer>();
        renderer->set_sharedMaterial(eng::Material::Create(name + "_UnderWater"));
    }
    // The course's underwater fog on every drawn part (head, body and tail), taken when the build
    // scope wakes the model.
    auto bands = FishAssetCache<UnderWaterTable::Bands>::Get(UnderWaterTable::Bands::AssetPath,
                                                             &UnderWaterTable::Load);
    UnderWaterTable* table = nullptr;
    if (bands) {
        table = go->AddComponent<UnderWaterTable>();
        table->Set(*bands);
    }
    for (eng::MeshRenderer* part : model->GetComponentsInChildren<eng::MeshRenderer>(true)) {
        part->gameObject()->AddComponent<UnderWaterFish>()->m_Table = table;
        if (fish && part != renderer) fish->m_OtherRenderers.push_back(part);
    }
    if (fish) {
        auto* animator = model->GetComponent<eng::Animator>();
        if (!animator) animator = model->AddComponent<eng::Animator>();
        animator->set_runtimeAnimatorController(FishAssetCache<eng::AnimatorController>::Get(
            ControllerPath, &eng::AnimatorController::LoadController));
        model->AddComponent<FishAnimController>();
        model->AddComponent<AnimationKeyFrameEffect>();
        fish->m_Renderer = renderer;
        fish->m_AquaticMaterial = eng::Material::Create(name + "_Aquatic");
    }
    return go;
}

}  // namespace tarn
