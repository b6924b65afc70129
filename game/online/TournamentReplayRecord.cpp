#include "game/online/TournamentReplayRecord.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/FishTypes.h"
#include "game/core/GameManager.h"
#include "game/core/Tarn3Define.h"
#include "game/core/Utility.h"

namespace tarn {

namespace {
using json = nlohmann::json;
constexpr int kCatches = TournamentReplayData::ReplayDataNum;
// The largest weight and length a score can hold, in hundredths.
constexpr int kMaxWeight = 9999999;
constexpr int kMaxLength = 99999;

void Report(const std::string& where, const std::string& what) {
    eng::Log::Warning("tournament record " + where + ": " + what);
}

const json* Key(const TournamentReplayRecord::StoreRecord& r, const char* key) {
    auto it = r.keys.find(key);
    return it == r.keys.end() || it->second.is_null() ? nullptr : &it->second;
}

// A whole number that fits, or nothing (floats with a fraction, texts and overflows are not).
std::optional<int64_t> WholeNumber(const json& v) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX)) return std::nullopt;
        return v.get<int64_t>();
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (d == double(int64_t(d)) && d > -9.2e18 && d < 9.2e18) return int64_t(d);
    }
    return std::nullopt;
}

int ReadInt(const TournamentReplayRecord::StoreRecord& r, const std::string& id, const char* key, int min,
            int max, int neutral) {
    const json* v = Key(r, key);
    if (!v) return neutral;
    const std::optional<int64_t> n = WholeNumber(*v);
    if (!n || *n < min || *n > max) {
        Report(id, eng::Format("{0} {1} is out of range; {2} is used", key, v->dump(), neutral));
        return neutral;
    }
    return int(*n);
}

// One of the four catch arrays: at most twenty whole numbers, each within 32 bits.
std::optional<std::vector<int>> ReadLog(const TournamentReplayRecord::StoreRecord& r, const std::string& id,
                                        const char* key) {
    const json* v = Key(r, key);
    if (!v) return std::vector<int>{};
    if (!v->is_array()) {
        Report(id, std::string(key) + " is not a list");
        return std::nullopt;
    }
    if (v->size() > size_t(kCatches))
        Report(id, eng::Format("{0} holds {1} catches; the first {2} are kept", key, v->size(), kCatches));
    std::vector<int> out;
    for (size_t k = 0; k < v->size() && k < size_t(kCatches); ++k) {
        const std::optional<int64_t> n = WholeNumber((*v)[k]);
        if (!n) {
            Report(id, eng::Format("{0}[{1}] is not a number", key, k));
            return std::nullopt;
        }
        out.push_back(int(std::clamp<int64_t>(*n, INT32_MIN, INT32_MAX)));
    }
    return out;
}

void ReadCatchLog(const TournamentReplayRecord::StoreRecord& r, const std::string& id,
                  TournamentReplayData& out) {
    const char* const keys[4] = {"playDataTime", "playDataFishKind", "playDataWeight", "playDataLength"};
    std::array<int, kCatches>* arrays[4] = {&out.playDataTime, &out.playDataFishKind, &out.playDataWeight,
                                            &out.playDataLength};
    const bool any = std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return Key(r, k); });
    // A record without a log replays nothing: every time 0 ends it at once.
    for (auto* a : arrays) a->fill(0);
    if (!any) return;
    std::optional<std::vector<int>> logs[4];
    for (int f = 0; f < 4; ++f) {
        if (!Key(r, keys[f])) {
            Report(id, std::string("has a catch log without ") + keys[f] + "; it replays nothing");
            return;
        }
        logs[f] = ReadLog(r, id, keys[f]);
        if (!logs[f]) {
            Report(id, "its catch log replays nothing");
            return;
        }
    }
    out.playDataTime.fill(-1);
    int last = 1;
    for (size_t k = 0; k < size_t(kCatches); ++k) {
        auto at = [&](int f) { return k < logs[f]->size() ? (*logs[f])[k] : -1; };
        const int time = at(0), kind = at(1), weight = at(2), length = at(3);
        if (time < 1) break;  // the log's own end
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

std::optional<std::string> ReadProfileId(const TournamentReplayRecord::StoreRecord& r,
                                         const std::string& id) {
    const json* v = Key(r, "ProfileId");
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        Report(id, "ProfileId is not a text; the entrant has none");
        return std::nullopt;
    }
    const std::string text = v->get<std::string>();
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

std::optional<TournamentReplayRecord::StoreRecord> TournamentReplayRecord::FromJson(const json& j) {
    if (!j.is_object() || !j.contains("className") || !j["className"].is_string() || !j.contains("keys") ||
        !j["keys"].is_object()) {
        eng::Log::Warning("tournament record: not a record of class and keys; it is left out");
        return std::nullopt;
    }
    StoreRecord r;
    r.className = j["className"].get<std::string>();
    if (auto id = j.find("objectId"); id != j.end() && id->is_string()) r.objectId = id->get<std::string>();
    for (const auto& [key, value] : j["keys"].items()) r.keys.emplace(key, value);
    return r;
}

bool TournamentReplayRecord::Sanitise(const StoreRecord& record, int tournamentNum,
                                      TournamentReplayData& out) {
    out.Initialize();
    const std::string id = record.className + " " + record.objectId.value_or("(no id)");
    if (tournamentNum < 0 || tournamentNum >= Tarn3Define::TournamentNum ||
        record.className != "TournamentData" + std::to_string(tournamentNum)) {
        Report(id, eng::Format("is not an entry of tournament {0}; it is left out", tournamentNum));
        return false;
    }
    if (const json* name = Key(record, "PlayerName"); name && name->is_string()) {
        const std::string text = name->get<std::string>();
        out.PlayerName = Utility::PlainText(text, TournamentReplayRecord::NameMaxChars);
        if (out.PlayerName != text) Report(id, "its name is shown as \"" + out.PlayerName + "\"");
    } else {
        Report(id, "has no name; it is no entrant to replay");
    }
    out.AvatarFace = ReadInt(record, id, "avatarFace", 0, Tarn3Define::FaceTypeNum - 1, 0);
    out.AvatarBody = ReadInt(record, id, "avatarBody", 0, Tarn3Define::ClothesTypeNum - 1, 0);
    out.AvatarBoat = ReadInt(record, id, "avatarBoat", 0, TournamentReplayRecord::BoatNum - 1, 0);
    out.profileId = ReadProfileId(record, id);
    if (const json* sort = Key(record, "sort")) {
        const std::optional<int64_t> score = WholeNumber(*sort);
        if (score && *score >= 0) {
            out.RankingData = *score;
        } else {
            Report(id, "sort is no score; 0 is used");
        }
    }
    out.playDataLvID = ReadInt(record, id, "playDataLvID", 0, INT32_MAX, 0);
    ReadCatchLog(record, id, out);
    return true;
}

int TournamentReplayRecord::FillReplayRivals(GameManager& gm, const std::vector<StoreRecord>& records,
                                             int tournamentNum) {
    auto& holders = gm.TournamentReplayDataNpc();
    for (auto& h : holders) h->Initialize();
    size_t slot = 0;
    for (const StoreRecord& r : records) {
        if (slot >= holders.size()) break;
        if (Sanitise(r, tournamentNum, *holders[slot])) ++slot;
    }
    gm.TournamentReplayDataNumNpc = int(slot);
    return int(slot);
}

}  // namespace tarn
