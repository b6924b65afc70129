// The single reachable instance of a manager. Instance finds the scene's copy, or makes an object
// named "T" with one when there is none; Find only looks. A destroyed instance counts as absent, so
// each scene's manager is found anew after a scene change.
#pragma once

#include "engine/core/GameObject.h"
#include "game/core/ManagerLookup.h"

namespace tarn {

template <typename T>
class Singleton : public eng::Behaviour {
  public:
    static T* Instance() {
        if (T* known = Lookup::Known()) return known;
        T* found = eng::FindObjectOfType<T>();
        if (!found) {
            // Made for want of a scene copy: it has none of the values a scene would give it.
            eng::GameObject* go = eng::GameObject::Create("T");
            found = go->AddComponent<T>();
            if (!eng::IsAlive(found)) found = nullptr;  // its own creation may have destroyed it
        }
        if (found) Lookup::Set(found);
        return found ? found : Lookup::Known();
    }
    // The scene's instance or null; never creates one.
    static T* Find() { return Lookup::Find(); }
    // Hides Object::IsAlive in managers: there, test an object's own liveness with eng::IsAlive(ptr).
    static bool IsAlive() { return Lookup::Known() != nullptr; }
    static bool IsCreateAlive() { return Find() != nullptr; }

    // A class that overrides OnDestroy calls this one too.
    void OnDestroy() override { Lookup::Forget(this); }

  protected:
    // Whether this component is the known instance, also from its own OnDestroy (where Instance
    // would already look for another).
    bool IsKnownInstance() const { return Lookup::Refers(this); }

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
    using Lookup = ManagerSlot<T>;
};

}  // namespace tarn
