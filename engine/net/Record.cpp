/*
 * Ranks values for the store's comparisons and holds a record's keys together with the marks that
 * say which of them were set. Compare brings both sides to a Number through AsNumber, or compares
 * two texts directly. Set and Remove keep the values and the change marks in step, SetStoreState
 * clears the marks, and the typed getters go through Find, so reading never adds a key.
 */
#include "engine/net/Record.h"

#include <cmath>
#include <limits>

namespace eng::net {

namespace {
// Integral numbers as int64; floating ones as long double, whose 64-bit mantissa holds every
// int64 exactly, so an int64 compares with a double without rounding either.
struct Number {
    bool integral = true;
    int64_t i = 0;
    long double f = 0;
};
std::optional<Number> AsNumber(const Value& v) {
    Number n;
    if (auto p = std::get_if<int32_t>(&v)) {
        n.i = *p;
    } else if (auto p = std::get_if<int64_t>(&v)) {
        n.i = *p;
    } else if (auto p = std::get_if<bool>(&v)) {
        n.i = *p ? 1 : 0;
    } else if (auto p = std::get_if<DateTime>(&v)) {
        n.i = p->ms;
    } else if (auto p = std::get_if<double>(&v)) {
        // NaN has no place in an order, so it answers like a text or an array: no number, and
        // Compare gives nullopt.
        if (std::isnan(*p)) return std::nullopt;
        n.integral = false;
        n.f = *p;
    } else if (auto p = std::get_if<float>(&v)) {
        if (std::isnan(*p)) return std::nullopt;
        n.integral = false;
        n.f = *p;
    } else {
        return std::nullopt;
    }
    return n;
}
template <typename T>
int Sign(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace

// Judges by type alone, so a double holding NaN is a number here although Compare refuses it.
bool IsNumber(const Value& v) {
    switch (TypeOf(v)) {
        case ValueType::Int32:
        case ValueType::Int64:
        case ValueType::Double:
        case ValueType::Float:
        case ValueType::Bool:
        case ValueType::Date:
            return true;
        default:
            return false;
    }
}

std::optional<int> Compare(const Value& a, const Value& b) {
    if (auto sa = std::get_if<std::string>(&a)) {
        // Sign cuts the result of compare, which may be any positive or negative int, to -1, 0 or
        // 1.
        if (auto sb = std::get_if<std::string>(&b)) return Sign(sa->compare(*sb), 0);
        return std::nullopt;
    }
    std::optional<Number> na = AsNumber(a), nb = AsNumber(b);
    if (!na || !nb) return std::nullopt;
    if (na->integral && nb->integral) return Sign(na->i, nb->i);
    // Converting to double would round: 9007199254740993 against the double 9007199254740992 would
    // come out equal, while here the answer is 1.
    const long double fa = na->integral ? (long double)na->i : na->f;
    const long double fb = nb->integral ? (long double)nb->i : nb->f;
    return Sign(fa, fb);
}

void Record::Set(const std::string& key, Value value) {
    m_Values[key] = std::move(value);
    m_Changed.insert(key);
}

const Value* Record::Find(const std::string& key) const {
    auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : &it->second;
}

// Dropping the mark with the value keeps every changed key findable. The removal itself leaves no
// mark, so a later update does not mention the key.
void Record::Remove(const std::string& key) {
    m_Values.erase(key);
    m_Changed.erase(key);
}

std::optional<std::string> Record::GetString(const std::string& key) const {
    if (auto p = GetAs<std::string>(key)) return *p;
    return std::nullopt;
}

std::optional<int64_t> Record::GetInteger(const std::string& key) const {
    const Value* v = Find(key);
    if (!v) return std::nullopt;
    if (auto p = std::get_if<int32_t>(v)) return *p;
    if (auto p = std::get_if<int64_t>(v)) return *p;
    // A double of 3.0 gives 3 and 3.5 gives nullopt; bools and dates are not taken, unlike in
    // Compare.
    double d = 0;
    if (auto p = std::get_if<double>(v))
        d = *p;
    else if (auto p = std::get_if<float>(v))
        d = *p;
    else
        return std::nullopt;
    // 2^63 as a double is out of range; everything below it converts exactly once whole.
    if (!std::isfinite(d) || d != std::trunc(d) || d < -9.2233720368547758e18 || d >= 9.2233720368547758e18)
        return std::nullopt;
    return int64_t(d);
}

std::optional<double> Record::GetNumber(const std::string& key) const {
    const Value* v = Find(key);
    if (!v) return std::nullopt;
    if (auto p = std::get_if<int32_t>(v)) return double(*p);
    // An int64 beyond 2^53 may be rounded to the nearest double here.
    if (auto p = std::get_if<int64_t>(v)) return double(*p);
    if (auto p = std::get_if<double>(v)) return *p;
    if (auto p = std::get_if<float>(v)) return double(*p);
    return std::nullopt;
}

std::optional<bool> Record::GetBool(const std::string& key) const {
    if (auto p = GetAs<bool>(key)) return *p;
    return std::nullopt;
}

void Record::SetStoreState(std::string objectId, DateTime created, DateTime updated) {
    m_ObjectId = std::move(objectId);
    m_CreateDate = created;
    m_UpdateDate = updated;
    m_Changed.clear();
}

}  // namespace eng::net
