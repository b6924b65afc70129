// Pieces both SQL storages (the embedded store and tarn-server's PostgreSQL one) write alike: a
// condition's operator, an array value read back from its JSON text, and a count over a key's
// values kept sorted.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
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

// A board's own place counts the records above a score, which over an index is a walk of every entry
// above it. Both stores keep the values of a counted key sorted in memory, so the count is binary
// searches: the values of `sorted` within every bound (the bounds' operators are all ranges).
using SortedBound = std::pair<Condition::Op, long double>;
inline int64_t CountInSorted(const std::vector<long double>& sorted, const std::vector<SortedBound>& bounds) {
    auto from = sorted.begin(), to = sorted.end();
    for (const auto& [op, b] : bounds) {
        switch (op) {
            case Condition::Op::Greater:
                from = std::max(from, std::upper_bound(sorted.begin(), sorted.end(), b));
                break;
            case Condition::Op::GreaterOrEqual:
                from = std::max(from, std::lower_bound(sorted.begin(), sorted.end(), b));
                break;
            case Condition::Op::Less:
                to = std::min(to, std::lower_bound(sorted.begin(), sorted.end(), b));
                break;
            case Condition::Op::LessOrEqual:
                to = std::min(to, std::upper_bound(sorted.begin(), sorted.end(), b));
                break;
            default:
                break;
        }
    }
    return from < to ? int64_t(to - from) : 0;
}

// Takes `n` out of and into sorted values, as a write replaces one number with another.
inline void EraseSorted(std::vector<long double>& sorted, long double n) {
    auto at = std::lower_bound(sorted.begin(), sorted.end(), n);
    if (at != sorted.end() && *at == n) sorted.erase(at);
}
inline void InsertSorted(std::vector<long double>& sorted, long double n) {
    sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), n), n);
}

}  // namespace eng::net
