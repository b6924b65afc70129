// A find or count over one class of the backend store: conditions joined by "and", an optional
// descending order by one key, and a limit. Two conditions on one key make a range. A query ordered
// by a key holds only the records whose value of it is a number; equal values go by object id, the
// greater first.
#pragma once

#include <string>
#include <vector>

#include "engine/net/Record.h"

namespace eng::net {

struct Condition {
    enum class Op { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };
    std::string key;  // a key of the class, or "objectId"
    Op op = Op::Equal;
    Value value;
};

class Query {
  public:
    Query() = default;
    explicit Query(std::string className) : m_ClassName(std::move(className)) {}

    Query& WhereEqualTo(std::string key, Value v) {
        return Add(std::move(key), Condition::Op::Equal, std::move(v));
    }
    Query& WhereNotEqualTo(std::string key, Value v) {
        return Add(std::move(key), Condition::Op::NotEqual, std::move(v));
    }
    Query& WhereGreaterThan(std::string key, Value v) {
        return Add(std::move(key), Condition::Op::Greater, std::move(v));
    }
    Query& WhereGreaterThanOrEqualTo(std::string key, Value v) {
        return Add(std::move(key), Condition::Op::GreaterOrEqual, std::move(v));
    }
    Query& WhereLessThan(std::string key, Value v) {
        return Add(std::move(key), Condition::Op::Less, std::move(v));
    }
    Query& WhereLessThanOrEqualTo(std::string key, Value v) {
        return Add(std::move(key), Condition::Op::LessOrEqual, std::move(v));
    }
    Query& OrderByDescending(std::string key) {
        m_OrderKey = std::move(key);
        return *this;
    }
    // At most n records (0 or less: no limit). A count ignores it and counts every match.
    Query& Limit(int n) {
        m_Limit = n;
        return *this;
    }

    const std::string& ClassName() const { return m_ClassName; }
    const std::vector<Condition>& Conditions() const { return m_Conditions; }
    const std::string& OrderKey() const { return m_OrderKey; }
    int LimitCount() const { return m_Limit; }

    // Whether a record of the class meets every condition (the in-process stores' matcher, and
    // the reference the embedded store is tested against).
    bool Matches(const Record& record) const;

  private:
    Query& Add(std::string key, Condition::Op op, Value v) {
        m_Conditions.push_back({std::move(key), op, std::move(v)});
        return *this;
    }
    std::string m_ClassName;
    std::vector<Condition> m_Conditions;
    std::string m_OrderKey;
    int m_Limit = 0;
};

}  // namespace eng::net
