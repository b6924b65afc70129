/*
 * These tests drive the object lifecycle of the engine and check what it did through one shared
 * text log. Behaviours append a line for each callback they hear, a test steps frames or flushes
 * destroyed objects by hand, and then it compares the log with the exact order expected. Since the
 * log also holds lines from earlier steps, tests clear it before the part they want to look at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "tests/support/EngineFixture.h"

namespace {

// Shared by the behaviours below and the tests. The order of the entries is what matters, so most
// checks compare the whole vector and not just its contents.
std::vector<std::string> g_Log;

class Named : public eng::Behaviour {
  public:
    std::string label;
    // Runs inside Update, after the log line is written, so a test can create or destroy objects
    // while the update pass is still going.
    std::function<void(Named*)> onUpdate;
    void Start() override { g_Log.push_back(label + ".Start"); }
    void Update() override {
        g_Log.push_back(label + ".Update");
        if (onUpdate) onUpdate(this);
    }
    void OnDestroy() override { g_Log.push_back(label + ".OnDestroy"); }
    void Ping() { g_Log.push_back(label + ".Ping"); }
    // Makes Ping reachable by its name as a string, which the SendMessage and BroadcastMessage
    // test depends on.
    TARN_METHODS(Named, Ping);
};

// The label is set only after AddComponent returns. That is early enough for Start, which runs in
// a later Step and already logs the right name.
Named* Make(const std::string& label) {
    auto* n = eng::GameObject::Create(label)->AddComponent<Named>();
    n->label = label;
    return n;
}

class Lifecycle : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The log is a global and outlives a test, so lines from the previous one would break the
        // exact comparisons.
        g_Log.clear();
    }
};

TEST_F(Lifecycle, DestroyDuringAPassIsSafeAndTakesEffectAtOnce) {
    Named* a = Make("A");
    Named* b = Make("B");
    Make("C");
    // Watches B without owning it: the reference turns false on Destroy, while the raw pointer b
    // would give no sign.
    eng::Ref<Named> refB = b;
    a->onUpdate = [&](Named*) {
        eng::Destroy(b->gameObject());
        EXPECT_FALSE(refB) << "a destroyed object reads null at once";
        EXPECT_EQ(eng::GameObject::Find("B"), nullptr);
        EXPECT_EQ(g_Log.back(), "A.Update") << "OnDestroy waits for the end of the frame";
    };
    Step();
    // All three start before the first update, so B has its Start line. A then destroys it ahead
    // of its turn, so B.Update is missing and its OnDestroy comes last.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"A.Start", "B.Start", "C.Start", "A.Update", "C.Update",
                                               "B.OnDestroy"}));
    // The hook uses b, which is gone after the first frame, so it must not run again.
    a->onUpdate = nullptr;
    g_Log.clear();
    Step();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"A.Update", "C.Update"}));
}

TEST_F(Lifecycle, ObjectsCreatedDuringAPassJoinTheNextPassInCreationOrder) {
    Named* a = Make("A");
    a->onUpdate = [&](Named* self) {
        Make("D");
        Make("E");
        self->onUpdate = nullptr;
    };
    Make("B");
    Step();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update"}));
    g_Log.clear();
    Step();
    // D and E were made during the first frame's updates but start only here. Their Start lines
    // come before every Update, and their updates follow those of the older A and B.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"D.Start", "E.Start", "A.Update", "B.Update", "D.Update",
                                               "E.Update"}));
}

TEST_F(Lifecycle, InactiveObjectsGetNoCallbacksAndWakeWhenActivated) {
    auto* parent = eng::GameObject::Create("parent");
    // Done before the child exists, so the child is inactive in the hierarchy from the beginning
    // although its own flag stays true.
    parent->SetActive(false);
    auto* child = eng::GameObject::Create("child", parent->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    auto* n = child->AddComponent<Named>();
    n->label = "N";
    Step();
    EXPECT_TRUE(g_Log.empty());
    parent->SetActive(true);
    Step();
    // Start was put off, not lost: it comes in the first frame after the parent is activated, just
    // before the first Update.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"N.Start", "N.Update"}));
    // This switches off the component alone. Its object stays active, yet Update stops all the
    // same.
    n->set_enabled(false);
    g_Log.clear();
    Step();
    EXPECT_TRUE(g_Log.empty());
}

TEST_F(Lifecycle, FindsByNameTagTypeAndPath) {
    auto* root = eng::GameObject::Create("Summary");
    auto* point = eng::GameObject::Create("Point", root->transform());
    auto* school = eng::GameObject::Create("FishSchool_Carp", point->transform());
    school->set_tag("Player");
    Named* n = school->AddComponent<Named>();
    EXPECT_EQ(eng::GameObject::Find("Summary"), root);
    EXPECT_EQ(eng::GameObject::Find("Summary/Point/FishSchool_Carp"), school);
    EXPECT_EQ(root->transform()->Find("Point/FishSchool_Carp"), school->transform());
    EXPECT_EQ(root->transform()->Find("Point/Nothing"), nullptr);
    EXPECT_EQ(eng::GameObject::FindWithTag("Player"), school);
    EXPECT_EQ(eng::FindObjectOfType<Named>(), n);
    EXPECT_EQ(root->GetComponentInChildren<Named>(), n);
    // Only the middle object is switched off. The school keeps its own flag but is no longer
    // active in the hierarchy, which is enough to hide it from the global searches.
    point->SetActive(false);
    EXPECT_EQ(eng::FindObjectOfType<Named>(), nullptr) << "inactive objects are not found";
    EXPECT_EQ(eng::GameObject::Find("FishSchool_Carp"), nullptr);
    EXPECT_EQ(root->transform()->Find("Point/FishSchool_Carp"), school->transform())
        << "children by path include inactive";
    EXPECT_EQ(root->GetComponentInChildren<Named>(true), n);
}

TEST_F(Lifecycle, SendMessageReachesEveryComponentAndReportsAMissingReceiver) {
    auto* go = eng::GameObject::Create("target");
    go->AddComponent<Named>()->label = "first";
    go->AddComponent<Named>()->label = "second";
    auto* child = eng::GameObject::Create("child", go->transform());
    child->AddComponent<Named>()->label = "child";
    go->SendMessage("Ping");
    // SendMessage stays on the object itself, in the order the components were added; the child is
    // reached only by the broadcast below.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"first.Ping", "second.Ping"}));
    g_Log.clear();
    go->BroadcastMessage("Ping");
    EXPECT_EQ(g_Log, (std::vector<std::string>{"first.Ping", "second.Ping", "child.Ping"}));
    eng::LogCapture log;
    go->SendMessage("NoSuchMethod");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NoSuchMethod"));
    log.Clear();
    // With false a receiver is not required, so the same unknown name leaves no line at all.
    go->SendMessage("NoSuchMethod", false);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Lifecycle, AChildDestroyedWithItsParentInOneFrameHearsOnDestroyOnce) {
    Named* parent = Make("P");
    Named* child = Make("C");
    // The child is now due for destruction twice, once by its own request and once through its
    // parent.
    child->transform()->SetParent(parent->transform());
    eng::Destroy(child->gameObject());
    eng::Destroy(parent->gameObject());
    Step();
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "C.OnDestroy"), 1);
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "P.OnDestroy"), 1);
}

// OnDestroy may destroy other objects: they get their own last callbacks in the same flush, and a
// sibling destroyed so leaves its live parent's children.
class DestroysOnDestroy : public eng::Behaviour {
  public:
    // References, not pointers: one whose object is already destroyed reads null and is skipped by
    // the loop.
    std::vector<eng::Ref<eng::GameObject>> others;
    void OnDestroy() override {
        g_Log.push_back("A.OnDestroy");
        for (auto& o : others)
            if (o) eng::Destroy(o.Get());
    }
};

TEST_F(Lifecycle, ObjectsDestroyedByOnDestroyGoInTheSameFlush) {
    auto* a = eng::GameObject::Create("A")->AddComponent<DestroysOnDestroy>();
    Named* b = Make("B");
    Named* bChild = Make("BChild");
    bChild->transform()->SetParent(b->transform());
    auto* parent = eng::GameObject::Create("parent");
    Named* sibling = Make("S");
    Named* stays = Make("T");
    sibling->transform()->SetParent(parent->transform());
    stays->transform()->SetParent(parent->transform());
    a->others = {b->gameObject(), sibling->gameObject()};
    Step();
    g_Log.clear();
    eng::Destroy(a->gameObject());
    // Flushes directly, without a frame, so no Update lines mix with the callbacks.
    eng::World::FlushDestroyed();
    // B and S are destroyed from within A's callback. B's child follows right after B, before S,
    // the next one in the list.
    EXPECT_EQ(g_Log,
              (std::vector<std::string>{"A.OnDestroy", "B.OnDestroy", "BChild.OnDestroy", "S.OnDestroy"}));
    // Six objects were made, and A, B, BChild and S went: 6 - 4 = 2.
    EXPECT_EQ(eng::World::ObjectCount(), 2u);  // parent and T
    ASSERT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(parent->transform()->GetChild(0), stays->transform());
    Step();
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "T.Update"), 1);
}

// OnDestroy may also destroy at once: the objects hear their last callbacks then and there, and their
// memory goes with the flush under way, never before the callback that asked has returned.
class DestroysAtOnceOnDestroy : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> other;
    // Logs the moment the memory is released, which no callback would show.
    ~DestroysAtOnceOnDestroy() override { g_Log.push_back("A.freed"); }
    void OnDestroy() override {
        g_Log.push_back("A.OnDestroy");
        if (other) eng::DestroyImmediate(other.Get());
        g_Log.push_back("A.OnDestroy.end");
    }
};

TEST_F(Lifecycle, AnImmediateDestroyInsideOnDestroyCallsAtOnceAndFreesWithTheOuterFlush) {
    auto* a = eng::GameObject::Create("A")->AddComponent<DestroysAtOnceOnDestroy>();
    Named* b = Make("B");
    Named* bChild = Make("BChild");
    bChild->transform()->SetParent(b->transform());
    Named* c = Make("C");
    Named* d = Make("D");
    d->transform()->SetParent(c->transform());
    a->other = b->gameObject();
    eng::Ref<eng::GameObject> cRef(c->gameObject());
    Step();
    g_Log.clear();
    eng::Destroy(a->gameObject());
    eng::Destroy(c->gameObject());
    eng::World::FlushDestroyed();
    // B and its child are heard between A's two lines, because DestroyImmediate calls them before
    // it returns. C and D, already waiting in the same flush, come next, and A is freed only after
    // the last callback.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"A.OnDestroy", "B.OnDestroy", "BChild.OnDestroy",
                                               "A.OnDestroy.end", "C.OnDestroy", "D.OnDestroy", "A.freed"}));
    EXPECT_FALSE(cRef);
    EXPECT_EQ(eng::World::ObjectCount(), 0u);
    Step();  // the passes find nothing freed in their lists
    Named* e = Make("E");
    Step();
    EXPECT_EQ(g_Log.back(), "E.Update");
    // Outside a flush the callback also runs before the call returns, so no Step is needed.
    eng::DestroyImmediate(e->gameObject());
    EXPECT_EQ(g_Log.back(), "E.OnDestroy");
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
    auto* go = eng::GameObject::Create("go");
    Named* n = go->AddComponent<Named>();
    n->label = "N";
    eng::Destroy(n);
    EXPECT_EQ(go->GetComponent<Named>(), nullptr);
    Step();
    // The component was destroyed before its first frame, so it hears OnDestroy without ever
    // having had Start or Update.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"N.OnDestroy"}));
    EXPECT_EQ(go->Components().size(), 1u);
}

}  // namespace
