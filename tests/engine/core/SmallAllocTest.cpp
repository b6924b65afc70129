/*
 * Exercises the allocator first directly, through Allocate and Free, and then watches components
 * and coroutine frames live and end. The ownership tests share a fixture and a global list: a
 * tracked component adds its label as it is destroyed, so the list's order is the order of
 * destruction.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SmallAlloc.h"
#include "engine/core/World.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(SmallAlloc, BlocksOfEverySizeAreAlignedDistinctAndWritable) {
    // 15, 16 and 17 lie around a 16-byte step; 5000 is above the slabs' biggest block, so both
    // sources of memory are covered.
    for (size_t size : {size_t(1), size_t(15), size_t(16), size_t(17), size_t(100), size_t(1024),
                        size_t(1025), size_t(5000)}) {
        void* a = eng::SmallAlloc::Allocate(size);
        void* b = eng::SmallAlloc::Allocate(size);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a, b) << size;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % eng::SmallAlloc::kAlign, 0u) << size;
        // Both blocks are filled before a is checked: if b overlapped a's last byte, 0xCD would
        // show there.
        std::memset(a, 0xAB, size);
        std::memset(b, 0xCD, size);
        EXPECT_EQ(static_cast<unsigned char*>(a)[size - 1], 0xAB) << size;
        eng::SmallAlloc::Free(a, size);
        eng::SmallAlloc::Free(b, size);
    }
    eng::SmallAlloc::Free(nullptr, 16);  // like delete of null
}

TEST(SmallAlloc, AFreedBlockIsTheNextOfItsSizeClass) {
    // A sanitizer's heap holds freed blocks back, so the address comparison below would not hold
    // there.
    if (!eng::SmallAlloc::Pooled()) GTEST_SKIP() << "the sanitizer's heap serves every block";
    void* a = eng::SmallAlloc::Allocate(40);
    // Nothing of this class may be allocated between this Free and the next Allocate, or that
    // request would get the block.
    eng::SmallAlloc::Free(a, 40);
    // 33..48 bytes share a class.
    void* b = eng::SmallAlloc::Allocate(33);
    EXPECT_EQ(a, b);
    // Another class does not take it.
    void* c = eng::SmallAlloc::Allocate(64);
    EXPECT_NE(c, b);
    eng::SmallAlloc::Free(b, 33);
    eng::SmallAlloc::Free(c, 64);
}

// Kept outside the components because it is read after they are gone.
std::vector<std::string> g_SmallAllocGone;

class SmallAllocTracked : public eng::Behaviour {
  public:
    std::string label;
    // The body runs before the members are destroyed, so label can still be copied.
    ~SmallAllocTracked() override { g_SmallAllocGone.push_back(label); }
};

class SmallAllocOwnership : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is global and would otherwise carry labels over from an earlier test.
        g_SmallAllocGone.clear();
    }
};

TEST_F(SmallAllocOwnership, AComponentDestroyedAloneIsFreedAtTheFlushTheRestWithTheirObjectInOrder) {
    eng::GameObject* go = eng::GameObject::Create("holder");
    std::array<SmallAllocTracked*, 3> parts{};
    for (int i = 0; i < 3; ++i) {
        parts[size_t(i)] = go->AddComponent<SmallAllocTracked>();
        parts[size_t(i)]->label = std::string(1, char('a' + i));
    }
    eng::Destroy(parts[1]);
    EXPECT_TRUE(g_SmallAllocGone.empty());  // freed at the end of the frame, not at once
    Step();
    EXPECT_EQ(g_SmallAllocGone, (std::vector<std::string>{"b"}));
    // Guards the indexing below. The transform holds index 0, so with b gone c closes up from
    // index 3 to 2.
    ASSERT_EQ(go->Components().size(), 3u);  // the transform, a and c
    EXPECT_EQ(go->Components()[1], parts[0]);
    EXPECT_EQ(go->Components()[2], parts[2]);
    eng::DestroyImmediate(go);
    EXPECT_EQ(g_SmallAllocGone, (std::vector<std::string>{"b", "a", "c"}));
}

class SmallAllocFrames : public eng::Behaviour {
  public:
    int small = 0;
    int large = 0;
    eng::Coroutine Small() {
        co_await eng::NextFrame{};
        ++small;
    }
    // Its frame is larger than the slabs' biggest block: it comes from the global heap.
    eng::Coroutine Large() {
        // The buffer is read after the suspension, so its 1000 ints have to live in the
        // coroutine's frame, not on the stack.
        std::array<int, 1000> buffer{};
        buffer[999] = 7;
        co_await eng::NextFrame{};
        large += buffer[999];
    }
};

TEST_F(SmallAllocOwnership, SmallAndLargeCoroutineFramesRunToTheirEnd) {
    auto* b = eng::GameObject::Create("frames")->AddComponent<SmallAllocFrames>();
    b->StartCoroutine(b->Small());
    b->StartCoroutine(b->Large());
    EXPECT_EQ(eng::World::RunningCoroutines(b), 2u);
    // Both coroutines wait one frame, so two steps are enough to finish them.
    Step(2);
    EXPECT_EQ(b->small, 1);
    EXPECT_EQ(b->large, 7);
    EXPECT_EQ(eng::World::RunningCoroutines(b), 0u);
}

}  // namespace
