// The player's entry of a tournament outing: found again by profile id, then created or updated
// with the outing's score, the look and, when it is at least as good as the one sent before in the
// cycle, the catch log that other players' rivals replay.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/Backend.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/online/BackendAnswer.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/TournamentEntryLink.h"
#include "game/online/TournamentEntryRecord.h"

namespace tarn {

using backend_answer::FindFor;
using backend_answer::SaveFor;

namespace {
constexpr int kUploadSendErrorWindow = NCMBEventManager::TOURNAMENT_SEND_RETRY;  // "connect/send_error"
constexpr int kUploadTournamentEndWindow = NCMBEventManager::TOURNAMENT_END_FINAL;
constexpr int64_t kUploadCycleUnit = 1000000000000;
}  // namespace

void NCMBEventManager::CheckTournamentProfileIdSame() {
    mRequests.push_back("CheckTournamentProfileIdSame");
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const int n = gm->GetTournamentNum;
    if (!TournamentEntryRecord::IsOpen(n, EventCourseDay())) {
        OpenErrorWindow(kUploadTournamentEndWindow);
        return;
    }
    // Without an id of its own the lookup would match a computer entrant (their id is empty) and
    // the player's upload would then overwrite that entrant.
    const std::optional<std::string> own = gm->NiftyCloudData().ProfileId();
    if (IsMissingId(own)) {
        eng::Log::Info("NCMBEventManager: no profile id yet; the tournament entry is not looked up");
        return;
    }
    AddSyncConnectingCount(1);
    FindFor(this, TournamentEntryRecord::ByProfileIdQuery(n, *own),
            [n, id = *own](NCMBEventManager* m, const eng::net::Answer& a) {
                GameManager* g = GameManager::Instance();
                if (!a.ok()) {
                    eng::Log::Warning("NCMBEventManager: the own tournament entry could not be looked up: " +
                                      a.error->message);
                } else if (g) {
                    for (const eng::net::Record& r : a.records)
                        if (TournamentEntryRecord::IsOwnEntry(r, id))
                            g->NiftyCloudData().TournamentDataId()[size_t(n)] = r.ObjectId();
                }
                m->AddSyncConnectingCount(-1);
            });
}

void NCMBEventManager::SetTournamentData() {
    mRequests.push_back(mIsFishLogFlag ? "SetTournamentData fishlog" : "SetTournamentData");
    if (!Reachable()) {
        OpenErrorWindow(kUploadSendErrorWindow);
        return;
    }
    if (mIsSendTournamentDataFlag) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    mIsSendTournamentDataFlag = true;
    const int n = gm->GetTournamentNum;
    if (!TournamentEntryRecord::IsOpen(n, EventCourseDay())) {
        // The day turned during the outing: nothing is sent, and the next tournament's computer
        // entrants are brought up to date on the way back.
        mIsSendTournamentDataFlag = false;
        gm->IsCheckNPCUpdataFlag = true;
        UpdateNPCEventData(gm->TournamentIndex);
        OpenErrorWindow(kUploadTournamentEndWindow);
        return;
    }
    const SaveData::NiftyCloudData::Id& id = gm->NiftyCloudData().TournamentDataId()[size_t(n)];
    if (IsMissingId(id)) {
        SetTournamentSub(true);
        return;
    }
    AddSyncConnectingCount(1);
    const std::optional<std::string> own = gm->NiftyCloudData().ProfileId();
    FindFor(this, backend_answer::ById(TournamentEntryRecord::ClassName(n), *id),
            [own](NCMBEventManager* m, const eng::net::Answer& a) {
                if (!a.ok()) {
                    // Nothing was scored yet: the retry scores the outing, so the resend flag stays.
                    eng::Log::Warning("NCMBEventManager: the tournament entry could not be looked up: " +
                                      a.error->message);
                    m->mIsSendTournamentDataFlag = false;
                    m->isConnectError = true;
                    m->AddSyncConnectingCount(-1);
                    m->OpenErrorWindow(kUploadSendErrorWindow);
                    return;
                }
                // Gone, or a record that is not the player's (a kept id from an older run that had
                // adopted a computer entrant): a new entry of its own.
                const bool mine = !a.records.empty() &&
                                  (IsMissingId(own) || TournamentEntryRecord::IsOwnEntry(a.records[0], *own));
                if (!a.records.empty() && !mine)
                    eng::Log::Warning(
                        "NCMBEventManager: the kept tournament entry id names another "
                        "entrant's record; a new entry is made");
                m->SetTournamentSub(!mine);
                m->AddSyncConnectingCount(-1);
            });
}

void NCMBEventManager::SetTournamentSub(bool isNew) {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        mIsSendTournamentDataFlag = false;
        return;
    }
    const int n = gm->GetTournamentNum;
    if (!TournamentEntryRecord::IsOpen(n, EventCourseDay())) {
        eng::Log::Error(eng::Format("NCMBEventManager: tournament {0} is not open; no entry is written", n));
        mIsSendTournamentDataFlag = false;
        return;
    }
    // The tournament's own day, not today + index: a day that turned during an outing of the next
    // tournament would otherwise give the following tournament's slot and, at a cycle's end, the
    // next cycle.
    const int t = TournamentEntryRecord::TournamentDay(n, EventCourseDay());
    const int cycle = t / Tarn3Define::TournamentNum;
    const int slot = t % Tarn3Define::TournamentNum;
    gm->PlayerData().setTournamentParticipationIndex(n, cycle);
    gm->PlayerData().setTournamentParticipationFlag(n, true);

    // A retry after a failed save sends the score that attempt stored: the outing is not scored
    // (nor its fish counted) twice.
    int64_t score = 0;
    if (SendCheck(SEND_CHECK_NUM::TOURNAMENT)) {
        const std::optional<int64_t> packed = TournamentEntryLink::PackScore();
        if (!packed) {
            mIsSendTournamentDataFlag = false;
            return;
        }
        // A better result of this cycle whose upload was given up (the player left after a failed
        // save) goes with this one instead of being lost to the board.
        const int64_t best = gm->getTournamentRankingScoreIndex(n);
        const bool unsent =
            best > gm->getTournamentRankingScore2(n) && best / kUploadCycleUnit == *packed / kUploadCycleUnit;
        score = unsent ? std::max(*packed, best) : *packed;
    } else {
        score = gm->getTournamentRankingScoreIndex(n);
    }
    if (score < gm->getTournamentRankingScore2(n)) {
        eng::Log::Info(
            eng::Format("NCMBEventManager: tournament {0}: score {1} is below the {2} sent "
                        "before; nothing is sent",
                        n, score, gm->getTournamentRankingScore2(n)));
        mIsSendTournamentDataFlag = false;
        return;
    }

    TournamentEntryRecord::Entry entry;
    entry.tournamentNum = n;
    if (!isNew) entry.objectId = gm->NiftyCloudData().TournamentDataId()[size_t(n)];
    entry.playerName = gm->PlayerName();
    entry.avatarFace = gm->PlayerData().getEquipFace();
    entry.avatarBody = gm->PlayerData().getEquipClothes();
    entry.avatarBoat = int(gm->PlayerData().getEquipBoat());
    entry.sort = score;
    entry.appVersion = SaveVersion();
    entry.profileId = gm->NiftyCloudData().ProfileId().value_or(std::string());
    if (TournamentEntryRecord::InDevelopmentDebugMode())
        entry.playTournamentNum = int64_t(EventCourseDay()) * 10000000 + gm->TournamentIndex + (n * 10 + 10) +
                                  int64_t(gm->GetStartTournamentDayNum) * 1000;
    const TournamentReplayData& log = gm->TournamentReplayDataPlayer;
    if (log.playDataLvID >= gm->GetPlayDataLvID(slot)) {
        gm->SetPlayDataLvID(slot, log.playDataLvID);
        entry.catchLog = &log;
    }
    const eng::net::Record record = TournamentEntryRecord::Build(entry);

    AddSyncConnectingCount(1);
    SaveFor(this, record, [isNew, n, score](NCMBEventManager* m, const eng::net::Answer& a) {
        GameManager* g = GameManager::Instance();
        m->mIsSendTournamentDataFlag = false;
        if (!a.ok()) {
            eng::Log::Warning("NCMBEventManager: the tournament entry could not be written: " +
                              a.error->message);
            m->isConnectError = true;
            m->SetSendCheck(SEND_CHECK_NUM::TOURNAMENT, false);
            m->AddSyncConnectingCount(-1);
            m->OpenErrorWindow(kUploadSendErrorWindow);
            return;
        }
        m->isConnectError = false;
        m->SetSendCheck(SEND_CHECK_NUM::TOURNAMENT, true);
        if (g) {
            g->setTournamentRankingScore2(n, score);
            if (isNew && !a.records.empty() && !a.records[0].ObjectId().empty())
                g->NiftyCloudData().TournamentDataId()[size_t(n)] = a.records[0].ObjectId();
            g->Save();
            if (isNew) g->SaveNifty();
        }
        m->AddSyncConnectingCount(-1);
    });
}

}  // namespace tarn
