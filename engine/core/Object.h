// Base of everything the engine owns: game objects and components. An object has a name and an
// instance id; destroying it makes every Ref to it read null at once, and its memory is freed at the
// end of the frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace eng {

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects and components come from the engine's slabs, so passes over them read dense memory.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size) noexcept;
    static void* operator new(size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* block, std::align_val_t align) noexcept {
        ::operator delete(block, align);
    }

    const std::string& name() const { return m_Name; }
    virtual void set_name(const std::string& name) { m_Name = name; }
    int GetInstanceID() const { return m_InstanceId; }
    // False from the moment Destroy is called on the object (or on its game object).
    bool IsAlive() const { return !m_Destroyed; }

    // Slot and generation of the liveness table, read by Ref.
    uint32_t Slot() const { return m_Slot; }
    uint32_t Generation() const { return m_Generation; }

    // The object's class name without namespaces, for log lines.
    std::string TypeName() const;
    // Whether the class is one of the engine's own (camera, animator, audio source, ...) rather than
    // a game script.
    bool IsEngineType() const;

  private:
    friend class World;
    // The flags every pass reads sit at the front, in the object's first cache line.
    uint32_t m_Slot = 0;
    uint32_t m_Generation = 0;
    int m_InstanceId = 0;
    bool m_Destroyed = false;
    uint8_t m_Kind = 0;  // game object, behaviour or other component: the world's passes test it, not a cast

  protected:
    std::string m_Name;
};

// The liveness table behind Ref: one slot per live object, a generation that changes when the slot
// is reused.
class ObjectTable {
  public:
    static uint32_t Acquire(Object* object, uint32_t& generation);
    static void Release(uint32_t slot);
    static Object* Lookup(uint32_t slot, uint32_t generation) {
        const auto& slots = Slots();
        if (slot >= slots.size()) return nullptr;
        const Entry& e = slots[slot];
        return e.generation == generation ? e.object : nullptr;
    }

  private:
    struct Entry {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Entry>& Slots();
    static std::vector<uint32_t>& FreeSlots();
};

}  // namespace eng
