// The classes a store accepts and the access rule of each. Class names are checked against this
// list (exact names, or a prefix followed by a suffix of letters, digits and '_'), key names against
// one pattern, so nothing a peer or a file sends can name a table or a column of its own.
#pragma once

#include <string>
#include <vector>

namespace eng::net {

enum class ClassAccess {
    // Every installation reads; each record is updated and deleted only by the installation that
    // made it. The operator's seeded records of such a class (shared entrants everyone keeps
    // current) may be updated by any installation while their sharedRecordKey stays empty.
    Owned,
    // The operator's settings: read by all, written only by seeding, except the one key that the
    // game writes back to learn the server clock.
    Settings,
    // Never read by a client: found only through the password-checked takeover fetch. Made and kept
    // by its owner; another installation may only write the answer key of a record it found.
    Takeover,
};

struct ClassRule {
    std::string name;  // the exact class name, or the prefix when isPrefix
    bool isPrefix = false;
    ClassAccess access = ClassAccess::Owned;
};

// A key of an Owned class that only the operator gives a value (a gift, an order): its owner may
// write 0 to it, to make the record or to mark the order done, and nothing else.
struct OperatorKey {
    std::string className;
    std::string key;
};

struct Schema {
    std::vector<ClassRule> classes;
    std::vector<OperatorKey> operatorKeys;
    std::string settingsWritableKey;  // Settings: the key a client may write back
    std::string sharedRecordKey;      // Owned: empty in a seeded record any installation may update
    std::string takeoverIdKey;        // Takeover: the key holding the id that the fetch looks up
    std::string takeoverPasswordKey;  // Takeover: kept only as a salted hash, never answered
    std::string takeoverAnswerKey;    // Takeover: the key another installation may write
    int takeoverMaxFailures = 5;      // wrong passwords in a row before an id is held
    int64_t takeoverHoldMs = 15 * 60 * 1000;

    bool IsOperatorKey(const std::string& className, const std::string& key) const;
    // The rule of a class, or null when the class is not one of the game's.
    const ClassRule* RuleOf(const std::string& className) const;
    // Letters, digits and '_', starting with a letter, at most 64 characters.
    static bool IsValidKeyName(const std::string& key);
};

}  // namespace eng::net
