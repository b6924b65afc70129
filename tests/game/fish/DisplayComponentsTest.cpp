// The small display components of the world: an object kept level under a turning parent, one
// turned as the main camera, a renderer's drawing order set at creation, a steady spin.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/fish/BillBoard_FacesCamera.h"
#include "game/fish/Billboard.h"
#include "game/fish/ModelRotation.h"
#include "game/fish/RenderSort.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

void ExpectDisplayAngles(const eng::Vector3& got, const eng::Vector3& want, const char* what) {
    EXPECT_NEAR(eng::Mathf::DeltaAngle(got.x, want.x), 0.0f, 1e-2f) << what;
    EXPECT_NEAR(eng::Mathf::DeltaAngle(got.y, want.y), 0.0f, 1e-2f) << what;
    EXPECT_NEAR(eng::Mathf::DeltaAngle(got.z, want.z), 0.0f, 1e-2f) << what;
}

class DisplayComponentsTest : public test::EngineFixture {};

TEST_F(DisplayComponentsTest, ABillboardStaysLevelWhateverItsParentDoes) {
    eng::GameObject* parent = eng::GameObject::Create("Fish");
    parent->transform()->set_eulerAngles({30.0f, 45.0f, 10.0f});
    eng::GameObject* splash = eng::GameObject::Create("Splash", parent->transform());
    splash->transform()->set_localEulerAngles({5.0f, 0.0f, 80.0f});
    splash->AddComponent<Billboard>();
    const eng::Vector3 kParentTurns[] = {
        {30.0f, 45.0f, 10.0f}, {0.0f, 200.0f, 0.0f}, {-60.0f, 10.0f, 170.0f}};
    for (const eng::Vector3& turn : kParentTurns) {
        parent->transform()->set_eulerAngles(turn);
        Step();
        ExpectDisplayAngles(splash->transform()->eulerAngles(), {0.0f, 0.0f, 0.0f}, "world");
    }
    // It keeps its place under the parent: only its turn is undone.
    EXPECT_EQ(splash->transform()->parent(), parent->transform());
}

TEST_F(DisplayComponentsTest, ABillBoardTurnsAsTheMainCamera) {
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<eng::Camera>();
    eng::GameObject* other = eng::GameObject::Create("Other Camera");
    other->AddComponent<eng::Camera>();
    other->transform()->set_eulerAngles({0.0f, 90.0f, 0.0f});
    eng::GameObject* flash = eng::GameObject::Create("Flash");
    flash->transform()->set_eulerAngles({0.0f, 0.0f, 45.0f});
    flash->AddComponent<BillBoard>();
    const eng::Vector3 kCameraTurns[] = {{10.0f, 200.0f, 0.0f}, {-20.0f, 30.0f, 5.0f}};
    for (const eng::Vector3& turn : kCameraTurns) {
        cam->transform()->set_eulerAngles(turn);
        Step();
        ExpectDisplayAngles(flash->transform()->eulerAngles(), turn, "facing");
    }
    // Without a main camera it stays as it was.
    cam->SetActive(false);
    Step();
    ExpectDisplayAngles(flash->transform()->eulerAngles(), kCameraTurns[1], "no camera");
}

TEST_F(DisplayComponentsTest, ARenderSortGivesItsRendererItsOrderAtCreation) {
    struct Case {
        int order;
    };
    const Case kCases[] = {{-1}, {0}, {12}};
    for (const Case& c : kCases) {
        eng::GameObject* go = eng::GameObject::Create("Shadow");
        eng::MeshRenderer* renderer = nullptr;
        RenderSort* sort = nullptr;
        {
            eng::BuildScope scope;  // woken with its order set, as the scene builds it
            renderer = go->AddComponent<eng::MeshRenderer>();
            sort = go->AddComponent<RenderSort>();
            sort->OrderInLayer(c.order);
        }
        EXPECT_EQ(sort->OrderInLayer(), c.order);
        EXPECT_EQ(sort->mSortRender.Get(), renderer);
        EXPECT_EQ(renderer->sortingOrder(), c.order);
        // A later change of the order is only the value: the renderer keeps what it was given.
        sort->OrderInLayer(c.order + 5);
        Step();
        EXPECT_EQ(renderer->sortingOrder(), c.order);
    }
    eng::GameObject* bare = eng::GameObject::Create("Bare");
    EXPECT_EQ(bare->AddComponent<RenderSort>()->mSortRender.Get(), nullptr);
}

TEST_F(DisplayComponentsTest, AModelRotationTurnsByItsRatePerSecondOfGameTime) {
    struct Case {
        eng::Vector3 rate;
        int frames;  // of 1/30 s
        eng::Vector3 angles;
    };
    const Case kCases[] = {
        {{0.0f, 90.0f, 0.0f}, 15, {0.0f, 45.0f, 0.0f}},     // 90 deg/s for 0.5 s
        {{0.0f, -60.0f, 0.0f}, 30, {0.0f, 300.0f, 0.0f}},   // -60 deg/s for 1 s reads back as 300
        {{0.0f, 0.0f, 360.0f}, 45, {0.0f, 0.0f, 180.0f}}};  // one and a half turns
    for (const Case& c : kCases) {
        eng::GameObject* go = eng::GameObject::Create("Spinner");
        go->AddComponent<ModelRotation>()->m_RotationValue = c.rate;
        Step(c.frames);
        ExpectDisplayAngles(go->transform()->eulerAngles(), c.angles, "spin");
        eng::Destroy(go);
    }
    // Stopped time stops it.
    eng::GameObject* go = eng::GameObject::Create("Paused");
    go->AddComponent<ModelRotation>()->m_RotationValue = {0.0f, 90.0f, 0.0f};
    eng::Time::set_timeScale(0.0f);
    Step(10);
    ExpectDisplayAngles(go->transform()->eulerAngles(), {0.0f, 0.0f, 0.0f}, "paused");
    eng::Time::set_timeScale(1.0f);
}

}  // namespace
}  // namespace tarn
