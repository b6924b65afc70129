/*
 * Carries out what game objects, components and behaviours offer to game code, with World doing
 * the scheduling and the lifetime work. Components pass their calls to their game object, and
 * behaviours hand coroutines and delayed calls to World with themselves as owner. Messages are
 * looked up by name in MethodRegistry for each component. Searches walk World's active objects
 * with a callback that returns true to go on and false to stop.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {

GameObject* GameObject::Create(const std::string& name) {
    return World::NewGameObject(name);
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    GameObject* go = World::NewGameObject(name);
    // With a null parent the new object simply stays a root.
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

// Climbs to the root at a cost of one step per level, because m_Scene is kept for roots only and a
// child's own field says nothing about where it is.
Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->m_Transform->parent()) root = root->m_Transform->parent()->gameObject();
    return root->m_Scene;
}

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A game object layer must be between 0 and 31: " + std::to_string(layer));
        // A rejected layer leaves the old one in place and marks no change.
        return;
    }
    m_Layer = layer;
    World::MarkChanged(this);
}

void GameObject::SetActive(bool active) {
    // Setting the value it already has does nothing, so no callback runs twice for one state.
    if (m_ActiveSelf == active || !IsAlive()) return;
    World::MarkChanged(this);
    m_ActiveSelf = active;
    const Transform* p = m_Transform->parent();
    const bool parentActive = !p || p->gameObject()->activeInHierarchy();
    // Must be read before the walk, which overwrites the flag it is compared with.
    const bool before = m_ActiveInHierarchy;
    // Update the whole subtree's flags first, so callbacks see a consistent hierarchy.
    struct Walk {
        static void Run(GameObject* go, bool parentActive) {
            // A child switched off by itself stays inactive when its parent comes on: true &&
            // false is false, and that false passes down to its own children.
            go->m_ActiveInHierarchy = parentActive && go->m_ActiveSelf;
            for (Transform* child : go->m_Transform->Children())
                Run(child->gameObject(), go->m_ActiveInHierarchy);
        }
    };
    Walk::Run(this, parentActive);
    // World is told only when the effective state changed. Under an inactive parent,
    // SetActive(true) sets m_ActiveSelf but m_ActiveInHierarchy stays false, so nothing is
    // reported until the parent is switched on.
    if (before != m_ActiveInHierarchy) World::OnActiveChanged(this, m_ActiveInHierarchy);
}

GameObject::~GameObject() {
    // In the order they were added, the transform first.
    for (Component* c : m_Components) delete c;
}

void GameObject::Attach(Component* component, uint32_t callbackMask) {
    // The back pointer and the list entry come before the World call, so code run from there can
    // already reach the game object through the component.
    component->m_GameObject = this;
    m_Components.push_back(component);
    World::OnAttached(component, callbackMask);
}

// Returns whether some component had the method, whatever the call itself did. Components added by
// a handler are not in the copy and miss this message.
bool GameObject::Deliver(const std::string& method, const std::string& arg) {
    bool delivered = false;
    // A handler may add or destroy components: walk a copy.
    std::vector<Ref<Component>> targets(m_Components.begin(), m_Components.end());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c) continue;
        if (const MethodEntry* e = MethodRegistry::Find(c, method)) {
            delivered = true;
            e->Call(c, arg);
        }
    }
    return delivered;
}

void GameObject::SendMessage(const std::string& method, bool requireReceiver) {
    SendMessage(method, std::string(), requireReceiver);
}

void GameObject::SendMessage(const std::string& method, const std::string& arg, bool requireReceiver) {
    // An inactive or destroyed object returns silently, even with requireReceiver; the error is
    // only for an active object without a matching method.
    if (!IsAlive() || !m_ActiveInHierarchy) return;
    if (!Deliver(method, arg) && requireReceiver)
        Log::Error("SendMessage " + method + " has no receiver! (" + m_Name + ")");
}

// Collects the targets first, parents before children, then delivers. The active flag is not read
// again in between, so an object that an earlier handler switches off still gets the message.
void GameObject::BroadcastMessage(const std::string& method, bool requireReceiver) {
    if (!IsAlive() || !m_ActiveInHierarchy) return;
    std::vector<Ref<GameObject>> targets;
    struct Walk {
        static void Run(GameObject* go, std::vector<Ref<GameObject>>& out) {
            if (!go->activeInHierarchy()) return;
            out.emplace_back(go);
            for (Transform* child : go->transform()->Children()) Run(child->gameObject(), out);
        }
    };
    Walk::Run(this, targets);
    bool delivered = false;
    for (auto& ref : targets) {
        // Deliver has to stand left of the ||: the other way round, the first receiver would keep
        // all later objects from being called.
        if (GameObject* go = ref.Get()) delivered = go->Deliver(method, {}) || delivered;
    }
    if (!delivered && requireReceiver)
        Log::Error("BroadcastMessage " + method + " has no receiver! (" + m_Name + ")");
}

// A plain name matches at any depth, a path only from a root. For "Menu/Panel/Title" the slash is
// at 4, so the root must be called "Menu" and "Panel/Title" is looked up below it.
GameObject* GameObject::Find(const std::string& nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    const std::string first = slash == std::string::npos ? nameOrPath : nameOrPath.substr(0, slash);
    GameObject* found = nullptr;
    World::ForEachActiveObject([&](GameObject* go) {
        if (go->name() != first) return true;
        if (slash == std::string::npos) {
            found = go;
            return false;
        }
        if (go->transform()->parent()) return true;  // a path starts at a root
        Transform* t = go->transform()->Find(nameOrPath.substr(slash + 1));
        // The walk vouches only for the root being active, so the object at the end of the path is
        // checked here. If it fails, the search goes on to the next root of the same name.
        if (t && t->gameObject()->activeInHierarchy()) {
            found = t->gameObject();
            return false;
        }
        return true;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    World::ForEachActiveObject([&](GameObject* go) {
        if (go->m_Tag != tag) return true;
        found = go;
        return false;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    World::ForEachActiveObject([&](GameObject* go) {
        if (go->m_Tag == tag) out.push_back(go);
        return true;
    });
    return out;
}

// Component ---------------------------------------------------------------------------------

Transform* Component::transform() const {
    // This and the forwards below use m_GameObject unchecked, so they need a component that is
    // already attached.
    return m_GameObject->transform();
}
const std::string& Component::tag() const {
    return m_GameObject->tag();
}
bool Component::CompareTag(const std::string& tag) const {
    return m_GameObject->CompareTag(tag);
}
const std::string& Component::name() const {
    return m_GameObject->name();
}
void Component::SendMessage(const std::string& method, bool requireReceiver) const {
    m_GameObject->SendMessage(method, requireReceiver);
}
void Component::SendMessage(const std::string& method, const std::string& arg, bool requireReceiver) const {
    m_GameObject->SendMessage(method, arg, requireReceiver);
}
void Component::BroadcastMessage(const std::string& method, bool requireReceiver) const {
    m_GameObject->BroadcastMessage(method, requireReceiver);
}

// Behaviour ---------------------------------------------------------------------------------

void Behaviour::set_enabled(bool enabled) {
    if (m_Enabled == enabled) return;
    // The flag changes before World is told, so isActiveAndEnabled() already gives the new answer
    // in code run from there.
    m_Enabled = enabled;
    World::MarkChanged();
    World::OnEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return m_Enabled && IsAlive() && gameObject()->activeInHierarchy();
}

CoroutineId Behaviour::StartCoroutine(Coroutine coroutine) {
    return World::StartCoroutine(this, std::move(coroutine));
}

CoroutineId Behaviour::StartCoroutine(const std::string& method) {
    const MethodEntry* e = MethodRegistry::Find(this, method);
    // A method that exists but is not a coroutine is refused like a missing one, and the caller
    // gets id 0.
    if (!e || e->kind != MethodEntry::Kind::Coroutine) {
        Log::Error("Coroutine '" + method + "' couldn't be started: " + TypeName() +
                   " has no such coroutine.");
        return 0;
    }
    // Here the name goes along with the coroutine, which the overload taking a Coroutine has no
    // way to supply.
    return World::StartCoroutine(this, e->callCoroutine(this), method);
}

void Behaviour::StopCoroutine(CoroutineId id) {
    World::StopCoroutine(this, id);
}
void Behaviour::StopCoroutine(const std::string& method) {
    World::StopCoroutines(this, &method);
}
void Behaviour::StopAllCoroutines() {
    // A null name stands for all of this behaviour's coroutines; CancelInvoke and IsInvoking use
    // null in the same way.
    World::StopCoroutines(this, nullptr);
}

void Behaviour::Invoke(const std::string& method, float delay) {
    // The -1 marks a single call. InvokeRepeating lets no rate through at or below 0.00001, so the
    // two cannot be confused.
    World::Invoke(this, method, delay, -1);
}

void Behaviour::InvokeRepeating(const std::string& method, float time, float repeatRate) {
    if (repeatRate <= 0.00001f) {
        Log::Error("Invoke repeat rate has to be larger than 0.00001F (" + method + ")");
        return;
    }
    World::Invoke(this, method, time, repeatRate);
}

void Behaviour::CancelInvoke() {
    World::CancelInvoke(this, nullptr);
}
void Behaviour::CancelInvoke(const std::string& method) {
    World::CancelInvoke(this, &method);
}
bool Behaviour::IsInvoking() const {
    return World::IsInvoking(this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& method) const {
    return World::IsInvoking(this, &method);
}

// Free functions ------------------------------------------------------------------------------

void Destroy(Object* object) {
    World::Destroy(object, false);
}
void Destroy(Object* object, float delay) {
    // A zero or negative delay takes the same path as Destroy without one.
    if (delay <= 0)
        World::Destroy(object, false);
    else
        World::DestroyDelayed(object, delay);
}
void DestroyImmediate(Object* object) {
    World::Destroy(object, true);
}

void DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    // A component stands for its game object. Null, or an object that is neither kind, leaves go
    // null and is ignored below.
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go || !go->IsAlive()) return;
    if (go->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + go->name() +
                     " keeps its root instead");
        // Only roots carry a scene, so a child cannot be kept alone: its root moves, and
        // everything else under that root is kept too.
        go = go->transform()->root()->gameObject();
    }
    World::MoveToScene(go, &SceneManager::PersistentScene());
}

}  // namespace eng
