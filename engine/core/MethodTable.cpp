/*
 * Turns a method name into a call on a component. Find compares the component's dynamic type with
 * the registered classes and returns a table entry; Call on that entry then converts the text
 * argument and runs the stored callable. Lookups are cached per type and name until the next
 * registration.
 */
#include "engine/core/MethodTable.h"

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"

namespace eng {

void MethodEntry::Call(Component* target, const std::string& arg) const {
    switch (kind) {
        case Kind::Void:
            callVoid(target);
            break;
        case Kind::Text:
            callText(target, arg);
            break;
        case Kind::Int:
            // Parsing stops at the first character that does not fit: "12px" gives 12, "3.7" gives
            // 3 and "abc" gives 0.
            callInt(target, int(std::strtol(arg.c_str(), nullptr, 10)));
            break;
        case Kind::Float:
            callFloat(target, std::strtof(arg.c_str(), nullptr));
            break;
        case Kind::Coroutine:
            // Only a Behaviour can run coroutines; for another component the method is not even
            // called.
            if (auto* b = dynamic_cast<Behaviour*>(target)) b->StartCoroutine(callCoroutine(target));
            break;
    }
}

const MethodEntry* MethodTable::Find(std::string_view name) const {
    for (const auto& e : m_Entries) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

// Splits the list TARN_METHODS turns into text: "FadeOut, FadeIn" gives two names without blanks.
// Make pairs names with pointers by position, so the order must be kept.
std::vector<std::string> MethodTable::SplitNames(const char* names) {
    std::vector<std::string> out;
    std::string current;
    for (const char* p = names;; ++p) {
        if (*p == ',' || *p == '\0') {
            out.push_back(current);
            current.clear();
            if (*p == '\0') break;
        } else if (*p != ' ' && *p != '\t' && *p != '\n') {
            current += *p;
        }
    }
    return out;
}

namespace {
struct Registered {
    std::string className;
    MethodRegistry::IsA isA;
    MethodRegistry::TableFn table;
};
// A local static is built on first use, so registrations made during static initialisation find it
// ready.
std::vector<Registered>& Classes() {
    static std::vector<Registered> classes;
    return classes;
}
struct Key {
    std::type_index type;
    std::string name;
    bool operator==(const Key& o) const { return type == o.type && name == o.name; }
};
struct KeyHash {
    size_t operator()(const Key& k) const { return k.type.hash_code() ^ std::hash<std::string>()(k.name); }
};
std::unordered_map<Key, const MethodEntry*, KeyHash>& Cache() {
    static std::unordered_map<Key, const MethodEntry*, KeyHash> cache;
    return cache;
}
}  // namespace

bool MethodRegistry::Register(const char* className, IsA isA, TableFn table) {
    Classes().push_back({className, isA, table});
    // A new class can change an earlier answer, above all a cached miss.
    Cache().clear();
    return true;
}

const MethodEntry* MethodRegistry::Find(const Component* component, std::string_view name) {
    if (!component) return nullptr;
    Key key{std::type_index(typeid(*component)), std::string(name)};
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const MethodEntry* found = nullptr;
    for (const auto& c : Classes()) {
        if (!c.isA(component)) continue;
        // A matching class that does not list the name does not end the search, so names listed by
        // a base are found too.
        if (const MethodEntry* e = c.table().Find(name)) {
            found = e;
            break;
        }
    }
    // Misses are stored as null, so an unknown name is scanned for once per type.
    cache.emplace(std::move(key), found);
    return found;
}

std::vector<std::pair<std::string, std::string>> MethodRegistry::AllNames() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& c : Classes()) {
        for (const auto& e : c.table().Entries()) out.emplace_back(c.className, e.name);
    }
    return out;
}

}  // namespace eng
