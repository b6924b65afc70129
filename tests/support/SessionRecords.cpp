#include "tests/support/SessionRecords.h"

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveDataPacker.h"
#include "game/core/save/SaveData_CommonSaveData.h"
#include "game/core/save/SaveData_CourseRelease.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_MissionData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/core/save/SaveData_TournamentData.h"

namespace tarn::test {

namespace {
// FNV-1a over the bits of the values.
struct SessionDigest {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
};
}  // namespace

uint64_t WorldDigest() {
    SessionDigest d;
    for (eng::Transform* t : eng::FindObjectsOfType<eng::Transform>()) {
        const eng::Vector3 p = t->position();
        const eng::Quaternion q = t->rotation();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) d.Bytes(&v, sizeof v);
        const char active = t->gameObject()->activeInHierarchy() ? 1 : 0;
        d.Bytes(&active, 1);
    }
    const uint64_t random = eng::Random::StateDigest();
    d.Bytes(&random, sizeof random);
    return d.h;
}

std::vector<std::vector<uint8_t>> PackedSaveRecords(const SaveData& s) {
    std::vector<std::vector<uint8_t>> out;
    using P = SaveDataPacker;
    out.push_back(s.systemData ? P::Pack(*s.systemData) : std::vector<uint8_t>{});
    out.push_back(s.playerData ? P::Pack(*s.playerData) : std::vector<uint8_t>{});
    out.push_back(s.missionData ? P::Pack(*s.missionData) : std::vector<uint8_t>{});
    out.push_back(s.tournamentData ? P::Pack(*s.tournamentData) : std::vector<uint8_t>{});
    out.push_back(s.eventData ? P::Pack(*s.eventData) : std::vector<uint8_t>{});
    out.push_back(s.courseRelease ? P::Pack(*s.courseRelease) : std::vector<uint8_t>{});
    out.push_back(s.commonSaveData ? P::Pack(*s.commonSaveData) : std::vector<uint8_t>{});
    std::vector<uint8_t> fish;
    if (s.fishData) s.fishData->Save(fish);
    out.push_back(fish);
    return out;
}

std::vector<std::vector<uint8_t>> PackedSaveRecordsOnDisk() {
    SaveData reloaded;
    reloaded.Load();
    return PackedSaveRecords(reloaded);
}

namespace {

std::string SessionColumnText(sqlite3_stmt* st, int column) {
    const unsigned char* text = sqlite3_column_text(st, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// A record's place among those of its class: its times, then its keys and values with the store's own
// ids and owners left out, so that two stores of one session sort theirs alike.
std::string SessionSortText(const StoredRecord& r, const std::map<std::string, bool>& ids) {
    std::string text;
    for (const auto& [key, value] : r.fields) {
        // A value that holds one of the store's ids sorts as any id.
        const size_t cut = value.rfind(':');
        const std::string data = cut == std::string::npos ? value : value.substr(cut + 1);
        text += key + "=" + (ids.count(data) ? std::string("<id>") : value) + ";";
    }
    return text;
}

std::vector<const StoredRecord*> SessionSorted(const std::vector<StoredRecord>& records) {
    std::map<std::string, bool> ids;
    for (const StoredRecord& r : records) ids[r.objectId] = true;
    std::vector<std::pair<std::string, const StoredRecord*>> keyed;
    for (const StoredRecord& r : records) keyed.emplace_back(SessionSortText(r, ids), &r);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        return std::tie(x.second->className, x.second->created, x.second->updated, x.first) <
               std::tie(y.second->className, y.second->created, y.second->updated, y.first);
    });
    std::vector<const StoredRecord*> out;
    for (const auto& k : keyed) out.push_back(k.second);
    return out;
}

std::string SessionReplacedText(std::string text, const std::map<std::string, std::string>& idsOfB) {
    for (const auto& [b, a] : idsOfB)
        for (size_t at = text.find(b); at != std::string::npos; at = text.find(b, at + a.size()))
            text.replace(at, b.size(), a);
    return text;
}

}  // namespace

bool DumpStoreFile(const std::string& path, std::vector<StoredRecord>& records, std::string& error) {
    records.clear();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "no memory");
        sqlite3_close(db);
        return false;
    }
    std::map<std::string, size_t> at;
    const auto run = [&](const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
            error = path + ": " + sqlite3_errmsg(db);
            return false;
        }
        int rc = 0;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
        if (rc != SQLITE_DONE) error = path + ": " + sqlite3_errmsg(db);
        sqlite3_finalize(st);
        return rc == SQLITE_DONE;
    };
    bool ok = run("SELECT object_id, class, owner, created, updated FROM records", [&](sqlite3_stmt* st) {
        StoredRecord r;
        r.objectId = SessionColumnText(st, 0);
        r.className = SessionColumnText(st, 1);
        r.owner = SessionColumnText(st, 2);
        r.created = sqlite3_column_int64(st, 3);
        r.updated = sqlite3_column_int64(st, 4);
        at[r.objectId] = records.size();
        records.push_back(std::move(r));
    });
    ok = ok && run("SELECT object_id, key, type, num, data FROM fields", [&](sqlite3_stmt* st) {
             const auto it = at.find(SessionColumnText(st, 0));
             if (it == at.end()) return;
             records[it->second].fields[SessionColumnText(st, 1)] =
                 SessionColumnText(st, 2) + ":" + SessionColumnText(st, 3) + ":" + SessionColumnText(st, 4);
         });
    sqlite3_close(db);
    return ok;
}

std::vector<std::string> SessionStoreDifferences(const std::vector<StoredRecord>& a,
                                                 const std::vector<StoredRecord>& b,
                                                 std::map<std::string, std::string>& idsOfB) {
    std::vector<std::string> out;
    const std::vector<const StoredRecord*> sa = SessionSorted(a), sb = SessionSorted(b);
    if (sa.size() != sb.size())
        out.push_back("the stores hold " + std::to_string(sa.size()) + " and " + std::to_string(sb.size()) +
                      " records");
    const size_t n = std::min(sa.size(), sb.size());
    idsOfB.clear();
    std::map<std::string, std::string> ownersOfB;
    for (size_t i = 0; i < n; ++i) idsOfB[sb[i]->objectId] = sa[i]->objectId;
    for (size_t i = 0; i < n; ++i) {
        const StoredRecord& x = *sa[i];
        const StoredRecord& y = *sb[i];
        const std::string name = x.className + " " + x.objectId;
        if (x.className != y.className) {
            out.push_back(name + ": paired with a record of " + y.className);
            continue;
        }
        // Each installation's token is its own; the pairs must only agree on who owns what.
        const auto [owner, fresh] = ownersOfB.emplace(y.owner, x.owner);
        if (owner->second != x.owner) out.push_back(name + ": owned by another installation");
        if (x.created != y.created || x.updated != y.updated)
            out.push_back(name + ": made at " + std::to_string(x.created) + " and " +
                          std::to_string(y.created) + ", updated at " + std::to_string(x.updated) + " and " +
                          std::to_string(y.updated));
        for (const auto& [key, value] : x.fields) {
            const auto it = y.fields.find(key);
            if (it == y.fields.end())
                out.push_back(name + ": " + key + " only in the first");
            else if (SessionReplacedText(it->second, idsOfB) != value)
                out.push_back(name + ": " + key + " is " + value + " and " + it->second);
        }
        for (const auto& [key, value] : y.fields)
            if (!x.fields.count(key)) out.push_back(name + ": " + key + " only in the second");
    }
    return out;
}

std::string WithIdsOfA(std::string text, const std::map<std::string, std::string>& idsOfB) {
    return SessionReplacedText(std::move(text), idsOfB);
}

std::vector<uint8_t> WithIdsOfA(std::vector<uint8_t> bytes,
                                const std::map<std::string, std::string>& idsOfB) {
    for (const auto& [b, a] : idsOfB) {
        if (b.empty() || a.size() != b.size()) continue;
        for (auto it = std::search(bytes.begin(), bytes.end(), b.begin(), b.end()); it != bytes.end();
             it = std::search(it + ptrdiff_t(b.size()), bytes.end(), b.begin(), b.end()))
            std::copy(a.begin(), a.end(), it);
    }
    return bytes;
}

}  // namespace tarn::test
