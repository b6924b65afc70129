/*
 * Gives each object an instance id and a slot in the liveness table, and takes its memory from the
 * slab allocator. A handle holds a slot and a generation; Release clears the slot and raises its
 * generation, so old handles stop matching even after the slot is reused.
 */
#include "engine/core/Object.h"

#include <cstdlib>
#include <string_view>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/core/ObjectNumbering.h"
#include "engine/core/SmallAlloc.h"

namespace eng {

namespace {
int g_NextInstanceId = 1;
}

// Only instance ids restart; slots and generations carry on.
void RestartObjectNumbering() {
    g_NextInstanceId = 1;
}

Object::Object() {
    m_InstanceId = g_NextInstanceId++;
    m_Slot = ObjectTable::Acquire(this, m_Generation);
}

Object::~Object() {
    ObjectTable::Release(m_Slot);
}

void* Object::operator new(size_t size) {
    return SmallAlloc::Allocate(size);
}

// The destructor is virtual, so size is that of the dynamic type, the same one operator new was
// given.
void Object::operator delete(void* block, size_t size) noexcept {
    SmallAlloc::Free(block, size);
}

std::string Object::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled) ? demangled : mangled;
    // The demangler allocates its result with malloc, so it needs free; a null result is fine
    // here.
    std::free(demangled);
    // Drop namespaces but keep template arguments readable: "eng::Foo" -> "Foo".
    size_t angle = full.find('<');
    // Looking only before the first '<' ignores a "::" inside template arguments:
    // "eng::Box<eng::Foo>" becomes "Box<eng::Foo>".
    size_t colon = full.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

bool Object::IsEngineType() const {
    const char* mangled = typeid(*this).name();
    // Itanium mangling of a class in namespace eng: "N3eng" then the class name.
    return std::string_view(mangled).substr(0, 5) == "N3eng";
}

std::vector<ObjectTable::Entry>& ObjectTable::Slots() {
    static std::vector<Entry> slots(1);  // slot 0 is never handed out
    return slots;
}

std::vector<uint32_t>& ObjectTable::FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

// The slot released last is reused first. If slot 3 at generation 1 is released, the next object
// gets slot 3 at generation 2, and a lookup of (3, 1) gives null.
uint32_t ObjectTable::Acquire(Object* object, uint32_t& generation) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = uint32_t(slots.size());
        slots.emplace_back();
    }
    slots[slot].object = object;
    generation = slots[slot].generation;
    return slot;
}

void ObjectTable::Release(uint32_t slot) {
    auto& slots = Slots();
    if (slot == 0 || slot >= slots.size()) return;
    slots[slot].object = nullptr;
    // Generation 0 is skipped on wrap-around, so a zero generation matches no slot.
    if (++slots[slot].generation == 0) slots[slot].generation = 1;
    FreeSlots().push_back(slot);
}

}  // namespace eng
