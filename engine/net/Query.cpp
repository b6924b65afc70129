#include "engine/net/Query.h"

namespace eng::net {

bool Query::Matches(const Record& record) const {
    for (const Condition& c : m_Conditions) {
        std::optional<int> cmp;
        if (c.key == "objectId") {
            cmp = Compare(Value(record.ObjectId()), c.value);
        } else if (const Value* v = record.Find(c.key)) {
            cmp = Compare(*v, c.value);
        }
        // A missing key or a value of another kind meets no condition, "not equal" neither: the
        // server stores compare that way too.
        if (!cmp) return false;
        switch (c.op) {
            case Condition::Op::Equal:
                if (*cmp != 0) return false;
                break;
            case Condition::Op::NotEqual:
                if (*cmp == 0) return false;
                break;
            case Condition::Op::Greater:
                if (*cmp <= 0) return false;
                break;
            case Condition::Op::GreaterOrEqual:
                if (*cmp < 0) return false;
                break;
            case Condition::Op::Less:
                if (*cmp >= 0) return false;
                break;
            case Condition::Op::LessOrEqual:
                if (*cmp > 0) return false;
                break;
        }
    }
    return true;
}

}  // namespace eng::net
