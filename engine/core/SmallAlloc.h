// Memory for the engine's many small, short-lived blocks: objects, components and coroutine frames.
// Blocks of one size class come from shared slabs, so the objects a pass walks in creation order
// sit close together, and a freed block is reused by the next of its size. Slabs are kept for reuse
// and never handed back. Only the engine's thread allocates here.
#pragma once

#include <cstddef>

namespace eng {

class SmallAlloc {
  public:
    // Blocks up to this size come from the slabs; larger ones from the global heap.
    static constexpr size_t kMaxSize = 1024;
    static constexpr size_t kAlign = 16;

    static void* Allocate(size_t size);
    // size must be the size given to Allocate.
    static void Free(void* block, size_t size) noexcept;

    // Whether blocks come from the slabs (under AddressSanitizer they come from the global heap, so
    // its checks of freed memory keep working).
    static bool Pooled();
};

// An allocator over the slabs, for the engine's small per-object lists (an object's components): a
// list then sits among the objects made next to it instead of anywhere in the global heap.
template <typename T>
struct SmallAllocator {
    using value_type = T;
    SmallAllocator() = default;
    template <typename U>
    SmallAllocator(const SmallAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(SmallAlloc::Allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { SmallAlloc::Free(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const SmallAllocator<U>&) const {
        return true;
    }
};

}  // namespace eng
