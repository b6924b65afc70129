// The single instance of a receiver that never creates itself: Instance only searches. A "global"
// copy survives scene loads and destroys later copies at their creation.
#pragma once

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace tarn {

template <typename T>
class MonoSingleton : public eng::Behaviour {
  public:
    // Set before creation (in a scene builder, inside its build scope).
    bool global = true;

    static T* Instance() {
        if (!s_Instance) s_Instance = eng::FindObjectOfType<T>();
        return s_Instance.Get();
    }

    void Awake() override {
        eng::Log::Warning(eng::Format("{0}[{1}] Awake", TypeName(), gameObject()->GetInstanceID()));
        if (global) {
            T* own = GetComponent<T>();
            if (s_Instance && s_Instance.Get() != own) {
                eng::Destroy(gameObject());
                return;
            }
            eng::DontDestroyOnLoad(gameObject());
            s_Instance = own;
        }
        OnStart();
    }
    void OnDestroy() override {}
    virtual void OnStart() {}

  private:
    static inline eng::Ref<T> s_Instance;
};

}  // namespace tarn
