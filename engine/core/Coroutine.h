// Sequences that wait across frames, as C++20 coroutines:
//     eng::Coroutine FadeThenLoad() { co_await eng::WaitForSecondsRealtime{0.5f}; ... }
//     StartCoroutine(FadeThenLoad());
// A coroutine belongs to the behaviour that started it and stops when that behaviour is destroyed or
// its object deactivated. Awaiting another Coroutine runs it and resumes when it has finished.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace eng {

class AsyncOperation;

struct CoroutineWait {
    enum class Kind {
        None,
        NextFrame,
        Seconds,
        SecondsRealtime,
        EndOfFrame,
        FixedUpdate,
        Until,
        While,
        Child,
        Async
    };
    CoroutineWait() = default;
    explicit CoroutineWait(Kind k) : kind(k) {}
    // What only condition and load waits need: held apart, so the promise stays small and a short
    // coroutine's frame fits the cache line the scheduler reads anyway.
    struct Held {
        std::function<bool()> predicate;  // Until, While
        std::shared_ptr<AsyncOperation> async;
    };
    Kind kind = Kind::None;
    double until = 0;    // Seconds: scaled time; SecondsRealtime: real time
    uint64_t child = 0;  // Child: scheduler id of the awaited coroutine
    std::unique_ptr<Held> held;
};

class Coroutine {
  public:
    struct promise_type {
        CoroutineWait wait;
        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from the engine's slabs: the coroutine pass resumes them in start order.
        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : m_Handle(h) {}
    Coroutine(Coroutine&& other) noexcept : m_Handle(other.m_Handle) { other.m_Handle = {}; }
    Coroutine& operator=(Coroutine&& other) noexcept;
    ~Coroutine();

    bool Valid() const { return bool(m_Handle); }
    Handle Release() {
        Handle h = m_Handle;
        m_Handle = {};
        return h;
    }

    // Awaiting a coroutine: it starts at once under the awaiting coroutine's owner.
    bool await_ready() const noexcept { return !m_Handle; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

  private:
    Handle m_Handle;
};

// The waits. Each sets the awaiting coroutine's wait; the scheduler resumes it when it is over.
namespace detail {
template <CoroutineWait::Kind K>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    // The scheduler cleared the rest of the wait before resuming.
    void await_suspend(Coroutine::Handle h) const { h.promise().wait.kind = K; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame's coroutine pass (after Update).
struct NextFrame : detail::SimpleWait<CoroutineWait::Kind::NextFrame> {};
// Resumes at the end of this frame, after drawing.
struct WaitForEndOfFrame : detail::SimpleWait<CoroutineWait::Kind::EndOfFrame> {};
// Resumes after the next fixed (physics) step.
struct WaitForFixedUpdate : detail::SimpleWait<CoroutineWait::Kind::FixedUpdate> {};

// Scaled game time: a time scale of 0 holds it.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// Real time, unaffected by the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// Checked once a frame from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace eng
