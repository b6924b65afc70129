#include "engine/core/World.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {

// Engine-internal access to a behaviour's lists of coroutines and delayed calls.
struct WorldLinks {
    static CoroutineEntry*& Coroutines(Behaviour* b) { return b->m_Coroutines; }
    static InvokeEntry*& Invokes(Behaviour* b) { return b->m_Invokes; }
    static std::vector<uint64_t>& Waiters(AsyncOperation& op) { return op.m_Waiters; }
};

GameObject* World::AsGameObject(Object* object) {
    return object->m_Kind == kGameObject ? static_cast<GameObject*>(object) : nullptr;
}
Behaviour* World::AsBehaviour(Object* object) {
    return object->m_Kind == kBehaviour ? static_cast<Behaviour*>(object) : nullptr;
}

// One started coroutine. Entries sit in a pool whose addresses never move; a slot is reused once its
// coroutine has been swept, so whatever holds an entry across frames holds its id too (CoRef).
// What the coroutine pass reads of every entry sits in its first cache line, and entries start on one.
struct alignas(64) CoroutineEntry {
    uint64_t id = 0;  // start order above the pool slot's index (see CoroutineIds); 0 marks a free slot
    Behaviour* owner = nullptr;
    Coroutine::Handle handle;
    int suspendFrame = 0;
    uint32_t index = 0;  // its place in the pool
    uint8_t parked = 0;  // the timed queue holding it, for that queue's count
    bool dead = false;
    bool running = false;
    CoroutineEntry* waiter = nullptr;  // the coroutine awaiting this one (with its id)
    uint64_t waiterId = 0;
    CoroutineEntry* awaited = nullptr;  // the coroutine this one awaits (with its id)
    uint64_t awaitedId = 0;
    CoroutineEntry* prevOfOwner = nullptr;  // the owner's list of running coroutines
    CoroutineEntry* nextOfOwner = nullptr;
    std::string method;
};

// A coroutine id holds the start count in its high bits and the entry's pool index in the low ones:
// ids still sort in start order, and an id leads to its entry without a table.
struct CoroutineIds {
    static constexpr unsigned kIndexBits = 24;
    static constexpr uint64_t kIndexMask = (uint64_t(1) << kIndexBits) - 1;
    static uint64_t Make(uint64_t count, uint32_t index) { return (count << kIndexBits) | index; }
    static uint32_t Index(uint64_t id) { return uint32_t(id & kIndexMask); }
};

// One delayed call, in a pool like the coroutines. seq changes each time it is scheduled, so a
// queue slot left behind by a cancelled or rescheduled call is told apart.
struct InvokeEntry {
    Behaviour* owner = nullptr;
    std::string method;
    const MethodEntry* entry = nullptr;
    double due = 0;
    float repeat = -1;
    uint64_t seq = 0;  // 0 marks a free slot
    bool dead = false;
    InvokeEntry* prevOfOwner = nullptr;
    InvokeEntry* nextOfOwner = nullptr;
};

namespace {

// The passes walk objects scattered over the heap: asking for the memory of the ones a few steps
// ahead keeps a long list from waiting on each in turn.
constexpr size_t kAhead = 16;

// The cache lines of the first bytes of an object (which need not start on a line).
inline void Prefetch(const void* p, size_t bytes) {
    const char* c = static_cast<const char*>(p);
    for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(c + at);
    __builtin_prefetch(c + bytes - 1);
}

// What a teardown step reads of a game object and of what hangs from it, asked for in steps a few
// objects apart, each following pointers that the one before has brought in. raw(j) is the object j
// of the walk, go(j) the same as a game object (or null for a component). kChildren: the step walks
// the object's children too; kLists: it stops the behaviours' coroutines and delayed calls.
template <bool kChildren, bool kLists, typename Raw, typename Go>
void PrefetchTeardown(size_t i, size_t n, Raw&& raw, Go&& go) {
    constexpr size_t kStep = 8;
    if (i + 3 * kStep < n) Prefetch(raw(i + 3 * kStep), 64);
    if (i + 2 * kStep < n) {
        if (const GameObject* o = go(i + 2 * kStep)) {
            Prefetch(o, sizeof(GameObject));
            Prefetch(o->transform(), sizeof(Transform));
            __builtin_prefetch(o->Components().data());
        }
    }
    if (i + kStep < n) {
        if (const GameObject* o = go(i + kStep)) {
            for (const Component* c : o->Components()) __builtin_prefetch(c);
            __builtin_prefetch(o->transform()->Children().data());
        }
    }
    // The last steps follow lists, one more link per step.
    constexpr size_t kLinks = 4;
    for (size_t d = 1; d <= kLinks; ++d) {
        if (i + d >= n) break;
        const GameObject* o = go(i + d);
        if (!o) continue;
        // The first children the same way: their transforms, objects, component lists, components.
        const auto& children = o->transform()->Children();
        for (size_t k = 0; kChildren && k < children.size() && k < 4; ++k) {
            const Transform* t = children[k];
            if (d == 4)
                Prefetch(t, sizeof(Transform));
            else if (d == 3)
                Prefetch(t->gameObject(), sizeof(GameObject));
            else if (d == 2)
                __builtin_prefetch(t->gameObject()->Components().data());
            else
                for (const Component* c : t->gameObject()->Components()) __builtin_prefetch(c);
        }
        if (!kLists) continue;
        // A behaviour's coroutines and delayed calls: one more entry of each per step, and the frame
        // of each coroutine entry that has arrived.
        for (Component* c : o->Components()) {
            Behaviour* b = World::AsBehaviour(c);
            if (!b) continue;
            const CoroutineEntry* e = WorldLinks::Coroutines(b);
            for (size_t k = d; e && k < kLinks; ++k) {
                if (k + 1 == kLinks && e->handle) __builtin_prefetch(e->handle.address());
                e = e->nextOfOwner;
            }
            if (e) Prefetch(e, sizeof(CoroutineEntry));
            const InvokeEntry* v = WorldLinks::Invokes(b);
            for (size_t k = d; v && k < kLinks; ++k) v = v->nextOfOwner;
            if (v) Prefetch(v, sizeof(InvokeEntry));
        }
    }
}

struct CoRef {
    CoroutineEntry* e;
    uint64_t id;
    bool Live() const { return e->id == id && !e->dead; }
};

// Coroutines resumed by one pass, kept in start order: entries mostly arrive in that order, and a
// queue that did not is sorted once when it is taken.
struct CoQueue {
    std::vector<CoRef> items;
    uint64_t lastId = 0;
    bool sorted = true;
    void Push(CoroutineEntry* e) {
        if (e->id < lastId) sorted = false;
        lastId = e->id;
        items.push_back({e, e->id});
    }
    // Moves the queue into out (emptied first), in start order.
    void Take(std::vector<CoRef>& out) {
        out.clear();
        out.swap(items);
        if (!sorted)
            std::sort(out.begin(), out.end(), [](const CoRef& a, const CoRef& b) { return a.id < b.id; });
        sorted = true;
        lastId = 0;
    }
};

enum Parked : uint8_t { kNotParked = 0, kParkedScaled = 1, kParkedRealtime = 2 };

// Timed waits by due time, earliest on top. live counts the entries still waiting in it: slots of
// stopped coroutines stay behind until they come due, or until they outnumber the live ones.
struct TimedQueue {
    struct Item {
        double until;
        uint64_t id;
        CoroutineEntry* e;
    };
    std::vector<Item> heap;
    size_t live = 0;
    static bool Later(const Item& a, const Item& b) {
        return a.until != b.until ? a.until > b.until : a.id > b.id;
    }
    void Push(double until, CoroutineEntry* e) {
        if (heap.size() >= 64 && heap.size() > 2 * live) {
            heap.erase(std::remove_if(heap.begin(), heap.end(),
                                      [](const Item& i) { return i.e->id != i.id || i.e->dead; }),
                       heap.end());
            std::make_heap(heap.begin(), heap.end(), Later);
        }
        heap.push_back({until, e->id, e});
        std::push_heap(heap.begin(), heap.end(), Later);
        ++live;
    }
    // Moves the waits due at now into out, dropping the slots of stopped coroutines.
    void TakeDue(double now, std::vector<CoRef>& out) {
        while (!heap.empty() && heap.front().until <= now) {
            const Item top = heap.front();
            std::pop_heap(heap.begin(), heap.end(), Later);
            heap.pop_back();
            if (top.e->id != top.id || top.e->dead) continue;
            top.e->parked = kNotParked;
            --live;
            out.push_back({top.e, top.id});
        }
    }
};

struct InvokeItem {
    double due;
    uint64_t seq;
    InvokeEntry* e;
    bool Live() const { return e->seq == seq && !e->dead; }
};
bool InvokeLater(const InvokeItem& a, const InvokeItem& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

struct DelayedDestroy {
    Ref<Object> object;
    double at = 0;
};

struct Message {
    Ref<GameObject> target;
    std::string method;
    std::string arg;
};

struct State {
    std::vector<std::unique_ptr<GameObject>> objects;  // creation order
    std::vector<Behaviour*> behaviours;
    std::vector<Behaviour*> fixedList, updateList, lateList, guiList;
    std::vector<Behaviour*> pendingStart;
    std::vector<Object*> destroyQueue;
    std::vector<Component*> pendingAwake;
    int buildDepth = 0;
    std::vector<DelayedDestroy> delayedDestroys;

    // Coroutines, kept by what they wait for.
    std::deque<CoroutineEntry> coroutinePool;
    std::vector<CoroutineEntry*> freeCoroutines;
    uint64_t coroutineCount = 1;  // the start count of the next coroutine
    CoroutineEntry* current = nullptr;
    CoQueue nextFrame, endOfFrame, fixedUpdate, polled;
    TimedQueue scaled, realtime;
    std::vector<CoroutineEntry*> graveyard;  // ended or stopped, their frames not yet destroyed
    bool sweeping = false;
    // Scratch lists of the passes (kept to reuse their memory).
    std::vector<CoRef> passNext, passTimed, passPolled, passWaits, stopList;
    std::vector<CoroutineEntry*> sweepList;

    // Delayed calls: a heap by due time, then by order of scheduling.
    std::deque<InvokeEntry> invokePool;
    std::vector<InvokeEntry*> freeInvokes;
    std::vector<InvokeItem> invokeHeap;
    std::vector<InvokeItem> invokeDue;
    std::vector<InvokeEntry*> invokeGraveyard;
    size_t liveInvokes = 0;
    uint64_t invokeSeq = 0;
    bool callingInvokes = false;

    std::vector<Message> messages;
    std::vector<Transform*> changed;  // marked since the last TakeChanged
    std::vector<GameObject*> destroySubtree;
    // The destroy flush's lists, kept so a large teardown neither frees nor regrows them.
    std::vector<Object*> flushQueue;
    std::vector<GameObject*> flushSubtree, flushParents;
    bool flushing = false;
};

State& S() {
    static State state;
    return state;
}

bool Runnable(const Behaviour* b) {
    return b->IsAlive() && b->isActiveAndEnabled();
}

// Coroutine entries ----------------------------------------------------------------------------

CoroutineEntry* NewCoroutine(Behaviour* owner, Coroutine::Handle handle, const std::string& method) {
    State& s = S();
    CoroutineEntry* e;
    if (!s.freeCoroutines.empty()) {
        e = s.freeCoroutines.back();
        s.freeCoroutines.pop_back();
    } else {
        e = &s.coroutinePool.emplace_back();
        e->index = uint32_t(s.coroutinePool.size() - 1);
    }
    e->id = CoroutineIds::Make(s.coroutineCount++, e->index);
    e->owner = owner;
    e->handle = handle;
    e->method = method;
    CoroutineEntry*& head = WorldLinks::Coroutines(owner);
    e->prevOfOwner = nullptr;
    e->nextOfOwner = head;
    if (head) head->prevOfOwner = e;
    head = e;
    return e;
}

// The running coroutine of an id, or null once it has ended or been stopped.
CoroutineEntry* FindCoroutine(uint64_t id) {
    State& s = S();
    const uint32_t index = CoroutineIds::Index(id);
    if (!id || index >= s.coroutinePool.size()) return nullptr;
    CoroutineEntry* e = &s.coroutinePool[index];
    return e->id == id && !e->dead ? e : nullptr;
}

void UnlinkFromOwner(CoroutineEntry* e) {
    if (e->prevOfOwner)
        e->prevOfOwner->nextOfOwner = e->nextOfOwner;
    else if (e->owner && WorldLinks::Coroutines(e->owner) == e)
        WorldLinks::Coroutines(e->owner) = e->nextOfOwner;
    if (e->nextOfOwner) e->nextOfOwner->prevOfOwner = e->prevOfOwner;
    e->prevOfOwner = e->nextOfOwner = nullptr;
}

void ReleaseCoroutine(CoroutineEntry* e) {
    State& s = S();
    e->id = 0;
    e->owner = nullptr;
    e->handle = {};
    e->method.clear();
    e->waiter = e->awaited = nullptr;
    e->waiterId = e->awaitedId = 0;
    e->prevOfOwner = e->nextOfOwner = nullptr;
    e->parked = kNotParked;
    e->dead = e->running = false;
    s.freeCoroutines.push_back(e);
}

// Destroys the frames of ended and stopped coroutines (not of one still on the resume stack).
void SweepCoroutines() {
    State& s = S();
    if (s.sweeping || s.graveyard.empty()) return;
    s.sweeping = true;
    s.sweepList.clear();
    s.sweepList.swap(s.graveyard);
    for (CoroutineEntry* e : s.sweepList) {
        if (e->running) {
            s.graveyard.push_back(e);
            continue;
        }
        // A frame's locals may run code as they go: the entry is free only afterwards.
        if (e->handle) e->handle.destroy();
        e->handle = {};
        ReleaseCoroutine(e);
    }
    s.sweepList.clear();
    s.sweeping = false;
}

void Unpark(CoroutineEntry* e) {
    State& s = S();
    if (e->parked == kParkedScaled) --s.scaled.live;
    if (e->parked == kParkedRealtime) --s.realtime.live;
    e->parked = kNotParked;
}

void Bury(CoroutineEntry* e) {
    e->dead = true;
    UnlinkFromOwner(e);
    Unpark(e);
    S().graveyard.push_back(e);
}

// Stops a coroutine and the ones it awaits, nested.
void KillCoroutine(CoroutineEntry* e) {
    while (e && !e->dead) {
        CoroutineEntry* awaited = e->awaited && e->awaited->id == e->awaitedId ? e->awaited : nullptr;
        Bury(e);
        e = awaited;
    }
}

void Resume(CoroutineEntry* e);

// Where a suspended coroutine waits until its wait is over.
void Park(CoroutineEntry* e) {
    State& s = S();
    CoroutineWait& w = e->handle.promise().wait;
    switch (w.kind) {
        case CoroutineWait::Kind::None:
        case CoroutineWait::Kind::NextFrame:
            s.nextFrame.Push(e);
            break;
        case CoroutineWait::Kind::EndOfFrame:
            s.endOfFrame.Push(e);
            break;
        case CoroutineWait::Kind::FixedUpdate:
            s.fixedUpdate.Push(e);
            break;
        case CoroutineWait::Kind::Seconds:
            e->parked = kParkedScaled;
            s.scaled.Push(w.until, e);
            break;
        case CoroutineWait::Kind::SecondsRealtime:
            e->parked = kParkedRealtime;
            s.realtime.Push(w.until, e);
            break;
        case CoroutineWait::Kind::Until:
        case CoroutineWait::Kind::While:
            s.polled.Push(e);
            break;
        case CoroutineWait::Kind::Async: {
            AsyncOperation* async = w.held ? w.held->async.get() : nullptr;
            if (!async || async->isDone())
                s.nextFrame.Push(e);
            else
                WorldLinks::Waiters(*async).push_back(e->id);
            break;
        }
        case CoroutineWait::Kind::Child:
            break;  // the awaited coroutine resumes it when it ends
    }
}

void Finish(CoroutineEntry* e) {
    CoroutineEntry* waiter = e->waiter && e->waiter->id == e->waiterId ? e->waiter : nullptr;
    Bury(e);
    if (waiter && !waiter->dead && waiter->awaited == e && waiter->owner->IsAlive()) {
        waiter->awaited = nullptr;
        waiter->awaitedId = 0;
        Resume(waiter);
    }
}

void Resume(CoroutineEntry* e) {
    State& s = S();
    CoroutineEntry* previous = s.current;
    s.current = e;
    e->running = true;
    CoroutineWait& wait = e->handle.promise().wait;
    switch (wait.kind) {
        case CoroutineWait::Kind::Until:
        case CoroutineWait::Kind::While:
        case CoroutineWait::Kind::Async:
            wait.held.reset();
            break;
        default:
            break;
    }
    wait.kind = CoroutineWait::Kind::None;
    e->handle.resume();
    e->running = false;
    s.current = previous;
    e->suspendFrame = Time::frameCount();
    if (e->dead) return;  // stopped while it ran: the sweep takes it
    if (e->handle.done())
        Finish(e);
    else
        Park(e);
}

// Resumes the coroutines of one queue (fixed-step and end-of-frame waits), in start order; those that
// wait again join the next pass.
void RunQueue(CoQueue& queue) {
    State& s = S();
    auto& list = s.passWaits;
    queue.Take(list);
    for (size_t i = 0; i < list.size(); ++i) {
        const CoRef r = list[i];
        if (!r.Live()) continue;
        if (!r.e->owner->IsAlive()) {
            KillCoroutine(r.e);
            continue;
        }
        Resume(r.e);
    }
    list.clear();
    SweepCoroutines();
}

// Invoke entries -----------------------------------------------------------------------------------

void ReleaseInvoke(InvokeEntry* e) {
    e->owner = nullptr;
    e->method.clear();
    e->entry = nullptr;
    e->seq = 0;
    e->dead = false;
    e->prevOfOwner = e->nextOfOwner = nullptr;
    S().freeInvokes.push_back(e);
}

void KillInvoke(InvokeEntry* e) {
    State& s = S();
    if (e->dead) return;
    e->dead = true;
    --s.liveInvokes;
    Behaviour* owner = e->owner;
    if (e->prevOfOwner)
        e->prevOfOwner->nextOfOwner = e->nextOfOwner;
    else
        WorldLinks::Invokes(owner) = e->nextOfOwner;
    if (e->nextOfOwner) e->nextOfOwner->prevOfOwner = e->prevOfOwner;
    e->prevOfOwner = e->nextOfOwner = nullptr;
    // A call under way still reads its entry.
    if (s.callingInvokes)
        s.invokeGraveyard.push_back(e);
    else
        ReleaseInvoke(e);
}

void ScheduleInvoke(InvokeEntry* e) {
    State& s = S();
    auto& heap = s.invokeHeap;
    if (heap.size() >= 64 && heap.size() > 2 * s.liveInvokes) {
        heap.erase(std::remove_if(heap.begin(), heap.end(), [](const InvokeItem& i) { return !i.Live(); }),
                   heap.end());
        std::make_heap(heap.begin(), heap.end(), InvokeLater);
    }
    e->seq = ++s.invokeSeq;
    heap.push_back({e->due, e->seq, e});
    std::push_heap(heap.begin(), heap.end(), InvokeLater);
}

void RemoveFromLists(State& s) {
    auto dead = [](Behaviour* b) { return !b->IsAlive(); };
    for (auto* list :
         {&s.behaviours, &s.fixedList, &s.updateList, &s.lateList, &s.guiList, &s.pendingStart}) {
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    }
    s.pendingAwake.erase(std::remove_if(s.pendingAwake.begin(), s.pendingAwake.end(),
                                        [](Component* c) { return !c->IsAlive(); }),
                         s.pendingAwake.end());
}

void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->Children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

void World::MarkChanged(Transform* t) {
    ++s_ChangeStamp;
    if (!t || t->m_Marked) return;
    auto& changed = S().changed;
    t->m_Marked = true;
    t->m_ChangedAt = uint32_t(changed.size());
    changed.push_back(t);
}

void World::MarkChanged(GameObject* go) {
    MarkChanged(go ? go->transform() : nullptr);
}

void World::TakeChanged(std::vector<Transform*>& out) {
    out.clear();
    out.swap(S().changed);
    // Slots of transforms freed since they were marked are empty.
    out.erase(std::remove(out.begin(), out.end(), nullptr), out.end());
    for (Transform* t : out) t->m_Marked = false;
}

void World::MarkDestroyed(Object* o) {
    o->m_Destroyed = true;
}

// Last callbacks of a component going away.
void World::Retire(Component* c) {
    Behaviour* b = AsBehaviour(c);
    // A child destroyed on its own and then with its parent in one frame retires once.
    if (!b || b->m_Retired) return;
    b->m_Retired = true;
    if (b->m_EnableCalled) {
        b->m_EnableCalled = false;
        Guard(b, "OnDisable", [&] { b->OnDisable(); });
    }
    if (b->m_Awoken) Guard(b, "OnDestroy", [&] { b->OnDestroy(); });
    StopCoroutines(b, nullptr);
    CancelInvoke(b, nullptr);
}

// The last callbacks of everything queued for destruction (a retired behaviour is not called again).
void World::RetireQueued() {
    State& s = S();
    std::vector<GameObject*> subtree;
    for (size_t i = 0; i < s.destroyQueue.size(); ++i) {
        Object* o = s.destroyQueue[i];
        if (GameObject* go = AsGameObject(o)) {
            subtree.clear();
            CollectSubtree(go, subtree);
            for (GameObject* g : subtree) {
                for (size_t c = 0; c < g->m_Components.size(); ++c) World::Retire(g->m_Components[c]);
            }
        } else {
            World::Retire(static_cast<Component*>(o));
        }
    }
}

// -------------------------------------------------------------------------------------------

GameObject* World::NewGameObject(const std::string& name) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->m_Kind = kGameObject;
    raw->m_Name = name;
    auto* t = new Transform();
    t->m_GameObject = raw;
    raw->m_Transform = t;
    // Room for a few components, so the first ones added do not move the list.
    raw->m_Components.reserve(4);
    raw->m_Components.push_back(t);
    raw->m_Scene = &SceneManager::GetActiveScene();
    S().objects.push_back(std::move(go));
    return raw;
}

void World::OnAttached(Component* component, uint32_t mask) {
    State& s = S();
    MarkChanged();
    MarkFindable();
    component->m_CallbackMask = mask;
    auto* b = dynamic_cast<Behaviour*>(component);
    if (!b) return;
    b->m_Kind = kBehaviour;
    s.behaviours.push_back(b);
    if (mask & kCallFixedUpdate) s.fixedList.push_back(b);
    if (mask & kCallUpdate) s.updateList.push_back(b);
    if (mask & kCallLateUpdate) s.lateList.push_back(b);
    if (mask & kCallOnGUI) s.guiList.push_back(b);
    s.pendingStart.push_back(b);
    if (s.buildDepth > 0) {
        s.pendingAwake.push_back(b);
    } else {
        Wake(b);
    }
}

void World::Wake(Behaviour* b) {
    if (!b->IsAlive() || !b->gameObject()->activeInHierarchy()) return;
    if (!b->m_Awoken) {
        b->m_Awoken = true;
        Guard(b, "Awake", [&] { b->Awake(); });
    }
    if (b->IsAlive() && b->m_Enabled && !b->m_EnableCalled && b->gameObject()->activeInHierarchy()) {
        b->m_EnableCalled = true;
        Guard(b, "OnEnable", [&] { b->OnEnable(); });
    }
}

void World::BeginBuild() {
    ++S().buildDepth;
}

void World::EndBuild() {
    State& s = S();
    if (--s.buildDepth > 0) return;
    // Components added by these callbacks are outside the scope and wake at once.
    std::vector<Component*> pending;
    pending.swap(s.pendingAwake);
    for (Component* c : pending) {
        if (!c->IsAlive()) continue;
        if (Behaviour* b = AsBehaviour(c)) Wake(b);
    }
}

bool World::Building() {
    return S().buildDepth > 0;
}

void World::Destroy(Object* object, bool immediate) {
    if (!object || !object->IsAlive()) return;
    State& s = S();
    MarkChanged();
    if (GameObject* go = AsGameObject(object)) {
        MarkChanged(go);
        auto& subtree = s.destroySubtree;  // marking runs no callback: one list serves every call
        subtree.clear();
        CollectSubtree(go, subtree);
        for (GameObject* o : subtree) {
            MarkDestroyed(o);
            for (Component* c : o->m_Components) MarkDestroyed(c);
        }
        subtree.clear();
    } else {
        auto* c = static_cast<Component*>(object);  // every object is a game object or a component
        if (c->gameObject()->transform() == c) {
            Log::Error("Destroying the transform of " + c->gameObject()->name() + " is not allowed");
            return;
        }
        MarkChanged(c->gameObject());
        MarkDestroyed(c);
    }
    s.destroyQueue.push_back(object);
    if (immediate) FlushDestroyed();
}

void World::DestroyDelayed(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    S().delayedDestroys.push_back({Ref<Object>(object), Time::timeAsDouble() + delay});
}

void World::FlushDestroyed() {
    State& s = S();
    // Delayed destroys that are due join this flush.
    if (!s.delayedDestroys.empty()) {
        auto due = s.delayedDestroys;
        s.delayedDestroys.clear();
        for (auto& d : due) {
            if (!d.object) continue;
            if (Time::timeAsDouble() >= d.at)
                Destroy(d.object.Get(), false);
            else
                s.delayedDestroys.push_back(d);
        }
    }
    if (s.destroyQueue.empty()) return;
    if (s.flushing) {
        // Asked again from a last callback: the objects hear theirs now and stay queued, and the
        // flush under way frees them in a later round. Freeing them here could free an object whose
        // callback is still running, or one the outer round still walks.
        RetireQueued();
        return;
    }
    s.flushing = true;
    auto& queue = s.flushQueue;
    auto& subtree = s.flushSubtree;
    auto& parents = s.flushParents;
    while (!s.destroyQueue.empty()) {
        queue.clear();
        queue.swap(s.destroyQueue);
        // Callbacks first (they may destroy more: those join the next round, and only the objects
        // retired in this round are freed in it).
        subtree.clear();
        const auto raw = [&queue](size_t j) { return queue[j]; };
        const auto asObject = [&queue](size_t j) { return AsGameObject(queue[j]); };
        for (size_t q = 0; q < queue.size(); ++q) {
            PrefetchTeardown<true, true>(q, queue.size(), raw, asObject);
            Object* o = queue[q];
            if (GameObject* go = AsGameObject(o)) {
                const size_t first = subtree.size();
                CollectSubtree(go, subtree);
                for (size_t i = first; i < subtree.size(); ++i) {
                    subtree[i]->m_Flushed = true;
                    for (Component* c : subtree[i]->m_Components) Retire(c);
                }
            } else {
                Retire(static_cast<Component*>(o));
            }
        }
        RemoveFromLists(s);
        SweepCoroutines();
        // Then the memory: components first, then whole objects. Objects leave their parents'
        // lists in one pass per parent.
        parents.clear();
        for (Object* o : queue) {
            if (GameObject* go = AsGameObject(o)) {
                if (Transform* p = go->transform()->parent()) {
                    if (!p->gameObject()->m_Flushed) parents.push_back(p->gameObject());
                }
                go->transform()->m_Parent = nullptr;
            } else {
                auto* c = static_cast<Component*>(o);
                GameObject* owner = c->gameObject();
                if (owner->m_Flushed) continue;  // goes with its object
                auto& comps = owner->m_Components;
                const auto at = std::find(comps.begin(), comps.end(), c);
                if (at == comps.end()) continue;
                comps.erase(at);
                delete c;
            }
        }
        std::sort(parents.begin(), parents.end());
        parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
        for (GameObject* p : parents) {
            auto& children = p->transform()->m_Children;
            children.erase(std::remove_if(children.begin(), children.end(),
                                          [](Transform* t) { return t->gameObject()->m_Flushed; }),
                           children.end());
        }
        // In creation order, as the objects were made.
        auto& objects = s.objects;
        const auto object = [&objects](size_t j) { return objects[j].get(); };
        size_t kept = 0;
        for (size_t i = 0; i < objects.size(); ++i) {
            PrefetchTeardown<false, false>(i, objects.size(), object, object);
            if (objects[i]->m_Flushed) {
                // A marked transform leaves the changed list as it is freed.
                if (Transform* t = objects[i]->m_Transform; t->m_Marked) s.changed[t->m_ChangedAt] = nullptr;
                objects[i].reset();
            } else
                objects[kept++] = std::move(objects[i]);
        }
        objects.resize(kept);
    }
    queue.clear();
    subtree.clear();
    parents.clear();
    s.flushing = false;
}

void World::ForEachActiveObject(const std::function<bool(GameObject*)>& f) {
    State& s = S();
    for (size_t i = 0; i < s.objects.size(); ++i) {
        GameObject* go = s.objects[i].get();
        if (!go->IsAlive() || !go->activeInHierarchy()) continue;
        Scene* scene = go->scene();
        if (scene && !scene->isLoaded()) continue;
        if (!f(go)) return;
    }
}

void World::ForEachBehaviour(const std::function<void(Behaviour*)>& f) {
    State& s = S();
    for (size_t i = 0; i < s.behaviours.size(); ++i) {
        if (s.behaviours[i]->IsAlive()) f(s.behaviours[i]);
    }
}

size_t World::ObjectCount() {
    size_t n = 0;
    for (const auto& o : S().objects) n += o->IsAlive() ? 1 : 0;
    return n;
}

void World::MoveToScene(GameObject* root, Scene* scene) {
    MarkFindable();
    root->m_Scene = scene;
}

std::vector<GameObject*> World::RootsOf(const Scene* scene) {
    std::vector<GameObject*> out;
    for (const auto& o : S().objects) {
        if (o->IsAlive() && !o->transform()->parent() && o->m_Scene == scene) out.push_back(o.get());
    }
    return out;
}

void World::DestroyScene(const Scene* scene) {
    // Destroy only marks and queues (no callback runs), so the list can be walked as it stands.
    State& s = S();
    const auto object = [&s](size_t j) { return s.objects[j].get(); };
    for (size_t i = 0; i < s.objects.size(); ++i) {
        PrefetchTeardown<true, false>(i, s.objects.size(), object, object);
        GameObject* go = s.objects[i].get();
        if (go->IsAlive() && !go->transform()->parent() && go->m_Scene == scene) Destroy(go, false);
    }
    FlushDestroyed();
}

void World::OnActiveChanged(GameObject* root, bool nowActive) {
    if (nowActive) MarkFindable();
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    State& s = S();
    for (GameObject* go : subtree) {
        for (Component* c : go->m_Components) {
            Behaviour* b = AsBehaviour(c);
            if (!b || !b->IsAlive()) continue;
            if (nowActive) {
                if (!go->activeInHierarchy()) continue;
                bool pending = s.buildDepth > 0 && std::find(s.pendingAwake.begin(), s.pendingAwake.end(),
                                                             c) != s.pendingAwake.end();
                if (!pending) Wake(b);
            } else {
                if (b->m_EnableCalled) {
                    b->m_EnableCalled = false;
                    Guard(b, "OnDisable", [&] { b->OnDisable(); });
                }
                // Sequences stop with their object; delayed calls do not.
                StopCoroutines(b, nullptr);
            }
        }
    }
}

void World::OnEnabledChanged(Behaviour* b) {
    if (!b->IsAlive() || !b->m_Awoken || !b->gameObject()->activeInHierarchy()) return;
    if (b->m_Enabled && !b->m_EnableCalled) {
        b->m_EnableCalled = true;
        Guard(b, "OnEnable", [&] { b->OnEnable(); });
    } else if (!b->m_Enabled && b->m_EnableCalled) {
        b->m_EnableCalled = false;
        Guard(b, "OnDisable", [&] { b->OnDisable(); });
    }
}

void World::RunStarts() {
    State& s = S();
    const size_t n = s.pendingStart.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = s.pendingStart[i];
        if (!b || !b->IsAlive() || b->m_Started || !b->m_Awoken || !b->isActiveAndEnabled()) continue;
        b->m_Started = true;
        Guard(b, "Start", [&] { b->Start(); });
    }
    auto& p = s.pendingStart;
    p.erase(std::remove_if(p.begin(), p.begin() + std::ptrdiff_t(std::min(n, p.size())),
                           [](Behaviour* b) { return !b->IsAlive() || b->m_Started; }),
            p.begin() + std::ptrdiff_t(std::min(n, p.size())));
}

namespace {
template <typename F>
void RunList(std::vector<Behaviour*>& list, const char* what, F&& call) {
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + 2 * kAhead < n) Prefetch(list[i + 2 * kAhead], 128);
        if (i + kAhead < n) Prefetch(list[i + kAhead]->gameObject(), 64);
        Behaviour* b = list[i];
        if (!b->Started() || !Runnable(b)) continue;
        Guard(b, what, [&] { call(b); });
    }
}
}  // namespace

void World::RunFixedUpdate() {
    RunList(S().fixedList, "FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
}
void World::RunUpdate() {
    RunList(S().updateList, "Update", [](Behaviour* b) { b->Update(); });
}
void World::RunLateUpdate() {
    RunList(S().lateList, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
}
void World::RunOnGUI() {
    RunList(S().guiList, "OnGUI", [](Behaviour* b) { b->OnGUI(); });
}

void World::RunCoroutines() {
    State& s = S();
    // Delayed calls that are due, earliest first; those scheduled by these calls wait for the next frame.
    if (!s.invokeHeap.empty() && s.invokeHeap.front().due <= Time::timeAsDouble()) {
        const double now = Time::timeAsDouble();
        auto& heap = s.invokeHeap;
        auto& due = s.invokeDue;
        due.clear();
        while (!heap.empty() && heap.front().due <= now) {
            const InvokeItem top = heap.front();
            std::pop_heap(heap.begin(), heap.end(), InvokeLater);
            heap.pop_back();
            if (top.Live()) due.push_back(top);
        }
        s.callingInvokes = true;
        for (const InvokeItem& item : due) {
            if (!item.Live()) continue;  // cancelled by an earlier call
            InvokeEntry& e = *item.e;
            Behaviour* owner = e.owner;
            if (!owner->IsAlive()) {
                KillInvoke(&e);
                continue;
            }
            const MethodEntry* method = e.entry;
            if (e.repeat > 0) {
                e.due += e.repeat;
                ScheduleInvoke(&e);
            } else {
                KillInvoke(&e);
            }
            Guard(owner, e.method.c_str(), [&] { method->Call(owner); });
        }
        s.callingInvokes = false;
        due.clear();
        for (InvokeEntry* e : s.invokeGraveyard) ReleaseInvoke(e);
        s.invokeGraveyard.clear();
    }

    // Coroutines whose wait is over, in start order: the next-frame queue, the timed waits that came
    // due and the polled conditions, merged. A wait begun in this frame is over from the next one.
    const int frame = Time::frameCount();
    auto& next = s.passNext;
    auto& timed = s.passTimed;
    auto& polled = s.passPolled;
    s.nextFrame.Take(next);
    timed.clear();
    s.scaled.TakeDue(Time::timeAsDouble(), timed);
    s.realtime.TakeDue(Time::realtimeAsDouble(), timed);
    std::sort(timed.begin(), timed.end(), [](const CoRef& a, const CoRef& b) { return a.id < b.id; });
    s.polled.Take(polled);
    size_t in = 0, it = 0, ip = 0;
    for (;;) {
        if (in + 2 * kAhead < next.size()) __builtin_prefetch(next[in + 2 * kAhead].e);
        if (in + kAhead < next.size()) {
            const CoroutineEntry* ahead = next[in + kAhead].e;
            if (ahead->owner) Prefetch(ahead->owner, 128);
            if (ahead->handle) Prefetch(ahead->handle.address(), 128);
        }
        uint64_t best = UINT64_MAX;
        int from = -1;
        if (in < next.size() && next[in].id < best) best = next[in].id, from = 0;
        if (it < timed.size() && timed[it].id < best) best = timed[it].id, from = 1;
        if (ip < polled.size() && polled[ip].id < best) best = polled[ip].id, from = 2;
        if (from < 0) break;
        const CoRef r = from == 0 ? next[in++] : from == 1 ? timed[it++] : polled[ip++];
        if (!r.Live()) continue;
        CoroutineEntry* e = r.e;
        if (!e->owner->IsAlive()) {
            KillCoroutine(e);
            continue;
        }
        if (e->suspendFrame >= frame) {
            if (from == 0)
                s.nextFrame.Push(e);
            else if (from == 1)
                Park(e);
            else
                s.polled.Push(e);
            continue;
        }
        if (from == 2) {
            const CoroutineWait& w = e->handle.promise().wait;
            const std::function<bool()>* p = w.held && w.held->predicate ? &w.held->predicate : nullptr;
            const bool over = w.kind == CoroutineWait::Kind::Until ? (p && (*p)()) : (!p || !(*p)());
            if (!r.Live()) continue;  // the condition stopped it
            if (!over) {
                s.polled.Push(e);
                continue;
            }
        }
        Resume(e);
    }
    next.clear();
    timed.clear();
    polled.clear();
    SweepCoroutines();
}

void World::RunFixedWaits() {
    RunQueue(S().fixedUpdate);
}
void World::RunEndOfFrame() {
    RunQueue(S().endOfFrame);
}

void World::RunDeferredMessages() {
    State& s = S();
    if (s.messages.empty()) return;
    std::vector<Message> batch;
    batch.swap(s.messages);
    for (auto& m : batch) {
        if (GameObject* go = m.target.Get()) go->SendMessage(m.method, m.arg, true);
    }
}

void World::PostMessage(GameObject* target, const std::string& method, const std::string& arg) {
    S().messages.push_back({Ref<GameObject>(target), method, arg});
}

void World::SendApplicationPause(bool paused) {
    ForEachBehaviour([&](Behaviour* b) {
        if (b->m_Awoken && b->gameObject()->activeInHierarchy())
            Guard(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
    });
}

void World::SendApplicationQuit() {
    ForEachBehaviour([&](Behaviour* b) {
        if (b->m_Awoken) Guard(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
    });
}

void World::SendSceneLoaded(Scene& scene) {
    ForEachBehaviour([&](Behaviour* b) {
        if (b->m_Awoken && b->gameObject()->activeInHierarchy())
            Guard(b, "OnSceneLoaded", [&] { b->OnSceneLoaded(scene); });
    });
}

void World::Clear() {
    State& s = S();
    s.buildDepth = 0;
    s.pendingAwake.clear();
    for (auto& o : s.objects) {
        if (o->IsAlive() && !o->transform()->parent()) Destroy(o.get(), false);
    }
    FlushDestroyed();
    // Every owner stopped its coroutines as it went; anything left has no owner to unlink from.
    for (CoroutineEntry& e : s.coroutinePool) {
        if (!e.id || e.dead) continue;
        e.owner = nullptr;
        e.prevOfOwner = e.nextOfOwner = nullptr;
        KillCoroutine(&e);
    }
    s.current = nullptr;
    SweepCoroutines();
    s.nextFrame = {};
    s.endOfFrame = {};
    s.fixedUpdate = {};
    s.polled = {};
    s.scaled = {};
    s.realtime = {};
    s.invokeHeap.clear();
    s.freeInvokes.clear();
    for (InvokeEntry& e : s.invokePool) {
        ReleaseInvoke(&e);  // owners are gone: their lists are not touched
    }
    s.liveInvokes = 0;
    s.objects.clear();
    s.behaviours.clear();
    s.fixedList.clear();
    s.updateList.clear();
    s.lateList.clear();
    s.guiList.clear();
    s.pendingStart.clear();
    s.destroyQueue.clear();
    s.delayedDestroys.clear();
    s.messages.clear();
    s.changed.clear();
}

// Coroutines ----------------------------------------------------------------------------------

uint64_t World::StartCoroutine(Behaviour* owner, Coroutine coroutine, const std::string& method) {
    if (!coroutine.Valid() || !IsAlive(owner)) return 0;
    if (!owner->gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + owner->gameObject()->name() +
                   "' is inactive!");
        return 0;
    }
    State& s = S();
    CoroutineEntry* e = NewCoroutine(owner, coroutine.Release(), method);
    const uint64_t id = e->id;
    Resume(e);  // runs to its first wait, as a call would
    if (!s.current) SweepCoroutines();
    return id;
}

uint64_t World::StartChildCoroutine(Coroutine::Handle handle, uint64_t* outParentWaits) {
    State& s = S();
    CoroutineEntry* parent = s.current;
    if (!parent) {
        // Awaited outside a running coroutine: run it as a coroutine of nobody, to completion.
        while (!handle.done()) handle.resume();
        handle.destroy();
        *outParentWaits = 0;
        return 0;
    }
    CoroutineEntry* e = NewCoroutine(parent->owner, handle, {});
    const uint64_t id = e->id;
    Resume(e);
    if (e->id == id && e->handle.done()) {
        *outParentWaits = 0;
        return id;
    }
    e->waiter = parent;
    e->waiterId = parent->id;
    parent->awaited = e;
    parent->awaitedId = id;
    *outParentWaits = 1;
    return id;
}

void World::StopCoroutine(Behaviour* owner, uint64_t id) {
    CoroutineEntry* e = FindCoroutine(id);
    if (!e || e->owner != owner) return;
    KillCoroutine(e);
    if (!S().current) SweepCoroutines();
}

void World::StopCoroutines(Behaviour* owner, const std::string* method) {
    State& s = S();
    if (!owner) return;
    // Stopping one may stop the next in the list too (a coroutine it awaits): list them first.
    auto& list = s.stopList;
    list.clear();
    for (CoroutineEntry* e = WorldLinks::Coroutines(owner); e; e = e->nextOfOwner) {
        if (!method || e->method == *method) list.push_back({e, e->id});
    }
    for (const CoRef& r : list) {
        if (r.Live()) KillCoroutine(r.e);
    }
    list.clear();
    if (!s.current) SweepCoroutines();
}

size_t World::RunningCoroutines(const Behaviour* owner) {
    // A check for tests and tools, which may ask about a behaviour already freed: pointers are only
    // compared, never followed.
    size_t n = 0;
    for (const CoroutineEntry& e : S().coroutinePool) {
        if (e.id && !e.dead && e.owner == owner && e.owner->IsAlive()) ++n;
    }
    return n;
}

void World::OnAsyncDone(AsyncOperation& op) {
    State& s = S();
    std::vector<uint64_t> waiters;
    waiters.swap(op.m_Waiters);
    for (uint64_t id : waiters) {
        CoroutineEntry* e = FindCoroutine(id);
        if (!e) continue;
        const CoroutineWait& w = e->handle.promise().wait;
        if (!e->dead && !e->running && w.kind == CoroutineWait::Kind::Async && w.held &&
            w.held->async.get() == &op)
            s.nextFrame.Push(e);
    }
}

// Delayed calls -------------------------------------------------------------------------------

void World::Invoke(Behaviour* owner, const std::string& method, float delay, float repeat) {
    const MethodEntry* entry = MethodRegistry::Find(owner, method);
    if (!entry) {
        Log::Error("Trying to Invoke method: " + owner->TypeName() + "." + method + " couldn't be called.");
        return;
    }
    if (!owner->IsAlive()) return;  // a destroyed behaviour's call would never run
    State& s = S();
    InvokeEntry* e;
    if (!s.freeInvokes.empty()) {
        e = s.freeInvokes.back();
        s.freeInvokes.pop_back();
    } else {
        e = &s.invokePool.emplace_back();
    }
    e->owner = owner;
    e->method = method;
    e->entry = entry;
    e->due = Time::timeAsDouble() + delay;
    e->repeat = repeat;
    e->dead = false;
    InvokeEntry*& head = WorldLinks::Invokes(owner);
    e->prevOfOwner = nullptr;
    e->nextOfOwner = head;
    if (head) head->prevOfOwner = e;
    head = e;
    ++s.liveInvokes;
    ScheduleInvoke(e);
}

void World::CancelInvoke(Behaviour* owner, const std::string* method) {
    if (!owner) return;
    for (InvokeEntry* e = WorldLinks::Invokes(owner); e;) {
        InvokeEntry* next = e->nextOfOwner;
        if (!method || e->method == *method) KillInvoke(e);
        e = next;
    }
}

bool World::IsInvoking(const Behaviour* owner, const std::string* method) {
    if (!IsAlive(owner)) return false;
    for (InvokeEntry* e = WorldLinks::Invokes(const_cast<Behaviour*>(owner)); e; e = e->nextOfOwner) {
        if (!e->dead && (!method || e->method == *method)) return true;
    }
    return false;
}

}  // namespace eng
