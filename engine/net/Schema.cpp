/*
 * Decides which class and key names a store accepts, from character tests and the schema's own
 * lists, without changing any state.
 */
#include "engine/net/Schema.h"

namespace eng::net {

namespace {
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

const ClassRule* Schema::RuleOf(const std::string& className) const {
    if (className.empty() || className.size() > 64) return nullptr;
    for (char c : className)
        if (!IsNameChar(c)) return nullptr;
    // The first match in list order wins, so an exact name must stand before a prefix that also
    // covers it. With the prefix "Board_", "Board_7" matches but "Board_" alone does not.
    for (const ClassRule& rule : classes) {
        if (!rule.isPrefix) {
            if (className == rule.name) return &rule;
        } else if (className.size() > rule.name.size() &&
                   className.compare(0, rule.name.size(), rule.name) == 0) {
            return &rule;
        }
    }
    return nullptr;
}

bool Schema::IsOperatorKey(const std::string& className, const std::string& key) const {
    for (const OperatorKey& k : operatorKeys)
        if (k.className == className && k.key == key) return true;
    return false;
}

bool Schema::IsValidKeyName(const std::string& key) {
    if (key.empty() || key.size() > 64) return false;
    if (!((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= 'A' && key[0] <= 'Z'))) return false;
    for (char c : key)
        if (!IsNameChar(c)) return false;
    return true;
}

}  // namespace eng::net
