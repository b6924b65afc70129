// The outing's world dressing built with the scene: the lure's shadow on the ground.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/RoundShadow.h"
#include "game/scenes/GameScene.h"

namespace tarn {

void GameScene::BuildLureShadow() {
    PlayerManager* pm = PlayerManager::Instance();
    if (!pm || !pm->SummaryLure()) return;
    // Kept out of the lure holder, whose children the lure and line code search for the lure's own
    // renderers; the shadow places itself in the world each frame, so any parent serves.
    eng::GameObject* root = eng::GameObject::Create("LureShadowRoot");
    eng::GameObject* shadow = eng::GameObject::Create("LureShadow", root->transform());
    eng::GameObject* disc = eng::GameObject::Create("Mesh", shadow->transform());
    disc->transform()->set_localScale({1.0f, 0.01f, 1.0f});  // a flat disc; the shadow sizes it by lure
    disc->AddComponent<eng::MeshFilter>()->set_sharedMesh(
        eng::Mesh::CreatePrimitive(eng::PrimitiveType::Cylinder));
    auto* renderer = disc->AddComponent<eng::MeshRenderer>();
    auto material = std::make_shared<eng::Material>("LureShadow");
    material->set_color({0.0f, 0.0f, 0.0f, 0.45f});
    renderer->set_sharedMaterial(material);
    renderer->set_enabled(false);  // shown once it finds ground under the lure
    shadow->AddComponent<RoundShadow>();
}

}  // namespace tarn
