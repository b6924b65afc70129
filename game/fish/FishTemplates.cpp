#include "game/fish/FishTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tarn3Define.h"
#include "game/fish/AnimationKeyFrameEffect.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/FishAssetCache.h"
#include "game/fish/FishModel.h"
#include "game/fish/SchoolChild.h"
#include "game/outing/UnderWaterFish.h"
#include "game/outing/UnderWaterTable.h"

namespace tarn {

namespace {

int KindIndex(const std::string& name) {
    for (int k = 0; k < FishManager::GameFishKinds; ++k)
        if (name == Tarn3Define::InitPosFishName[k]) return k;
    return name == FishTemplates::SmallFishName ? int(FishManager::FishType::SmallFish) : -1;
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
    }
    go->AddComponent<SchoolChild>();

    eng::GameObject* model = eng::GameObject::Create("Model", go->transform());
    model->AddComponent<FishModel>();
    auto* renderer = model->AddComponent<eng::MeshRenderer>();
    renderer->set_sharedMaterial(eng::Material::Create(name + "_UnderWater"));
    eng::GameObject::Create("Root", model->transform());
    // The course's underwater fog, taken when the build scope wakes the model.
    auto* fog = model->AddComponent<UnderWaterFish>();
    if (auto bands = FishAssetCache<UnderWaterTable::Bands>::Get(UnderWaterTable::Bands::AssetPath,
                                                                 &UnderWaterTable::Load)) {
        auto* table = go->AddComponent<UnderWaterTable>();
        table->Set(*bands);
        fog->m_Table = table;
    }
    if (fish) {
        auto* animator = model->AddComponent<eng::Animator>();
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
