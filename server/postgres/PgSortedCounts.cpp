/*
 * Answers range counts from sorted numbers held in memory, one list per class and key, each tagged
 * with the slot versions it includes. A reader calls Reading, queries the database, then calls
 * Keep or Unread; a writer calls Raised before its commit and Applied or Drop after it. Count
 * answers only when a list has reached the versions its caller has just read. One mutex guards the
 * lists, the writes in flight and the noted writes.
 */
#include "server/postgres/PgSortedCounts.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace tarn::server {

namespace {

// A number not there yet becomes a debt: taking out 7 first leaves `missing` {7}, and a later
// PutIn of 7 cancels it instead of adding to `values`. One equal entry goes per call, so
// duplicates keep their count.
void TakeOut(std::vector<long double>& values, std::vector<long double>& missing, long double n) {
    auto at = std::lower_bound(values.begin(), values.end(), n);
    if (at != values.end() && *at == n)
        values.erase(at);
    else
        eng::net::InsertSorted(missing, n);
}

void PutIn(std::vector<long double>& values, std::vector<long double>& missing, long double n) {
    auto at = std::lower_bound(missing.begin(), missing.end(), n);
    if (at != missing.end() && *at == n)
        missing.erase(at);
    else
        eng::net::InsertSorted(values, n);
}

}  // namespace

std::optional<long double> PgSortedCounts::Parse(const char* text) {
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    // strtold rounds correctly, so two texts of one decimal give one number and the order holds.
    const long double n = std::strtold(text, &end);
    // Anything left over, as in "12x", makes the text no number; a NaN would break the order the
    // binary searches rely on.
    if (end == text || *end != '\0' || std::isnan(n)) return std::nullopt;
    return n;
}

int64_t PgSortedCounts::VersionOf(const Versions& versions, int slot) {
    auto it = versions.find(slot);
    return it == versions.end() ? 0 : it->second;
}

// A slot absent from `kept` stands at version 0, and being ahead passes: kept 5 against 4 read is
// up to date.
bool PgSortedCounts::UpToDate(const Kept& kept, const Versions& versions) {
    for (const auto& [slot, version] : versions)
        if (VersionOf(kept.versions, slot) < version) return false;
    return true;
}

bool PgSortedCounts::OnlyInFlight(const std::string& cls, const Kept& kept, const Versions& versions) const {
    for (const auto& [slot, version] : versions) {
        const int64_t had = VersionOf(kept.versions, slot);
        if (had >= version) continue;
        auto raised = m_Raised.find({cls, slot});
        // Worth waiting for only when one write behind and that write is the one Raised noted:
        // kept 4, read 5, raised 5. Kept 3 is not.
        if (had != version - 1 || raised == m_Raised.end() || raised->second != version) return false;
    }
    return true;
}

std::optional<int64_t> PgSortedCounts::Count(const std::string& cls, const std::string& key,
                                             const Versions& versions,
                                             const std::vector<eng::net::SortedBound>& bounds) {
    std::unique_lock<std::mutex> lock(m_Mutex);
    auto find = [&]() -> Kept* {
        auto it = m_Kept.find({cls, key});
        return it == m_Kept.end() ? nullptr : &it->second;
    };
    // Values kept past the versions read (writes of this server since) are as good: the count is of
    // a moment later. Values behind them only by writes of this server being brought along wait.
    Kept* kept = find();
    if (kept && !UpToDate(*kept, versions) && OnlyInFlight(cls, *kept, versions)) {
        // The wait releases the mutex, so the entry may be replaced or erased meanwhile; it is
        // looked up anew in the predicate and again afterwards.
        m_AppliedOne.wait_for(lock, std::chrono::milliseconds(200), [&] {
            Kept* now = find();
            return !now || UpToDate(*now, versions) || !OnlyInFlight(cls, *now, versions);
        });
        kept = find();
    }
    if (!kept || !UpToDate(*kept, versions)) return std::nullopt;
    // Debts are subtracted: values {5, 8} with missing {7} and the bound "above 4" give 2 - 1 = 1.
    return eng::net::CountInSorted(kept->values, bounds) - eng::net::CountInSorted(kept->missing, bounds);
}

void PgSortedCounts::Reading(const std::string& cls) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    ++m_Reads[cls].open;
}

void PgSortedCounts::Keep(const std::string& cls, const std::string& key, Versions versions,
                          std::vector<long double> values) {
    std::sort(values.begin(), values.end());
    std::lock_guard<std::mutex> lock(m_Mutex);
    Kept kept{std::move(versions), std::move(values), {}};
    Reads& reads = m_Reads[cls];
    // Per slot the writes were noted in the order they committed; those the read saw are skipped.
    for (const Noted& n : reads.noted) {
        int64_t& had = kept.versions[n.slot];
        // With values read at version 4, a noted 4 is skipped and 5 is brought along, after which
        // 6 fits.
        if (n.version != had + 1) continue;
        Bring(kept, key, n.changes);
        had = n.version;
    }
    // The last open read of a class also discards its noted writes; `reads` dangles after the
    // erase.
    if (--reads.open <= 0) m_Reads.erase(cls);
    m_Kept[{cls, key}] = std::move(kept);
}

void PgSortedCounts::Unread(const std::string& cls) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto reads = m_Reads.find(cls);
    if (reads != m_Reads.end() && --reads->second.open <= 0) m_Reads.erase(reads);
}

void PgSortedCounts::Bring(Kept& kept, const std::string& key, const std::vector<KeyChange>& changes) {
    for (const KeyChange& c : changes) {
        if (c.key != key) continue;
        if (c.before) TakeOut(kept.values, kept.missing, *c.before);
        if (c.after) PutIn(kept.values, kept.missing, *c.after);
    }
}

void PgSortedCounts::Raised(const std::string& cls, int slot, int64_t version) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Raised[{cls, slot}] = version;
}

void PgSortedCounts::Applied(const std::string& cls, int slot, int64_t version,
                             const std::vector<KeyChange>& changes) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Raised.erase({cls, slot});
    // Waiters need the mutex to go on, so they see the lists as updated below.
    m_AppliedOne.notify_all();
    auto reads = m_Reads.find(cls);
    if (reads != m_Reads.end()) reads->second.noted.push_back({slot, version, changes});
    // The empty key sorts first within a class, so the walk starts at the class's first list.
    for (auto it = m_Kept.lower_bound({cls, std::string()}); it != m_Kept.end() && it->first.first == cls;) {
        Kept& kept = it->second;
        int64_t& had = kept.versions[slot];
        if (had >= version) {  // read after the write committed: it is in them
            ++it;
            continue;
        }
        // Kept from before a write of this slot that was not seen: read anew at the next count.
        if (had != version - 1) {
            it = m_Kept.erase(it);
            continue;
        }
        Bring(kept, it->first.second, changes);
        had = version;
        ++it;
    }
}

void PgSortedCounts::Drop(const std::string& cls, int slot) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Raised.erase({cls, slot});
    m_AppliedOne.notify_all();
    for (auto it = m_Kept.lower_bound({cls, std::string()}); it != m_Kept.end() && it->first.first == cls;)
        it = m_Kept.erase(it);
}

}  // namespace tarn::server
