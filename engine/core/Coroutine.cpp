/*
 * Implements the ownership of coroutine frames and the suspending side of the awaitable types.
 * Each timed, predicate or async wait stores a CoroutineWait in the promise of the coroutine being
 * suspended, giving its kind and what it waits for. Awaiting another coroutine starts it as a
 * child first, and suspends the parent only if the child is still waiting.
 */
#include "engine/core/Coroutine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SmallAlloc.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

void Coroutine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight to find its type. It ends here as a log line and does
        // not reach whoever resumed the coroutine.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A coroutine failed: ") + e.what());
    } catch (...) {
        Log::Error("A coroutine failed");
    }
}

void* Coroutine::promise_type::operator new(size_t size) {
    return SmallAlloc::Allocate(size);
}

void Coroutine::promise_type::operator delete(void* frame, size_t size) noexcept {
    SmallAlloc::Free(frame, size);
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = other.m_Handle;
        // Clearing the source leaves one owner per frame; otherwise both destructors would destroy
        // it.
        other.m_Handle = {};
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (m_Handle) m_Handle.destroy();
}

bool Coroutine::await_suspend(Handle parent) {
    uint64_t waits = 0;
    uint64_t child = World::StartChildCoroutine(Release(), &waits);
    if (!waits) return false;  // the child finished at once: the parent goes straight on
    parent.promise().wait.kind = CoroutineWait::Kind::Child;
    parent.promise().wait.child = child;
    return true;
}

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w{CoroutineWait::Kind::Seconds};
    // Stores an end time, not a countdown: a wait of 2 begun at 10.0 ends at 12.0.
    w.until = Time::timeAsDouble() + seconds;
    h.promise().wait = std::move(w);
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w{CoroutineWait::Kind::SecondsRealtime};
    // Same sum on the real-time clock, so the end time must be compared with that clock.
    w.until = Time::realtimeAsDouble() + seconds;
    h.promise().wait = std::move(w);
}

void WaitUntil::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w{CoroutineWait::Kind::Until};
    // The held part is allocated just for predicate and async waits; timed and child waits do
    // without it.
    w.held = std::make_unique<CoroutineWait::Held>();
    w.held->predicate = predicate;
    h.promise().wait = std::move(w);
}

void WaitWhile::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w{CoroutineWait::Kind::While};
    w.held = std::make_unique<CoroutineWait::Held>();
    w.held->predicate = predicate;
    h.promise().wait = std::move(w);
}

void AsyncOperation::Awaiter::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w{CoroutineWait::Kind::Async};
    w.held = std::make_unique<CoroutineWait::Held>();
    w.held->async = op;
    h.promise().wait = std::move(w);
}

}  // namespace eng
