/*
 * Turns records, queries, requests, answers and errors into nlohmann JSON and back. The writers
 * build upwards from ValueToJson: values make up records and conditions, and these make up
 * requests and answers. The readers take the same path down, check types and sizes before they use
 * a field, and give nullopt for a bad one; the value readers stay silent and their callers put the
 * text in error. ErrorFromJson differs, as it gives back an Error whatever the body holds. No
 * state is kept between calls, but the name tables tie enum order to the texts on the wire.
 */
#include "engine/net/WireFormat.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Format.h"

namespace eng::net::wire {

namespace {

using nlohmann::json;

constexpr size_t kNameBytes = 128;  // a class name, an object id, a takeover id or password

// JSON has no NaN or infinity; they travel as these texts so a record keeps what it held.
json FloatingJson(double d) {
    // nlohmann writes a NaN or infinite number as null, which FloatingOf would refuse, so the text
    // has to be chosen before the number reaches the library.
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    return d;
}
std::optional<double> FloatingOf(const json& j) {
    // is_number also holds for whole numbers, so 3 is read as 3.0.
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<double>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    return std::nullopt;
}
std::optional<int64_t> IntegerOf(const json& j) {
    // The unsigned case must come first: is_number_integer is also true for unsigned numbers, and
    // a direct read as int64 would wrap. 9223372036854775808, one above the int64 maximum, gives
    // nullopt here instead of a negative number.
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return int64_t(u);
    }
    // A number written with a fraction is held as floating point, so 3.0 fails this test and is
    // refused.
    if (j.is_number_integer()) return j.get<int64_t>();
    return std::nullopt;
}
std::optional<int32_t> Int32Of(const json& j) {
    std::optional<int64_t> i = IntegerOf(j);
    if (!i || *i < std::numeric_limits<int32_t>::min() || *i > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(*i);
}

json ValueToJson(const Value& v) {
    json out = json::object();
    // The code must match ValueType, since ValueFromJson casts it back and picks its reader by it.
    // A change in the order of the types changes what the same JSON means.
    out["t"] = int(TypeOf(v));
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
                out["v"] = FloatingJson(double(x));
            } else if constexpr (std::is_same_v<T, std::vector<double>>) {
                json a = json::array();
                for (double d : x) a.push_back(FloatingJson(d));
                out["v"] = std::move(a);
            } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
                json a = json::array();
                // vector<bool> hands out proxy objects, so each element is read into a plain bool
                // before it goes into the array.
                for (bool b : x) a.push_back(b);
                out["v"] = std::move(a);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                out["v"] = x.ms;
            } else {
                // Types without a branch above are converted by nlohmann itself. A new type in
                // Value lands here too and needs such a conversion or a branch of its own.
                out["v"] = x;
            }
        },
        v);
    return out;
}

// One element of a typed array, or nullopt.
template <typename T>
std::optional<T> ElementOf(const json& j, const Limits& limits) {
    // T picks the check: a bool is not read from 1, nor a text from a number. Text length is
    // measured in bytes.
    if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string() || j.get_ref<const std::string&>().size() > limits.textBytes) return std::nullopt;
        return j.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return std::nullopt;
        return j.get<bool>();
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return Int32Of(j);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return IntegerOf(j);
    } else {
        return FloatingOf(j);
    }
}
template <typename T>
std::optional<Value> ArrayValue(const json& j, const Limits& limits) {
    if (!j.is_array() || j.size() > limits.arrayElements) return std::nullopt;
    std::vector<T> out;
    out.reserve(j.size());
    for (const json& e : j) {
        std::optional<T> x = ElementOf<T>(e, limits);
        // One bad element refuses the whole array: [1, 2, "x"] read as int32 gives nullopt, not an
        // array of two.
        if (!x) return std::nullopt;
        out.push_back(std::move(*x));
    }
    return Value(std::move(out));
}

std::optional<Value> ValueFromJson(const json& j, const Limits& limits) {
    if (!j.is_object()) return std::nullopt;
    const auto t = j.find("t");
    const auto v = j.find("v");
    if (t == j.end() || v == j.end()) return std::nullopt;
    const std::optional<int32_t> code = Int32Of(*t);
    if (!code) return std::nullopt;
    // The code picks the form "v" may take, so the two must agree: an Int32 whose value is
    // 5000000000 is refused, though it would pass as an Int64. A code with no case ends in
    // default.
    switch (ValueType(*code)) {
        case ValueType::String:
            if (auto s = ElementOf<std::string>(*v, limits)) return Value(std::move(*s));
            return std::nullopt;
        case ValueType::Int32:
            if (auto i = Int32Of(*v)) return Value(*i);
            return std::nullopt;
        case ValueType::Int64:
            if (auto i = IntegerOf(*v)) return Value(*i);
            return std::nullopt;
        case ValueType::Double:
            if (auto d = FloatingOf(*v)) return Value(*d);
            return std::nullopt;
        case ValueType::Float:
            if (auto d = FloatingOf(*v)) return Value(float(*d));
            return std::nullopt;
        case ValueType::Bool:
            if (v->is_boolean()) return Value(v->get<bool>());
            return std::nullopt;
        case ValueType::Int32Array:
            return ArrayValue<int32_t>(*v, limits);
        case ValueType::Int64Array:
            return ArrayValue<int64_t>(*v, limits);
        case ValueType::BoolArray:
            return ArrayValue<bool>(*v, limits);
        case ValueType::DoubleArray:
            return ArrayValue<double>(*v, limits);
        case ValueType::StringArray:
            return ArrayValue<std::string>(*v, limits);
        case ValueType::Date:
            if (auto i = IntegerOf(*v)) return Value(DateTime{*i});
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// A short text field of an object: present, a text, and no longer than kNameBytes.
std::optional<std::string> NameField(const json& j, const char* key, std::string& error,
                                     bool required = true) {
    const auto it = j.find(key);
    // A JSON null counts as present, so it fails the text check below even when the field is
    // optional.
    if (it == j.end()) {
        if (required) error = Format("\"{0}\" is missing", key);
        // A missing optional field gives an empty text and leaves error alone, so callers can tell
        // it from a failure, which is nullopt. It looks the same as a field sent as "".
        return required ? std::nullopt : std::optional<std::string>(std::string());
    }
    if (!it->is_string() || it->get_ref<const std::string&>().size() > kNameBytes) {
        error = Format("\"{0}\" is not a text of at most {1} bytes", key, kNameBytes);
        return std::nullopt;
    }
    return it->get<std::string>();
}

// Indexed by the condition's op when writing; QueryFromJson turns a text back into its index and
// switches on it. The order here, the enum's order and the case numbers there must change
// together.
const char* kOpNames[] = {"eq", "ne", "gt", "ge", "lt", "le"};

json QueryToJson(const Query& q) {
    json conditions = json::array();
    for (const Condition& c : q.Conditions())
        conditions.push_back({{"key", c.key}, {"op", kOpNames[int(c.op)]}, {"value", ValueToJson(c.value)}});
    return {{"className", q.ClassName()},
            {"conditions", std::move(conditions)},
            {"order", q.OrderKey()},
            {"limit", q.LimitCount()}};
}

// Only "className" is required. Without "conditions", "order" or "limit" the matching call on the
// Query is not made, and it keeps the state it was built with.
std::optional<Query> QueryFromJson(const json& j, const Limits& limits, std::string& error) {
    if (!j.is_object()) {
        error = "\"query\" is not an object";
        return std::nullopt;
    }
    std::optional<std::string> className = NameField(j, "className", error);
    if (!className) return std::nullopt;
    Query q(*className);
    if (const auto it = j.find("conditions"); it != j.end()) {
        if (!it->is_array() || it->size() > limits.conditions) {
            error = Format("\"conditions\" is not an array of at most {0}", limits.conditions);
            return std::nullopt;
        }
        for (const json& c : *it) {
            if (!c.is_object()) {
                error = "a condition is not an object";
                return std::nullopt;
            }
            std::optional<std::string> key = NameField(c, "key", error);
            std::optional<std::string> op = NameField(c, "op", error);
            if (!key || !op) return std::nullopt;
            const auto value = c.find("value");
            std::optional<Value> v = value == c.end() ? std::nullopt : ValueFromJson(*value, limits);
            if (!v) {
                error = Format("the condition on \"{0}\" has no valid value", key->substr(0, 64));
                return std::nullopt;
            }
            int index = -1;
            for (int i = 0; i < 6; ++i)
                if (*op == kOpNames[i]) index = i;
            switch (index) {
                case 0:
                    q.WhereEqualTo(*key, std::move(*v));
                    break;
                case 1:
                    q.WhereNotEqualTo(*key, std::move(*v));
                    break;
                case 2:
                    q.WhereGreaterThan(*key, std::move(*v));
                    break;
                case 3:
                    q.WhereGreaterThanOrEqualTo(*key, std::move(*v));
                    break;
                case 4:
                    q.WhereLessThan(*key, std::move(*v));
                    break;
                case 5:
                    q.WhereLessThanOrEqualTo(*key, std::move(*v));
                    break;
                default:
                    error = Format("\"{0}\" is not a comparison", op->substr(0, 8));
                    return std::nullopt;
            }
        }
    }
    std::optional<std::string> order = NameField(j, "order", error, false);
    if (!order) return std::nullopt;
    if (!order->empty()) q.OrderByDescending(*order);
    if (const auto it = j.find("limit"); it != j.end()) {
        std::optional<int32_t> limit = Int32Of(*it);
        if (!limit) {
            error = "\"limit\" is not a 32-bit integer";
            return std::nullopt;
        }
        q.Limit(*limit);
    }
    return q;
}

// Indexed by Error::Code in ErrorToJson and turned back by position in ErrorFromJson, so a new
// code needs its name at the same position and a higher loop bound there.
const char* kCodeNames[] = {"NotReachable", "NotFound",        "Forbidden",
                            "BadRequest",   "TooManyAttempts", "StoreFailure"};
const char* kTakeoverNames[] = {"found", "wrongPassword", "notFound"};

}  // namespace

std::string PathOf(CallKind kind) {
    return std::string("/v1/") + CallKindName(kind);
}

std::optional<CallKind> KindOfPath(const std::string& path) {
    // Compares with the paths PathOf builds, so the two cannot drift apart, and a new CallKind
    // placed before Num is found without a change here. The match is exact: a trailing slash gives
    // nullopt.
    for (int k = 0; k < int(CallKind::Num); ++k)
        if (path == PathOf(CallKind(k))) return CallKind(k);
    return std::nullopt;
}

json RecordToJson(const Record& record) {
    json values = json::object();
    for (const auto& [key, value] : record.Values()) values[key] = ValueToJson(value);
    json out = {{"className", record.ClassName()},
                {"objectId", record.ObjectId()},
                {"values", std::move(values)},
                {"changed", record.ChangedKeys()}};
    // An unset date is left out rather than sent as null, which IntegerOf would refuse.
    if (record.CreateDate()) out["createDate"] = record.CreateDate()->ms;
    if (record.UpdateDate()) out["updateDate"] = record.UpdateDate()->ms;
    return out;
}

std::optional<Record> RecordFromJson(const json& j, const Limits& limits, std::string& error) {
    if (!j.is_object()) {
        error = "a record is not an object";
        return std::nullopt;
    }
    std::optional<std::string> className = NameField(j, "className", error);
    // The objectId is optional here, and a missing one becomes an empty text. It is read only
    // after a good className, so error keeps the first message.
    std::optional<std::string> objectId = className ? NameField(j, "objectId", error, false) : std::nullopt;
    if (!objectId) return std::nullopt;
    const auto values = j.find("values");
    if (values == j.end() || !values->is_object() || values->size() > limits.keysPerRecord) {
        error = Format("\"values\" is not an object of at most {0} keys", limits.keysPerRecord);
        return std::nullopt;
    }
    std::set<std::string> changed;
    if (const auto it = j.find("changed"); it != j.end()) {
        // A record cannot have more changed keys than keys, so a longer list is refused before its
        // entries are looked at. Repeats within that length collapse in the set.
        if (!it->is_array() || it->size() > values->size()) {
            error = "\"changed\" is not an array of the record's keys";
            return std::nullopt;
        }
        for (const json& k : *it) {
            // Each changed key must have a value, as the loop below meets changed keys only while
            // walking "values"; a name without one would be lost silently.
            if (!k.is_string() || !values->contains(k.get<std::string>())) {
                error = "\"changed\" names a key the record does not hold";
                return std::nullopt;
            }
            changed.insert(k.get<std::string>());
        }
    }
    Record record(*className);
    // With values a and b and changed ["b"], a goes in at once through SetValueUnchanged, while b
    // waits here until the id and dates are set and then goes in through Set.
    std::vector<std::pair<std::string, Value>> setLater;
    for (const auto& [key, encoded] : values->items()) {
        std::optional<Value> v = ValueFromJson(encoded, limits);
        if (!v) {
            error = Format("key \"{0}\" holds no valid value", key.substr(0, 64));
            return std::nullopt;
        }
        if (changed.count(key))
            setLater.emplace_back(key, std::move(*v));
        else
            record.SetValueUnchanged(key, std::move(*v));
    }
    const auto created = j.find("createDate");
    const auto updated = j.find("updateDate");
    if (created != j.end() || updated != j.end()) {
        std::optional<int64_t> c = created == j.end() ? std::nullopt : IntegerOf(*created);
        std::optional<int64_t> u = updated == j.end() ? std::nullopt : IntegerOf(*updated);
        // One date alone is refused: with only "createDate" present, u is nullopt and the record
        // fails.
        if (!c || !u) {
            error = "\"createDate\" and \"updateDate\" are not both integers";
            return std::nullopt;
        }
        record.SetStoreState(*objectId, {*c}, {*u});
    } else {
        record.SetObjectId(*objectId);
    }
    for (auto& [key, v] : setLater) record.Set(key, std::move(v));
    return record;
}

// The kind itself is not in the body. It travels in the path, which is why RequestFromJson takes
// it as a parameter; the field names must match the ones read there.
json RequestToJson(const Request& r) {
    switch (r.kind) {
        case CallKind::Save:
            return {{"record", RecordToJson(r.record)}};
        case CallKind::Fetch:
        case CallKind::Delete:
            return {{"className", r.className}, {"objectId", r.objectId}};
        case CallKind::Find:
        case CallKind::Count:
            return {{"query", QueryToJson(r.query)}};
        case CallKind::Takeover:
            return {{"className", r.className}, {"id", r.takeoverId}, {"password", r.takeoverPassword}};
        case CallKind::Num:
            break;
    }
    return json::object();
}

std::optional<Request> RequestFromJson(CallKind kind, const json& j, const Limits& limits,
                                       std::string& error) {
    if (!j.is_object()) {
        error = "the body is not a JSON object";
        return std::nullopt;
    }
    Request r;
    r.kind = kind;
    switch (kind) {
        case CallKind::Save: {
            const auto it = j.find("record");
            if (it == j.end()) {
                error = "\"record\" is missing";
                return std::nullopt;
            }
            std::optional<Record> record = RecordFromJson(*it, limits, error);
            if (!record) return std::nullopt;
            r.record = std::move(*record);
            return r;
        }
        case CallKind::Fetch:
        case CallKind::Delete: {
            std::optional<std::string> className = NameField(j, "className", error);
            std::optional<std::string> objectId = className ? NameField(j, "objectId", error) : std::nullopt;
            if (!objectId) return std::nullopt;
            r.className = std::move(*className);
            r.objectId = std::move(*objectId);
            return r;
        }
        case CallKind::Find:
        case CallKind::Count: {
            const auto it = j.find("query");
            if (it == j.end()) {
                error = "\"query\" is missing";
                return std::nullopt;
            }
            std::optional<Query> q = QueryFromJson(*it, limits, error);
            if (!q) return std::nullopt;
            r.query = std::move(*q);
            return r;
        }
        case CallKind::Takeover: {
            std::optional<std::string> className = NameField(j, "className", error);
            // Each field is read only if the one before it was good, so testing the last covers
            // all three and error names the first that failed.
            std::optional<std::string> id = className ? NameField(j, "id", error) : std::nullopt;
            std::optional<std::string> password = id ? NameField(j, "password", error) : std::nullopt;
            if (!password) return std::nullopt;
            r.className = std::move(*className);
            r.takeoverId = std::move(*id);
            r.takeoverPassword = std::move(*password);
            return r;
        }
        case CallKind::Num:
            break;
    }
    // Reached only for Num or a value outside the enum, as the other cases return.
    error = "unknown call";
    return std::nullopt;
}

// All three fields are written whatever the kind of call was, because AnswerFromJson refuses an
// answer that lacks one of them.
json AnswerToJson(const Answer& a) {
    json records = json::array();
    for (const Record& r : a.records) records.push_back(RecordToJson(r));
    return {
        {"records", std::move(records)}, {"count", a.count}, {"takeover", kTakeoverNames[int(a.takeover)]}};
}

std::optional<Answer> AnswerFromJson(const json& j, const Limits& limits, std::string& error) {
    if (!j.is_object()) {
        error = "the answer is not a JSON object";
        return std::nullopt;
    }
    Answer a;
    const auto records = j.find("records");
    if (records == j.end() || !records->is_array()) {
        error = "the answer has no \"records\" array";
        return std::nullopt;
    }
    for (const json& r : *records) {
        std::optional<Record> record = RecordFromJson(r, limits, error);
        // One bad record drops the whole answer, along with the records already read.
        if (!record) return std::nullopt;
        a.records.push_back(std::move(*record));
    }
    const auto count = j.find("count");
    std::optional<int64_t> n = count == j.end() ? std::nullopt : IntegerOf(*count);
    if (!n || *n < 0) {
        error = "the answer's \"count\" is not a number of records";
        return std::nullopt;
    }
    a.count = *n;
    const auto takeover = j.find("takeover");
    // Position 0 in kTakeoverNames is a real result, so -1 stands for no match.
    int found = -1;
    if (takeover != j.end() && takeover->is_string())
        for (int i = 0; i < 3; ++i)
            if (takeover->get_ref<const std::string&>() == kTakeoverNames[i]) found = i;
    if (found < 0) {
        error = "the answer's \"takeover\" is not a takeover result";
        return std::nullopt;
    }
    a.takeover = TakeoverResult(found);
    return a;
}

json ErrorToJson(const Error& e) {
    return {{"error", {{"code", kCodeNames[int(e.code)]}, {"message", e.message}}}};
}

// The status is coarser than the code: ErrorFromJson turns 503 into StoreFailure, so NotReachable
// comes back only through the name in the body.
int HttpStatusOf(Error::Code code) {
    switch (code) {
        case Error::Code::NotReachable:
            return 503;
        case Error::Code::NotFound:
            return 404;
        case Error::Code::Forbidden:
            return 403;
        case Error::Code::BadRequest:
            return 400;
        case Error::Code::TooManyAttempts:
            return 429;
        case Error::Code::StoreFailure:
            return 500;
    }
    return 500;
}

Error ErrorFromJson(int status, const json& j) {
    Error e;
    // A first choice from the status alone, which a known name in the body replaces below. It also
    // covers 401 and 413, which HttpStatusOf does not give; a status not listed becomes
    // StoreFailure.
    e.code = status == 400 || status == 413   ? Error::Code::BadRequest
             : status == 401 || status == 403 ? Error::Code::Forbidden
             : status == 404                  ? Error::Code::NotFound
             : status == 429                  ? Error::Code::TooManyAttempts
                                              : Error::Code::StoreFailure;
    // Code and message are both set before the body is looked at, so the early returns below still
    // give a complete error.
    e.message = Format("tarn-server answered {0}", status);
    if (!j.is_object()) return e;
    const auto it = j.find("error");
    if (it == j.end() || !it->is_object()) return e;
    if (const auto code = it->find("code"); code != it->end() && code->is_string())
        for (int i = 0; i < 6; ++i)
            if (code->get_ref<const std::string&>() == kCodeNames[i]) e.code = Error::Code(i);
    // Cut to 512 bytes, as nothing else here bounds the length of a message in the body.
    if (const auto message = it->find("message"); message != it->end() && message->is_string())
        e.message = message->get<std::string>().substr(0, 512);
    return e;
}

}  // namespace eng::net::wire
