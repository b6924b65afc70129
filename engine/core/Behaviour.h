// A component with an enabled flag and the engine's callbacks, coroutines and delayed calls by name.
// Callbacks run in creation order within each pass; a class only pays for the per-frame callbacks it
// overrides.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"

namespace eng {

class Collider;
class Collision;
class Scene;
struct CoroutineEntry;
struct InvokeEntry;

// Identifies a started coroutine, for StopCoroutine. 0 is none.
using CoroutineId = uint64_t;

class Behaviour : public Component {
  public:
    bool enabled() const { return m_Enabled; }
    void set_enabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnSceneLoaded(Scene& /*scene*/) {}
    // Immediate-mode GUI pass, after drawing.
    virtual void OnGUI() {}
    // Called around the drawing of a camera on the same object.
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
    // Contacts, delivered after each fixed step.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Coroutines.
    CoroutineId StartCoroutine(Coroutine coroutine);
    // Starts a Coroutine method listed in the class's method table; an unknown name is an error line.
    CoroutineId StartCoroutine(const std::string& method);
    void StopCoroutine(CoroutineId id);
    // Stops every coroutine started by that method name.
    void StopCoroutine(const std::string& method);
    void StopAllCoroutines();

    // Delayed calls by name on this behaviour, in scaled seconds.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

    bool Started() const { return m_Started; }

  protected:
    Behaviour() = default;

  private:
    friend class World;
    friend struct WorldLinks;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool m_Retired = false;       // its last callbacks ran
    // What it has running, so stopping them takes no search.
    CoroutineEntry* m_Coroutines = nullptr;
    InvokeEntry* m_Invokes = nullptr;
};

enum CallbackBits : uint32_t {
    kCallFixedUpdate = 1u << 0,
    kCallUpdate = 1u << 1,
    kCallLateUpdate = 1u << 2,
    kCallOnGUI = 1u << 3,
    kCallTrigger =
        1u << 4,  // any of the trigger handlers: contacts of triggers are only worked out when heard
};

// Which per-frame callbacks T overrides: an inherited member has the base's member-pointer type.
template <typename T>
constexpr uint32_t CallbackMaskOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        uint32_t mask = 0;
        if (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Behaviour::FixedUpdate)>)
            mask |= kCallFixedUpdate;
        if (!std::is_same_v<decltype(&T::Update), decltype(&Behaviour::Update)>) mask |= kCallUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Behaviour::LateUpdate)>)
            mask |= kCallLateUpdate;
        if (!std::is_same_v<decltype(&T::OnGUI), decltype(&Behaviour::OnGUI)>) mask |= kCallOnGUI;
        if (!std::is_same_v<decltype(&T::OnTriggerEnter), decltype(&Behaviour::OnTriggerEnter)> ||
            !std::is_same_v<decltype(&T::OnTriggerStay), decltype(&Behaviour::OnTriggerStay)> ||
            !std::is_same_v<decltype(&T::OnTriggerExit), decltype(&Behaviour::OnTriggerExit)>)
            mask |= kCallTrigger;
        return mask;
    }
}

}  // namespace eng
