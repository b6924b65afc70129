/*
 * Turns fetched tournament records into the replay rivals held by the GameManager.
 * FillReplayRivals hands each record to Sanitise, which refuses one of another class and otherwise
 * reads it key by key through the helpers above it. Each helper first brings a value to a whole
 * number or a text, then checks its range, and answers a neutral value with a log line when it
 * fails. The catch log is the exception to this key by key reading: its four arrays stand or fall
 * together, and a bad catch cuts off all that follow.
 */
#include "game/online/TournamentReplayRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <variant>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/types/FishTypes.h"
#include "game/core/types/Tarn3Define.h"
#include "game/online/BackendSchema.h"

namespace tarn {

namespace {
using eng::net::Record;
using eng::net::Value;
constexpr int kCatches = TournamentReplayData::ReplayDataNum;
// The largest weight and length a score can hold, in hundredths.
constexpr int kMaxWeight = 9999999;
// In whole units the two limits are 99999.99 for a weight and 999.99 for a length.
constexpr int kMaxLength = 99999;

void Report(const std::string& where, const std::string& what) {
    eng::Log::Warning("tournament record " + where + ": " + what);
}

// A whole number that fits 64 bits, or nothing (fractions, texts, flags, lists and NaNs are not).
std::optional<int64_t> WholeNumber(const Value& v) {
    if (auto p = std::get_if<int32_t>(&v)) return *p;
    if (auto p = std::get_if<int64_t>(&v)) return *p;
    double d = 0;
    if (auto p = std::get_if<double>(&v))
        d = *p;
    else if (auto p = std::get_if<float>(&v))
        d = *p;
    else
        return std::nullopt;
    // The bounds lie just inside the 64-bit range, which ends near 9.22e18; converting a double
    // beyond it would be undefined. 3.0 passes as 3, and 3.5 gives nothing.
    if (!std::isfinite(d) || d != std::trunc(d) || d < -9.2e18 || d > 9.2e18) return std::nullopt;
    return int64_t(d);
}

// A list of numbers, each as a whole number or nothing; no list at all for any other kind of value.
std::optional<std::vector<std::optional<int64_t>>> NumberList(const Value& v) {
    // An empty list still gives a list, because `take` creates it before the loop. An element that
    // is no whole number keeps its place as nothing, so the index in a log line is the right one.
    std::optional<std::vector<std::optional<int64_t>>> out;
    auto take = [&](const auto& list) {
        out.emplace();
        for (const auto& x : list) out->push_back(WholeNumber(Value(x)));
    };
    if (auto p = std::get_if<std::vector<int32_t>>(&v))
        take(*p);
    else if (auto p = std::get_if<std::vector<int64_t>>(&v))
        take(*p);
    else if (auto p = std::get_if<std::vector<double>>(&v))
        take(*p);
    return out;
}

// For log lines only. A fraction such as 2.5 is no whole number and is shown by its type.
std::string Shown(const Value& v) {
    if (auto n = WholeNumber(v)) return std::to_string(*n);
    if (auto p = std::get_if<std::string>(&v)) return "\"" + Utility::PlainText(*p, 16) + "\"";
    return eng::Format("(a value of type {0})", int(eng::net::TypeOf(v)));
}

// A missing key gives the neutral value silently; only a value that is present and unusable is
// logged. The final cast cannot lose anything, since the value lies between two ints.
int ReadInt(const Record& r, const std::string& id, const char* key, int min, int max, int neutral) {
    const Value* v = r.Find(key);
    if (!v) return neutral;
    const std::optional<int64_t> n = WholeNumber(*v);
    if (!n || *n < min || *n > max) {
        Report(id, eng::Format("{0} {1} is out of range; {2} is used", key, Shown(*v), neutral));
        return neutral;
    }
    return int(*n);
}

// One of the four catch arrays: at most twenty whole numbers, each within 32 bits.
std::optional<std::vector<int>> ReadLog(const Record& r, const std::string& id, const char* key) {
    // An absent key gives an empty list, while nothing means the array is unusable and makes the
    // caller drop the whole log.
    const Value* v = r.Find(key);
    if (!v) return std::vector<int>{};
    const auto list = NumberList(*v);
    if (!list) {
        Report(id, std::string(key) + " is not a list of numbers");
        return std::nullopt;
    }
    if (list->size() > size_t(kCatches))
        Report(id, eng::Format("{0} holds {1} catches; the first {2} are kept", key, list->size(), kCatches));
    std::vector<int> out;
    // Entries past the twentieth are not looked at, so a bad one there does no harm to the log.
    for (size_t k = 0; k < list->size() && k < size_t(kCatches); ++k) {
        const std::optional<int64_t> n = (*list)[k];
        if (!n) {
            Report(id, eng::Format("{0}[{1}] is not a number", key, k));
            return std::nullopt;
        }
        // Clamping keeps a huge number out of range for the caller's checks: 4294967297 becomes
        // 2147483647 and is refused, where a plain cast would wrap it to 1, a valid time.
        out.push_back(int(std::clamp<int64_t>(*n, INT32_MIN, INT32_MAX)));
    }
    return out;
}

void ReadCatchLog(const Record& r, const std::string& id, TournamentReplayData& out) {
    const char* const keys[4] = {"playDataTime", "playDataFishKind", "playDataWeight", "playDataLength"};
    std::array<int, kCatches>* arrays[4] = {&out.playDataTime, &out.playDataFishKind, &out.playDataWeight,
                                            &out.playDataLength};
    const bool any = std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return r.Has(k); });
    // A record without a log replays nothing: every time 0 ends it at once.
    for (auto* a : arrays) a->fill(0);
    if (!any) return;
    std::optional<std::vector<int>> logs[4];
    // All four arrays are read before any catch is stored, so each early return leaves `out` with
    // the zeros filled in above.
    for (int f = 0; f < 4; ++f) {
        if (!r.Has(keys[f])) {
            Report(id, std::string("has a catch log without ") + keys[f] + "; it replays nothing");
            return;
        }
        logs[f] = ReadLog(r, id, keys[f]);
        if (!logs[f]) {
            Report(id, "its catch log replays nothing");
            return;
        }
    }
    // From here on -1 marks the times after the last catch kept; the other three arrays keep their
    // zeros there.
    out.playDataTime.fill(-1);
    // The earliest time allowed, then the time of the last catch kept. Equal times pass: 5, 5, 30,
    // 20 keeps three catches and stops at the 20.
    int last = 1;
    for (size_t k = 0; k < size_t(kCatches); ++k) {
        // Past the end of a shorter array the value is -1. With three times but two weights, catch
        // 2 gets weight -1 and is refused as out of range; a time array that runs out just ends
        // the log.
        auto at = [&](int f) { return k < logs[f]->size() ? (*logs[f])[k] : -1; };
        const int time = at(0), kind = at(1), weight = at(2), length = at(3);
        if (time < 1) break;  // the log's own end
        // The first fault found is the one logged. A catch is not skipped, as the replay would
        // then differ from the outing that was scored.
        const char* fault = kind < 0 || kind >= int(FishType::Num) ? "a kind the game has not"
                            : weight < 0 || weight > kMaxWeight    ? "a weight out of range"
                            : length < 0 || length > kMaxLength    ? "a length out of range"
                            : time < last || time > TournamentReplayRecord::MaxCatchMinute
                                ? "a time out of order"
                                : nullptr;
        if (fault) {
            Report(id, eng::Format("catch {0} has {1}; the replay ends before it", k, fault));
            break;
        }
        out.playDataTime[k] = time;
        out.playDataFishKind[k] = kind;
        out.playDataWeight[k] = weight;
        out.playDataLength[k] = length;
        last = time;
    }
}

// An empty id passes, because the character test holds for an empty text. A computer entrant
// therefore gets an empty id, not a missing one.
std::optional<std::string> ReadProfileId(const Record& r, const std::string& id) {
    if (!r.Has("ProfileId")) return std::nullopt;
    const std::optional<std::string> got = r.GetString("ProfileId");
    if (!got) {
        Report(id, "ProfileId is not a text; the entrant has none");
        return std::nullopt;
    }
    const std::string& text = *got;
    const bool plain = text.size() <= size_t(TournamentReplayRecord::MaxProfileIdChars) &&
                       std::all_of(text.begin(), text.end(), [](char c) {
                           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                       });
    if (!plain) {
        Report(id, "ProfileId is no object id; the entrant has none");
        return std::nullopt;
    }
    return text;
}
}  // namespace

eng::net::Query TournamentReplayRecord::ReplayRivalsQuery(int tournamentDay,
                                                          const std::optional<std::string>& profileId) {
    eng::net::Query q(eng::Format("TournamentData{0}", ((tournamentDay % 10) + 10) % 10));
    q.OrderByDescending("sort").Limit(Tarn3Define::SelectReplayData);
    if (profileId) q.WhereNotEqualTo("ProfileId", *profileId);
    return q;
}

// False comes only from the class and number test. After it a bad value costs just that value, so
// the record still takes a holder.
bool TournamentReplayRecord::Sanitise(const Record& record, int tournamentNum, TournamentReplayData& out) {
    out.Initialize();
    const std::string id =
        record.ClassName() + " " + (record.ObjectId().empty() ? "(no id)" : record.ObjectId());
    // The number is compared as given, without wrapping: 13 is refused even for a record of class
    // 3.
    if (tournamentNum < 0 || tournamentNum >= Tarn3Define::TournamentNum ||
        record.ClassName() != "TournamentData" + std::to_string(tournamentNum)) {
        Report(id, eng::Format("is not an entry of tournament {0}; it is left out", tournamentNum));
        return false;
    }
    if (const std::optional<std::string> name = record.GetString("PlayerName")) {
        const std::string& text = *name;
        out.PlayerName = Utility::PlainText(text, TournamentReplayRecord::NameMaxChars);
        if (out.PlayerName != text) Report(id, "its name is shown as \"" + out.PlayerName + "\"");
    } else {
        Report(id, "has no name; it is no entrant to replay");
    }
    out.AvatarFace = ReadInt(record, id, "avatarFace", 0, Tarn3Define::FaceTypeNum - 1, 0);
    out.AvatarBody = ReadInt(record, id, "avatarBody", 0, Tarn3Define::ClothesTypeNum - 1, 0);
    out.AvatarBoat = ReadInt(record, id, "avatarBoat", 0, TournamentReplayRecord::BoatNum - 1, 0);
    out.profileId = ReadProfileId(record, id);
    if (const Value* sort = record.Find("sort")) {
        const std::optional<int64_t> score = WholeNumber(*sort);
        if (score && *score >= 0) {
            // Reached for a negative score or for no number at all. Nothing compares unequal to
            // the seed value, so a text or a fraction is logged too.
            out.RankingData = *score;
        } else if (score != BackendSchema::SeedNpcSort) {  // a computer entrant not yet refreshed: 0, no line
            Report(id, "sort is no score; 0 is used");
        }
    }
    out.playDataLvID = ReadInt(record, id, "playDataLvID", 0, INT32_MAX, 0);
    ReadCatchLog(record, id, out);
    return true;
}

// The slot moves on only when a record is accepted. If the second of three is refused, the third
// goes into holder 1, which Sanitise has left cleared. Holders past the returned count stay
// cleared.
int TournamentReplayRecord::FillReplayRivals(GameManager& gm, const std::vector<Record>& records,
                                             int tournamentNum) {
    auto& holders = gm.TournamentReplayDataNpc();
    for (auto& h : holders) h->Initialize();
    size_t slot = 0;
    for (const Record& r : records) {
        if (slot >= holders.size()) break;
        if (Sanitise(r, tournamentNum, *holders[slot])) ++slot;
    }
    gm.TournamentReplayDataNumNpc = int(slot);
    return int(slot);
}

}  // namespace tarn
