/*
 * Loads a JSON asset and reads typed values from it, replacing bad data by zero values rather than
 * stopping. The keyed readers such as Int and Vector find their member through Member, then check
 * its type and range; the array readers do the same for each element through ReadArray. Problems
 * found while reading go to Error, which counts them and logs them under a path built by Join.
 */
#include "game/core/tables/TableJsonReader.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"

namespace tarn {

using nlohmann::json;

namespace {
const char* TypeName(const json& value) {
    return value.type_name();
}
}  // namespace

// Returns the document even when members were duplicated; clean is what tells that case apart.
// Errors here go straight to the log and aren't counted in m_Errors.
std::optional<json> TableJsonReader::LoadAsset(const std::string& resourcePath, bool* clean) {
    // Set false up front so that each early return leaves it false; only the last step can turn it
    // true.
    if (clean) *clean = false;
    auto file = eng::Resources::FindFile(resourcePath, {".json"});
    if (!file) {
        eng::Log::Error(resourcePath + ": missing");
        return std::nullopt;
    }
    auto text = eng::Storage::ReadAllText(*file);
    if (!text) {
        eng::Log::Error(resourcePath + ": cannot be read");
        return std::nullopt;
    }
    std::vector<std::vector<std::string>> names;  // member names of each open object
    int duplicates = 0;
    auto watch = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
                names.emplace_back();
                return true;
            case json::parse_event_t::object_end:
                if (!names.empty()) names.pop_back();
                return true;
            case json::parse_event_t::key: {
                if (names.empty()) return true;
                const std::string key = parsed.get<std::string>();
                auto& seen = names.back();
                if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
                    ++duplicates;
                    eng::Log::Error(
                        eng::Format("{0}: the member \"{1}\" appears twice in one object; the first is kept",
                                    resourcePath, key));
                    // Returning false for a key event makes the parser drop that member with its
                    // value, so the one stored first stays. Otherwise the later value would
                    // replace it.
                    return false;
                }
                seen.push_back(key);
                return true;
            }
            default:
                return true;
        }
    };
    // The false turns exceptions off: a syntax error gives a discarded value, tested next, instead
    // of a throw.
    json parsed = json::parse(*text, watch, false);
    if (parsed.is_discarded()) {
        eng::Log::Error(resourcePath + ": not valid JSON");
        return std::nullopt;
    }
    if (clean) *clean = duplicates == 0;
    return parsed;
}

void TableJsonReader::Error(const std::string& where, const std::string& what) {
    ++m_Errors;
    eng::Log::Error(
        eng::Format("{0}: {1}: {2}", m_Source, where.empty() ? std::string("(top)") : where, what));
}

// Extends a path by a member name: m_ShopInfo and boatPrice give m_ShopInfo.boatPrice, while an
// empty path gives the bare name without a leading dot.
std::string TableJsonReader::Join(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

std::string TableJsonReader::Join(const std::string& where, size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

// The pointer refers into obj and is valid only while that document lives unchanged. A member
// holding null counts as present; the typed reader that asked for it then reports the wrong type.
const json* TableJsonReader::Member(const json& obj, const std::string& where, std::string_view key) {
    if (!obj.is_object()) {
        Error(where, eng::Format("expected an object, found {0}", TypeName(obj)));
        return nullptr;
    }
    auto it = obj.find(key);
    if (it == obj.end()) {
        Error(Join(where, key), "missing");
        return nullptr;
    }
    return &*it;
}

void TableJsonReader::RejectUnknown(const json& obj, const std::string& where,
                                    std::initializer_list<std::string_view> known) {
    // No error line here, because Member reports the wrong type as soon as a field is read.
    if (!obj.is_object()) return;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool found = false;
        for (std::string_view k : known) found = found || k == it.key();
        if (!found) Error(Join(where, it.key()), "unknown member");
    }
}

// Numbers written with a fraction, such as 3.0, are floating point to the parser and are refused.
// A refused value reads as 0 even when min is above 0, so the result may lie outside the range.
int TableJsonReader::IntValue(const json& value, const std::string& where, int min, int max) {
    if (!value.is_number_integer()) {
        Error(where, eng::Format("expected a whole number, found {0}", TypeName(value)));
        return 0;
    }
    // Read wide first so that a value beyond 32 bits is reported, not wrapped.
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT64_MAX)) {
        Error(where, "out of range");
        return 0;
    }
    // The check above keeps this conversion exact: without it 18446744073709551615 would become -1
    // and could pass a range that includes -1.
    int64_t v = value.get<int64_t>();
    if (v < min || v > max) {
        Error(where, eng::Format("{0} is outside {1}..{2}", v, min, max));
        return 0;
    }
    return int(v);
}

float TableJsonReader::FloatValue(const json& value, const std::string& where, float min, float max) {
    if (!value.is_number()) {
        Error(where, eng::Format("expected a number, found {0}", TypeName(value)));
        return 0.0f;
    }
    // Compared as double, before narrowing, so that a value too large for a float is refused by
    // the range test rather than converted.
    double v = value.get<double>();
    if (!std::isfinite(v) || v < double(min) || v > double(max)) {
        Error(where, eng::Format("{0} is outside {1}..{2}", v, min, max));
        return 0.0f;
    }
    return float(v);
}

bool TableJsonReader::BoolValue(const json& value, const std::string& where) {
    if (!value.is_boolean()) {
        Error(where, eng::Format("expected true or false, found {0}", TypeName(value)));
        return false;
    }
    return value.get<bool>();
}

// One bad component makes the whole vector zero, so a position is never partly read.
eng::Vector3 TableJsonReader::VectorValue(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 3) {
        Error(where, "expected a vector [x, y, z]");
        return eng::Vector3::zero();
    }
    eng::Vector3 v;
    for (size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number()) {
            Error(Join(where, i), eng::Format("expected a number, found {0}", TypeName(value[i])));
            return eng::Vector3::zero();
        }
        double c = value[i].get<double>();
        // The limit lies just below the largest float, about 3.4028e38, so the conversion stays
        // finite.
        if (!std::isfinite(c) || std::fabs(c) > 3.4e38) {
            Error(Join(where, i), "out of range");
            return eng::Vector3::zero();
        }
        v[int(i)] = float(c);
    }
    return v;
}

eng::Vector2 TableJsonReader::Vector2Value(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 2) {
        Error(where, "expected a point [x, y]");
        return eng::Vector2(0, 0);
    }
    // Unlike in VectorValue, a refused component becomes 0 alone and the other one is kept.
    return eng::Vector2(FloatValue(value[0], Join(where, size_t(0))),
                        FloatValue(value[1], Join(where, size_t(1))));
}

eng::Color TableJsonReader::ColorValue(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 4) {
        Error(where, "expected a colour [r, g, b, a]");
        return eng::Color(0, 0, 0, 0);
    }
    float c[4];
    // Components run from 0 to 1, so 255 for a full channel is an error and reads as 0.
    for (size_t i = 0; i < 4; ++i) c[i] = FloatValue(value[i], Join(where, i), 0.0f, 1.0f);
    return eng::Color(c[0], c[1], c[2], c[3]);
}

int TableJsonReader::Int(const json& obj, const std::string& where, std::string_view key, int min, int max) {
    const json* m = Member(obj, where, key);
    return m ? IntValue(*m, Join(where, key), min, max) : 0;
}

int64_t TableJsonReader::Long(const json& obj, const std::string& where, std::string_view key, int64_t min,
                              int64_t max) {
    const json* m = Member(obj, where, key);
    if (!m) return 0;
    const std::string at = Join(where, key);
    // Checked here and not through IntValue, whose result is an int. The unsigned test comes
    // before the conversion to int64_t, which would wrap a larger value.
    if (!m->is_number_integer() || (m->is_number_unsigned() && m->get<uint64_t>() > uint64_t(INT64_MAX))) {
        Error(at, eng::Format("expected a whole number, found {0}", TypeName(*m)));
        return 0;
    }
    int64_t v = m->get<int64_t>();
    if (v < min || v > max) {
        Error(at, eng::Format("{0} is outside {1}..{2}", v, min, max));
        return 0;
    }
    return v;
}

float TableJsonReader::Float(const json& obj, const std::string& where, std::string_view key, float min,
                             float max) {
    const json* m = Member(obj, where, key);
    return m ? FloatValue(*m, Join(where, key), min, max) : 0.0f;
}

bool TableJsonReader::Bool(const json& obj, const std::string& where, std::string_view key) {
    const json* m = Member(obj, where, key);
    return m ? BoolValue(*m, Join(where, key)) : false;
}

std::string TableJsonReader::Text(const json& obj, const std::string& where, std::string_view key) {
    const json* m = Member(obj, where, key);
    if (!m) return {};
    if (!m->is_string()) {
        Error(Join(where, key), eng::Format("expected a text, found {0}", TypeName(*m)));
        return {};
    }
    return m->get<std::string>();
}

eng::Vector3 TableJsonReader::Vector(const json& obj, const std::string& where, std::string_view key) {
    const json* m = Member(obj, where, key);
    return m ? VectorValue(*m, Join(where, key)) : eng::Vector3::zero();
}

// A wrong length is reported, yet the array is still returned, so a caller that needs a fixed
// length has to cut or pad by itself, as ReadArray does. A negative expected skips the check.
const json* TableJsonReader::Array(const json& obj, const std::string& where, std::string_view key,
                                   int expected) {
    const json* m = Member(obj, where, key);
    if (!m) return nullptr;
    if (!m->is_array()) {
        Error(Join(where, key), eng::Format("expected an array, found {0}", TypeName(*m)));
        return nullptr;
    }
    if (expected >= 0 && m->size() != size_t(expected)) {
        Error(Join(where, key), eng::Format("has {0} entries, expected {1}", m->size(), expected));
    }
    return m;
}

namespace {
// With expected at 0 or more the result has exactly that many elements. For expected 6, four
// entries give those four and two zeros, eight give the first six, and a missing array gives six
// zeros. With a negative expected the length is that of the data.
template <typename T, typename ReadOne>
std::vector<T> ReadArray(TableJsonReader& reader, const json& obj, const std::string& where,
                         std::string_view key, int expected, ReadOne readOne) {
    std::vector<T> out;
    const json* a = reader.Array(obj, where, key, expected);
    const std::string at = TableJsonReader::Join(where, key);
    size_t n = a ? a->size() : 0;
    if (expected >= 0) n = std::min(n, size_t(expected));
    out.reserve(expected >= 0 ? size_t(expected) : n);
    // A refused element comes back as zero and keeps its slot, so the later indexes don't move.
    for (size_t i = 0; i < n; ++i) out.push_back(readOne((*a)[i], TableJsonReader::Join(at, i)));
    if (expected >= 0) out.resize(size_t(expected), T{});
    return out;
}
}  // namespace

std::vector<int> TableJsonReader::IntArray(const json& obj, const std::string& where, std::string_view key,
                                           int expected, int min, int max) {
    // The range applies to the elements read; the zeros added as padding aren't checked against
    // it.
    return ReadArray<int>(*this, obj, where, key, expected,
                          [&](const json& v, const std::string& at) { return IntValue(v, at, min, max); });
}

std::vector<float> TableJsonReader::FloatArray(const json& obj, const std::string& where,
                                               std::string_view key, int expected, float min, float max) {
    return ReadArray<float>(*this, obj, where, key, expected, [&](const json& v, const std::string& at) {
        return FloatValue(v, at, min, max);
    });
}

std::vector<bool> TableJsonReader::BoolArray(const json& obj, const std::string& where, std::string_view key,
                                             int expected) {
    return ReadArray<bool>(*this, obj, where, key, expected,
                           [&](const json& v, const std::string& at) { return BoolValue(v, at); });
}

}  // namespace tarn
