// Pieces both SQL storages (the embedded store and tarn-server's PostgreSQL one) write alike: a
// condition's operator and an array value read back from its JSON text.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/Query.h"

namespace eng::net {

inline const char* SqlOperator(Condition::Op op) {
    switch (op) {
        case Condition::Op::Equal:
            return "=";
        case Condition::Op::NotEqual:
            return "<>";
        case Condition::Op::Greater:
            return ">";
        case Condition::Op::GreaterOrEqual:
            return ">=";
        case Condition::Op::Less:
            return "<";
        case Condition::Op::LessOrEqual:
            return "<=";
    }
    return "=";
}

// A stored array read back; a damaged element becomes the type's neutral value.
template <typename T>
std::vector<T> ArrayFromJson(const nlohmann::json& j) {
    std::vector<T> out;
    if (!j.is_array()) return out;
    for (const auto& e : j) {
        if constexpr (std::is_same_v<T, std::string>)
            out.push_back(e.is_string() ? e.get<std::string>() : std::string());
        else if constexpr (std::is_same_v<T, bool>)
            out.push_back(e.is_boolean() && e.get<bool>());
        else
            out.push_back(e.is_number() ? e.get<T>() : T{});
    }
    return out;
}

}  // namespace eng::net
