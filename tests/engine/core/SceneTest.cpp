/*
 * These tests load small scenes by name and check when the switch happens, which objects survive
 * it and who is told. A scene is registered as a function that builds its objects, and the manager
 * runs that function when the scene is loaded. Marker components count load and destroy callbacks
 * in globals, so the counts remain after the markers are gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

int g_Loaded = 0;
int g_Destroyed = 0;

class Marker : public eng::Behaviour {
  public:
    int value = 0;
    void OnSceneLoaded(eng::Scene&) override { ++g_Loaded; }
    void OnDestroy() override { ++g_Destroyed; }
};

class Scenes : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_Loaded = g_Destroyed = 0;
        // Registered before each test; the objects appear only once a test loads the scene.
        eng::SceneManager::RegisterScene(
            "One", [](eng::Scene&) { eng::GameObject::Create("inOne")->AddComponent<Marker>(); });
        eng::SceneManager::RegisterScene(
            "Two", [](eng::Scene&) { eng::GameObject::Create("inTwo")->AddComponent<Marker>(); });
    }
};

TEST_F(Scenes, HeldLoadWaitsAtNinetyPercentUntilAllowed) {
    eng::SceneManager::LoadSceneImmediate("One");
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "One");
    auto op = eng::SceneManager::LoadSceneAsync("Two");
    ASSERT_TRUE(op);
    // Set before the first Step, so the load cannot finish in the frames that follow.
    op->allowSceneActivation = false;
    EXPECT_EQ(op->progress(), 0.0f);
    Step(10);
    // Ten frames bring the load no further than 0.9, and until it is allowed to finish the old
    // scene stays active with its objects.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "One");
    EXPECT_NE(eng::GameObject::Find("inOne"), nullptr);
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Two");
    EXPECT_EQ(eng::GameObject::Find("inOne"), nullptr);
    EXPECT_NE(eng::GameObject::Find("inTwo"), nullptr);
}

TEST_F(Scenes, PersistentObjectsSurviveWithChildrenAndHearEveryLoad) {
    eng::SceneManager::LoadSceneImmediate("One");
    auto* keep = eng::GameObject::Create("keep");
    auto* child = eng::GameObject::Create("keepChild", keep->transform());
    Marker* m = keep->AddComponent<Marker>();
    m->value = 42;
    // Moves the object with its child out of scene One, into the scene whose name is checked at
    // the end.
    eng::DontDestroyOnLoad(keep);
    // Starts both counts again, so that they cover only the change to scene Two.
    g_Loaded = g_Destroyed = 0;
    eng::SceneManager::LoadScene("Two");
    // LoadScene only asks for the change; this frame carries it out.
    Step();
    EXPECT_EQ(g_Destroyed, 1) << "only the scene's own marker";
    EXPECT_EQ(g_Loaded, 2) << "the new scene's marker and the kept one";
    EXPECT_EQ(eng::GameObject::Find("keep"), keep);
    EXPECT_EQ(eng::GameObject::Find("keep/keepChild"), child);
    EXPECT_EQ(keep->GetComponent<Marker>()->value, 42);
    EXPECT_EQ(keep->scene()->name(), "DontDestroyOnLoad");
}

TEST_F(Scenes, UnknownSceneIsAnErrorLine) {
    eng::LogCapture log;
    // An unknown name gives a null operation, so a caller has to test the result before using it.
    EXPECT_EQ(eng::SceneManager::LoadSceneAsync("StageSelect"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "StageSelect"));
}

TEST_F(Scenes, ABuildRunsAwakeOnlyOnceTheSceneIsComplete) {
    struct Reader : eng::Behaviour {
        bool sawSibling = false;
        // Looks for an object that the build function creates after this component. Awake finds it
        // only if it is held back until the whole function has run.
        void Awake() override { sawSibling = eng::GameObject::Find("later") != nullptr; }
    };
    Reader* reader = nullptr;
    eng::SceneManager::RegisterScene("Three", [&](eng::Scene&) {
        reader = eng::GameObject::Create("first")->AddComponent<Reader>();
        eng::GameObject::Create("later");
    });
    eng::SceneManager::LoadSceneImmediate("Three");
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->sawSibling);
}

}  // namespace
