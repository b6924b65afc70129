/*
 * Splits calls between one writing connection and a pool of readers on the same file. The
 * constructor opens the writer first, makes the installations table and then fills the pool;
 * m_Open and m_Readers do not change after that, so they are read without a lock. Execute sends
 * calls that only read to a Lease, which lends out one connection, and runs the rest on the writer
 * under m_Mutex. Free readers are handed round under m_PoolMutex, and with no readers at all a
 * Lease falls back to the locked writer.
 */
#include "server/SqliteStorage.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace tarn::server {

namespace {
// The hash is the primary key because every lookup goes by it. A repeated hash or installation
// breaks a constraint, so the insert fails and registration reports it.
const char* kInstallationsSql =
    "CREATE TABLE IF NOT EXISTS installations(token_hash TEXT PRIMARY KEY, installation TEXT NOT NULL "
    "UNIQUE, created INTEGER NOT NULL) WITHOUT ROWID";

// One statement with bound values (texts and integers); the first column's text of its row in `out`
// when asked for. False, with a log line, when it fails.
bool RunBound(sqlite3* db, const char* sql, const std::vector<std::variant<std::string, int64_t>>& params,
              std::optional<std::string>* out) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        eng::Log::Error(eng::Format("tarn-server storage: {0}", sqlite3_errmsg(db)));
        return false;
    }
    for (size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1. SQLITE_TRANSIENT makes it take its own copy of the
        // text.
        if (const auto* text = std::get_if<std::string>(&params[i]))
            sqlite3_bind_text(st, int(i + 1), text->data(), int(text->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_int64(st, int(i + 1), std::get<int64_t>(params[i]));
    }
    const int rc = sqlite3_step(st);
    if (out && rc == SQLITE_ROW) {
        // Copied before the statement is finalized, which ends the life of this pointer. An SQL
        // NULL leaves `out` as it was, as does a query without a row.
        const unsigned char* text = sqlite3_column_text(st, 0);
        if (text) *out = reinterpret_cast<const char*>(text);
    }
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) eng::Log::Error(eng::Format("tarn-server storage: {0}", sqlite3_errmsg(db)));
    sqlite3_finalize(st);
    return ok;
}

// Upper bound on the read connections, whatever the settings ask for.
constexpr int kMostReaders = 32;

// A count the store answers from its sorted numbers of one key (a board's own place): number bounds
// on one key alone. The writer keeps those numbers up to date with each of its writes; a reader would
// have to read them all again after every write, which costs more than the wait for the writer.
bool CountsFromSortedNumbers(const eng::net::Request& request) {
    using eng::net::Condition;
    using eng::net::ValueType;
    const std::vector<Condition>& conditions = request.query.Conditions();
    if (request.kind != eng::net::CallKind::Count || conditions.empty() || conditions[0].key == "objectId")
        return false;
    for (const Condition& c : conditions) {
        if (c.key != conditions[0].key || c.op == Condition::Op::Equal || c.op == Condition::Op::NotEqual)
            return false;
        switch (eng::net::TypeOf(c.value)) {
            case ValueType::Int32:
            case ValueType::Int64:
            case ValueType::Bool:
            case ValueType::Date:
                break;
            case ValueType::Double:
                if (std::isnan(std::get<double>(c.value))) return false;
                break;
            case ValueType::Float:
                if (std::isnan(std::get<float>(c.value))) return false;
                break;
            default:
                return false;
        }
    }
    return true;
}

// Calls that cannot write and go to a reader: the takeover's fetch hands records over, so it is no
// read.
bool GoesToAReader(const eng::net::Request& request) {
    // A kind not listed goes to the writer, so a newly added call runs under the write lock until
    // it is shown to be a pure read.
    switch (request.kind) {
        case eng::net::CallKind::Fetch:
        case eng::net::CallKind::Find:
            return true;
        case eng::net::CallKind::Count:
            return !CountsFromSortedNumbers(request);
        default:
            return false;
    }
}

eng::net::Answer NotOpen() {
    eng::net::Answer a;
    a.error = eng::net::Error{eng::net::Error::Code::StoreFailure, "the storage could not be opened"};
    return a;
}
}  // namespace

// Lends one connection for the lifetime of the object. The caller must not keep the reference from
// Store() beyond it, since another thread may then hold the same connection.
class SqliteStorage::Lease {
  public:
    explicit Lease(SqliteStorage& storage) : m_Storage(storage) {
        if (m_Storage.m_Readers.empty()) {
            // The lock is kept in a member, so the writer stays reserved until the Lease is
            // destroyed.
            m_Writer = std::unique_lock<std::mutex>(m_Storage.m_Mutex);
            m_Store = &m_Storage.m_Store;
            return;
        }
        std::unique_lock<std::mutex> pool(m_Storage.m_PoolMutex);
        // Blocks while all readers are lent out. The condition is tested under the pool lock, so
        // two threads cannot take the same reader.
        m_Storage.m_PoolFree.wait(pool, [&] { return !m_Storage.m_Free.empty(); });
        m_Store = m_Storage.m_Free.back();
        m_Storage.m_Free.pop_back();
        m_Reader = true;
    }
    ~Lease() {
        if (!m_Reader) return;
        {
            std::lock_guard<std::mutex> pool(m_Storage.m_PoolMutex);
            m_Storage.m_Free.push_back(m_Store);
        }
        // One reader came back, so one waiter is enough. The pool lock is already released, and
        // the woken thread can take it at once.
        m_Storage.m_PoolFree.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    eng::net::SqliteStore& Store() { return *m_Store; }

  private:
    SqliteStorage& m_Storage;
    std::unique_lock<std::mutex> m_Writer;
    eng::net::SqliteStore* m_Store = nullptr;
    bool m_Reader = false;
};

SqliteStorage::SqliteStorage(eng::net::Schema schema, StorageOptions options, int64_t nowMs)
    : m_Store(std::move(schema), eng::net::SqliteStore::Options{options.address, options.seed, true}, nowMs) {
    // m_Open stays false on this path and on a failed table, and every call below then answers
    // with a failure.
    if (!m_Store.IsOpen()) return;
    char* message = nullptr;
    if (sqlite3_exec(m_Store.Connection(), kInstallationsSql, nullptr, nullptr, &message) != SQLITE_OK) {
        eng::Log::Error(eng::Format("tarn-server storage: the installations table cannot be made ({0})",
                                    message ? message : "unknown error"));
        sqlite3_free(message);
        return;
    }
    m_Open = true;
    // These addresses get no readers; the store is open all the same, and its reads take turns on
    // the writer.
    if (options.address.empty() || options.address == ":memory:" || options.address.rfind("file:", 0) == 0)
        return;
    // The writer made the file and its tables above; readers only open it.
    const int wanted = std::clamp(options.connections, 0, kMostReaders);
    for (int i = 0; i < wanted; ++i) {
        auto reader = std::make_unique<eng::net::SqliteStore>(
            m_Store.GetSchema(), eng::net::SqliteStore::Options{options.address, nullptr, false, true},
            nowMs);
        // A failed reader does not fail the store. If the fourth of 8 cannot open, i is 3 and
        // three readers serve; if the first cannot, reads use the writer.
        if (!reader->IsOpen()) {
            eng::Log::Warning(
                eng::Format("tarn-server storage: {0} of {1} read connections open; reads share "
                            "the rest",
                            i, wanted));
            break;
        }
        // m_Readers owns the connection, while m_Free only lists which ones are idle.
        m_Free.push_back(reader.get());
        m_Readers.push_back(std::move(reader));
    }
}

// Members go in reverse order of declaration, so the readers close before the writer.
SqliteStorage::~SqliteStorage() = default;

bool SqliteStorage::RegisterInstallation(const std::string& installation, const std::string& tokenHash,
                                         int64_t nowMs) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Open) return false;
    // The values follow the table's column order: hash, installation, time of creation.
    return RunBound(m_Store.Connection(), "INSERT INTO installations VALUES(?,?,?)",
                    {tokenHash, installation, nowMs}, nullptr);
}

std::optional<std::string> SqliteStorage::InstallationOf(const std::string& tokenHash) {
    if (!m_Open) return std::nullopt;
    Lease lease(*this);
    std::optional<std::string> found;
    RunBound(lease.Store().Connection(), "SELECT installation FROM installations WHERE token_hash=?",
             {tokenHash}, &found);
    return found;
}

eng::net::Answer SqliteStorage::Execute(const eng::net::Request& request, const std::string& installation,
                                        int64_t nowMs) {
    if (!m_Open) return NotOpen();
    if (GoesToAReader(request)) {
        // Held until the answer has been built, then given back on return.
        Lease lease(*this);
        return lease.Store().Execute(request, installation, nowMs);
    }
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Store.Execute(request, installation, nowMs);
}

}  // namespace tarn::server
