// The outing's world dressing built with the scene: the lure's shadow on the ground and the effect
// maker's templates (splashes, ripples, sprays, the spoon's flash, bubbles).
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/BillBoard_FacesCamera.h"
#include "game/fish/Billboard.h"
#include "game/fish/DestroyEffects.h"
#include "game/fish/EffectManager.h"
#include "game/fish/ModelRotation.h"
#include "game/fish/RenderSort.h"
#include "game/fish/RoundShadow.h"
#include "game/scenes/GameScene.h"

namespace tarn {

namespace {

// The look of one effect: a short burst of particles.
struct EffectLook {
    const char* name;
    int count;               // particles, all at once
    eng::MinMaxCurve life;   // seconds
    eng::MinMaxCurve speed;  // metres per second
    eng::MinMaxCurve size;   // metres
    eng::Color color;
    float gravity;  // 1 falls as water does, below 0 rises
};

using Kind = EffectManager::EffectType;
const eng::Color kFoam(0.92f, 0.96f, 1.0f, 0.85f);
const eng::Color kBubble(0.8f, 0.95f, 1.0f, 0.6f);

eng::ParticleSystem* AddBurst(eng::GameObject* go, const EffectLook& look) {
    auto* particles = go->AddComponent<eng::ParticleSystem>();
    auto& main = particles->main();
    main.duration = 0.1f;
    main.loop = false;
    main.startLifetime = look.life;
    main.startSpeed = look.speed;
    main.startSize = look.size;
    main.startColor = look.color;
    main.gravityModifier = look.gravity;
    main.maxParticles = look.count;
    // Local, so that a burst made on the lure or a fish moves with it while it lasts.
    main.simulationSpace = eng::ParticleSystemSimulationSpace::Local;
    particles->emission().rateOverTime = float(look.count) / main.duration;
    return particles;
}

// A burst on the water or in it: kept level whatever its holder does, gone once spent.
eng::GameObject* MakeLevelBurst(const EffectLook& look) {
    eng::BuildScope scope;
    eng::GameObject* go = eng::GameObject::Create(look.name);
    AddBurst(go, look);
    go->AddComponent<Billboard>();
    go->AddComponent<DestroyAliveCheckEffect>();
    return go;
}

// The spoon's flash: a ring of sparks that faces the view and spins in it; the holder goes with
// its sparks.
eng::GameObject* MakeFlash() {
    eng::BuildScope scope;
    eng::GameObject* holder = eng::GameObject::Create("Flash");
    holder->AddComponent<BillBoard>();
    eng::GameObject* glint = eng::GameObject::Create("Glint", holder->transform());
    AddBurst(glint,
             {"Glint", 8, {0.15f, 0.25f}, {0.3f, 0.4f}, {0.012f, 0.02f}, {1.0f, 1.0f, 0.9f, 1.0f}, 0.0f});
    glint->AddComponent<ModelRotation>()->m_RotationValue = {0.0f, 0.0f, 720.0f};
    glint->AddComponent<DestroyAliveCheckEffectParent>();
    return holder;
}

}  // namespace

void GameScene::BuildEffects() {
    auto* effects = eng::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    static const std::pair<Kind, EffectLook> kBursts[] = {
        {Kind::Splash00, {"Splash00", 50, {0.5f, 1.0f}, {1.5f, 2.6f}, {0.1f, 0.2f}, kFoam, 1.0f}},
        {Kind::Splash01, {"Splash01", 40, {0.4f, 0.8f}, {1.0f, 1.8f}, {0.08f, 0.16f}, kFoam, 1.0f}},
        {Kind::Ripple, {"Ripple", 6, {0.6f, 0.8f}, {0.05f, 0.1f}, {0.05f, 0.08f}, kFoam, 0.0f}},
        {Kind::Spray00, {"Spray00", 8, {0.2f, 0.35f}, {0.3f, 0.6f}, {0.01f, 0.02f}, kFoam, 1.0f}},
        {Kind::Spray01, {"Spray01", 10, {0.25f, 0.4f}, {0.4f, 0.8f}, {0.01f, 0.025f}, kFoam, 1.0f}},
        {Kind::Spray02, {"Spray02", 8, {0.2f, 0.35f}, {0.3f, 0.6f}, {0.01f, 0.02f}, kFoam, 1.0f}},
        {Kind::Spray03, {"Spray03", 10, {0.25f, 0.4f}, {0.4f, 0.7f}, {0.01f, 0.02f}, kFoam, 1.0f}},
        {Kind::Spray04, {"Spray04", 4, {0.15f, 0.25f}, {0.3f, 0.5f}, {0.008f, 0.015f}, kFoam, 1.0f}},
        {Kind::Spray05, {"Spray05", 4, {0.15f, 0.25f}, {0.3f, 0.5f}, {0.008f, 0.015f}, kFoam, 1.0f}},
        {Kind::Spray06, {"Spray06", 6, {0.2f, 0.3f}, {0.3f, 0.6f}, {0.01f, 0.02f}, kFoam, 1.0f}},
        {Kind::Bubble, {"Bubble", 5, {0.6f, 1.0f}, {0.02f, 0.05f}, {0.006f, 0.012f}, kBubble, -0.05f}},
        {Kind::Bubble_fish,
         {"Bubble_fish", 6, {0.8f, 1.2f}, {0.03f, 0.06f}, {0.01f, 0.02f}, kBubble, -0.08f}},
        {Kind::Bubble_fish_00,
         {"Bubble_fish_00", 16, {0.8f, 1.2f}, {0.05f, 0.1f}, {0.01f, 0.025f}, kBubble, -0.08f}}};
    for (const auto& burst : kBursts) {
        const auto* look = &burst.second;
        effects->m_Effect[size_t(burst.first)] = [look] { return MakeLevelBurst(*look); };
    }
    effects->m_Effect[size_t(Kind::Flash)] = MakeFlash;
}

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
    // Under the water surface and every other see-through thing, whichever is nearer the view.
    disc->AddComponent<RenderSort>()->OrderInLayer(-1);
    shadow->AddComponent<RoundShadow>();
}

}  // namespace tarn
