#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

struct CoEntry {
    uint64_t id = 0;
    Ref<Behaviour> owner;
    Coroutine::Handle handle;
    std::string method;
    uint64_t waiter = 0;  // the coroutine awaiting this one
    int suspendFrame = 0;
    uint64_t suspendSeq = 0;
    bool dead = false;
    bool running = false;
};

struct InvokeEntry {
    Ref<Behaviour> owner;
    std::string method;
    const MethodEntry* entry = nullptr;
    double due = 0;
    float repeat = -1;
    uint64_t seq = 0;
    bool dead = false;
};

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

    std::vector<std::unique_ptr<CoEntry>> coroutines;
    std::unordered_map<uint64_t, CoEntry*> coroutineById;
    uint64_t nextCoroutineId = 1;
    uint64_t suspendSeq = 0;
    CoEntry* current = nullptr;

    std::vector<InvokeEntry> invokes;
    uint64_t invokeSeq = 0;

    std::vector<Message> messages;
};

State& S() {
    static State state;
    return state;
}

bool Runnable(const Behaviour* b) {
    return b->IsAlive() && b->isActiveAndEnabled();
}

void KillCoroutine(CoEntry* e) {
    if (e->dead) return;
    e->dead = true;
    for (auto& other : S().coroutines) {
        if (!other->dead && other->waiter == e->id) KillCoroutine(other.get());
    }
}

void SweepCoroutines() {
    auto& list = S().coroutines;
    for (auto& e : list) {
        if (e->dead && !e->running && e->handle) {
            S().coroutineById.erase(e->id);
            e->handle.destroy();
            e->handle = {};
        }
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return !e->handle; }),
               list.end());
}

void Resume(CoEntry* e);

void Finish(CoEntry* e) {
    e->dead = true;
    if (e->waiter) {
        auto it = S().coroutineById.find(e->waiter);
        if (it != S().coroutineById.end() && !it->second->dead && it->second->owner) Resume(it->second);
    }
}

void Resume(CoEntry* e) {
    State& s = S();
    CoEntry* previous = s.current;
    s.current = e;
    e->running = true;
    CoroutineWait& wait = e->handle.promise().wait;
    wait.kind = CoroutineWait::Kind::None;
    if (wait.predicate) wait.predicate = nullptr;
    if (wait.async) wait.async.reset();
    e->handle.resume();
    e->running = false;
    s.current = previous;
    e->suspendFrame = Time::frameCount();
    e->suspendSeq = ++s.suspendSeq;
    if (e->handle.done()) Finish(e);
}

bool WaitOver(CoEntry* e) {
    const CoroutineWait& w = e->handle.promise().wait;
    if (e->suspendFrame >= Time::frameCount()) return false;
    switch (w.kind) {
        case CoroutineWait::Kind::NextFrame:
        case CoroutineWait::Kind::None:
            return true;
        case CoroutineWait::Kind::Seconds:
            return Time::timeAsDouble() >= w.until;
        case CoroutineWait::Kind::SecondsRealtime:
            return Time::realtimeAsDouble() >= w.until;
        case CoroutineWait::Kind::Until:
            return w.predicate && w.predicate();
        case CoroutineWait::Kind::While:
            return !w.predicate || !w.predicate();
        case CoroutineWait::Kind::Async:
            return !w.async || w.async->isDone();
        default:
            return false;
    }
}

void RunWaitsOfKind(CoroutineWait::Kind kind) {
    State& s = S();
    const uint64_t before = s.suspendSeq;
    for (size_t i = 0; i < s.coroutines.size(); ++i) {
        CoEntry* e = s.coroutines[i].get();
        if (e->dead || e->running) continue;
        if (!e->owner) {
            KillCoroutine(e);
            continue;
        }
        if (e->handle.promise().wait.kind == kind && e->suspendSeq <= before) Resume(e);
    }
    SweepCoroutines();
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

void World::MarkDestroyed(Object* o) {
    o->m_Destroyed = true;
}

// Last callbacks of a component going away.
void World::Retire(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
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

// -------------------------------------------------------------------------------------------

GameObject* World::NewGameObject(const std::string& name) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->m_Name = name;
    auto t = std::unique_ptr<Transform>(new Transform());
    t->m_GameObject = raw;
    raw->m_Transform = t.get();
    raw->m_Components.push_back(t.get());
    raw->m_Owned.push_back(std::move(t));
    raw->m_Scene = &SceneManager::GetActiveScene();
    S().objects.push_back(std::move(go));
    return raw;
}

void World::OnAttached(Component* component, uint32_t mask) {
    State& s = S();
    MarkChanged();
    component->m_CallbackMask = mask;
    auto* b = dynamic_cast<Behaviour*>(component);
    if (!b) return;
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
        if (auto* b = dynamic_cast<Behaviour*>(c)) Wake(b);
    }
}

bool World::Building() {
    return S().buildDepth > 0;
}

void World::Destroy(Object* object, bool immediate) {
    if (!object || !object->IsAlive()) return;
    State& s = S();
    MarkChanged();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        for (GameObject* o : subtree) {
            MarkDestroyed(o);
            for (Component* c : o->m_Components) MarkDestroyed(c);
        }
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying the transform of " + c->gameObject()->name() + " is not allowed");
            return;
        }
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
    while (!s.destroyQueue.empty()) {
        std::vector<Object*> queue;
        queue.swap(s.destroyQueue);
        // Callbacks first (they may destroy more: those join the next round).
        for (Object* o : queue) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                std::vector<GameObject*> subtree;
                CollectSubtree(go, subtree);
                for (GameObject* g : subtree)
                    for (Component* c : g->m_Components) Retire(c);
            } else {
                Retire(static_cast<Component*>(o));
            }
        }
        RemoveFromLists(s);
        SweepCoroutines();
        // Then the memory: components first, then whole objects.
        for (Object* o : queue) {
            if (dynamic_cast<GameObject*>(o)) {
                auto* go = static_cast<GameObject*>(o);
                if (Transform* p = go->transform()->parent()) p->RemoveChild(go->transform());
                go->transform()->m_Parent = nullptr;
            } else {
                auto* c = static_cast<Component*>(o);
                GameObject* owner = c->gameObject();
                auto& comps = owner->m_Components;
                comps.erase(std::remove(comps.begin(), comps.end(), c), comps.end());
                auto& owned = owner->m_Owned;
                owned.erase(
                    std::remove_if(owned.begin(), owned.end(), [c](const auto& p) { return p.get() == c; }),
                    owned.end());
            }
        }
        s.objects.erase(
            std::remove_if(s.objects.begin(), s.objects.end(), [](const auto& o) { return !o->IsAlive(); }),
            s.objects.end());
    }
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
    for (GameObject* root : RootsOf(scene)) Destroy(root, false);
    FlushDestroyed();
}

void World::OnActiveChanged(GameObject* root, bool nowActive) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    State& s = S();
    for (GameObject* go : subtree) {
        for (Component* c : go->m_Components) {
            auto* b = dynamic_cast<Behaviour*>(c);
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
    if (!s.invokes.empty()) {
        const double now = Time::timeAsDouble();
        const uint64_t seqLimit = s.invokeSeq;
        std::vector<size_t> due;
        for (size_t i = 0; i < s.invokes.size(); ++i) {
            const auto& e = s.invokes[i];
            if (!e.dead && e.seq <= seqLimit && e.due <= now) due.push_back(i);
        }
        std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
            const auto& x = s.invokes[a];
            const auto& y = s.invokes[b];
            return x.due != y.due ? x.due < y.due : x.seq < y.seq;
        });
        for (size_t i : due) {
            InvokeEntry& e = s.invokes[i];
            if (e.dead) continue;
            Behaviour* owner = e.owner.Get();
            if (!owner) {
                e.dead = true;
                continue;
            }
            const MethodEntry* method = e.entry;
            if (e.repeat > 0) {
                e.due += e.repeat;
                e.seq = ++s.invokeSeq;
            } else {
                e.dead = true;
            }
            Guard(owner, e.method.c_str(), [&] { method->Call(owner); });
        }
        s.invokes.erase(
            std::remove_if(s.invokes.begin(), s.invokes.end(), [](const InvokeEntry& e) { return e.dead; }),
            s.invokes.end());
    }
    for (size_t i = 0; i < s.coroutines.size(); ++i) {
        CoEntry* e = s.coroutines[i].get();
        if (e->dead || e->running) continue;
        if (!e->owner) {
            KillCoroutine(e);
            continue;
        }
        if (WaitOver(e)) Resume(e);
    }
    SweepCoroutines();
}

void World::RunFixedWaits() {
    RunWaitsOfKind(CoroutineWait::Kind::FixedUpdate);
}
void World::RunEndOfFrame() {
    RunWaitsOfKind(CoroutineWait::Kind::EndOfFrame);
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
    for (auto& e : s.coroutines) KillCoroutine(e.get());
    SweepCoroutines();
    s.objects.clear();
    s.behaviours.clear();
    s.fixedList.clear();
    s.updateList.clear();
    s.lateList.clear();
    s.guiList.clear();
    s.pendingStart.clear();
    s.destroyQueue.clear();
    s.delayedDestroys.clear();
    s.invokes.clear();
    s.messages.clear();
    s.current = nullptr;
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
    auto entry = std::make_unique<CoEntry>();
    entry->id = s.nextCoroutineId++;
    entry->owner = owner;
    entry->handle = coroutine.Release();
    entry->method = method;
    CoEntry* raw = entry.get();
    s.coroutineById[raw->id] = raw;
    s.coroutines.push_back(std::move(entry));
    const uint64_t id = raw->id;
    Resume(raw);  // runs to its first wait, as a call would
    return id;
}

uint64_t World::StartChildCoroutine(Coroutine::Handle handle, uint64_t* outParentWaits) {
    State& s = S();
    CoEntry* parent = s.current;
    if (!parent) {
        // Awaited outside a running coroutine: run it as a coroutine of nobody, to completion.
        while (!handle.done()) handle.resume();
        handle.destroy();
        *outParentWaits = 0;
        return 0;
    }
    auto entry = std::make_unique<CoEntry>();
    entry->id = s.nextCoroutineId++;
    entry->owner = parent->owner;
    entry->handle = handle;
    entry->waiter = 0;  // set below once it is known to suspend
    CoEntry* raw = entry.get();
    s.coroutineById[raw->id] = raw;
    s.coroutines.push_back(std::move(entry));
    Resume(raw);
    if (raw->handle.done()) {
        *outParentWaits = 0;
        return raw->id;
    }
    raw->waiter = parent->id;
    *outParentWaits = 1;
    return raw->id;
}

void World::StopCoroutine(Behaviour* owner, uint64_t id) {
    auto it = S().coroutineById.find(id);
    if (it == S().coroutineById.end() || it->second->owner.Get() != owner) return;
    KillCoroutine(it->second);
    if (!S().current) SweepCoroutines();
}

void World::StopCoroutines(Behaviour* owner, const std::string* method) {
    for (auto& e : S().coroutines) {
        if (e->dead || e->owner.Get() != owner) continue;
        if (method && e->method != *method) continue;
        KillCoroutine(e.get());
    }
    if (!S().current) SweepCoroutines();
}

size_t World::RunningCoroutines(const Behaviour* owner) {
    size_t n = 0;
    for (auto& e : S().coroutines) n += (!e->dead && e->owner.Get() == owner) ? 1 : 0;
    return n;
}

// Delayed calls -------------------------------------------------------------------------------

void World::Invoke(Behaviour* owner, const std::string& method, float delay, float repeat) {
    const MethodEntry* entry = MethodRegistry::Find(owner, method);
    if (!entry) {
        Log::Error("Trying to Invoke method: " + owner->TypeName() + "." + method + " couldn't be called.");
        return;
    }
    State& s = S();
    s.invokes.push_back(
        {Ref<Behaviour>(owner), method, entry, Time::timeAsDouble() + delay, repeat, ++s.invokeSeq, false});
}

void World::CancelInvoke(Behaviour* owner, const std::string* method) {
    for (auto& e : S().invokes) {
        if (e.owner.Get() == owner && (!method || e.method == *method)) e.dead = true;
    }
}

bool World::IsInvoking(const Behaviour* owner, const std::string* method) {
    for (const auto& e : S().invokes) {
        if (!e.dead && e.owner.Get() == owner && (!method || e.method == *method)) return true;
    }
    return false;
}

}  // namespace eng
