/*
 * Checks the lists the world and its objects keep: objects by kind, transforms changed since they
 * were last taken, and children and components in order. TakeChanged hands out the marked
 * transforms and clears their marks, so it is also used to drain earlier marks before a test makes
 * its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/EngineFixture.h"

namespace {

class WorldListsBehaviour : public eng::Behaviour {};

class WorldLists : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::vector<eng::Transform*> spent;
        eng::World::TakeChanged(spent);  // whatever the engine's own start marked
    }
};

// The transform and the mesh filter are components but not behaviours, so both lookups have to
// give null for them.
TEST_F(WorldLists, EachObjectIsToldByItsKind) {
    eng::GameObject* go = eng::GameObject::Create("kinds");
    auto* behaviour = go->AddComponent<WorldListsBehaviour>();
    auto* filter = go->AddComponent<eng::MeshFilter>();
    struct Case {
        eng::Object* object;
        bool gameObject;
        bool behaviour;
    };
    for (const Case& c : {Case{go, true, false}, Case{go->transform(), false, false},
                          Case{behaviour, false, true}, Case{filter, false, false}}) {
        EXPECT_EQ(eng::World::AsGameObject(c.object) != nullptr, c.gameObject) << c.object->TypeName();
        EXPECT_EQ(eng::World::AsBehaviour(c.object) != nullptr, c.behaviour) << c.object->TypeName();
    }
    EXPECT_EQ(eng::World::AsBehaviour(behaviour), behaviour);
}

TEST_F(WorldLists, AChangedTransformFreedBeforeItIsTakenIsLeftOutAndTheRestKeepTheirOrder) {
    eng::GameObject* a = eng::GameObject::Create("a");
    eng::GameObject* b = eng::GameObject::Create("b");
    eng::GameObject* c = eng::GameObject::Create("c");
    std::vector<eng::Transform*> taken;
    // Drops whatever creating the three objects marked, leaving the moves below as the only
    // entries.
    eng::World::TakeChanged(taken);
    a->transform()->set_localPosition(eng::Vector3(1, 0, 0));
    b->transform()->set_localPosition(eng::Vector3(2, 0, 0));
    c->transform()->set_localPosition(eng::Vector3(3, 0, 0));
    // b still has its mark pending here; if it stayed listed, the next take would hand out a
    // dangling pointer.
    eng::DestroyImmediate(b);
    eng::World::TakeChanged(taken);
    EXPECT_EQ(taken, (std::vector<eng::Transform*>{a->transform(), c->transform()}));
    // Taking clears the marks: a transform moved again is listed again, once.
    c->transform()->set_localPosition(eng::Vector3(4, 0, 0));
    c->transform()->set_localPosition(eng::Vector3(5, 0, 0));
    // taken still held a and c, so a result of c alone shows that its contents are replaced, not
    // appended to.
    eng::World::TakeChanged(taken);
    EXPECT_EQ(taken, (std::vector<eng::Transform*>{c->transform()}));
}

TEST_F(WorldLists, LongChildAndComponentListsOutgrowTheSlabsAndKeepTheirOrder) {
    // 200 entries of 8 bytes are more than the slabs' largest block.
    eng::GameObject* parent = eng::GameObject::Create("parent");
    std::vector<eng::GameObject*> children;
    for (int i = 0; i < 200; ++i) children.push_back(eng::GameObject::Create("child", parent->transform()));
    // With the transform, 199 behaviours make 200 components.
    for (int i = 0; i < 199; ++i) parent->AddComponent<WorldListsBehaviour>();
    // Even indexes go, so the child left at i was made at 2 * i + 1: 0 was 1, and 99 was 199.
    // Destroy is deferred, hence the Step before counting.
    for (int i = 0; i < 200; i += 2) eng::Destroy(children[size_t(i)]);
    Step();
    ASSERT_EQ(parent->transform()->childCount(), 100);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(parent->transform()->GetChild(i), children[size_t(2 * i + 1)]->transform()) << i;
    EXPECT_EQ(parent->Components().size(), 200u);
    EXPECT_EQ(parent->Components()[0], parent->transform());
    eng::DestroyImmediate(parent);
    // Zero shows that the parent took its 100 remaining children and its components with it.
    EXPECT_EQ(eng::World::ObjectCount(), 0u);
}

}  // namespace
