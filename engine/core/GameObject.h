// A scene object: a name, a tag, a layer, an active flag, a transform and a list of components.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/SmallAlloc.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

class GameObject final : public Object {
  public:
    using ComponentList = std::vector<Component*, SmallAllocator<Component*>>;

    // A new active object at the origin in the active scene (or the scene being built).
    static GameObject* Create(const std::string& name = "GameObject");
    // A new object under a parent, at zero local position.
    static GameObject* Create(const std::string& name, Transform* parent);

    Transform* transform() const { return m_Transform; }
    Scene* scene() const;

    const std::string& tag() const { return m_Tag; }
    void set_tag(const std::string& tag) { m_Tag = tag; }
    bool CompareTag(const std::string& tag) const { return m_Tag == tag; }
    int layer() const { return m_Layer; }
    void set_layer(int layer);

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    ~GameObject() override;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        T* raw = new T(std::forward<Args>(args)...);
        Attach(raw, CallbackMaskOf<T>());
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (Component* c : m_Components) {
            if (!c->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (Component* c : m_Components) {
            if (!c->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : m_Transform->Children()) {
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o;
             o = o->m_Transform->parent() ? o->m_Transform->parent()->gameObject() : nullptr) {
            if (!o->m_ActiveInHierarchy) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const ComponentList& Components() const { return m_Components; }

    // Calls the method on every component of this object that lists it. With requireReceiver an
    // object where no component has it writes an error line. Inactive objects receive nothing.
    void SendMessage(const std::string& method, bool requireReceiver = true);
    void SendMessage(const std::string& method, const std::string& arg, bool requireReceiver = true);
    // The same on this object and every active descendant.
    void BroadcastMessage(const std::string& method, bool requireReceiver = true);

    // Searches of the loaded scenes, in creation order; destroyed and inactive objects are skipped.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  private:
    friend class World;
    friend class Transform;
    friend class PhysicsWorld;
    GameObject() = default;
    // Takes ownership of the component.
    void Attach(Component* component, uint32_t callbackMask);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_ActiveInHierarchy) return;
        for (Component* c : m_Components) {
            if (!c->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        for (Transform* child : m_Transform->Children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }
    bool Deliver(const std::string& method, const std::string& arg);

    // The flags the passes read first, next to the object's own.
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Flushed = false;      // its memory goes in the destroy flush under way
    bool m_HadCollider = false;  // physics has indexed a collider of it: others skip that lookup
    Transform* m_Transform = nullptr;
    ComponentList m_Components;  // owned; [0] is the transform
    std::string m_Tag = "Untagged";
    Scene* m_Scene = nullptr;  // roots only; children take their root's
};

// Component templates that need GameObject.
template <typename T>
T* Component::GetComponent() const {
    return m_GameObject->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_GameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return m_GameObject->GetComponentInParent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return m_GameObject->GetComponents<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_GameObject->GetComponentsInChildren<T>(includeInactive);
}

// Destroys an object (a game object with its children and components, or one component). Presence
// tests read false at once; OnDisable and OnDestroy run and memory is freed at the end of the frame.
void Destroy(Object* object);
// The same after a delay in scaled seconds.
void Destroy(Object* object, float delay);
// Destroys now, callbacks included. For code outside the frame (tests, shutdown).
void DestroyImmediate(Object* object);
// Keeps a root object (with its children) across scene loads.
void DontDestroyOnLoad(Object* object);

// The first active, enabled-or-not component of type T in the loaded scenes, in creation order.
template <typename T>
T* FindObjectOfType();
template <typename T>
std::vector<T*> FindObjectsOfType();

}  // namespace eng

#include "engine/core/World.h"

namespace eng {
template <typename T>
T* FindObjectOfType() {
    T* found = nullptr;
    World::ForEachActiveObject([&](GameObject* go) {
        found = go->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}
template <typename T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    World::ForEachActiveObject([&](GameObject* go) {
        for (T* t : go->GetComponents<T>()) out.push_back(t);
        return true;
    });
    return out;
}
}  // namespace eng
