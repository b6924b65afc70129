// A handle to an engine object that reads as null once the object is destroyed. Code that keeps an
// object across frames keeps a Ref, never a raw pointer.
#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit on purpose, like assigning a reference
        if (object) {
            m_Slot = object->Slot();
            m_Generation = object->Generation();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The object, or null when it was never set or has been destroyed.
    T* Get() const {
        Object* o = ObjectTable::Lookup(m_Slot, m_Generation);
        if (!o || !o->IsAlive()) return nullptr;
        return static_cast<T*>(o);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { m_Generation = 0; }
    // Whether two handles were made from one object, destroyed or not.
    template <typename U>
    bool SameAs(const Ref<U>& other) const {
        return m_Slot == other.m_Slot && m_Generation == other.m_Generation;
    }
    // Whether this handle was made from that object, destroyed or not (for an object's own
    // OnDestroy, when every handle to it already reads null).
    bool Refers(const Object* object) const {
        return object && object->Slot() == m_Slot && object->Generation() == m_Generation;
    }

  private:
    template <typename U>
    friend class Ref;
    uint32_t m_Slot = 0;
    uint32_t m_Generation = 0;  // 0 never matches a live slot
};

// Presence test of a raw pointer that may point at a destroyed (not yet freed) object.
inline bool IsAlive(const Object* object) {
    return object && object->IsAlive();
}

}  // namespace eng
