// The single instance of a receiver that never creates itself: Instance only searches. A "global"
// copy survives scene loads and destroys later copies at their creation.
#pragma once

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ManagerLookup.h"

namespace tarn {

template <typename T>
class MonoSingleton : public eng::Behaviour {
  public:
    // Set before creation (in a scene builder, inside its build scope).
    bool global = true;

    static T* Instance() { return ManagerSlot<T>::Find(); }

    void Awake() override {
        eng::Log::Warning(eng::Format("{0}[{1}] Awake", TypeName(), gameObject()->GetInstanceID()));
        if (global) {
            T* own = GetComponent<T>();
            if (T* known = ManagerSlot<T>::Known(); known && known != own) {
                eng::Destroy(gameObject());
                return;
            }
            eng::DontDestroyOnLoad(gameObject());
            ManagerSlot<T>::Set(own);
        }
        OnStart();
    }
    void OnDestroy() override {}
    virtual void OnStart() {}
};

}  // namespace tarn
