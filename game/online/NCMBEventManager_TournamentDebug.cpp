// The debug writers of the tournament classes: dummy player entries and the computer entrants made
// from their designer rows. They write shared records, so a released build never runs them, and a
// development build only with debug mode on.
#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/Backend.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/online/BackendAnswer.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/TournamentEntryLink.h"
#include "game/online/TournamentEntryRecord.h"

namespace tarn {

using backend_answer::SaveFor;

namespace {
// A score is the cycle times the cycle unit, plus a main value times the value unit, plus a weight
// that breaks ties. Any score of a later cycle outranks those of earlier ones as long as the rest
// stays below the cycle unit.
constexpr int64_t kDummyCycleUnit = 1000000000000;
constexpr int64_t kDummyValueUnit = 10000000;

bool DebugWriterRuns(const char* name) {
    if (TournamentEntryRecord::InDevelopmentDebugMode()) return true;
    eng::Log::Warning(
        eng::Format("NCMBEventManager: {0} writes only in a development build in debug mode", name));
    return false;
}

// The dummy entry's twenty identical catches: time 0, kind 0, 1500 g, 26 cm.
int64_t DummyScore(GameManagerTypes::TournamentConditionType condition, int cycle) {
    using Condition = GameManagerTypes::TournamentConditionType;
    // Weight and length are in hundredths: 1500 g is 150000 and 26 cm is 2600. They must match the
    // values SetTournamentDummyData puts in the catch log, or score and log disagree.
    constexpr int64_t weight = 150000, length = 2600, landed = 0;  // no catch has a time above 0
    const int64_t base = int64_t(cycle) * kDummyCycleUnit;
    switch (condition) {
        case Condition::FishNum:
            return base + landed * kDummyValueUnit + weight;
        case Condition::TotalWeight:
            // Three times one catch's weight, 450000, with no value unit because the weight is
            // itself the main value.
            return base + 3 * weight;
        case Condition::MaxLength:
            // For cycle 3 this gives 3000000000000 + 26000000000 + 150000 = 3026000150000.
            return base + length * kDummyValueUnit + weight;
    }
    // A condition without a case gets the bare start of its cycle.
    return base;
}
}  // namespace

// Saves one made-up player entry for the current tournament. The day number is split by
// TournamentNum: the remainder picks the tournament and its class, the quotient is the cycle used
// in the score.
void NCMBEventManager::SetTournamentDummyData() {
    mRequests.push_back("SetTournamentDummyData");
    if (!Reachable() || !DebugWriterRuns("SetTournamentDummyData")) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    using eng::Random;
    const int t = EventCourseDay() + gm->TournamentIndex;
    const int n = t % Tarn3Define::TournamentNum, cycle = t / Tarn3Define::TournamentNum;
    const auto& rows = gm->m_TournamentDataTbl.rows;
    // A tournament without a row in the table is scored as FishNum, which also keeps the index
    // inside the table.
    const auto condition =
        n < int(rows.size()) ? rows[size_t(n)].condition : GameManagerTypes::TournamentConditionType::FishNum;
    TournamentReplayData log;
    log.playDataTime.fill(0);
    log.playDataFishKind.fill(0);
    log.playDataWeight.fill(150000);
    log.playDataLength.fill(2600);
    // The cycle sits in the tens: a draw of 2 in cycle 4 gives 42. The same number is kept on the
    // device for this tournament.
    log.playDataLvID = Random::Range(0, 6) + cycle * 10;
    gm->SetPlayDataLvID(n, log.playDataLvID);
    TournamentEntryRecord::Entry entry;
    entry.tournamentNum = n;
    entry.playerName = eng::Format("TDummy{0}", Random::Range(0, 10000));
    entry.avatarFace = Random::Range(0, 20);
    entry.avatarBody = Random::Range(0, 20);
    entry.avatarBoat = Random::Range(0, 6);
    entry.sort = DummyScore(condition, cycle);
    entry.appVersion = SaveVersion();
    entry.profileId = gm->NiftyCloudData().ProfileId().value_or(std::string());
    // The entry holds only the address of a local, so Build has to run before this function
    // returns.
    entry.catchLog = &log;
    AddSyncConnectingCount(1);
    SaveFor(this, TournamentEntryRecord::Build(entry), [](NCMBEventManager* m, const eng::net::Answer& a) {
        m->isConnectError = !a.ok();
        m->AddSyncConnectingCount(-1);
    });
}

void NCMBEventManager::SetNpcTournamentData(int npc) {
    mRequests.push_back(eng::Format("SetNpcTournamentData {0}", npc));
    if (!Reachable() || !DebugWriterRuns("SetNpcTournamentData")) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const int t = EventCourseDay() + gm->TournamentIndex;
    const std::optional<eng::net::Record> record =
        TournamentEntryLink::RegisterNpc(t % Tarn3Define::TournamentNum, npc, t / Tarn3Define::TournamentNum);
    // RegisterNpc may yield no record; leaving before the count is raised keeps the count
    // balanced.
    if (!record) return;
    AddSyncConnectingCount(1);
    SaveFor(this, *record, [](NCMBEventManager* m, const eng::net::Answer& a) {
        m->isConnectError = !a.ok();
        m->AddSyncConnectingCount(-1);
    });
}

}  // namespace tarn
