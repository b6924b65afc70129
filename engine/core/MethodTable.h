// Calls by method name. A class lists the methods that may be called by name once, at the end of
// its body:
//     TARN_METHODS(Fade, FadeOut, FadeIn)
// SendMessage, Invoke, button targets, tween and fade completions and animation events all resolve
// through these tables. A listed method takes nothing, one text, one int or one float, or returns a
// Coroutine (then it can be started by name).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/MacroForEach.h"

namespace eng {

class Component;
class Coroutine;

struct MethodEntry {
    enum class Kind { Void, Text, Int, Float, Coroutine };
    MethodEntry() = default;
    explicit MethodEntry(std::string n) : name(std::move(n)) {}
    std::string name;
    Kind kind = Kind::Void;
    std::function<void(Component*)> callVoid;
    std::function<void(Component*, const std::string&)> callText;
    std::function<void(Component*, int)> callInt;
    std::function<void(Component*, float)> callFloat;
    std::function<Coroutine(Component*)> callCoroutine;

    // Calls with the argument the entry takes: the text as it is, or parsed as a number; a method
    // without a parameter ignores the text.
    void Call(Component* target, const std::string& arg = {}) const;
};

class MethodTable {
  public:
    const MethodEntry* Find(std::string_view name) const;
    const std::vector<MethodEntry>& Entries() const { return m_Entries; }

    template <typename Class, typename... Ptrs>
    static MethodTable Make(const char* names, Ptrs... ptrs) {
        MethodTable table;
        std::vector<std::string> split = SplitNames(names);
        size_t i = 0;
        (table.m_Entries.push_back(MakeEntry<Class>(split[i++], ptrs)), ...);
        return table;
    }

  private:
    static std::vector<std::string> SplitNames(const char* names);

    template <typename Class>
    static Class* Self(Component* c) {
        return static_cast<Class*>(c);
    }
    template <typename Class, typename C>
    static MethodEntry MakeEntry(std::string name, void (C::*p)()) {
        MethodEntry e{std::move(name)};
        e.callVoid = [p](Component* c) { (Self<Class>(c)->*p)(); };
        return e;
    }
    template <typename Class, typename C, typename Arg>
    static MethodEntry MakeEntry(std::string name, void (C::*p)(Arg)) {
        MethodEntry e{std::move(name)};
        using A = std::remove_cvref_t<Arg>;
        if constexpr (std::is_same_v<A, std::string>) {
            e.kind = MethodEntry::Kind::Text;
            e.callText = [p](Component* c, const std::string& s) { (Self<Class>(c)->*p)(s); };
        } else if constexpr (std::is_integral_v<A>) {
            e.kind = MethodEntry::Kind::Int;
            e.callInt = [p](Component* c, int v) { (Self<Class>(c)->*p)(A(v)); };
        } else {
            static_assert(std::is_floating_point_v<A>, "a method called by name takes text, int or float");
            e.kind = MethodEntry::Kind::Float;
            e.callFloat = [p](Component* c, float v) { (Self<Class>(c)->*p)(A(v)); };
        }
        return e;
    }
    template <typename Class, typename C, typename R>
    requires std::is_same_v<R, Coroutine>
    static MethodEntry MakeEntry(std::string name, R (C::*p)()) {
        MethodEntry e{std::move(name)};
        e.kind = MethodEntry::Kind::Coroutine;
        e.callCoroutine = [p](Component* c) { return (Self<Class>(c)->*p)(); };
        return e;
    }

    std::vector<MethodEntry> m_Entries;
};

// All classes' tables; finds the entry of a name for a component's dynamic type (cached).
class MethodRegistry {
  public:
    using IsA = bool (*)(const Component*);
    using TableFn = const MethodTable& (*)();
    static bool Register(const char* className, IsA isA, TableFn table);
    // The method of this name that the component's class (or one of its bases) lists, or null.
    static const MethodEntry* Find(const Component* component, std::string_view name);
    // Every registered (class, method) pair, for the test that checks the names the game passes.
    static std::vector<std::pair<std::string, std::string>> AllNames();
};

}  // namespace eng

#define TARN_METHOD_PTR_(Class, m) &Class::m

#define TARN_METHODS(Class, ...)                                                 \
  public:                                                                        \
    static const ::eng::MethodTable& TarnMethodTable() {                         \
        static const ::eng::MethodTable table = ::eng::MethodTable::Make<Class>( \
            #__VA_ARGS__, TARN_FOR_EACH(TARN_METHOD_PTR_, Class, __VA_ARGS__));  \
        return table;                                                            \
    }                                                                            \
    static bool TarnIsA(const ::eng::Component* c) {                             \
        return dynamic_cast<const Class*>(c) != nullptr;                         \
    }                                                                            \
    static inline const bool tarnMethodsRegistered_ =                            \
        ::eng::MethodRegistry::Register(#Class, &Class::TarnIsA, &Class::TarnMethodTable)
