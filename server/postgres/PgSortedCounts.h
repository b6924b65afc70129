// The numbers of the keys a board counts, kept sorted in tarn-server's memory, so the own place on a
// board of 100,000 records is two binary searches instead of a walk of the index. Every connection
// of every server on the database holds a slot, and each write raises its slot's version of the
// class in the database; kept values are used only while their slot versions are the database's,
// so a write of another server is never missed. This server's writes bring the kept values along.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/StoreSql.h"

namespace tarn::server {

class PgSortedCounts {
  public:
    // Slot -> the number of writes of a class through that slot.
    using Versions = std::map<int, int64_t>;
    // One key's number before and after a write; nullopt where it held no number.
    struct KeyChange {
        std::string key;
        std::optional<long double> before, after;
    };

    // The numeric column's text as a kept number; nullopt for a text that is not one.
    static std::optional<long double> Parse(const char* text);

    // The count of (cls, key) within `bounds` from the values kept, when they hold every write that
    // `versions` (read from the database) count; else nullopt. When the only writes missing are this
    // server's, committed and being brought along, it waits for them (a moment) instead.
    std::optional<int64_t> Count(const std::string& cls, const std::string& key, const Versions& versions,
                                 const std::vector<eng::net::SortedBound>& bounds);
    // Said before the values of a class are read anew: the writes brought along meanwhile are noted,
    // so the values read, which may miss them, catch up in Keep.
    void Reading(const std::string& cls);
    // Keeps the values of (cls, key) as they were at `versions` (unsorted), with every write since
    // that was brought along while they were read. Ends what Reading began.
    void Keep(const std::string& cls, const std::string& key, Versions versions,
              std::vector<long double> values);
    // Ends what Reading began when the values could not be read.
    void Unread(const std::string& cls);

    // A write through `slot` raised the class to `version` there; it commits next.
    void Raised(const std::string& cls, int slot, int64_t version);
    // That write committed with `changes`.
    void Applied(const std::string& cls, int slot, int64_t version, const std::vector<KeyChange>& changes);
    // A write whose outcome is not known: nothing kept of the class is trusted.
    void Drop(const std::string& cls, int slot);

  private:
    // Writes through different slots commit in any order and are brought along in any order: a
    // number taken out before it was put in waits in `missing` for it, so the changes commute.
    struct Kept {
        Versions versions;
        std::vector<long double> values, missing;
    };
    static int64_t VersionOf(const Versions& versions, int slot);
    // Every write the versions read count is in the kept values.
    static bool UpToDate(const Kept& kept, const Versions& versions);
    // Those missing are writes of this server that committed and are being brought along.
    bool OnlyInFlight(const std::string& cls, const Kept& kept, const Versions& versions) const;
    static void Bring(Kept& kept, const std::string& key, const std::vector<KeyChange>& changes);
    struct Noted {
        int slot = 0;
        int64_t version = 0;
        std::vector<KeyChange> changes;
    };
    struct Reads {
        int open = 0;
        std::vector<Noted> noted;
    };

    std::mutex m_Mutex;
    std::condition_variable m_AppliedOne;
    std::map<std::pair<std::string, std::string>, Kept> m_Kept;
    std::map<std::pair<std::string, int>, int64_t> m_Raised;  // the writes in flight: class, slot -> version
    std::map<std::string, Reads> m_Reads;
};

}  // namespace tarn::server
