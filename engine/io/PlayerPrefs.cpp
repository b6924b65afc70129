#include "engine/io/PlayerPrefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Storage.h"

namespace eng {

namespace {

using Value = std::variant<int, float, std::string>;

struct State;
void Flush(State& s);

// The entries of one run: each engine reads the file afresh, writes what changed at the end of each
// frame, and what is still pending when it goes.
struct State {
    std::string path;  // the file the entries belong to; empty before the first use
    std::map<std::string, Value> entries;
    bool dirty = false;
    bool ofRun = false;
    // The file is there but cannot be read (no permission, an I/O error, not a regular file): it
    // is not damage, so it is never saved over; this run's changes stay in memory.
    bool held = false;

    State() = default;
    explicit State(Engine& engine) : ofRun(true) {
        engine.AddHook(Engine::Phase::EndOfFrame, [this] { Flush(*this); });
    }
    ~State() {
        if (ofRun) Flush(*this);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
};

State& S() {
    return Engine::CurrentRunState<State>();
}

bool WriteFile(const State& s) {
    if (s.held) return false;  // said once, at load
    nlohmann::json j = nlohmann::json::object();
    for (const auto& entry : s.entries) {
        const std::string& key = entry.first;
        std::visit([&j, &key](const auto& v) { j[key] = v; }, entry.second);
    }
    // A whole float is written as "1.0", so it reads back as a float, not an int.
    if (!Storage::WriteAllText(s.path, j.dump(2) + "\n")) {
        Log::Error("preferences not saved to " + s.path);
        return false;
    }
    return true;
}

void Load(State& s, const std::string& path) {
    s.path = path;
    s.entries.clear();
    s.dirty = false;
    s.held = false;
    // A few keys of settings; a file near this size is not one the game wrote.
    constexpr size_t kLimit = size_t(4) << 20;
    Storage::ReadResult read = Storage::ReadFile(path, kLimit);
    if (read.status == Storage::ReadResult::Status::Missing) return;
    if (read.status == Storage::ReadResult::Status::Failed) {
        Log::Error(
            Format("preferences file {0} cannot be read ({1}): it is left as it is, and this run's "
                   "changes are kept in memory only",
                   path, read.Reason()));
        s.held = true;
        return;
    }
    nlohmann::json j;
    std::string damage;
    if (read.status == Storage::ReadResult::Status::TooLarge) {
        damage = read.Reason();
    } else {
        j = nlohmann::json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
        if (j.is_discarded() || !j.is_object()) damage = "it is not a JSON object";
    }
    if (damage.empty()) {
        for (const auto& [key, v] : j.items()) {
            if (v.is_string()) {
                s.entries[key] = v.get<std::string>();
            } else if (v.is_number()) {
                // A whole number is read as unsigned or signed as written: 18446744073709551615 must
                // not come back as -1. A number no preference can hold is reported, never wrapped.
                bool fits = false;
                if (v.is_number_unsigned()) {
                    fits = v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
                    if (fits) s.entries[key] = int(v.get<uint64_t>());
                } else if (v.is_number_integer()) {
                    const int64_t n = v.get<int64_t>();
                    fits = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
                    if (fits) s.entries[key] = int(n);
                } else {
                    const double d = v.get<double>();
                    fits = std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
                    if (fits) s.entries[key] = float(d);
                }
                if (!fits) {
                    Log::Error(
                        Format("preferences file {0}: the entry \"{1}\" holds {2}, outside the numbers a "
                               "preference keeps; it is not read",
                               path, key, v.dump()));
                    if (damage.empty()) damage = Format("the entry \"{0}\" is out of range", key);
                }
            } else if (damage.empty()) {
                damage = Format("the entry \"{0}\" is not an int, a float or a text", key);
            }
        }
    }
    if (damage.empty()) return;
    // Numbered like the save files' copies, so an earlier kept copy is never overwritten.
    std::string aside, error;
    if (!Storage::KeepAside(path, aside, error)) {
        Log::Error(
            Format("preferences file {0} is damaged ({1}) and cannot be kept aside ({2}): it is left "
                   "as it is, and this run's changes are kept in memory only",
                   path, damage, error));
        s.held = true;
        return;
    }
    Log::Error(Format("preferences file {0} is damaged ({1}); kept as {2}, {3} entries read", path, damage,
                      aside, s.entries.size()));
    s.dirty = !s.entries.empty();  // the readable entries get a sound file again
}

void Flush(State& s) {
    if (s.dirty && !s.path.empty() && WriteFile(s)) s.dirty = false;
}

// The entries of the current data folder, loaded on first use. A new data folder means a fresh
// read; changes still pending for the old file are written to it first. Outside a run the file is
// read at each use, as a run may have written it since.
State& Prefs() {
    State& s = S();
    const std::string path = PlayerPrefs::FilePath();
    if (s.path != path || !s.ofRun) {
        Flush(s);
        Load(s, path);
    }
    return s;
}

template <typename T>
T Get(const std::string& key, T defaultValue) {
    State& s = Prefs();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return defaultValue;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : defaultValue;
}

}  // namespace

std::string PlayerPrefs::FilePath() {
    const std::string& folder = Storage::DataFolder();
    return folder.empty() ? "prefs.json" : folder + "/prefs.json";
}

void PlayerPrefs::Changed() {
    State& s = S();
    s.dirty = true;
    if (!Engine::Current()) Flush(s);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Prefs().entries[key] = value;
    Changed();
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Error(Format("preference {0}: {1} is not a number that can be kept; unchanged", key, value));
        return;
    }
    Prefs().entries[key] = value;
    Changed();
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    // The file is JSON, which holds UTF-8 only; anything else could never be written back.
    try {
        (void)nlohmann::json::array({key, value}).dump();
    } catch (const nlohmann::json::exception&) {
        Log::Error(Format("preference {0}: the key or text is not UTF-8; unchanged", key));
        return;
    }
    Prefs().entries[key] = value;
    Changed();
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Prefs().entries.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (Prefs().entries.erase(key)) Changed();
}

void PlayerPrefs::DeleteAll() {
    Prefs().entries.clear();
    Changed();
}

bool PlayerPrefs::Save() {
    State& s = Prefs();
    if (!s.dirty) return true;
    if (s.held) return false;
    const bool ok = WriteFile(s);
    if (ok) s.dirty = false;
    return ok;
}

}  // namespace eng
