// The player's "ProfileData" record: the upload (create, or find and update), the re-find after a
// failed upload, the fetch of any player's card and the debug writer of test records.
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/Backend.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/online/BackendAnswer.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/ProfileRecord.h"

namespace tarn {

using backend_answer::ById;
using backend_answer::FindFor;
using backend_answer::SaveFor;

// Starts the profile upload, one at a time. A new record, or a player without a kept id, is
// written at once. Otherwise the kept id is looked up first, and the answer decides between update
// and create.
void NCMBEventManager::SetProfileData(bool isNew) {
    if (mIsSendProfileDataFlag) return;
    mRequests.push_back(isNew ? "SetProfileData true" : "SetProfileData false");
    if (!Reachable()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Set after the early returns, so an attempt made while offline does not block later ones.
    // WriteProfileData or the failed find below clears it again.
    mIsSendProfileDataFlag = true;
    const std::optional<std::string> id = gm->NiftyCloudData().ProfileId();
    if (isNew || IsMissingId(id)) {
        WriteProfileData(true);
        return;
    }
    AddAsyncConnectingCount(1);
    FindFor(this, ById(ProfileRecord::ClassName, *id), [](NCMBEventManager* m, const eng::net::Answer& a) {
        if (!a.ok()) {
            eng::Log::Warning("NCMBEventManager: the profile record could not be found: " + a.error->message);
            m->isConnectError = true;
            m->SetSendCheck(SEND_CHECK_NUM::PROFILE, false);
            // No write follows a failed find, so the flag has to be released here, or later
            // uploads would return at the first line.
            m->mIsSendProfileDataFlag = false;
        } else {
            // A record gone from the store is made anew; its id replaces the kept one.
            m->WriteProfileData(a.records.empty());
        }
        m->AddAsyncConnectingCount(-1);
    });
}

// Expects SetProfileData to have raised the in-flight flag, and releases it whether the record is
// saved, refused or cannot be built for want of a GameManager.
void NCMBEventManager::WriteProfileData(bool asNew) {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        mIsSendProfileDataFlag = false;
        return;
    }
    // Without an id the store creates a record. With one, the existing record is updated.
    const std::optional<std::string> id =
        asNew ? std::nullopt : std::optional<std::string>(gm->NiftyCloudData().ProfileId());
    const eng::net::Record record = ProfileRecord::Build(*gm, id, isGetTime, EventCourseDay());
    // When called from the find's answer, this is added before that answer takes off its own
    // count, so the count stays above zero through both steps.
    AddAsyncConnectingCount(1);
    SaveFor(this, record, [asNew](NCMBEventManager* m, const eng::net::Answer& a) {
        m->mIsSendProfileDataFlag = false;
        GameManager* g = GameManager::Instance();
        // An empty answer is treated as a failure too, because the new id is read from records[0].
        if (!a.ok() || a.records.empty()) {
            eng::Log::Warning("NCMBEventManager: the profile record was not saved" +
                              (a.ok() ? std::string() : ": " + a.error->message));
            m->isConnectError = true;
            m->SetSendCheck(SEND_CHECK_NUM::PROFILE, false);
        } else {
            m->isConnectError = false;
            m->SetSendCheck(SEND_CHECK_NUM::PROFILE, true);
            // Only a created record changes the kept id, which is written to the save at once so
            // that the next upload finds the same record.
            if (g && asNew) {
                g->NiftyCloudData().ProfileId(a.records[0].ObjectId());
                g->SaveNifty();
            }
            // The pending-update mark is cleared only after a confirmed save, so a failed upload
            // leaves it set. The main save is written only if the mark was set.
            if (g && g->PlayerData().IsProfileUpdateConnect()) {
                g->PlayerData().IsProfileUpdateConnect(false);
                g->Save();
            }
        }
        m->AddAsyncConnectingCount(-1);
    });
}

// Checks whether the kept id still has a record, then starts the upload. SetProfileData(false)
// runs its own find again before it writes.
void NCMBEventManager::CheckProfileIdSame() {
    mRequests.push_back("CheckProfileIdSame");
    if (!Reachable()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const std::optional<std::string> id = gm->NiftyCloudData().ProfileId();
    if (IsMissingId(id)) {
        // Nothing to look for: the upload makes the record.
        SetProfileData(true);
        return;
    }
    AddSyncConnectingCount(1);
    FindFor(this, ById(ProfileRecord::ClassName, *id), [](NCMBEventManager* m, const eng::net::Answer& a) {
        // Only a find that succeeds and comes back empty asks for a new record. A failed find
        // passes false, because taking it for a missing record could create a second one for the
        // same player.
        m->SetProfileData(a.ok() && a.records.empty());
        m->AddSyncConnectingCount(-1);
    });
}

// Fetches the record of whichever id is passed, not only the player's own, and decodes it into
// WeeklySelectProfile with the Card defaults. If no record matches, the card is left unchanged,
// yet isConnectError is still cleared.
void NCMBEventManager::GetOwnProfileData(const std::string& profileId) {
    if (!Reachable()) return;
    AddSyncConnectingCount(1);
    FindFor(this, ById(ProfileRecord::ClassName, profileId),
            [](NCMBEventManager* m, const eng::net::Answer& a) {
                if (!a.ok()) {
                    m->isConnectError = true;
                } else {
                    m->isConnectError = false;
                    if (GameManager* g = GameManager::Instance())
                        for (const eng::net::Record& r : a.records)
                            ProfileRecord::Decode(r, ProfileRecord::Defaults::Card, g->WeeklySelectProfile);
                }
                m->AddSyncConnectingCount(-1);
            });
}

// Writes one record filled with random values. It has no id, so a record is created, and the id in
// the answer is not kept, which leaves the player's own profile id alone.
void NCMBEventManager::SetProfileDummyData() {
    mRequests.push_back("SetProfileDummyData");
    if (!Reachable()) return;
    using eng::Random;
    eng::net::Record r(ProfileRecord::ClassName);
    r.Set("PlayerName", eng::Format("PDummy{0}", Random::Range(0, 10000)));
    r.Set("Rank", int32_t(Random::Range(0, 6)));
    r.Set("Lv", int32_t(Random::Range(1, 100)));
    r.Set("Exp", int32_t(Random::Range(0, 50000)));
    r.Set("AvatarID", int32_t(Random::Range(0, 20)));
    r.Set("AvatarClothesID", int32_t(Random::Range(0, 20)));
    r.Set("AvatarBoatID", int32_t(Random::Range(0, 6)));
    r.Set("Device", std::string(ProfileRecord::DeviceName()));
    // Each key is one draw times FISHDATASOAT plus a second draw. The first draw decides the order
    // as long as the second stays below that unit.
    for (const char* key : {"FishDataLMB", "FishDataSMB"})
        r.Set(key,
              int64_t(Random::Range(1, 101)) * ProfileRecord::FISHDATASOAT + Random::Range(200000, 500000));
    const int clears = Random::Range(0, 121);
    // The remainder grows with the clears. With 10 clears and a draw of 2 the value is 10 *
    // STARNUMSORT + 20, which is two per clear.
    r.Set("MissionClearStarNum", int32_t(clears * (ProfileRecord::STARNUMSORT + Random::Range(1, 4))));
    std::vector<int32_t> trophies;
    int gold = 0, silver = 0, bronze = 0;
    // Each tournament gets its own packed trophies, while the running sums feed OnlineAchievement,
    // so the total agrees with the single entries.
    for (int t = 0; t < cTournamentParams::TournamentNum; ++t) {
        const int g = Random::Range(0, 201), s = Random::Range(0, 201), b = Random::Range(0, 201);
        gold += g;
        silver += s;
        bronze += b;
        trophies.push_back(ProfileRecord::TrophyPack(g, s, b));
    }
    r.Set("TournamentRank", trophies);
    r.Set("OnlineAchievement", ProfileRecord::TrophyPack(gold, silver, bronze));
    // WeeklySortKeys may return nothing, and then the record goes out without weekly slots.
    // Otherwise each slot gets its base key plus a random amount.
    if (const auto keys = ProfileRecord::WeeklySortKeys(EventCourseDay(), 0, Tarn3Define::offsetWeeklyExp))
        for (int s = 0; s < ProfileRecord::WeeklyNum; ++s)
            r.Set(ProfileRecord::WeeklySortKey(s), (*keys)[size_t(s)] + Random::Range(0, 1000));
    AddSyncConnectingCount(1);
    SaveFor(this, r, [](NCMBEventManager* m, const eng::net::Answer& a) {
        m->isConnectError = !a.ok();
        m->AddSyncConnectingCount(-1);
    });
}

}  // namespace tarn
