// The single reachable instance of a manager. Instance finds the scene's copy, or makes an object
// named "T" with one when there is none; a destroyed instance counts as absent, so each scene's
// manager is found anew after a scene change.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tarn {

template <typename T>
class Singleton : public eng::Behaviour {
  public:
    static T* Instance() {
        if (T* known = s_Instance.Get()) return known;
        T* found = eng::FindObjectOfType<T>();
        if (!found) {
            // Made for want of a scene copy: it has none of the values a scene would give it.
            eng::GameObject* go = eng::GameObject::Create("T");
            found = go->AddComponent<T>();
            if (!eng::IsAlive(found)) found = nullptr;  // its own creation may have destroyed it
        }
        if (found) s_Instance = found;
        return found ? found : s_Instance.Get();
    }
    // Hides Object::IsAlive in managers: there, test an object's own liveness with eng::IsAlive(ptr).
    static bool IsAlive() { return s_Instance.Get() != nullptr; }
    static bool IsCreateAlive() {
        if (IsAlive()) return true;
        // Per-frame callers ask for managers a scene may lack: a search that found nothing is not
        // repeated until a component is added or an object activated.
        if (s_MissedAt == eng::World::FindStamp()) return false;
        s_Instance = eng::FindObjectOfType<T>();
        if (!IsAlive()) s_MissedAt = eng::World::FindStamp();
        return IsAlive();
    }

    // A class that overrides OnDestroy calls this one too.
    void OnDestroy() override {
        if (s_Instance.Refers(this)) s_Instance.Reset();
    }

  protected:
    // Whether this component is the known instance, also from its own OnDestroy (where Instance
    // would already look for another).
    bool IsKnownInstance() const { return s_Instance.Refers(this); }

    // The persistent managers' creation step: the first copy is kept across scene loads; any later
    // copy destroys its own object and returns false, and its caller skips the rest of its creation.
    bool KeepPersistentInstance() {
        if (Instance() == static_cast<T*>(this)) {
            eng::DontDestroyOnLoad(gameObject());
            return true;
        }
        eng::Destroy(gameObject());
        return false;
    }

  private:
    static inline eng::Ref<T> s_Instance;
    static inline uint64_t s_MissedAt = 0;
};

}  // namespace tarn
