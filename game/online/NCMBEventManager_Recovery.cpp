// The player's "ProfileRecovery" record, looked at on every resume: made when the player has none,
// its personal coin gift marked for the present screen, and an operator's restore order carried
// out from the player's own "ProfileData" record, the order cleared only once the restore is in.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/Backend.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/online/BackendAnswer.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/ProfileRecord.h"

namespace tarn {

using backend_answer::ById;
using backend_answer::FindFor;
using backend_answer::SaveFor;

namespace {
constexpr const char* kRecoveryClass = "ProfileRecovery";

// The player's recovery record, found by the profile id it names.
eng::net::Query RecoveryOf(const std::string& profileId) {
    return eng::net::Query(kRecoveryClass).WhereEqualTo("profileId", profileId);
}

std::optional<std::string> StoredProfileId() {
    GameManager* gm = GameManager::Instance();
    if (!gm || NCMBEventManager::IsMissingId(gm->NiftyCloudData().ProfileId())) return std::nullopt;
    return gm->NiftyCloudData().ProfileId();
}
}  // namespace

void NCMBEventManager::GetProfileRecovery() {
    mRequests.emplace_back("GetProfileRecovery");
    if (!Reachable()) return;
    const std::optional<std::string> id = StoredProfileId();
    if (!id) return;
    AddSyncConnectingCount(1);
    FindFor(this, RecoveryOf(*id), [](NCMBEventManager* m, const eng::net::Answer& a) {
        if (!a.ok()) {
            m->isConnectError = true;
        } else if (a.records.empty()) {
            m->SetProfileRecovery();
        } else {
            const eng::net::Record& r = a.records[0];
            GameManager* g = GameManager::Instance();
            const std::optional<int64_t> coin = r.GetInteger("coinPresent");
            // Only a positive code pays: a negative one would take coins away.
            if (g && coin && *coin > 0 && *coin <= INT32_MAX &&
                *coin != g->PlayerData().PersonCoinPresent()) {
                g->PlayerData().PersonCoinPresent(int(*coin));
                g->PersonCoinPresentFlag = true;
            } else if (coin && *coin < 0) {
                eng::Log::Error(
                    eng::Format("ProfileRecovery: coin present {0} is negative; nothing is given", *coin));
            }
            if (r.GetInteger("recoveryFlag").value_or(0) >= 1) {
                if (m->mRecoveryEndPending)
                    m->EndRecovery();  // restored already in this run: only the order is left to clear
                else
                    m->GetOwnProfileDataOverWrite();
            }
        }
        m->AddSyncConnectingCount(-1);
    });
}

void NCMBEventManager::SetProfileRecovery() {
    const std::optional<std::string> id = StoredProfileId();
    if (!id) return;
    GameManager* gm = GameManager::Instance();
    eng::net::Record r(kRecoveryClass);
    r.Set("playerName", gm->PlayerName());
    r.Set("profileId", *id);
    r.Set("recoveryFlag", int32_t(0));
    r.Set("coinPresent", int32_t(0));
    AddSyncConnectingCount(1);
    SaveFor(this, r, [](NCMBEventManager* m, const eng::net::Answer& a) {
        m->isConnectError = !a.ok();
        m->AddSyncConnectingCount(-1);
    });
}

void NCMBEventManager::GetOwnProfileDataOverWrite() {
    // Without a network the order stays on the server for a later resume.
    if (!Reachable()) return;
    const std::optional<std::string> id = StoredProfileId();
    if (!id) return;
    AddSyncConnectingCount(1);
    FindFor(this, ById(ProfileRecord::ClassName, *id), [](NCMBEventManager* m, const eng::net::Answer& a) {
        GameManager* g = GameManager::Instance();
        bool restored = false;
        if (!a.ok()) {
            m->isConnectError = true;
        } else {
            m->isConnectError = false;
            if (g && !a.records.empty()) {
                ProfileRecord::Restore(*g, a.records[0]);
                // On disk before the order goes: a kill after the clear must not lose the restore.
                g->Save();
                restored = true;
            } else {
                eng::Log::Warning(
                    "ProfileRecovery: the player's profile record is gone; nothing is restored");
            }
        }
        m->AddSyncConnectingCount(-1);
        // A failed restore keeps the order: the next resume tries again.
        if (restored) {
            m->mRecoveryEndPending = true;
            m->EndRecovery();
        }
    });
}

void NCMBEventManager::EndRecovery() {
    const std::optional<std::string> id = StoredProfileId();
    if (!id) return;
    AddSyncConnectingCount(1);
    FindFor(this, RecoveryOf(*id), [](NCMBEventManager* m, const eng::net::Answer& a) {
        if (!a.ok()) {
            m->isConnectError = true;
        } else if (!a.records.empty() && a.records[0].Has("recoveryFlag")) {
            eng::net::Record cleared(kRecoveryClass);
            cleared.SetObjectId(a.records[0].ObjectId());
            cleared.Set("recoveryFlag", int32_t(0));
            SaveFor(m, cleared, [](NCMBEventManager* w, const eng::net::Answer& saved) {
                // A save that did not go keeps the note, so the next look clears instead of
                // restoring.
                if (saved.ok()) w->mRecoveryEndPending = false;
            });
        } else {
            m->mRecoveryEndPending = false;
        }
        m->AddSyncConnectingCount(-1);
    });
}

}  // namespace tarn
