/*
 * Checks how the singleton bases find, create, keep and drop their one instance. Scenes A and B
 * each hold a one-scene manager, a persistent manager and a resident object, with different values
 * to show which copy answered, while Empty holds none. A lookup remembers the instance it found,
 * or that it found none, until a copy becomes findable. The tests therefore ask in a deliberate
 * order, since an earlier question can change what a later one has to do.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/MonoSingleton.h"
#include "game/core/ResidentSystem.h"
#include "game/core/Singleton.h"
#include "tests/support/EngineFixture.h"

namespace {

class SceneManagerStub : public tarn::Singleton<SceneManagerStub> {
  public:
    // Tells the copies apart: 1 comes from scene A, 2 from scene B, and 0 from a copy that no
    // scene filled in.
    int value = 0;
};

class KeptManager : public tarn::Singleton<KeptManager> {
  public:
    int value = 0;
    bool restOfCreationRan = false;
    void Awake() override {
        // False means that another instance is already kept and this copy is on its way out, so
        // the rest of its creation must not run.
        if (!KeepPersistentInstance()) return;
        restOfCreationRan = true;
    }
};

int g_OnStartCount = 0;
class Receiver : public tarn::MonoSingleton<Receiver> {
  public:
    void OnStart() override { ++g_OnStartCount; }
};

int CountNamed(const std::string& name) {
    int n = 0;
    // Visits active objects only, so an inactive object of that name is not counted.
    eng::World::ForEachActiveObject([&](eng::GameObject* go) {
        n += go->name() == name;
        return true;
    });
    return n;
}

class Singletons : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A global shared by the tests, so it has to start from 0 for the exact counts below to
        // hold.
        g_OnStartCount = 0;
        eng::SceneManager::RegisterScene("A", [](eng::Scene&) {
            eng::GameObject::Create("stub")->AddComponent<SceneManagerStub>()->value = 1;
            eng::GameObject::Create("kept")->AddComponent<KeptManager>()->value = 1;
            eng::GameObject::Create("resident")->AddComponent<tarn::ResidentSystem>();
            eng::GameObject::Create("underResident", eng::GameObject::Find("resident")->transform());
        });
        eng::SceneManager::RegisterScene("B", [](eng::Scene&) {
            eng::GameObject::Create("stub")->AddComponent<SceneManagerStub>()->value = 2;
            eng::GameObject::Create("kept")->AddComponent<KeptManager>()->value = 2;
            eng::GameObject::Create("resident")->AddComponent<tarn::ResidentSystem>();
        });
        eng::SceneManager::RegisterScene("Empty", [](eng::Scene&) {});
    }
};

TEST_F(Singletons, InstanceCreatesOneObjectNamedTWhenTheSceneHasNone) {
    eng::SceneManager::LoadSceneImmediate("Empty");
    EXPECT_FALSE(SceneManagerStub::IsCreateAlive()) << "searching creates nothing";
    EXPECT_EQ(CountNamed("T"), 0);
    // Unlike the search above, this creates a copy when none is found, and the second call below
    // must return that same one.
    SceneManagerStub* first = SceneManagerStub::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "T");
    EXPECT_EQ(SceneManagerStub::Instance(), first);
    EXPECT_EQ(CountNamed("T"), 1);
    EXPECT_EQ(first->value, 0) << "a made-up copy has none of the scene's values";
}

TEST_F(Singletons, IsAliveNeverSearchesIsCreateAliveDoes) {
    eng::SceneManager::LoadSceneImmediate("A");
    // The scene does hold a copy, but nothing has looked for it yet, and this call reports only an
    // instance that is already known.
    EXPECT_FALSE(SceneManagerStub::IsAlive());
    EXPECT_TRUE(SceneManagerStub::IsCreateAlive());
    EXPECT_TRUE(SceneManagerStub::IsAlive());
    EXPECT_EQ(SceneManagerStub::Instance()->value, 1);
}

TEST_F(Singletons, AfterASceneChangeEachKindIsFoundOrKeptAsItShouldBe) {
    eng::SceneManager::LoadSceneImmediate("A");
    // Asking here also makes scene A's copy the known instance, so the check after the change
    // shows that a destroyed one is replaced by a new search.
    ASSERT_EQ(SceneManagerStub::Instance()->value, 1);
    KeptManager* kept = KeptManager::Instance();
    // Neither scene sets 99, so finding it after the change proves that the state was carried over
    // and not set up again.
    kept->value = 99;
    eng::SceneManager::LoadScene("B");
    Step(2);
    // The one-scene manager's old instance went with its scene: the new scene's copy is found.
    EXPECT_EQ(SceneManagerStub::Instance()->value, 2);
    // The persistent one stays, with its state; the later copy destroyed itself at creation.
    EXPECT_EQ(KeptManager::Instance(), kept);
    EXPECT_EQ(kept->value, 99);
    EXPECT_TRUE(kept->restOfCreationRan);
    EXPECT_EQ(eng::FindObjectsOfType<KeptManager>().size(), 1u);
    EXPECT_EQ(CountNamed("kept"), 1);
    EXPECT_EQ(CountNamed("resident"), 1);
    EXPECT_NE(eng::GameObject::Find("resident/underResident"), nullptr) << "children of the resident survive";
}

TEST_F(Singletons, DestroyedInstanceCountsAsAbsent) {
    eng::SceneManager::LoadSceneImmediate("A");
    SceneManagerStub* stub = SceneManagerStub::Instance();
    eng::Destroy(stub->gameObject());
    // The instance counts as gone as soon as Destroy is called, before the frame ends; after the
    // Step a new search finds nothing either.
    EXPECT_FALSE(SceneManagerStub::IsAlive());
    Step();
    EXPECT_FALSE(SceneManagerStub::IsCreateAlive());
}

// A search that found nothing is remembered; each way a copy can become findable ends that.
TEST_F(Singletons, AMissedSearchIsRepeatedOnceACopyCanBeFound) {
    eng::SceneManager::LoadSceneImmediate("Empty");
    ASSERT_FALSE(SceneManagerStub::IsCreateAlive());
    eng::GameObject* holder = eng::GameObject::Create("later");
    ASSERT_FALSE(SceneManagerStub::IsCreateAlive()) << "a plain object holds no copy";
    // Deactivated before the component is added, so that adding it does not yet make a copy
    // findable and activation alone is tested.
    holder->SetActive(false);
    holder->AddComponent<SceneManagerStub>();
    EXPECT_FALSE(SceneManagerStub::IsCreateAlive()) << "an inactive copy is not found";
    holder->SetActive(true);
    EXPECT_TRUE(SceneManagerStub::IsCreateAlive()) << "activated";

    eng::Destroy(holder);
    Step();
    // This search misses again, which sets up a remembered miss for the parent case to end.
    ASSERT_FALSE(SceneManagerStub::IsCreateAlive());
    eng::GameObject* parent = eng::GameObject::Create("parent");
    parent->SetActive(false);
    eng::GameObject* child = eng::GameObject::Create("child", parent->transform());
    child->AddComponent<SceneManagerStub>();
    EXPECT_FALSE(SceneManagerStub::IsCreateAlive()) << "under an inactive parent";
    // The child itself was never deactivated, so leaving the inactive parent is enough to make it
    // active and findable.
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(SceneManagerStub::IsCreateAlive()) << "moved out from under it";
}

// Find is the one lookup: it never creates, and every way of asking (Find, IsCreateAlive, a
// receiver's Instance) shares the instance it knows and the search it missed.
TEST_F(Singletons, FindNeverCreatesAndEveryLookupSharesWhatItKnows) {
    eng::SceneManager::LoadSceneImmediate("Empty");
    EXPECT_EQ(SceneManagerStub::Find(), nullptr);
    EXPECT_EQ(tarn::FindManager<SceneManagerStub>(), nullptr);
    EXPECT_EQ(CountNamed("T"), 0) << "finding made nothing";
    EXPECT_FALSE(SceneManagerStub::IsAlive());

    eng::GameObject* holder = eng::GameObject::Create("later");
    SceneManagerStub* stub = holder->AddComponent<SceneManagerStub>();
    EXPECT_EQ(SceneManagerStub::Find(), stub) << "a component added ends the remembered miss";
    EXPECT_TRUE(SceneManagerStub::IsAlive()) << "and the find is kept";
    EXPECT_EQ(SceneManagerStub::Instance(), stub);

    // Contrast with the stub, whose Instance makes an object when none exists: callers of this
    // kind have to expect null.
    EXPECT_EQ(Receiver::Instance(), nullptr) << "a receiver is only searched for";
    auto* receiverObject = eng::GameObject::Create("receiver");
    Receiver* receiver = receiverObject->AddComponent<Receiver>();
    EXPECT_EQ(Receiver::Instance(), receiver);
    EXPECT_EQ(tarn::FindManager<Receiver>(), receiver);
}

TEST_F(Singletons, MonoSingletonGlobalAndLocalCopies) {
    eng::LogCapture log;
    eng::GameObject* local = nullptr;
    {
        // Without the scope, AddComponent would run the creation step at once, before global could
        // be set to false. Creation waits for the end of the block, so OnStart has run once just
        // after it.
        eng::BuildScope build;  // fields are set before creation, as a scene would
        local = eng::GameObject::Create("local");
        local->AddComponent<Receiver>()->global = false;
    }
    EXPECT_EQ(g_OnStartCount, 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                             "Receiver[" + std::to_string(local->GetInstanceID()) + "] Awake"));
    EXPECT_EQ(local->scene()->name(), eng::SceneManager::GetActiveScene().name()) << "not kept across loads";

    auto* first = eng::GameObject::Create("first");
    // Global is left at its default here, which makes this copy the kept one even though the local
    // copy already exists.
    Receiver* kept = first->AddComponent<Receiver>();
    EXPECT_EQ(g_OnStartCount, 2);
    auto* second = eng::GameObject::Create("second");
    second->AddComponent<Receiver>();
    EXPECT_FALSE(second->IsAlive()) << "a second global copy destroys itself";
    // The two runs are those of the local copy and of "first"; the rejected copy adds none.
    EXPECT_EQ(g_OnStartCount, 2) << "and its OnStart does not run";
    EXPECT_EQ(Receiver::Instance(), kept);
    // The kept copy's object has moved to the engine's scene for objects that survive loads,
    // unlike the local one, which stayed in the active scene.
    EXPECT_EQ(first->scene()->name(), "DontDestroyOnLoad");
}

}  // namespace
