#include "server/SqliteStorage.h"

#include <sqlite3.h>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace tarn::server {

namespace {
const char* kInstallationsSql =
    "CREATE TABLE IF NOT EXISTS installations(token_hash TEXT PRIMARY KEY, installation TEXT NOT NULL "
    "UNIQUE, created INTEGER NOT NULL) WITHOUT ROWID";

// One statement with text parameters; its first column's text in `out` when asked for.
bool RunText(sqlite3* db, const char* sql, std::initializer_list<const std::string*> params,
             std::optional<std::string>* out, int64_t number = 0) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        eng::Log::Error(eng::Format("tarn-server storage: {0}", sqlite3_errmsg(db)));
        return false;
    }
    int i = 1;
    for (const std::string* p : params) {
        sqlite3_bind_text(st, i++, p->data(), int(p->size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_bind_parameter_count(st) >= i) sqlite3_bind_int64(st, i, number);
    const int rc = sqlite3_step(st);
    if (out && rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        if (text) *out = reinterpret_cast<const char*>(text);
    }
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) eng::Log::Error(eng::Format("tarn-server storage: {0}", sqlite3_errmsg(db)));
    sqlite3_finalize(st);
    return ok;
}
}  // namespace

SqliteStorage::SqliteStorage(eng::net::Schema schema, StorageOptions options, int64_t nowMs)
    : m_Store(std::move(schema), eng::net::SqliteStore::Options{options.address, options.seed}, nowMs) {
    if (!m_Store.IsOpen()) return;
    char* message = nullptr;
    if (sqlite3_exec(m_Store.Connection(), kInstallationsSql, nullptr, nullptr, &message) != SQLITE_OK) {
        eng::Log::Error(eng::Format("tarn-server storage: the installations table cannot be made ({0})",
                                    message ? message : "unknown error"));
        sqlite3_free(message);
        return;
    }
    m_Open = true;
}

bool SqliteStorage::RegisterInstallation(const std::string& installation, const std::string& tokenHash,
                                         int64_t nowMs) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Open) return false;
    return RunText(m_Store.Connection(), "INSERT INTO installations VALUES(?,?,?)", {&tokenHash, &installation},
                   nullptr, nowMs);
}

std::optional<std::string> SqliteStorage::InstallationOf(const std::string& tokenHash) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Open) return std::nullopt;
    std::optional<std::string> found;
    RunText(m_Store.Connection(), "SELECT installation FROM installations WHERE token_hash=?", {&tokenHash},
            &found);
    return found;
}

eng::net::Answer SqliteStorage::Execute(const eng::net::Request& request, const std::string& installation,
                                        int64_t nowMs) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Open) {
        eng::net::Answer a;
        a.error = eng::net::Error{eng::net::Error::Code::StoreFailure, "the storage could not be opened"};
        return a;
    }
    return m_Store.Execute(request, installation, nowMs);
}

}  // namespace tarn::server
