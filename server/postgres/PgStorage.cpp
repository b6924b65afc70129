/*
 * Carries out store calls on PostgreSQL: a record is one row in tarn_records plus one row per key
 * in tarn_fields. PgStorage::Execute takes a connection from the pool, PgTransaction runs the work
 * in a transaction and retries it once on a lost connection, and PgExecutor turns the request into
 * prepared statements and an Answer. A save or delete also raises its class's version in the
 * connection's slot and describes its number changes in a SortedWrite, which is handed to the
 * shared PgSortedCounts once the outcome of the commit is known. The tables must have been
 * prepared before calls are accepted.
 */
#include "server/postgres/PgStorage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <pqxx/pqxx>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/StoreRules.h"
#include "engine/net/StoreSql.h"
#include "server/postgres/PgSortedCounts.h"

namespace tarn::server {

using eng::Format;
using eng::Log;
using eng::net::Answer;
using eng::net::ArrayFromJson;
using eng::net::CallKind;
using eng::net::ClassAccess;
using eng::net::ClassRule;
using eng::net::Condition;
using eng::net::DateTime;
using eng::net::Error;
using eng::net::Query;
using eng::net::Record;
using eng::net::Request;
using eng::net::Schema;
using eng::net::SqlOperator;
using eng::net::TakeoverResult;
using eng::net::Value;
using eng::net::ValueType;
namespace rules = eng::net::rules;

namespace {

// Prepare writes this to tarn_meta when it makes a store and refuses a database that holds another
// value, so a change to the table layout that old data does not fit needs a new value here.
constexpr const char* kPgFormat = "1";
// Taken while the tables are made and a new store seeded, so two servers starting on one database
// do not seed it twice.
constexpr int64_t kPgSetupLock = 7410040;
// Each connection holds one of these slots (a session lock) for the versions its writes raise.
constexpr int kPgSlotLock = 7410041;
// Slots run from 0 to 4095. Servers sharing a database draw from the same range, since the locks
// are the database's.
constexpr int kPgSlots = 4096;

// Texts are kept as bytes (bytea): they compare byte by byte as in every store of the game, and a
// text with any bytes at all survives. Numbers are exact decimals (numeric), so an int64 and a
// double compare by their true values. Records own their fields: deleting one deletes them.
const char* kPgCreateSql = R"sql(
CREATE TABLE IF NOT EXISTS tarn_meta(key text PRIMARY KEY, value text NOT NULL);
CREATE TABLE IF NOT EXISTS tarn_records(
    object_id text COLLATE "C" PRIMARY KEY, class text COLLATE "C" NOT NULL, owner text NOT NULL,
    created bigint NOT NULL, updated bigint NOT NULL);
CREATE INDEX IF NOT EXISTS tarn_records_by_class ON tarn_records(class, object_id);
CREATE TABLE IF NOT EXISTS tarn_fields(
    object_id text COLLATE "C" NOT NULL REFERENCES tarn_records ON DELETE CASCADE,
    key text COLLATE "C" NOT NULL, class text COLLATE "C" NOT NULL, type smallint NOT NULL,
    num numeric, txt bytea, data text, PRIMARY KEY(object_id, key));
CREATE INDEX IF NOT EXISTS tarn_fields_by_num ON tarn_fields(class, key, num, object_id);
CREATE INDEX IF NOT EXISTS tarn_fields_by_txt ON tarn_fields(class, key, txt);
CREATE TABLE IF NOT EXISTS tarn_takeover_holds(
    id bytea PRIMARY KEY, failures integer NOT NULL, held_until bigint NOT NULL);
CREATE TABLE IF NOT EXISTS tarn_class_versions(
    class text COLLATE "C" NOT NULL, slot integer NOT NULL, version bigint NOT NULL, PRIMARY KEY(class, slot));
CREATE TABLE IF NOT EXISTS tarn_installations(
    token_hash text PRIMARY KEY, installation text NOT NULL UNIQUE, created bigint NOT NULL);
)sql";

// Two lowercase digits per byte, so "A" followed by a newline gives "410a". Hex keeps NUL bytes
// and invalid UTF-8 out of the parameters, which travel as C strings; the SQL turns it back into
// bytea with decode.
std::string PgHex(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        s.push_back(kDigits[c >> 4]);
        s.push_back(kDigits[c & 15]);
    }
    return s;
}

// The reverse of PgHex for the output of encode(txt, 'hex'). It expects nothing but hex digits,
// and a lone last digit would be dropped.
std::string PgUnhex(const char* hex) {
    auto digit = [](char c) { return c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c - '0'; };
    std::string s;
    for (; hex[0] && hex[1]; hex += 2) s.push_back(char(digit(hex[0]) * 16 + digit(hex[1])));
    return s;
}

// Whether a text can go to the database as text: valid UTF-8 without a NUL. Object ids the store
// gives always are; one a client makes up may not be.
bool IsPlainText(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t more = 0;
        unsigned char low = 0x80, high = 0xbf;  // the bounds of the second byte
        if (c == 0) return false;
        if (c < 0x80) {
            more = 0;
        } else if (c >= 0xc2 && c <= 0xdf) {
            more = 1;
        } else if (c >= 0xe0 && c <= 0xef) {
            more = 2;
            if (c == 0xe0) low = 0xa0;   // no overlong forms
            if (c == 0xed) high = 0x9f;  // no surrogates
        } else if (c >= 0xf0 && c <= 0xf4) {
            more = 3;
            if (c == 0xf0) low = 0x90;
            if (c == 0xf4) high = 0x8f;  // nothing past U+10FFFF
        } else {
            return false;
        }
        // The sequence must fit in what is left: with two bytes left and a lead byte that wants
        // two more, 2 <= 2 refuses the text before the loop below reads past its end.
        if (s.size() - i <= more) return false;
        for (size_t k = 1; k <= more; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            // Only the second byte has special bounds; later ones need just the 10xxxxxx pattern.
            // The euro sign e2 82 ac passes: 82 lies within 80..bf, and ac has the pattern.
            if (k == 1 ? (d < low || d > high) : (d & 0xc0) != 0x80) return false;
        }
        i += more + 1;
    }
    return true;
}

// A double as an exact decimal for a numeric column. An integral double is printed whole (exactly);
// any other is below 2^52, where the shortest text that reads back as it lies closer to it than to
// any integer, so it compares with every int64 as the double itself does. NaN is no number: null.
std::optional<std::string> DoubleText(double x) {
    if (std::isnan(x)) return std::nullopt;
    if (std::isinf(x)) return std::string(x > 0 ? "Infinity" : "-Infinity");
    if (x == std::trunc(x)) {
        // The largest double has 309 digits before the point, so 400 characters hold it with its
        // sign and terminator.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", x);
        return std::string(buf);
    }
    char buf[64];
    // Gives the shortest text that reads back as the same double, 0.1 as "0.1". It may use an
    // exponent, which numeric accepts too.
    const auto end = std::to_chars(buf, buf + sizeof buf, x).ptr;
    return std::string(buf, end);
}

// The numeric column's text of a number value; null for texts, arrays and NaN.
std::optional<std::string> NumberText(const Value& v) {
    switch (eng::net::TypeOf(v)) {
        case ValueType::Int32:
            return std::to_string(std::get<int32_t>(v));
        case ValueType::Int64:
            return std::to_string(std::get<int64_t>(v));
        case ValueType::Double:
            return DoubleText(std::get<double>(v));
        case ValueType::Float:
            // Widening a float is exact, so 0.1f is stored as 0.10000000149011612 and narrows back
            // to the same float when read.
            return DoubleText(double(std::get<float>(v)));
        case ValueType::Bool:
            return std::string(std::get<bool>(v) ? "1" : "0");
        case ValueType::Date:
            return std::to_string(std::get<DateTime>(v).ms);
        default:
            return std::nullopt;
    }
}

// Relies on the array types being neighbours in ValueType, from Int32Array to StringArray; an
// array type added outside that range would be stored without its data.
bool IsArray(const Value& v) {
    const ValueType t = eng::net::TypeOf(v);
    return t >= ValueType::Int32Array && t <= ValueType::StringArray;
}

std::string PgArrayJson(const Value& v) {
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
    // Bytes in a string element that are not valid UTF-8 are replaced; without this handler dump
    // would throw, and the call would fail.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Reads the leading integer and ignores what follows it. A null, a text without a number and a
// number too large for int64 give 0.
int64_t PgInt(const char* text) {
    int64_t n = 0;
    if (text) std::from_chars(text, text + std::char_traits<char>::length(text), n);
    return n;
}

// A field read back; nullopt for a type code no store writes.
std::optional<Value> PgReadValue(const pqxx::row& row, int typeCol) {
    // The query must select type, num, txt as hex and data next to each other in this order,
    // starting at `typeCol`, as Load does.
    const pqxx::field num = row[typeCol + 1], txt = row[typeCol + 2], data = row[typeCol + 3];
    // NaN is stored as a null number, so a null turns back into NaN here. "Infinity" is understood
    // by strtod.
    auto number = [&] { return num.is_null() ? std::nan("") : std::strtod(num.c_str(), nullptr); };
    // Parsing with exceptions turned off yields a discarded value for bad JSON instead of throwing
    // out of the read.
    auto json = [&] { return nlohmann::json::parse(data.is_null() ? "" : data.c_str(), nullptr, false); };
    switch (ValueType(row[typeCol].as<int>())) {
        case ValueType::String:
            return Value(txt.is_null() ? std::string() : PgUnhex(txt.c_str()));
        case ValueType::Int32:
            return Value(int32_t(PgInt(num.c_str())));
        case ValueType::Int64:
            return Value(PgInt(num.c_str()));
        case ValueType::Double:
            return Value(number());
        case ValueType::Float:
            return Value(float(number()));
        case ValueType::Bool:
            return Value(PgInt(num.c_str()) != 0);
        case ValueType::Date:
            return Value(DateTime{PgInt(num.c_str())});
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

// The parameters of one statement, as texts or nulls; `$n` names the one just added.
class PgBinds {
  public:
    std::string Text(std::string s) {
        m_Texts.push_back(std::move(s));
        m_Pointers.push_back(m_Texts.back().c_str());
        return Format("${0}", m_Pointers.size());
    }
    // A null still takes a number, which keeps the placeholders in step with the pointers.
    std::string Maybe(const std::optional<std::string>& s) {
        if (s) return Text(*s);
        m_Pointers.push_back(nullptr);
        return Format("${0}", m_Pointers.size());
    }
    const std::vector<const char*>& Pointers() const { return m_Pointers; }

  private:
    // With a vector, growth would move the strings, and the c_str() of a short one kept inside the
    // string object would dangle.
    std::deque<std::string> m_Texts;  // a deque keeps the texts where the pointers point
    std::vector<const char*> m_Pointers;
};

// A text[] literal: every element quoted, a null as NULL. The elements are bound as one parameter,
// so a call writes all its fields, and a seed a thousand records, in one statement.
std::string PgArray(const std::vector<std::optional<std::string>>& items) {
    std::string s = "{";
    for (const std::optional<std::string>& item : items) {
        if (s.size() > 1) s += ',';
        if (!item) {
            s += "NULL";
            continue;
        }
        s += '"';
        for (char c : *item) {
            if (c == '"' || c == '\\') s += '\\';
            s += c;
        }
        s += '"';
    }
    return s + "}";
}
std::string PgIdArray(const std::vector<std::string>& ids) {
    return PgArray(std::vector<std::optional<std::string>>(ids.begin(), ids.end()));
}

struct PgFailure {
    std::string message;
};

}  // namespace

// One connection and the statements prepared on it, keyed by their SQL.
class PgStorage::Conn {
  public:
    std::unique_ptr<pqxx::connection> db;
    std::unordered_map<std::string, std::string> statements;
    int slot = -1;  // -1: every slot was taken; its writes share that one

    // Connects and takes a free slot.
    void Open(const std::string& address) {
        // Prepared statements live in the database session, so names remembered from a lost
        // connection would mean nothing on the new one.
        statements.clear();
        db = std::make_unique<pqxx::connection>(address);
        pqxx::nontransaction tx(*db);
        // Tries the slots from 0 up and stops at the first lock it gets: with 0 and 1 held by
        // others, this connection takes 2. The lock is a session lock, so it outlasts this
        // statement and is freed when the connection ends.
        const pqxx::result r = tx.exec(
            Format("SELECT s FROM generate_series(0, {0}) s WHERE pg_try_advisory_lock({1}, s) LIMIT 1",
                   kPgSlots - 1, kPgSlotLock));
        slot = r.empty() ? -1 : r[0][0].as<int>();
    }

    // Prepares a statement the first time its exact text is seen and reuses it afterwards. Values
    // should therefore be bound, not written into the SQL: each different text adds a prepared
    // statement that stays for the life of the connection.
    pqxx::result Run(pqxx::work& tx, const std::string& sql, const PgBinds& binds) {
        auto it = statements.find(sql);
        if (it == statements.end()) {
            // The map only grows until Open clears it, so its size is a name not yet used on this
            // connection.
            const std::string name = Format("tarn_{0}", statements.size());
            db->prepare(name, sql);
            // Remembered only after prepare succeeded; if it throws, the next call with this text
            // prepares it again.
            it = statements.emplace(sql, name).first;
        }
        return tx.exec_prepared(it->second, pqxx::prepare::make_dynamic_params(binds.Pointers()));
    }
};

// A write's slot version of its class and its numbers before and after, for the kept board values.
struct PgStorage::SortedWrite {
    std::string className;
    int slot = -1;
    int64_t version = 0;
    std::vector<PgSortedCounts::KeyChange> changes;
};

namespace {

// One call inside one transaction.
class PgExecutor {
  public:
    PgExecutor(PgStorage::Conn& conn, pqxx::work& tx, const Schema& schema, const std::string& me,
               int64_t now, PgSortedCounts& sorted, PgStorage::SortedWrite& write)
        : m_Conn(conn), m_Tx(tx), m_Schema(schema), m_Me(me), m_Now(now), m_Sorted(sorted), m_Write(write) {}

    Answer Execute(const Request& r);

    // Makes the records, owned by `owner`; answers their new object ids, in order.
    std::vector<std::string> Insert(const std::vector<Record>& records, const std::string& owner) {
        if (records.empty()) return {};
        std::vector<std::optional<std::string>> ids, classes, owners;
        // The rows point at values inside `records`, which has to stay unchanged until WriteFields
        // has run.
        std::vector<FieldRow> fields;
        for (const Record& record : records) {
            ids.push_back(rules::NewObjectId());
            classes.push_back(record.ClassName());
            owners.push_back(owner);
            for (const auto& [key, v] : record.Values())
                fields.push_back({*ids.back(), record.ClassName(), key, &v});
        }
        PgBinds b;
        const std::string now = std::to_string(m_Now);
        const std::string sql = Format(
            "INSERT INTO tarn_records SELECT o, c, w, {3}::bigint, {3}::bigint FROM unnest({0}::text[], "
            "{1}::text[], {2}::text[]) AS u(o, c, w)",
            b.Text(PgArray(ids)), b.Text(PgArray(classes)), b.Text(PgArray(owners)), b.Text(now));
        // Records go in before their fields, because tarn_fields.object_id references tarn_records
        // and the insert would be refused otherwise.
        m_Conn.Run(m_Tx, sql, b);
        WriteFields(fields);
        std::vector<std::string> made;
        for (const auto& id : ids) made.push_back(*id);
        return made;
    }

  private:
    struct Head {
        std::string className, owner;
        int64_t created = 0;
    };
    // With `forUpdate` the row stays locked until the transaction ends, so saves and deletes of
    // one record take turns. That keeps the owner just checked and the numbers read by
    // NumbersBefore true until the write: two saves could otherwise both take out the same old
    // number.
    std::optional<Head> ReadHead(const std::string& id, bool forUpdate) {
        // The database would refuse such a text with an error; answering that there is no record
        // keeps it an ordinary not-found.
        if (!IsPlainText(id)) return std::nullopt;
        PgBinds b;
        const std::string sql =
            Format("SELECT class, owner, created FROM tarn_records WHERE object_id={0}{1}", b.Text(id),
                   forUpdate ? " FOR UPDATE" : "");
        const pqxx::result res = m_Conn.Run(m_Tx, sql, b);
        if (res.empty()) return std::nullopt;
        return Head{res[0][0].c_str(), res[0][1].c_str(), res[0][2].as<int64_t>()};
    }
    // The records of `ids`, in that order; an id no record has is left out.
    std::vector<Record> Load(const std::vector<std::string>& ids) {
        std::vector<Record> out;
        if (ids.empty()) return out;
        PgBinds b;
        // Bound once and named in both statements, so the array travels as $1 each time.
        const std::string arg = b.Text(PgIdArray(ids));
        const pqxx::result heads =
            m_Conn.Run(m_Tx,
                       "SELECT object_id, class, created, updated FROM tarn_records WHERE object_id = ANY(" +
                           arg + "::text[])",
                       b);
        const pqxx::result fields =
            m_Conn.Run(m_Tx,
                       "SELECT object_id, key, type, num::text, encode(txt, 'hex'), data FROM tarn_fields "
                       "WHERE object_id = ANY(" +
                           arg + "::text[])",
                       b);
        std::unordered_map<std::string, Record> byId;
        for (const pqxx::row& h : heads) {
            Record rec(h[1].c_str());
            rec.SetStoreState(h[0].c_str(), {h[2].as<int64_t>()}, {h[3].as<int64_t>()});
            byId.emplace(h[0].c_str(), std::move(rec));
        }
        for (const pqxx::row& f : fields) {
            auto it = byId.find(f[0].c_str());
            // The statements can see different moments: a record whose head was not found has its
            // fields skipped.
            if (it == byId.end()) continue;
            if (std::optional<Value> v = PgReadValue(f, 2))
                it->second.SetValueUnchanged(f[1].c_str(), std::move(*v));
            else
                Log::Error(Format("backend store: key \"{0}\" of record {1} has an unknown type; left out",
                                  f[1].c_str(), f[0].c_str()));
        }
        for (const std::string& id : ids) {
            auto it = byId.find(id);
            // The record is moved out, so `ids` must not repeat one. Find meets this, as its query
            // yields one row per record.
            if (it != byId.end()) out.push_back(std::move(it->second));
        }
        return out;
    }
    // `value` is borrowed from a record that must live until WriteFields returns.
    struct FieldRow {
        std::string id, className, key;
        const Value* value;
    };
    // Builds seven parallel arrays, one element per field, which unnest zips back into rows. Each
    // array must get exactly one element per row, a null where a column does not apply, or the
    // columns would shift against each other. The same record and key must not appear twice in
    // `rows`: PostgreSQL refuses an upsert that would update one row a second time.
    void WriteFields(const std::vector<FieldRow>& rows) {
        if (rows.empty()) return;
        std::vector<std::optional<std::string>> ids, keys, classes, types, nums, texts, data;
        for (const FieldRow& row : rows) {
            const Value& v = *row.value;
            ids.push_back(row.id);
            keys.push_back(row.key);
            classes.push_back(row.className);
            types.push_back(std::to_string(int(eng::net::TypeOf(v))));
            nums.push_back(NumberText(v));
            texts.push_back(eng::net::TypeOf(v) == ValueType::String
                                ? std::optional<std::string>(PgHex(std::get<std::string>(v)))
                                : std::nullopt);
            data.push_back(IsArray(v) ? std::optional<std::string>(PgArrayJson(v)) : std::nullopt);
        }
        PgBinds b;
        // C++ may evaluate the Text calls in any order; this is harmless because each returns the
        // number of its own value. The upsert overwrites the value columns together, so a key that
        // held 5 and is saved as "a" loses its num and gains a txt.
        const std::string sql = Format(
            "INSERT INTO tarn_fields SELECT o, k, c, t::smallint, n::numeric, decode(x, 'hex'), d "
            "FROM unnest({0}::text[], {1}::text[], {2}::text[], {3}::text[], {4}::text[], {5}::text[], "
            "{6}::text[]) AS u(o, k, c, t, n, x, d) "
            "ON CONFLICT(object_id, key) DO UPDATE SET class=EXCLUDED.class, type=EXCLUDED.type, "
            "num=EXCLUDED.num, txt=EXCLUDED.txt, data=EXCLUDED.data",
            b.Text(PgArray(ids)), b.Text(PgArray(keys)), b.Text(PgArray(classes)), b.Text(PgArray(types)),
            b.Text(PgArray(nums)), b.Text(PgArray(texts)), b.Text(PgArray(data)));
        m_Conn.Run(m_Tx, sql, b);
    }
    // The condition on the field `alias` of one key; binds its value.
    std::string FieldCondition(const std::string& alias, const Condition& c, PgBinds& b) {
        if (eng::net::TypeOf(c.value) == ValueType::String)
            return Format("{0}.txt {1} decode({2},'hex')", alias, SqlOperator(c.op),
                          b.Text(PgHex(std::get<std::string>(c.value))));
        // Texts meet only texts and numbers only numbers; an array or a NaN meets nothing.
        std::optional<std::string> n = NumberText(c.value);
        // This covers each operator, NotEqual included, and nothing is bound for it.
        if (!n) return "false";
        return Format("{0}.num {1} {2}::numeric", alias, SqlOperator(c.op), b.Text(*n));
    }
    std::string QuerySql(const Query& q, bool count, PgBinds& b);
    // A count whose conditions are all number bounds on one key, from the kept values (read anew
    // when the class was written since); nullopt for a count of any other form.
    std::optional<int64_t> SortedCount(const Query& q);
    // The numbers the record `id` holds now under `keys` (every key when empty), as a write finds them.
    std::vector<PgSortedCounts::KeyChange> NumbersBefore(const std::string& id,
                                                         const std::vector<std::string>& keys);
    // Raises the class's version in this connection's slot, as the last step of a write.
    void RaiseVersion(const std::string& className, std::vector<PgSortedCounts::KeyChange> changes);

    PgStorage::Conn& m_Conn;
    pqxx::work& m_Tx;
    const Schema& m_Schema;
    const std::string& m_Me;
    int64_t m_Now;
    PgSortedCounts& m_Sorted;
    PgStorage::SortedWrite& m_Write;
};

// Takes the same text the database column gets, so the number noted as put in equals the one later
// read back and taken out. A conversion straight from the double could differ in the last digits,
// and TakeOut would not find it.
std::optional<long double> KeptNumber(const Value& v) {
    const std::optional<std::string> text = NumberText(v);
    return text ? PgSortedCounts::Parse(text->c_str()) : std::nullopt;
}

// Asks for the class's versions first and tries the kept values against them; only if those do not
// serve are versions and numbers read together, counted and kept for the next call. A nullopt
// sends Execute on to the ordinary count query.
std::optional<int64_t> PgExecutor::SortedCount(const Query& q) {
    if (q.Conditions().empty() || q.Conditions()[0].key == "objectId") return std::nullopt;
    const std::string& key = q.Conditions()[0].key;
    std::vector<eng::net::SortedBound> bounds;
    for (const Condition& c : q.Conditions()) {
        // Bounds such as score > 100 and score <= 500 qualify; a second key, or an equality test,
        // does not.
        if (c.key != key || c.op == Condition::Op::Equal || c.op == Condition::Op::NotEqual)
            return std::nullopt;
        const std::optional<long double> n = KeptNumber(c.value);
        // A text, array or NaN has no place among sorted numbers; the general query deals with it.
        if (!n) return std::nullopt;
        bounds.emplace_back(c.op, *n);
    }
    PgBinds b;
    const std::string cls = b.Text(q.ClassName());
    // One text such as "0:12 3:4" carries the slots with their versions, which lets the second
    // statement return it as a single column beside the numbers. For a class never written it is
    // null.
    const std::string versions =
        "SELECT string_agg(slot || ':' || version, ' ') FROM tarn_class_versions WHERE class=" + cls;
    // Calls `each` for every item between single spaces; a null, which string_agg gives for no
    // rows, means no items.
    auto split = [](const pqxx::field& f, auto&& each) {
        if (f.is_null()) return;
        const std::string all = f.c_str();
        for (size_t at = 0; at < all.size();) {
            size_t end = all.find(' ', at);
            if (end == std::string::npos) end = all.size();
            each(all.substr(at, end - at));
            at = end + 1;
        }
    };
    auto readVersions = [&](const pqxx::field& f) {
        PgSortedCounts::Versions out;
        split(f, [&](const std::string& item) {
            const size_t colon = item.find(':');
            if (colon != std::string::npos)
                out[std::atoi(item.substr(0, colon).c_str())] = PgInt(item.c_str() + colon + 1);
        });
        return out;
    };
    // Only the class is bound so far. The key is added to the same binds later, so the versions
    // text can be reused there with $1 still the class.
    const pqxx::result now = m_Conn.Run(m_Tx, versions, b);
    if (std::optional<int64_t> n = m_Sorted.Count(q.ClassName(), key, readVersions(now[0][0]), bounds))
        return n;
    // The versions and the values in one statement, so they are of one moment.
    m_Sorted.Reading(q.ClassName());
    // Reading has to come before this statement runs: a write that commits after the database's
    // snapshot but is applied before Keep would otherwise be missing from the kept numbers.
    const std::string sql = Format(
        "SELECT ({0}), (SELECT string_agg(num::text, ' ') FROM tarn_fields WHERE class={1} AND key={2} "
        "AND num IS NOT NULL)",
        versions, cls, b.Text(key));
    pqxx::result read;
    // Whatever happens, the read that Reading opened must be ended, by Keep on success or by
    // Unread here; left open, it would go on collecting the class's writes.
    try {
        read = m_Conn.Run(m_Tx, sql, b);
    } catch (...) {
        m_Sorted.Unread(q.ClassName());
        throw;
    }
    std::vector<long double> values;
    split(read[0][1], [&](const std::string& item) {
        if (std::optional<long double> n = PgSortedCounts::Parse(item.c_str())) values.push_back(*n);
    });
    std::sort(values.begin(), values.end());
    // Counted before Keep, which takes the vector over.
    const int64_t count = eng::net::CountInSorted(values, bounds);
    m_Sorted.Keep(q.ClassName(), key, readVersions(read[0][0]), std::move(values));
    return count;
}

// Must run before the write changes the rows. `after` is left empty, which already describes a
// delete; a save fills it in for the keys it sets.
std::vector<PgSortedCounts::KeyChange> PgExecutor::NumbersBefore(const std::string& id,
                                                                 const std::vector<std::string>& keys) {
    PgBinds b;
    std::string sql =
        "SELECT key, num::text FROM tarn_fields WHERE num IS NOT NULL AND object_id=" + b.Text(id);
    if (!keys.empty()) sql += " AND key = ANY(" + b.Text(PgIdArray(keys)) + "::text[])";
    std::vector<PgSortedCounts::KeyChange> out;
    for (const pqxx::row& row : m_Conn.Run(m_Tx, sql, b))
        out.push_back({row[0].c_str(), PgSortedCounts::Parse(row[1].c_str()), std::nullopt});
    return out;
}

// The first write of a class through a slot inserts version 1, later ones add 1. The upsert locks
// that row until the transaction ends, so connections sharing slot -1 wait for each other here;
// doing it last keeps that wait short.
void PgExecutor::RaiseVersion(const std::string& className, std::vector<PgSortedCounts::KeyChange> changes) {
    PgBinds b;
    const std::string sql = Format(
        "INSERT INTO tarn_class_versions AS v VALUES({0}, {1}::integer, 1) ON CONFLICT(class, slot) DO "
        "UPDATE "
        "SET version = v.version + 1 RETURNING version",
        b.Text(className), b.Text(std::to_string(m_Conn.slot)));
    m_Write.className = className;
    m_Write.slot = m_Conn.slot;
    m_Write.version = m_Conn.Run(m_Tx, sql, b)[0][0].as<int64_t>();
    m_Write.changes = std::move(changes);
    // Told before the commit: once the new version can be read from the database, a count finds it
    // listed as in flight and waits for Applied instead of reading the numbers anew.
    m_Sorted.Raised(className, m_Write.slot, m_Write.version);
}

// Picks a driving table under the alias `d`, tests conditions on the driving key directly and
// turns the others into EXISTS lookups. Ordered by score with level > 3, it walks the score rows
// and looks up level for each. Both driving tables have object_id, so the conditions on it fit
// either; a fixed key has one row per record, so no record comes out twice.
std::string PgExecutor::QuerySql(const Query& q, bool count, PgBinds& b) {
    // Driven from the value index of one key: the order key, else the first condition's. A board's
    // top is then a backward walk of (class, key, num, object_id), its own place a range count.
    std::string drive = q.OrderKey();
    if (drive.empty())
        for (const Condition& c : q.Conditions())
            if (c.key != "objectId") {
                drive = c.key;
                break;
            }
    const char* what = count ? "count(*)" : "d.object_id";
    std::string sql;
    // No order key and no condition on a field: the records table alone can answer.
    if (drive.empty()) {
        sql = Format("SELECT {0} FROM tarn_records d WHERE d.class={1}", what, b.Text(q.ClassName()));
    } else {
        sql = Format("SELECT {0} FROM tarn_fields d WHERE d.class={1} AND d.key={2}", what,
                     b.Text(q.ClassName()), b.Text(drive));
        // Records whose order key holds a text, an array or NaN have no number to rank by and are
        // left out, from a count as well.
        if (drive == q.OrderKey()) sql += " AND d.num IS NOT NULL";
    }
    for (const Condition& c : q.Conditions()) {
        if (c.key == "objectId") {
            if (eng::net::TypeOf(c.value) != ValueType::String) {
                sql += " AND false";
                continue;
            }
            const std::string& id = std::get<std::string>(c.value);
            // Both branches order ids alike, since the column's "C" collation compares bytes. The
            // second serves an id that cannot be sent as text, by comparing the bytes themselves.
            if (IsPlainText(id))
                sql += Format(" AND d.object_id {0} {1}", SqlOperator(c.op), b.Text(id));
            else
                sql += Format(" AND convert_to(d.object_id, 'UTF8') {0} decode({1},'hex')", SqlOperator(c.op),
                              b.Text(PgHex(id)));
        } else if (c.key == drive) {
            sql += " AND " + FieldCondition("d", c, b);
        } else {
            // A record without the key fails the EXISTS, so it does not match even a NotEqual
            // condition.
            sql += Format(
                " AND EXISTS (SELECT 1 FROM tarn_fields f WHERE f.object_id=d.object_id AND f.key={0} "
                "AND {1})",
                b.Text(c.key), FieldCondition("f", c, b));
        }
    }
    // A count covers the matches regardless of order and limit. For a list, the object id breaks
    // ties between equal numbers, which keeps the order fixed, and a limit of 0 or less means no
    // limit.
    if (!count) {
        if (!q.OrderKey().empty()) sql += " ORDER BY d.num DESC, d.object_id DESC";
        if (q.LimitCount() > 0) sql += Format(" LIMIT {0}::bigint", b.Text(std::to_string(q.LimitCount())));
    }
    return sql;
}

// Each case checks the class rule before it writes, so most refusals leave nothing to undo. An
// answer with an error makes the caller roll back; one without is committed.
Answer PgExecutor::Execute(const Request& r) {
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
        // The id came from the client, so the message repeats it only when it is valid text, cut
        // to 64 bytes.
        return fail(Error::Code::NotFound,
                    Format("no record has the object id \"{0}\"", IsPlainText(id) ? id.substr(0, 64) : "?"));
    };
    Answer a;
    switch (r.kind) {
        case CallKind::Save: {
            const ClassRule& rule = *m_Schema.RuleOf(r.record.ClassName());
            std::optional<Head> head;
            if (!r.record.ObjectId().empty()) {
                head = ReadHead(r.record.ObjectId(), true);
                // An id that belongs to another class answers the same as an unknown one, so the
                // caller does not learn that it exists.
                if (!head || head->className != r.record.ClassName()) return notFound(r.record.ObjectId());
            }
            // A null owner tells the check that the record is new.
            if (auto e = rules::CheckSave(m_Schema, rule, head ? &head->owner : nullptr, m_Me, r.record))
                return refused(*e);
            // The copy is what gets stored, with the password hashed; the answer is built from the
            // request's own record further down and stripped of its secrets.
            Record incoming = r.record;
            rules::HashTakeoverPassword(m_Schema, rule, incoming);
            std::string id = incoming.ObjectId();
            int64_t created = m_Now;
            std::vector<PgSortedCounts::KeyChange> changes;
            if (head) {
                created = head->created;
                // A save that changes no key changes no number; asked with no keys, NumbersBefore
                // would answer every number of the record, as a delete takes them all out.
                const std::vector<std::string> changedKeys(incoming.ChangedKeys().begin(),
                                                           incoming.ChangedKeys().end());
                if (!changedKeys.empty()) changes = NumbersBefore(id, changedKeys);
                PgBinds b;
                const std::string sql =
                    Format("UPDATE tarn_records SET updated={0}::bigint WHERE object_id={1}",
                           b.Text(std::to_string(m_Now)), b.Text(id));
                // Touches the record row even when no key changed, so `updated` moves with each
                // save.
                m_Conn.Run(m_Tx, sql, b);
                std::vector<FieldRow> rows;
                for (const std::string& key : incoming.ChangedKeys())
                    rows.push_back({id, incoming.ClassName(), key, incoming.Find(key)});
                WriteFields(rows);
                // Pairs old numbers with new: score going from 10 to 25 becomes {score, 10, 25}. A
                // key that held no number gets its own entry, and one that goes from text to text
                // stays empty on both sides, which Bring passes over.
                for (const std::string& key : incoming.ChangedKeys()) {
                    auto before =
                        std::find_if(changes.begin(), changes.end(),
                                     [&](const PgSortedCounts::KeyChange& c) { return c.key == key; });
                    if (before == changes.end()) {
                        changes.push_back({key, std::nullopt, std::nullopt});
                        // push_back may have moved the vector, so the iterator is taken anew.
                        before = changes.end() - 1;
                    }
                    before->after = KeptNumber(*incoming.Find(key));
                }
            } else {
                // Insert gives one id per record, so front() is this record's.
                id = Insert({incoming}, m_Me).front();
                for (const auto& [key, v] : incoming.Values())
                    changes.push_back({key, std::nullopt, KeptNumber(v)});
            }
            // Raised even when no number changed; the kept lists of the class then just move on to
            // the new version.
            RaiseVersion(incoming.ClassName(), std::move(changes));
            Record saved = r.record;
            saved.SetStoreState(id, {created}, {m_Now});
            rules::StripSecrets(m_Schema, rule, saved);
            a.records.push_back(std::move(saved));
            return a;
        }
        case CallKind::Fetch: {
            const ClassRule& rule = *m_Schema.RuleOf(r.className);
            if (auto e = rules::CheckRead(rule)) return refused(*e);
            if (!IsPlainText(r.objectId)) return notFound(r.objectId);
            std::vector<Record> recs = Load({r.objectId});
            // The class must match as well, so an id cannot be used to read a record through the
            // rule of another class.
            if (recs.empty() || recs[0].ClassName() != r.className) return notFound(r.objectId);
            rules::StripSecrets(m_Schema, rule, recs[0]);
            a.records.push_back(std::move(recs[0]));
            return a;
        }
        case CallKind::Delete: {
            const ClassRule& rule = *m_Schema.RuleOf(r.className);
            std::optional<Head> head = ReadHead(r.objectId, true);
            if (!head || head->className != r.className) return notFound(r.objectId);
            if (auto e = rules::CheckDelete(rule, head->owner, m_Me)) return refused(*e);
            // Has to precede the DELETE, whose cascade removes the field rows. The empty key list
            // asks for each number the record holds.
            std::vector<PgSortedCounts::KeyChange> changes = NumbersBefore(r.objectId, {});
            PgBinds b;
            const std::string sql = "DELETE FROM tarn_records WHERE object_id=" + b.Text(r.objectId);
            m_Conn.Run(m_Tx, sql, b);
            RaiseVersion(r.className, std::move(changes));
            return a;
        }
        case CallKind::Find:
        case CallKind::Count: {
            const ClassRule& rule = *m_Schema.RuleOf(r.query.ClassName());
            if (auto e = rules::CheckRead(rule)) return refused(*e);
            const bool count = r.kind == CallKind::Count;
            // Board-like counts end here; other forms fall through to the query below.
            if (count)
                if (std::optional<int64_t> n = SortedCount(r.query)) {
                    a.count = *n;
                    return a;
                }
            PgBinds b;
            const std::string sql = QuerySql(r.query, count, b);
            const pqxx::result res = m_Conn.Run(m_Tx, sql, b);
            if (count) {
                a.count = res.empty() ? 0 : res[0][0].as<int64_t>();
                return a;
            }
            std::vector<std::string> ids;
            ids.reserve(res.size());
            // The ids arrive in query order, and Load keeps that order for the answer.
            for (const pqxx::row& row : res) ids.emplace_back(row[0].c_str());
            a.records = Load(ids);
            for (Record& rec : a.records) rules::StripSecrets(m_Schema, rule, rec);
            return a;
        }
        case CallKind::Takeover: {
            const ClassRule& rule = *m_Schema.RuleOf(r.className);
            if (rule.access != ClassAccess::Takeover)
                return fail(Error::Code::BadRequest, Format("{0} is not a takeover class", r.className));
            // The id as hex serves both the holds table and the search for the record, where
            // decode gives back its bytes.
            const std::string holdId = PgHex(r.takeoverId);
            {
                PgBinds b;
                const std::string sql = Format(
                    "SELECT 1 FROM tarn_takeover_holds WHERE id=decode({0},'hex') AND held_until > "
                    "{1}::bigint",
                    b.Text(holdId), b.Text(std::to_string(m_Now)));
                // Tested before the password is looked at, so while a hold lasts even the right
                // password is refused.
                if (!m_Conn.Run(m_Tx, sql, b).empty())
                    return fail(Error::Code::TooManyAttempts,
                                "too many wrong passwords for this id; try again later");
            }
            PgBinds b;
            const std::string sql = Format(
                "SELECT object_id FROM tarn_fields WHERE class={0} AND key={1} AND txt=decode({2},'hex') "
                "LIMIT 1",
                b.Text(r.className), b.Text(m_Schema.takeoverIdKey), b.Text(holdId));
            const pqxx::result found = m_Conn.Run(m_Tx, sql, b);
            std::vector<Record> recs;
            if (!found.empty()) recs = Load({found[0][0].c_str()});
            // An unknown id is answered without counting a failure.
            if (recs.empty()) {
                a.takeover = TakeoverResult::NotFound;
                return a;
            }
            Record& rec = recs[0];
            const std::string* hash = rec.GetAs<std::string>(m_Schema.takeoverPasswordKey);
            // Used by only one of the two outcomes below, so numbering starts at $1 in either.
            PgBinds h;
            // A record without a stored hash goes the way of a wrong password.
            if (hash && rules::CheckPassword(*hash, r.takeoverPassword)) {
                m_Conn.Run(
                    m_Tx, "DELETE FROM tarn_takeover_holds WHERE id=decode(" + h.Text(holdId) + ",'hex')", h);
                a.takeover = TakeoverResult::Found;
                const std::optional<Head> head = ReadHead(rec.ObjectId(), false);
                // The previous owner's records in other classes pass to the caller; the takeover
                // record itself keeps its owner. Fields are untouched and counts do not look at
                // owners, so no class version is raised.
                if (head && rules::HandsOverOnTakeover(head->owner, m_Me)) {
                    PgBinds o;
                    const std::string hand =
                        Format("UPDATE tarn_records SET owner={0} WHERE owner={1} AND class<>{2}",
                               o.Text(m_Me), o.Text(head->owner), o.Text(r.className));
                    m_Conn.Run(m_Tx, hand, o);
                }
                rules::StripSecrets(m_Schema, rule, rec);
                a.records.push_back(std::move(rec));
                return a;
            }
            // Counts the failure as the in-process guard does: a hold that has run out starts the
            // count again, and the last allowed failure sets the hold.
            const std::string now = h.Text(std::to_string(m_Now));
            // With a limit of 3 and a hold of 60000 ms, the first two failures store counts 1 and
            // 2 with held_until 0, and the third at time t stores 3 and t + 60000. A failure at or
            // after that moment starts again at count 1 and held_until 0. Being one upsert, it
            // counts two failures that arrive together as two, since the second waits for the
            // first one's row.
            const std::string sql2 = Format(
                "INSERT INTO tarn_takeover_holds AS g VALUES(decode({0},'hex'), 1, "
                "CASE WHEN 1 >= {2}::integer THEN {1}::bigint + {3}::bigint ELSE 0 END) "
                "ON CONFLICT(id) DO UPDATE SET "
                "failures = (CASE WHEN g.held_until <> 0 AND {1}::bigint >= g.held_until THEN 0 ELSE "
                "g.failures "
                "END) + 1, "
                "held_until = CASE WHEN (CASE WHEN g.held_until <> 0 AND {1}::bigint >= g.held_until THEN 0 "
                "ELSE g.failures END) + 1 >= {2}::integer THEN {1}::bigint + {3}::bigint "
                "WHEN g.held_until <> 0 AND {1}::bigint >= g.held_until THEN 0 ELSE g.held_until END",
                h.Text(holdId), now, h.Text(std::to_string(m_Schema.takeoverMaxFailures)),
                h.Text(std::to_string(m_Schema.takeoverHoldMs)));
            m_Conn.Run(m_Tx, sql2, h);
            a.takeover = TakeoverResult::WrongPassword;
            // Only the id and the dates go back; no field of the record is shown to a caller with
            // the wrong password.
            Record idOnly(rec.ClassName());
            idOnly.SetStoreState(rec.ObjectId(), *rec.CreateDate(), *rec.UpdateDate());
            a.records.push_back(std::move(idOnly));
            return a;
        }
        case CallKind::Num:
            break;
    }
    return fail(Error::Code::BadRequest, "unknown call");
}

}  // namespace

PgStorage::PgStorage(Schema schema, StorageOptions options, int64_t nowMs)
    : m_Schema(std::move(schema)),
      m_Options(std::move(options)),
      m_Sorted(std::make_unique<PgSortedCounts>()) {
    // At least one connection, because Take would wait forever on an empty pool.
    if (m_Options.connections < 1) m_Options.connections = 1;
    try {
        for (int i = 0; i < m_Options.connections; ++i) {
            auto conn = std::make_unique<Conn>();
            conn->Open(m_Options.address);
            m_Idle.push_back(std::move(conn));
        }
    } catch (const std::exception& e) {
        // libpq's reasons name the host and the user, never the password.
        Log::Error(Format("tarn-server storage: PostgreSQL cannot be reached ({0})", e.what()));
        // One failed connection closes the whole storage: m_Open stays false, and calls are
        // answered without touching the pool.
        m_Idle.clear();
        return;
    }
    // One connection is enough, as the tables belong to the database. m_Open is set last, so calls
    // are accepted only on a prepared store.
    m_Open = Prepare(*m_Idle.front(), nowMs);
}

PgStorage::~PgStorage() = default;

// Runs as one transaction under the setup lock. A second server starting meanwhile waits at the
// lock, then finds the format row and skips the seeding. A return or throw before the commit rolls
// back the tables, the seed and the format row together, so the next start begins afresh.
bool PgStorage::Prepare(Conn& conn, int64_t nowMs) {
    try {
        pqxx::work tx(*conn.db);
        // Silences the notices that CREATE ... IF NOT EXISTS gives for tables already there, for
        // this transaction only.
        tx.exec("SET LOCAL client_min_messages = warning");
        tx.exec(Format("SELECT pg_advisory_xact_lock({0})", kPgSetupLock));
        tx.exec(kPgCreateSql);
        const pqxx::result format = tx.exec("SELECT value FROM tarn_meta WHERE key='format'");
        if (!format.empty()) {
            if (std::string(format[0][0].c_str()) != kPgFormat) {
                Log::Error(
                    Format("tarn-server storage: the database holds store format {0}, not {1}; it is "
                           "left as it is",
                           format[0][0].c_str(), kPgFormat));
                return false;
            }
            tx.commit();
            return true;
        }
        std::vector<Record> seed = m_Options.seed ? m_Options.seed() : std::vector<Record>{};
        // Only there because PgExecutor needs one; Insert does not raise versions, so it stays
        // empty.
        SortedWrite none;
        PgExecutor ex(conn, tx, m_Schema, std::string(), nowMs, *m_Sorted, none);
        std::vector<Record> batch;
        size_t seeded = 0;
        for (Record& r : seed) {
            const ClassRule* rule = m_Schema.RuleOf(r.ClassName());
            if (!rule) {
                Log::Error(
                    Format("backend seed: class \"{0}\" is not one of the game's; left out", r.ClassName()));
                continue;
            }
            // The same step a save takes, so seeded passwords are stored hashed and a takeover can
            // check them.
            rules::HashTakeoverPassword(m_Schema, *rule, r);
            batch.push_back(std::move(r));
            // Bounds the size of one statement: 2500 seeds go in as 1000, 1000 and, after the
            // loop, 500. A final empty batch is fine, as Insert then does nothing.
            if (batch.size() == 1000) {
                seeded += ex.Insert(batch, std::string()).size();
                batch.clear();
            }
        }
        seeded += ex.Insert(batch, std::string()).size();
        // The mark that the store is complete, committed together with the seed.
        tx.exec(Format("INSERT INTO tarn_meta VALUES('format', '{0}')", kPgFormat));
        tx.commit();
        // A board's own place is a count over the value index, read from the index alone once the
        // table's pages are marked all-visible; a large seed should not wait for autovacuum for that.
        if (seeded > 1000) {
            // VACUUM cannot run inside a transaction block, so it needs the commit above and a
            // nontransaction.
            pqxx::nontransaction vacuum(*conn.db);
            vacuum.exec("VACUUM (ANALYZE) tarn_records, tarn_fields");
        }
        Log::Info(Format("a new backend store was made on PostgreSQL with {0} seeded records", seeded));
        return true;
    } catch (const std::exception& e) {
        Log::Error(Format("tarn-server storage: the PostgreSQL tables could not be made ({0})", e.what()));
        return false;
    }
}

// Blocks until a connection is free. The caller owns it alone and must hand it back with Give on
// each path, or the pool shrinks for good. The connection may have lost its database session;
// PgTransaction opens it again.
std::unique_ptr<PgStorage::Conn> PgStorage::Take() {
    std::unique_lock<std::mutex> lock(m_PoolMutex);
    m_PoolFree.wait(lock, [this] { return !m_Idle.empty(); });
    std::unique_ptr<Conn> conn = std::move(m_Idle.back());
    m_Idle.pop_back();
    return conn;
}

void PgStorage::Give(std::unique_ptr<Conn> conn) {
    {
        std::lock_guard<std::mutex> lock(m_PoolMutex);
        m_Idle.push_back(std::move(conn));
    }
    // One connection came back, so waking one waiter is enough.
    m_PoolFree.notify_one();
}

namespace {

// Runs `work(conn, tx)` in one transaction on a connection of the pool; `what` names it in log lines.
// A connection lost before the commit was sent changed nothing, so the work is tried once more on a
// new one: a restarted database costs the players no failed call. Answers false when it failed.
template <typename Work>
bool PgTransaction(PgStorage::Conn& conn, const std::string& address, const char* what, Work&& work) {
    // The work may run twice, so it must reset whatever an earlier attempt left in its captured
    // variables, as PgStorage::Execute does with its SortedWrite.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            // Covers a session lost in an earlier call as well as one reset by the first attempt.
            // Reopening also takes a new slot.
            if (!conn.db || !conn.db->is_open()) conn.Open(address);
            pqxx::work tx(*conn.db);
            // Work that answers false is rolled back when `tx` is destroyed, yet the function
            // still answers true: the transaction ran as intended.
            if (work(tx)) tx.commit();
            return true;
        } catch (const pqxx::in_doubt_error& e) {
            // Not tried again: the commit may have gone through, and repeating a save of a new
            // record would then make a second one.
            Log::Error(Format("tarn-server storage: {0}: the database went away during the commit ({1})",
                              what, e.what()));
            return false;
        } catch (const pqxx::broken_connection& e) {
            // The transaction is already destroyed at this point, so the connection can go; the
            // next attempt, or the next call, opens a new one.
            conn.db.reset();
            Log::Warning(Format("tarn-server storage: {0}: the connection to PostgreSQL was lost ({1})", what,
                                e.what()));
        } catch (const std::exception& e) {
            Log::Error(Format("tarn-server storage: {0} failed on PostgreSQL: {1}", what, e.what()));
            return false;
        }
    }
    return false;
}

}  // namespace

bool PgStorage::RegisterInstallation(const std::string& installation, const std::string& tokenHash,
                                     int64_t nowMs) {
    if (!m_Open) return false;
    std::unique_ptr<Conn> conn = Take();
    // The token hash is the primary key and the installation is unique, so registering either a
    // second time fails in the database and answers false.
    const bool ok = PgTransaction(*conn, m_Options.address, "register", [&](pqxx::work& tx) {
        PgBinds b;
        const std::string sql =
            Format("INSERT INTO tarn_installations VALUES({0},{1},{2}::bigint)", b.Text(tokenHash),
                   b.Text(installation), b.Text(std::to_string(nowMs)));
        conn->Run(tx, sql, b);
        return true;
    });
    Give(std::move(conn));
    return ok;
}

std::optional<std::string> PgStorage::InstallationOf(const std::string& tokenHash) {
    // A hash that is not valid text cannot have been stored in a text column, so the database is
    // not asked.
    if (!m_Open || !IsPlainText(tokenHash)) return std::nullopt;
    std::optional<std::string> found;
    std::unique_ptr<Conn> conn = Take();
    PgTransaction(*conn, m_Options.address, "token", [&](pqxx::work& tx) {
        PgBinds b;
        const std::string sql =
            "SELECT installation FROM tarn_installations WHERE token_hash=" + b.Text(tokenHash);
        const pqxx::result r = conn->Run(tx, sql, b);
        if (!r.empty()) found = r[0][0].c_str();
        // Nothing was written, so there is nothing to commit. A failed lookup and an unknown token
        // both leave `found` empty.
        return false;
    });
    Give(std::move(conn));
    return found;
}

// Joins the transaction with the kept board numbers: whatever RaiseVersion announced inside the
// transaction is settled afterwards by exactly one of Applied or Drop, so no write stays listed as
// in flight.
Answer PgStorage::Execute(const Request& request, const std::string& installation, int64_t nowMs) {
    Answer answer;
    if (!m_Open) {
        answer.error = Error{Error::Code::StoreFailure, "the storage could not be opened"};
        return answer;
    }
    std::unique_ptr<Conn> conn = Take();
    SortedWrite write;
    const bool ran =
        PgTransaction(*conn, m_Options.address, eng::net::CallKindName(request.kind), [&](pqxx::work& tx) {
            if (write.version > 0) m_Sorted->Drop(write.className, write.slot);  // an attempt that was lost
            write = SortedWrite{};
            PgExecutor ex(*conn, tx, m_Schema, installation, nowMs, *m_Sorted, write);
            answer = ex.Execute(request);
            // A refused call changes nothing; a wrong takeover password is
            // an answer, and its count stays.
            return answer.ok();
        });
    // Only after the commit: kept numbers must not include a write that could still be rolled
    // back.
    if (ran && answer.ok() && write.version > 0)
        m_Sorted->Applied(write.className, write.slot, write.version, write.changes);
    else if (write.version > 0)
        m_Sorted->Drop(write.className, write.slot);  // not committed, or not known to be
    // Given back only after Applied, so the next write through this connection's slot cannot be
    // applied first. Applied counts on that order: a version that is not the next one makes it
    // discard the kept list.
    Give(std::move(conn));
    if (!ran) {
        // The work may have filled the answer before the commit failed, so it is discarded to keep
        // a save that may not exist from being reported.
        answer = Answer{};
        answer.error = Error{Error::Code::StoreFailure, "the database could not carry out the call"};
    }
    return answer;
}

}  // namespace tarn::server
