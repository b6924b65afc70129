/*
 * Serves small blocks from one free list per size class and, when that is empty, by cutting up a
 * slab in order. Free pushes a block onto its list, and the next Allocate of that class takes the
 * last one freed.
 */
#include "engine/core/SmallAlloc.h"

#include <cstdint>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TARN_SMALLALLOC_POOLED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARN_SMALLALLOC_POOLED 0
#endif
#endif
#ifndef TARN_SMALLALLOC_POOLED
#define TARN_SMALLALLOC_POOLED 1
#endif

namespace eng {

namespace {

constexpr size_t kClasses = SmallAlloc::kMaxSize / SmallAlloc::kAlign;
constexpr size_t kSlabBytes = 64 * 1024;

// Written over the start of a freed block; the smallest is 16 bytes, so the link fits.
struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* bump = nullptr;  // the unused rest of the newest slab
    char* end = nullptr;
};

struct Pools {
    SizeClass classes[kClasses];
    std::vector<void*> slabs;
};

Pools& P() {
    // Never destroyed: objects freed by other statics' destructors at exit still come back here.
    static Pools* pools = new Pools();
    return *pools;
}

// Sizes 1 to 16 give class 0, 17 gives 1, 1024 gives 63. Size 0 would wrap around, so callers
// filter it out first.
size_t ClassOf(size_t size) {
    return (size + SmallAlloc::kAlign - 1) / SmallAlloc::kAlign - 1;
}

}  // namespace

bool SmallAlloc::Pooled() {
    return TARN_SMALLALLOC_POOLED != 0;
}

void* SmallAlloc::Allocate(size_t size) {
    if (!Pooled() || size == 0 || size > kMaxSize) return ::operator new(size);
    Pools& p = P();
    SizeClass& c = p.classes[ClassOf(size)];
    if (FreeBlock* b = c.free) {
        c.free = b->next;
        return b;
    }
    const size_t block = (ClassOf(size) + 1) * kAlign;
    // Also true for a class with no slab yet. A tail too short for a block is dropped: 48-byte
    // blocks leave 16 bytes.
    if (size_t(c.end - c.bump) < block) {
        char* slab = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t(kAlign)));
        p.slabs.push_back(slab);
        c.bump = slab;
        c.end = slab + kSlabBytes;
    }
    void* out = c.bump;
    c.bump += block;
    return out;
}

void SmallAlloc::Free(void* block, size_t size) noexcept {
    if (!block) return;
    // Must match the test in Allocate, so a block returns where it came from.
    if (!Pooled() || size == 0 || size > kMaxSize) {
        ::operator delete(block);
        return;
    }
    SizeClass& c = P().classes[ClassOf(size)];
    auto* b = static_cast<FreeBlock*>(block);
    b->next = c.free;
    c.free = b;
}

}  // namespace eng
