// What every store of the game enforces the same way: the access rule of each class, the takeover
// password kept as a salted hash and the hold on an id after repeated wrong passwords, and the
// object ids the stores give. Shared so the in-process and the embedded store cannot disagree.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/net/Backend.h"

namespace eng::net::rules {

// 16 letters and digits from the secure random generator.
std::string NewObjectId();
// The password as a store keeps it: "sha256$<salt>$<digest>", both in hex.
std::string HashPassword(const std::string& password);
bool CheckPassword(const std::string& stored, const std::string& password);
// Replaces a takeover record's password with its hash before it is stored.
void HashTakeoverPassword(const Schema& schema, const ClassRule& rule, Record& record);
// Takes the password key out of a record on its way to a client.
void StripSecrets(const Schema& schema, const ClassRule& rule, Record& record);

// `existingOwner` is null when the save creates a record.
std::optional<Error> CheckSave(const Schema& schema, const ClassRule& rule, const std::string* existingOwner,
                               const std::string& installation, const Record& record);
std::optional<Error> CheckDelete(const ClassRule& rule, const std::string& owner,
                                 const std::string& installation);
// Fetch, find and count.
std::optional<Error> CheckRead(const ClassRule& rule);
// Whether a right takeover password moves the issuer's records to the fetching installation: the
// receiving device goes on with the issuer's profile and record ids, so it must be able to update
// them. The operator's records (no owner) never move, nor does a device's read of its own answer.
// The takeover records themselves stay with the issuer, who reads the answer and deletes them.
bool HandsOverOnTakeover(const std::string& issuer, const std::string& fetcher);

// Wrong passwords per takeover id: after schema.takeoverMaxFailures in a row the id is held for
// schema.takeoverHoldMs of the store's clock, and even the right password is refused meanwhile.
class TakeoverGuard {
  public:
    std::optional<Error> Check(const Schema& schema, const std::string& id, int64_t nowMs) const;
    void Failed(const Schema& schema, const std::string& id, int64_t nowMs);
    void Succeeded(const std::string& id) { m_Ids.erase(id); }

  private:
    struct Entry {
        int failures = 0;
        int64_t heldUntil = 0;
    };
    std::map<std::string, Entry> m_Ids;
};

}  // namespace eng::net::rules
