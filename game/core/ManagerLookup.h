// The one way to find a manager without making one: the known instance at once, else a search of
// the loaded scenes. A search that found nothing is not repeated until a component is added or an
// object activated, so per-frame callers may ask for managers a scene lacks.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace tarn {

// The known instance of T and the search stamp of the last miss, shared by every lookup of T.
template <typename T>
class ManagerSlot {
  public:
    static T* Known() { return s_Known.Get(); }
    static void Set(T* manager) { s_Known = manager; }
    static void Forget(const eng::Object* manager) {
        if (s_Known.Refers(manager)) s_Known.Reset();
    }
    static bool Refers(const eng::Object* manager) { return s_Known.Refers(manager); }

    static T* Find() {
        if (T* known = s_Known.Get()) return known;
        if (s_MissedAt == eng::World::FindStamp()) return nullptr;
        s_Known = eng::FindObjectOfType<T>();
        if (!s_Known) s_MissedAt = eng::World::FindStamp();
        return s_Known.Get();
    }

  private:
    static inline eng::Ref<T> s_Known;
    static inline uint64_t s_MissedAt = 0;
};

// The scene's T, or null when it has none; never creates one.
template <typename T>
T* FindManager() {
    return ManagerSlot<T>::Find();
}

}  // namespace tarn
