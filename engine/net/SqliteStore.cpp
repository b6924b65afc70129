/*
 * Carries out a store's calls on one SQLite file, with one row per record in records and one row
 * per key in fields. SqliteStore's constructor opens and checks the file, replaces it if it must,
 * and seeds a new one. After that SqliteStore::Execute opens the transaction a call needs and
 * hands the call to a short-lived Executor, which applies the schema's rules and runs the SQL.
 * Both share one Db, holding the connection, cached statements, takeover guard and sorted numbers.
 * An SQL error travels as a thrown Failure to Seed or Execute, which roll back.
 */
#include "engine/net/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/StoreRules.h"
#include "engine/net/StoreSql.h"

namespace eng::net {

namespace {

// Stored in meta at the end of seeding and compared at every open. A file with another nonzero
// number counts as unusable, so the writer sets it aside as .corrupt and seeds a new one: raising
// this number does that to every existing store.
constexpr int kFormat = 1;

// The writer runs this at every open, so each statement must do nothing when its object exists.
// The num column has no declared type, so SQLite keeps the kind that was bound and the text "12"
// does not become the number 12. Rows of fields repeat the class so that one index on class, key
// and num serves a query; as the table has no rowid, the index entries also carry object_id, which
// settles ties in a sorted result.
const char* kCreateSql = R"sql(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS records(object_id TEXT PRIMARY KEY, class TEXT NOT NULL, owner TEXT NOT NULL,
                                   created INTEGER NOT NULL, updated INTEGER NOT NULL) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS records_by_class ON records(class, object_id);
CREATE TABLE IF NOT EXISTS fields(object_id TEXT NOT NULL, key TEXT NOT NULL, class TEXT NOT NULL,
                                  type INTEGER NOT NULL, num, data TEXT,
                                  PRIMARY KEY(object_id, key)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS fields_by_value ON fields(class, key, num);
)sql";

// A number's column value: integers (bools and dates too) as INTEGER, floating values as REAL, texts
// as TEXT; arrays go as JSON into `data`.
void BindValue(sqlite3_stmt* st, int i, const Value& v) {
    // Serves both the stored values and the values a query compares them with, so the two sides
    // take the same form: true is the integer 1 in a row and in a condition.
    switch (TypeOf(v)) {
        case ValueType::String: {
            const std::string& s = std::get<std::string>(v);
            sqlite3_bind_text(st, i, s.data(), int(s.size()), SQLITE_TRANSIENT);
            return;
        }
        case ValueType::Int32:
            sqlite3_bind_int64(st, i, std::get<int32_t>(v));
            return;
        case ValueType::Int64:
            sqlite3_bind_int64(st, i, std::get<int64_t>(v));
            return;
        case ValueType::Double:
            sqlite3_bind_double(st, i, std::get<double>(v));
            return;
        case ValueType::Float:
            sqlite3_bind_double(st, i, std::get<float>(v));
            return;
        case ValueType::Bool:
            sqlite3_bind_int64(st, i, std::get<bool>(v) ? 1 : 0);
            return;
        case ValueType::Date:
            sqlite3_bind_int64(st, i, std::get<DateTime>(v).ms);
            return;
        default:
            sqlite3_bind_null(st, i);
            return;
    }
}

// Only array types have a branch. Any other type would leave j null and give the text "null", so
// WriteField calls this for arrays alone.
std::string ArrayJson(const Value& v) {
    nlohmann::json j;
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::vector<int32_t>> ||
                          std::is_same_v<T, std::vector<int64_t>> || std::is_same_v<T, std::vector<double>> ||
                          std::is_same_v<T, std::vector<std::string>>)
                j = x;
            else if constexpr (std::is_same_v<T, std::vector<bool>>)
                j = std::vector<bool>(x.begin(), x.end());
        },
        v);
    // A text that is not UTF-8 has no JSON form; its bad bytes are replaced rather than the save lost.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Value> ReadValue(sqlite3_stmt* st, int typeCol, int numCol, int dataCol) {
    // The stored type code decides, since the cell alone cannot tell an int32 from a bool or a
    // date: the integer 1 is true as a Bool and one millisecond after 1970 as a Date. An unknown
    // code gives nullopt, which Load logs and leaves out.
    const int type = sqlite3_column_int(st, typeCol);
    auto text = [&](int col) {
        // The text is asked for before its byte count, because the first call may convert the cell
        // and the count must be that of the converted form. Taking the length from the count keeps
        // zero bytes inside a text.
        const unsigned char* p = sqlite3_column_text(st, col);
        return p ? std::string(reinterpret_cast<const char*>(p), size_t(sqlite3_column_bytes(st, col)))
                 : std::string();
    };
    // The false turns parse exceptions off: text that is not JSON gives a discarded value, not an
    // exception that the handlers of Failure would miss.
    auto json = [&] { return nlohmann::json::parse(text(dataCol), nullptr, false); };
    switch (ValueType(type)) {
        case ValueType::String:
            return Value(text(numCol));
        case ValueType::Int32:
            return Value(int32_t(sqlite3_column_int64(st, numCol)));
        case ValueType::Int64:
            return Value(int64_t(sqlite3_column_int64(st, numCol)));
        case ValueType::Double:
            return Value(sqlite3_column_double(st, numCol));
        case ValueType::Float:
            return Value(float(sqlite3_column_double(st, numCol)));
        case ValueType::Bool:
            return Value(sqlite3_column_int64(st, numCol) != 0);
        case ValueType::Date:
            return Value(DateTime{sqlite3_column_int64(st, numCol)});
        case ValueType::Int32Array:
            return Value(ArrayFromJson<int32_t>(json()));
        case ValueType::Int64Array:
            return Value(ArrayFromJson<int64_t>(json()));
        case ValueType::BoolArray:
            return Value(ArrayFromJson<bool>(json()));
        case ValueType::DoubleArray:
            return Value(ArrayFromJson<double>(json()));
        case ValueType::StringArray:
            return Value(ArrayFromJson<std::string>(json()));
        default:
            return std::nullopt;
    }
}

// A number cell as an exact long double (every int64 and every double fits); nullopt for others.
std::optional<long double> NumberCell(sqlite3_stmt* st, int col) {
    switch (sqlite3_column_type(st, col)) {
        case SQLITE_INTEGER:
            return (long double)sqlite3_column_int64(st, col);
        case SQLITE_FLOAT:
            return (long double)sqlite3_column_double(st, col);
        default:
            return std::nullopt;
    }
}
// Gives the number that NumberCell reads back once BindValue has stored v, so a sorted list can
// mix numbers loaded from the file with numbers just written. A NaN, a text or an array has none.
std::optional<long double> NumberOf(const Value& v) {
    if (auto p = std::get_if<int32_t>(&v)) return (long double)*p;
    if (auto p = std::get_if<int64_t>(&v)) return (long double)*p;
    if (auto p = std::get_if<double>(&v))
        return std::isnan(*p) ? std::nullopt : std::optional<long double>(*p);
    if (auto p = std::get_if<float>(&v))
        return std::isnan(*p) ? std::nullopt : std::optional<long double>(*p);
    if (auto p = std::get_if<bool>(&v)) return (long double)(*p ? 1 : 0);
    if (auto p = std::get_if<DateTime>(&v)) return (long double)p->ms;
    return std::nullopt;
}

// Texts compare only with texts and numbers only with numbers, as in every store of the game. SQLite
// orders every number before every text and every text before every blob, so the kind is a range of
// the value index: numbers lie below '' and texts from '' up to x''. NULL (an array) meets no
// comparison at all.
const char* TypeCheck(const Value& v) {
    return TypeOf(v) == ValueType::String ? "#.num >= '' AND #.num < x''" : "#.num < ''";
}

// Puts a table alias in place of each '#': "#.num < ''" with the alias d becomes "d.num < ''". The
// search goes on behind the inserted text, so it ends even if an alias holds a '#'.
std::string ReplaceHash(std::string s, const std::string& alias) {
    for (size_t at = s.find('#'); at != std::string::npos; at = s.find('#', at + alias.size()))
        s.replace(at, 1, alias);
    return s;
}

}  // namespace

// The connection and its prepared statements; used by one thread at a time (the constructor's, then
// the worker's).
class SqliteStore::Db {
  public:
    sqlite3* db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements;
    // Lives in memory and not in the file, so rolling back a transaction leaves it as it is.
    rules::TakeoverGuard guard;
    // The sorted numbers of one key of one class, made at its first count: a board's own place is a
    // count over a large part of the class, which the value index answers only row by row. Kept up
    // to date by this connection's writes and dropped when another connection has written.
    std::map<std::pair<std::string, std::string>, std::vector<long double>> sortedValues;
    int64_t dataVersion = -1;

    ~Db() { Close(); }
    void Close() {
        // Statements go first, because sqlite3_close_v2 keeps the connection alive while one of
        // them is left. With db null, Close may run again and IsOpen answers false.
        for (auto& [sql, st] : statements) sqlite3_finalize(st);
        statements.clear();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }
    // A cached statement, reset and unbound; null (with the reason in `error`) when it does not compile.
    sqlite3_stmt* Prepare(const std::string& sql, std::string& error) {
        // The key is the whole SQL text, so calls that differ only in bound values share a
        // statement. Asking for the same text again resets the statement handed out before, so
        // copy what you need from its row first. Old bindings must go too: WriteField leaves its
        // sixth value unbound to store NULL.
        auto it = statements.find(sql);
        if (it != statements.end()) {
            sqlite3_reset(it->second);
            sqlite3_clear_bindings(it->second);
            return it->second;
        }
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v3(db, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
            SQLITE_OK) {
            error = sqlite3_errmsg(db);
            return nullptr;
        }
        statements.emplace(sql, st);
        return st;
    }
    // A statement left on a row keeps its read snapshot open, and a write begun on a snapshot that
    // another connection has since passed is refused as locked; each call starts with none open.
    void ResetAll() {
        for (auto& [sql, st] : statements) sqlite3_reset(st);
    }
    bool Exec(const char* sql, std::string& error) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
        // The message is SQLite's own allocation and may be null; sqlite3_free accepts null.
        error = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    }
};

namespace {

// Thrown for SQL errors and caught in Seed and SqliteStore::Execute alone. A refusal by the rules
// is no Failure but an ordinary Answer with its error set.
struct Failure {
    std::string message;
};

// Runs one statement to its end, or throws a Failure.
void Step(sqlite3* db, sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw Failure{sqlite3_errmsg(db)};
}

// The format the store's meta table gives; 0 for a file that has none (a new store, or no store).
int StoreFormat(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    // In a file without a meta table this does not compile and st stays null; the test below and
    // sqlite3_finalize both allow for that, and the answer is 0.
    sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE key='format'", -1, &st, nullptr);
    int format = 0;
    if (st && sqlite3_step(st) == SQLITE_ROW) format = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return format;
}

// A read-only connection on a store that the writer opened (and checked) already; the format is
// checked so that a reader never answers from a file that is not a store.
bool OpenReader(const SqliteStore::Options& options, sqlite3*& db, bool& isNew, std::string& error) {
    if (sqlite3_open_v2(options.path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        return false;
    }
    // A statement that meets another connection's lock keeps trying for up to 2000 ms before it
    // fails as busy.
    sqlite3_busy_timeout(db, 2000);
    const int format = StoreFormat(db);
    // A reader never seeds, so a file with format 0 is an error here and not a new store.
    isNew = false;
    if (format != kFormat) {
        error = Format("store format {0} is not {1}", format, kFormat);
        return false;
    }
    return true;
}

// Opens the store at `path`: made when new, checked when old. False with the reason when the file is
// not a usable store.
bool OpenStore(const SqliteStore::Options& options, sqlite3*& db, bool& isNew, std::string& error) {
    // SQLite can hand out a connection even when the open fails, to carry the error text. After a
    // false answer db may thus be set, and the caller has to close it.
    db = nullptr;
    if (options.readOnly) return OpenReader(options, db, isNew, error);
    if (sqlite3_open_v2(options.path.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    auto exec = [&](const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
        error = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    };
    // quick_check reads every page, so a damaged file is found here and not halfway through a game.
    std::string check;
    // A sound file gives the single row "ok" and a damaged one a row for each problem, of which
    // the first is kept. Returning 0 lets sqlite3_exec go on.
    auto onRow = [](void* out, int, char** values, char**) {
        if (values[0] && static_cast<std::string*>(out)->empty()) *static_cast<std::string*>(out) = values[0];
        return 0;
    };
    char* message = nullptr;
    if (sqlite3_exec(db, "PRAGMA quick_check", onRow, &check, &message) != SQLITE_OK) {
        error = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    }
    if (check != "ok") {
        error = "integrity check: " + check.substr(0, 200);
        return false;
    }
    // These come after the check, so they never alter a file that failed it. In WAL mode FULL
    // syncs the log at each commit; NORMAL does not, so a power cut may undo the last commits but
    // leaves the file consistent.
    if (!exec("PRAGMA journal_mode=WAL") ||
        !exec(options.syncEveryCommit ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL") ||
        !exec(kCreateSql))
        return false;
    const int format = StoreFormat(db);
    // The format row is committed together with the seed, so tables without it mean that seeding
    // did not finish, and the store is seeded again.
    isNew = format == 0;
    if (!isNew && format != kFormat) {
        error = Format("store format {0} is not {1}", format, kFormat);
        return false;
    }
    return true;
}

}  // namespace

namespace {

// The work of one call on the connection. Throws Failure on an SQL error.
class Executor {
  public:
    // Keeps references to everything but the time, so the arguments must outlive the executor. The
    // one time serves all rows the call writes.
    Executor(SqliteStore::Db& db, const Schema& schema, const std::string& me, int64_t now)
        : m_Db(db), m_Schema(schema), m_Me(me), m_Now(now) {}

    Answer Execute(const Request& r);
    // Makes a record owned by `owner` ("" for the operator's); answers its object id.
    std::string Insert(const Record& record, const std::string& owner) {
        // Stores every value of the record, not just the changed keys, with equal created and
        // updated times. No transaction is opened here: the caller's makes the head row and the
        // field rows appear together.
        const std::string id = rules::NewObjectId();
        sqlite3_stmt* st = Prepare("INSERT INTO records VALUES(?,?,?,?,?)");
        Text(st, 1, id);
        Text(st, 2, record.ClassName());
        Text(st, 3, owner);
        sqlite3_bind_int64(st, 4, m_Now);
        sqlite3_bind_int64(st, 5, m_Now);
        Step(m_Db.db, st);
        for (const auto& [key, value] : record.Values()) WriteField(id, record.ClassName(), key, value);
        return id;
    }

  private:
    sqlite3_stmt* Prepare(const std::string& sql) {
        std::string error;
        sqlite3_stmt* st = m_Db.Prepare(sql, error);
        if (!st) throw Failure{error};
        return st;
    }
    // SQLITE_TRANSIENT has SQLite copy the bytes at once. WriteField depends on it, as the string
    // it passes from ArrayJson is gone before the statement runs.
    static void Text(sqlite3_stmt* st, int i, const std::string& s) {
        sqlite3_bind_text(st, i, s.data(), int(s.size()), SQLITE_TRANSIENT);
    }
    // The records row alone, enough to judge class and ownership without reading any field.
    struct Head {
        std::string className, owner;
        int64_t created = 0, updated = 0;
    };
    std::optional<Head> ReadHead(const std::string& id) {
        sqlite3_stmt* st = Prepare("SELECT class, owner, created, updated FROM records WHERE object_id=?");
        Text(st, 1, id);
        if (sqlite3_step(st) != SQLITE_ROW) return std::nullopt;
        Head h;
        h.className = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        h.owner = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        h.created = sqlite3_column_int64(st, 2);
        h.updated = sqlite3_column_int64(st, 3);
        return h;
    }
    std::optional<Record> Load(const std::string& id) {
        std::optional<Head> h = ReadHead(id);
        if (!h) return std::nullopt;
        Record rec(h->className);
        sqlite3_stmt* st = Prepare("SELECT key, type, num, data FROM fields WHERE object_id=?");
        Text(st, 1, id);
        int rc = 0;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (std::optional<Value> v = ReadValue(st, 1, 2, 3))
                rec.SetValueUnchanged(key, std::move(*v));
            else
                Log::Error(Format("backend store: key \"{0}\" of record {1} has an unknown type; left out",
                                  key, id));
        }
        // The loop also ends on an error; without this test a record lacking some of its keys
        // would pass for a whole one.
        if (rc != SQLITE_DONE) throw Failure{sqlite3_errmsg(m_Db.db)};
        // Together with SetValueUnchanged this leaves no key marked as changed, so a caller who
        // edits the loaded record and saves it sends only the edits.
        rec.SetStoreState(id, {h->created}, {h->updated});
        return rec;
    }
    void WriteField(const std::string& id, const std::string& className, const std::string& key,
                    const Value& v) {
        // A list that exists must follow this write, so the old number is read before the row is
        // replaced. With 100, 250, 400 in the list and a record going from 250 to 300, 250 is
        // taken out and 300 put in. A list not made yet is left for CountFromSorted to load.
        auto cached = m_Db.sortedValues.find({className, key});
        if (cached != m_Db.sortedValues.end()) {
            std::vector<long double>& values = cached->second;
            sqlite3_stmt* old = Prepare("SELECT num FROM fields WHERE object_id=? AND key=?");
            Text(old, 1, id);
            Text(old, 2, key);
            if (sqlite3_step(old) == SQLITE_ROW)
                if (std::optional<long double> n = NumberCell(old, 0)) EraseSorted(values, *n);
            if (std::optional<long double> n = NumberOf(v)) InsertSorted(values, *n);
        }
        sqlite3_stmt* st = Prepare("INSERT OR REPLACE INTO fields VALUES(?,?,?,?,?,?)");
        Text(st, 1, id);
        Text(st, 2, key);
        Text(st, 3, className);
        sqlite3_bind_int(st, 4, int(TypeOf(v)));
        BindValue(st, 5, v);
        // Relies on the order of ValueType, where the array types stand together and Date follows
        // them. For all other types the sixth value stays unbound and data becomes NULL.
        if (TypeOf(v) >= ValueType::Int32Array && TypeOf(v) <= ValueType::StringArray)
            Text(st, 6, ArrayJson(v));
        Step(m_Db.db, st);
    }
    // A count whose conditions are all number bounds on one key, from the sorted values; nullopt when
    // the query has other conditions.
    std::optional<int64_t> CountFromSorted(const Query& q);
    // The SELECT (of object ids, or a count) that answers a query; `binds` in order.
    std::string QuerySql(const Query& q, bool count, std::vector<Value>& binds);

    SqliteStore::Db& m_Db;
    const Schema& m_Schema;
    const std::string& m_Me;
    int64_t m_Now;
};

std::string Executor::QuerySql(const Query& q, bool count, std::vector<Value>& binds) {
    // The query is driven from the value index of one key: the order key, else the first condition's.
    std::string drive = q.OrderKey();
    if (drive.empty())
        for (const Condition& c : q.Conditions())
            if (c.key != "objectId") {
                drive = c.key;
                break;
            }
    std::string sql;
    binds.push_back(q.ClassName());
    // With neither an order key nor a condition on a field, no key's index can lead, so the
    // records table does.
    if (drive.empty()) {
        sql = count ? "SELECT COUNT(*) FROM records d WHERE d.class=?"
                    : "SELECT d.object_id FROM records d WHERE d.class=?";
    } else {
        sql = count ? "SELECT COUNT(*) FROM fields d WHERE d.class=? AND d.key=?"
                    : "SELECT d.object_id FROM fields d WHERE d.class=? AND d.key=?";
        binds.push_back(drive);
        // The literal -9e999 overflows to minus infinity, so only number cells above it pass. A
        // record that lacks the order key, or holds a text or an array there, is left out of the
        // count as well as the list.
        if (drive == q.OrderKey()) sql += " AND d.num > -9e999 AND d.num < ''";
    }
    for (const Condition& c : q.Conditions()) {
        if (c.key == "objectId") {
            if (TypeOf(c.value) != ValueType::String) {
                // An object id is a text, so a condition with any other kind matches nothing. The
                // continue skips the bind below, because no '?' was added.
                sql += " AND 0";
                continue;
            }
            sql += Format(" AND d.object_id {0} ?", SqlOperator(c.op));
        } else if (c.key == drive) {
            sql += " AND " + ReplaceHash(TypeCheck(c.value), "d") +
                   Format(" AND d.num {0} ?", SqlOperator(c.op));
        } else {
            // The key's '?' stands before the value's, so the key is bound here and the value
            // after the branches. A record without the key fails EXISTS, even for a not-equal
            // condition.
            binds.push_back(c.key);
            sql += " AND EXISTS (SELECT 1 FROM fields f WHERE f.object_id=d.object_id AND f.key=? AND " +
                   ReplaceHash(TypeCheck(c.value), "f") + Format(" AND f.num {0} ?)", SqlOperator(c.op));
        }
        binds.push_back(c.value);
    }
    if (!count) {
        // The object id breaks ties between equal numbers, so the same data always comes in the
        // same order.
        if (!q.OrderKey().empty()) sql += " ORDER BY d.num DESC, d.object_id DESC";
        if (q.LimitCount() > 0) sql += Format(" LIMIT {0}", q.LimitCount());
    }
    return sql;
}

std::optional<int64_t> Executor::CountFromSorted(const Query& q) {
    if (q.Conditions().empty()) return std::nullopt;
    const std::string& key = q.Conditions()[0].key;
    if (key == "objectId") return std::nullopt;
    // One condition on another key, an equality or inequality test, or a value that is no number
    // (NaN too) sends the whole count to SQL.
    for (const Condition& c : q.Conditions())
        if (c.key != key || c.op == Condition::Op::Equal || c.op == Condition::Op::NotEqual ||
            !NumberOf(c.value))
            return std::nullopt;
    // The value changes when another connection commits but not for this connection's own writes,
    // which WriteField and the Delete case follow. It is read before the list is loaded: a foreign
    // write landing between the two then shows as a change at the next count.
    sqlite3_stmt* version = Prepare("PRAGMA data_version");
    if (sqlite3_step(version) == SQLITE_ROW) {
        const int64_t v = sqlite3_column_int64(version, 0);
        if (v != m_Db.dataVersion) m_Db.sortedValues.clear();  // another connection wrote
        m_Db.dataVersion = v;
    }
    auto [it, made] = m_Db.sortedValues.try_emplace({q.ClassName(), key});
    std::vector<long double>& values = it->second;
    if (made) {
        sqlite3_stmt* st =
            Prepare("SELECT num FROM fields WHERE class=? AND key=? AND num > -9e999 AND num < ''");
        Text(st, 1, q.ClassName());
        Text(st, 2, key);
        int rc = 0;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            if (std::optional<long double> n = NumberCell(st, 0)) values.push_back(*n);
        if (rc != SQLITE_DONE) {
            // A half-filled list must not stay, or later counts would take it for complete.
            m_Db.sortedValues.erase(it);
            throw Failure{sqlite3_errmsg(m_Db.db)};
        }
        std::sort(values.begin(), values.end());
    }
    std::vector<SortedBound> bounds;
    // NumberOf has a value for each condition here, as the loop at the top made sure. For a list
    // of 100, 250, 250, 400 and the bound "above 250" the count is 1.
    for (const Condition& c : q.Conditions()) bounds.emplace_back(c.op, *NumberOf(c.value));
    return CountInSorted(values, bounds);
}

Answer Executor::Execute(const Request& r) {
    // r must name a class that the schema has a rule for. Each refusal below returns before the
    // call's first write and before a sorted list is changed, so the rollback that follows an
    // error answer has nothing to undo in the lists. Put new checks ahead of the writes too, as
    // only a Failure clears the lists.
    auto fail = [](Error::Code code, std::string message) {
        Answer a;
        a.error = Error{code, std::move(message)};
        return a;
    };
    auto refused = [](const Error& e) {
        Answer a;
        a.error = e;
        return a;
    };
    auto notFound = [&](const std::string& id) {
        return fail(Error::Code::NotFound, Format("no record has the object id \"{0}\"", id.substr(0, 64)));
    };
    Answer a;
    switch (r.kind) {
        case CallKind::Save: {
            const ClassRule& rule = *m_Schema.RuleOf(r.record.ClassName());
            std::optional<Head> head;
            // A save with an object id can only update. An id that is unknown or belongs to
            // another class is answered as not found and never used to make a record.
            if (!r.record.ObjectId().empty()) {
                head = ReadHead(r.record.ObjectId());
                if (!head || head->className != r.record.ClassName()) return notFound(r.record.ObjectId());
            }
            if (auto e = rules::CheckSave(m_Schema, rule, head ? &head->owner : nullptr, m_Me, r.record))
                return refused(*e);
            // Hashing works on a copy, because the answer below is built from the record as it was
            // sent.
            Record incoming = r.record;
            rules::HashTakeoverPassword(m_Schema, rule, incoming);
            std::string id = incoming.ObjectId();
            int64_t created = m_Now;
            if (head) {
                created = head->created;
                sqlite3_stmt* st = Prepare("UPDATE records SET updated=? WHERE object_id=?");
                sqlite3_bind_int64(st, 1, m_Now);
                Text(st, 2, id);
                Step(m_Db.db, st);
                // Keys that were not set keep their rows. Find cannot give null here, since Record
                // marks a key only together with its value and Remove drops both.
                for (const std::string& key : incoming.ChangedKeys())
                    WriteField(id, incoming.ClassName(), key, *incoming.Find(key));
            } else {
                id = Insert(incoming, m_Me);
            }
            // The answer is not read back from the file: after an update it holds the keys the
            // caller sent, with the new times and no change marks, but not the store's other keys.
            Record saved = r.record;
            saved.SetStoreState(id, {created}, {m_Now});
            rules::StripSecrets(m_Schema, rule, saved);
            a.records.push_back(std::move(saved));
            return a;
        }
        case CallKind::Fetch: {
            const ClassRule& rule = *m_Schema.RuleOf(r.className);
            if (auto e = rules::CheckRead(rule)) return refused(*e);
            std::optional<Record> rec = Load(r.objectId);
            // A record of another class gets the same answer as a missing one.
            if (!rec || rec->ClassName() != r.className) return notFound(r.objectId);
            rules::StripSecrets(m_Schema, rule, *rec);
            a.records.push_back(std::move(*rec));
            return a;
        }
        case CallKind::Delete: {
            const ClassRule& rule = *m_Schema.RuleOf(r.className);
            std::optional<Head> head = ReadHead(r.objectId);
            if (!head || head->className != r.className) return notFound(r.objectId);
            if (auto e = rules::CheckDelete(rule, head->owner, m_Me)) return refused(*e);
            // Drops all sorted lists of the class and leaves the other classes' alone; the next
            // count loads them anew without the deleted record. The iterator moves on by erase's
            // result, as an erased one cannot be advanced.
            for (auto it = m_Db.sortedValues.begin(); it != m_Db.sortedValues.end();)
                it = it->first.first == r.className ? m_Db.sortedValues.erase(it) : std::next(it);
            for (const char* sql :
                 {"DELETE FROM fields WHERE object_id=?", "DELETE FROM records WHERE object_id=?"}) {
                sqlite3_stmt* st = Prepare(sql);
                Text(st, 1, r.objectId);
                Step(m_Db.db, st);
            }
            return a;
        }
        case CallKind::Find:
        case CallKind::Count: {
            const ClassRule& rule = *m_Schema.RuleOf(r.query.ClassName());
            if (auto e = rules::CheckRead(rule)) return refused(*e);
            const bool count = r.kind == CallKind::Count;
            if (count)
                if (std::optional<int64_t> n = CountFromSorted(r.query)) {
                    a.count = *n;
                    return a;
                }
            std::vector<Value> binds;
            sqlite3_stmt* st = Prepare(QuerySql(r.query, count, binds));
            for (size_t i = 0; i < binds.size(); ++i) BindValue(st, int(i + 1), binds[i]);
            std::vector<std::string> ids;
            int rc = 0;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                if (count) {
                    a.count = sqlite3_column_int64(st, 0);
                } else {
                    ids.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
                }
            }
            if (rc != SQLITE_DONE) throw Failure{sqlite3_errmsg(m_Db.db)};
            // Records are loaded once the query has run to its end, in the order of the ids. An id
            // whose record is gone by then is skipped.
            for (const std::string& id : ids) {
                if (std::optional<Record> rec = Load(id)) {
                    rules::StripSecrets(m_Schema, rule, *rec);
                    a.records.push_back(std::move(*rec));
                }
            }
            return a;
        }
        case CallKind::Takeover: {
            const ClassRule& rule = *m_Schema.RuleOf(r.className);
            if (rule.access != ClassAccess::Takeover)
                return fail(Error::Code::BadRequest, Format("{0} is not a takeover class", r.className));
            // The guard is asked before the lookup, so a held id is refused without showing
            // whether a record exists. An unknown id ends below as NotFound and is not counted as
            // a failure.
            if (auto e = m_Db.guard.Check(m_Schema, r.takeoverId, m_Now)) return refused(*e);
            sqlite3_stmt* st =
                Prepare("SELECT object_id FROM fields WHERE class=? AND key=? AND num=? LIMIT 1");
            Text(st, 1, r.className);
            Text(st, 2, m_Schema.takeoverIdKey);
            Text(st, 3, r.takeoverId);
            if (sqlite3_step(st) != SQLITE_ROW) {
                a.takeover = TakeoverResult::NotFound;
                return a;
            }
            // The id is copied out before other statements run. Ids are texts kept in num, so the
            // value index finds them.
            const std::string id = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            std::optional<Record> rec = Load(id);
            if (!rec) {
                a.takeover = TakeoverResult::NotFound;
                return a;
            }
            const std::string* hash = rec->GetAs<std::string>(m_Schema.takeoverPasswordKey);
            // A record without a stored hash takes the same path as a wrong password.
            if (hash && rules::CheckPassword(*hash, r.takeoverPassword)) {
                m_Db.guard.Succeeded(r.takeoverId);
                a.takeover = TakeoverResult::Found;
                const std::optional<Head> head = ReadHead(id);
                if (head && rules::HandsOverOnTakeover(head->owner, m_Me)) {
                    // When the rule allows it, all records of the old owner pass to the caller in
                    // one statement, except those of the takeover class, which keep their owner.
                    // No number changes, so the sorted lists stay right.
                    sqlite3_stmt* hand = Prepare("UPDATE records SET owner=? WHERE owner=? AND class<>?");
                    Text(hand, 1, m_Me);
                    Text(hand, 2, head->owner);
                    Text(hand, 3, r.className);
                    Step(m_Db.db, hand);
                }
                rules::StripSecrets(m_Schema, rule, *rec);
                a.records.push_back(std::move(*rec));
            } else {
                // A wrong password is a result and not an error, so the transaction commits, with
                // nothing written. The caller gets the record's id and times but none of its
                // values; the dates are set, as Load always gives them.
                m_Db.guard.Failed(m_Schema, r.takeoverId, m_Now);
                a.takeover = TakeoverResult::WrongPassword;
                Record idOnly(rec->ClassName());
                idOnly.SetStoreState(id, *rec->CreateDate(), *rec->UpdateDate());
                a.records.push_back(std::move(idOnly));
            }
            return a;
        }
        case CallKind::Num:
            break;
    }
    return fail(Error::Code::BadRequest, "unknown call");
}

}  // namespace

SqliteStore::SqliteStore(Schema schema, Options options, int64_t nowMs)
    : m_Schema(std::move(schema)), m_Options(std::move(options)), m_Db(std::make_unique<Db>()) {
    // Db exists even when no file could be opened; a null db in it is what IsOpen and Execute
    // test. A failed open closes its connection before the files are renamed, since some systems
    // refuse to rename an open file.
    bool isNew = false;
    std::string error;
    if (m_Options.readOnly) {
        // The writer's file is never moved aside or seeded by a reader.
        if (!OpenStore(m_Options, m_Db->db, isNew, error)) {
            if (m_Db->db) sqlite3_close_v2(m_Db->db);
            m_Db->db = nullptr;
            Log::Error(Format("backend store {0} cannot be read ({1})", m_Options.path, error));
        }
        return;
    }
    if (!OpenStore(m_Options, m_Db->db, isNew, error)) {
        if (m_Db->db) sqlite3_close_v2(m_Db->db);
        m_Db->db = nullptr;
        Log::Error(
            Format("backend store {0} cannot be used ({1}); it is kept as {0}.corrupt and a new one made",
                   m_Options.path, error));
        // The log files must move along, or a new database would start beside the log of the old
        // one. With backend.db, the log becomes backend.db.corrupt-wal, the name SQLite looks for
        // beside backend.db.corrupt. An earlier kept copy is removed first, so only the latest
        // stays; files that do not exist are passed over.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const std::string from = m_Options.path + suffix;
            const std::string to = m_Options.path + ".corrupt" + suffix;
            std::remove(to.c_str());
            std::rename(from.c_str(), to.c_str());
        }
        // Set before the second try, so the loss is reported even when no new store can be made.
        m_Recovered = true;
        if (!OpenStore(m_Options, m_Db->db, isNew, error)) {
            if (m_Db->db) sqlite3_close_v2(m_Db->db);
            m_Db->db = nullptr;
            Log::Error(Format("backend store {0} cannot be made ({1}); the game plays offline",
                              m_Options.path, error));
            return;
        }
    }
    if (isNew) Seed(nowMs);
}

// Defined here, where Db is a complete type, because destroying the unique_ptr needs its
// destructor, which closes the connection.
SqliteStore::~SqliteStore() = default;

bool SqliteStore::IsOpen() const {
    return m_Db->db != nullptr;
}

sqlite3* SqliteStore::Connection() {
    // The store keeps ownership: the pointer is null when nothing is open, and the caller must not
    // close it.
    return m_Db->db;
}

void SqliteStore::Seed(int64_t nowMs) {
    const std::vector<Record> seed = m_Options.seed ? m_Options.seed() : std::vector<Record>{};
    std::string error;
    // A named string, because the executor keeps a reference to it for the whole loop. The empty
    // owner marks the operator's records.
    const std::string noOwner;
    try {
        if (!m_Db->Exec("BEGIN", error)) throw Failure{error};
        Executor ex(*m_Db, m_Schema, noOwner, nowMs);
        // Taken by copy, as hashing changes the record. A class without a rule costs only that
        // record, not the whole seeding.
        for (Record r : seed) {
            const ClassRule* rule = m_Schema.RuleOf(r.ClassName());
            if (!rule) {
                Log::Error(
                    Format("backend seed: class \"{0}\" is not one of the game's; left out", r.ClassName()));
                continue;
            }
            rules::HashTakeoverPassword(m_Schema, *rule, r);
            ex.Insert(r, noOwner);
        }
        // Written even when there are no seed records, and committed with them: either all of it
        // is in the file, or the next open finds format 0 and seeds again.
        const std::string meta = Format("INSERT OR REPLACE INTO meta VALUES('format',{0})", kFormat);
        if (!m_Db->Exec(meta.c_str(), error) || !m_Db->Exec("COMMIT", error)) throw Failure{error};
        Log::Info(Format("a new backend store was made with {0} seeded records", seed.size()));
    } catch (const Failure& f) {
        // The store stays open after a failed seeding and answers calls without the seeded
        // records.
        m_Db->Exec("ROLLBACK", error);
        Log::Error(Format("backend store {0}: seeding failed ({1}); it is seeded again at the next start",
                          m_Options.path, f.message));
    }
}

Answer SqliteStore::Execute(const Request& request, const std::string& installation, int64_t nowMs) {
    if (!m_Db->db) {
        Answer a;
        a.error = Error{Error::Code::NotReachable, "the backend store could not be opened"};
        return a;
    }
    Answer answer;
    // A right takeover password hands records over, so the fetch is a write too.
    const bool writes = request.kind == CallKind::Save || request.kind == CallKind::Delete ||
                        request.kind == CallKind::Takeover;
    if (writes && m_Options.readOnly) {
        answer.error = Error{Error::Code::StoreFailure, "a reader of the store cannot carry out a write"};
        return answer;
    }
    // A reader's find loads each record it found after the query: one snapshot holds them together
    // while the writer commits beside it.
    const bool readTransaction = m_Options.readOnly;
    std::string error;
    // This has to come before any BEGIN, so that the transaction starts on the newest state of the
    // file.
    m_Db->ResetAll();
    try {
        // IMMEDIATE takes the write lock at once. The ownership checks and the writes then see the
        // same state, and waiting for another writer happens here rather than halfway through the
        // call.
        if (writes && !m_Db->Exec("BEGIN IMMEDIATE", error)) throw Failure{error};
        if (readTransaction && !m_Db->Exec("BEGIN", error)) throw Failure{error};
        Executor ex(*m_Db, m_Schema, installation, nowMs);
        answer = ex.Execute(request);
        // ReadHead stops on its row, which would hold the snapshot open past the COMMIT; resetting
        // the statements lets the commit end it.
        if (readTransaction) m_Db->ResetAll();
        if (writes && !m_Db->Exec(answer.ok() ? "COMMIT" : "ROLLBACK", error)) throw Failure{error};
        if (readTransaction && !m_Db->Exec("COMMIT", error)) throw Failure{error};
    } catch (const Failure& f) {
        // If BEGIN itself failed there is nothing to roll back and this call fails too; its result
        // is ignored, and f.message still holds the first error.
        if (writes || readTransaction) m_Db->Exec("ROLLBACK", error);
        m_Db->sortedValues.clear();  // they may hold a write that was rolled back
        Log::Error(Format("backend store {0}: {1} failed: {2}", m_Options.path, CallKindName(request.kind),
                          f.message));
        // Starts afresh, because a COMMIT can fail after the executor has already filled the
        // answer with a result that is not in the file.
        answer = Answer{};
        answer.error = Error{Error::Code::StoreFailure, f.message};
    }
    return answer;
}

}  // namespace eng::net
