// Two installations play a tournament week side by side against tarn-server on PostgreSQL, its
// clock scripted: on each of seven server days both enter the day's tournament by taps, fish it,
// weigh in and upload; on the next day each is paid its reward once, and a relaunch pays nothing
// more. Each sees the other on the tournament board, and at the week's end on the big-fish board.
// At seeded moments the server is killed (SIGKILL, started again on the same database) while an
// installation waits for its upload, and one installation's game is torn down mid-upload without a
// save and launched again on its data folder: every record the server acknowledged is still there,
// and no player has two entries of one tournament.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/BackendChoice.h"
#include "engine/net/HttpBackend.h"
#include "engine/net/Query.h"
#include "engine/net/Record.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/online/BackendSchema.h"
#include "game/online/FishRankingRecord.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/NetworkErrorDialog.h"
#include "tests/server/ServerHarness.h"
#include "tests/server/postgres/PgTestDatabase.h"
#include "tests/support/TempDir.h"
#include "tests/support/TournamentLoopFixture.h"

namespace {

using tarn::NCMBEventManager;

// The calendar the real server seeds (assets/Data/ServerSettings.json) starts 2026-01-05 00:00, and
// runs nine hours ahead of the server clock.
constexpr int64_t kWeekCalendarStartMs = 1767571200000;
int64_t WeekServerTime(int day, int minutes = 60) {
    return kWeekCalendarStartMs - 9 * 3600000LL + day * 86400000LL + minutes * 60000LL;
}
// Day 41 holds tournament 1 of cycle 4; the week runs to day 47, and its last rewards on day 48.
constexpr int kWeekFirstDay = 41;
constexpr int kWeekDays = 7;

struct WeekPlayer {
    explicit WeekPlayer(std::string n) : name(std::move(n)) {}
    std::string name;
    tarn::test::TempDir folder;
    // What the server acknowledged: the entry's object id and score per tournament day.
    std::map<int, std::pair<std::string, int64_t>> entries;
    std::string profileId;
};

class PgTournamentWeek : public tarn::test::TournamentLoopFixture {
  protected:
    void Configure(eng::EngineConfig& config) override {
        if (!m_Folder.empty()) config.dataFolder = m_Folder;
    }
    void TearDown() override {
        if (HasFailure() && server) std::cerr << "tarn-server's log:\n" << server->Output();
        TournamentLoopFixture::TearDown();
        eng::net::Net::Install(nullptr);
    }

    void SetClock(int64_t ms) {
        const std::string tmp = clockFile + ".tmp";
        {
            std::ofstream out(tmp, std::ios::trunc);
            out << ms << "\n";
        }
        std::filesystem::rename(tmp, clockFile);
    }
    void OpenStore() {
        std::string error;
        std::shared_ptr<eng::net::Backend> store = tarn::ChooseBackend(server->Url(), m_Folder, error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(std::dynamic_pointer_cast<eng::net::HttpBackend>(store)) << "not the server's client";
        eng::net::Net::Install(store);
    }
    // A new launch of `who`'s game on its data folder, through the title to the main menu.
    void LaunchOn(WeekPlayer& who, int day) {
        m_Folder = who.folder.Path();
        ASSERT_NO_FATAL_FAILURE(Relaunch([this] { OpenStore(); }));
        ASSERT_EQ(NCMBEventManager::EventCourseDay(), day);
        gm()->PlayerName(who.name);
        ShortDays();
        if (NCMBEventManager::IsMissingId(gm()->NiftyCloudData().ProfileId())) {
            backend()->SetProfileData(true);
            ASSERT_TRUE(Settle());
        }
        ASSERT_FALSE(NCMBEventManager::IsMissingId(gm()->NiftyCloudData().ProfileId())) << "no profile";
        who.profileId = *gm()->NiftyCloudData().ProfileId();
    }
    // Answers a connection error window as a player would, once the server can be reached again:
    // Yes sends the entry again, OK closes a notice.
    void AnswerConnectionError() {
        NCMBEventManager* b = backend();
        if (!b || !b->ErrorLogCheckActive() || !eng::net::Net::Current().IsReachable()) return;
        tarn::NetworkErrorDialog* dialog = b->ErrorWindow();
        if (!dialog) return;
        for (eng::GameObject* button : {dialog->yesButton.Get(), dialog->okButton.Get()})
            if (button && button->activeInHierarchy()) {
                Tap(button);
                ++answeredErrors;
                return;
            }
    }
    // The end rank window fills once the upload is acknowledged; meanwhile the connection error
    // windows are answered and real time passes for the server to come back. With `killAfter` of
    // zero or more, the server is killed that many frames after the weigh-in's calls open (SIGKILL,
    // in the middle of them) and started again on the same database a moment later.
    void WaitForTheWeighIn(int killAfter, const std::function<bool()>& alsoDone) {
        tarn::TournamentEndNowRankGUI* window = tarn::TournamentEndNowRankGUI::Instance();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::atomic<bool> back{killAfter < 0};
        std::thread restart;
        int openFrames = -1;
        while (!(window->IsFilled() && back && alsoDone())) {
            if (std::chrono::steady_clock::now() > until) break;
            if (openFrames < 0 && backend()->GetSyncConnectingCount() > 0) openFrames = 0;
            if (killAfter >= 0 && openFrames == killAfter && !restart.joinable()) {
                server->Kill();
                ++serverKills;
                restart = std::thread([this, &back] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(150));
                    serverStarted = server->Start();
                    back = true;
                });
            }
            if (openFrames >= 0) ++openFrames;
            AnswerConnectionError();
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        if (restart.joinable()) restart.join();
        ASSERT_TRUE(window->IsFilled() && alsoDone())
            << "the weigh-in never filled: " << tarn::test::Names(tarn::test::WaysOn());
    }
    // A Next pressed in the frame its panel came up can go unseen; a player presses it again.
    void NextTakenUp() {
        for (int i = 0; i < 5; ++i) {
            Step(10);
            if (!Shown("NextButton")) return;
            ASSERT_NO_FATAL_FAILURE(Press("NextButton"));
        }
        EXPECT_FALSE(Shown("NextButton")) << "the landing panel's Next is never taken";
    }
    // Today's tournament by taps, from the main menu back to it; the acknowledged entry kept.
    void PlayTheDay(WeekPlayer& who, int day, int killAfterFrames) {
        ASSERT_NO_FATAL_FAILURE(OpenTodaysLobby());
        ASSERT_NO_FATAL_FAILURE(GoFishing());
        const auto row = gm()->GetTournamentData();
        caughtKind.try_emplace(
            day, int(row.target == tarn::FishType::Any ? tarn::FishType::LargeMouthBass : row.target));
        ASSERT_NO_FATAL_FAILURE(LandACatch());
        ASSERT_NO_FATAL_FAILURE(NextTakenUp());
        const int n = day % 10;
        const auto& id = gm()->NiftyCloudData().TournamentDataId()[size_t(n)];
        answeredErrors = 0;
        // Done once the upload is acknowledged and no window waits for an answer.
        ASSERT_NO_FATAL_FAILURE(WaitForTheWeighIn(killAfterFrames, [&] {
            return eng::net::Net::Current().IsReachable() && !backend()->ErrorLogCheckActive() &&
                   backend()->GetSyncConnectingCount() == 0 && !NCMBEventManager::IsMissingId(id);
        }));
        ASSERT_TRUE(serverStarted) << server->Output();
        // Through a kill the end rank window may count its place before the entry is in (the
        // weigh-in's calls wait on the clock read while the server is down), so the place is
        // checked on the undisturbed plays here, and on every play with the next day's reward.
        if (answeredErrors == 0 && killAfterFrames < 0) {
            int place = 0;
            ASSERT_NO_FATAL_FAILURE(WeighIn(day, place));
        }
        ASSERT_FALSE(NCMBEventManager::IsMissingId(id)) << "the acknowledged entry has no id";
        who.entries[day] = {*id, gm()->getTournamentRankingScore2(n)};
        ASSERT_NO_FATAL_FAILURE(BackToTheMenu());
    }
    // The game torn down while its upload may be on the way: no save, no clean stop.
    void TearDownMidUpload(int frames) {
        ASSERT_NO_FATAL_FAILURE(OpenTodaysLobby());
        ASSERT_NO_FATAL_FAILURE(GoFishing());
        ASSERT_NO_FATAL_FAILURE(LandACatch());
        ASSERT_NO_FATAL_FAILURE(NextTakenUp());
        // The time-up opens the weigh-in's calls; the game goes `frames` frames into them.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (backend()->GetSyncConnectingCount() == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), until) << "the weigh-in made no call";
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int i = 0; i < frames; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        RestartAt(30);
    }
    // The reward of `day` on the next server day, paid once; a relaunch pays nothing more.
    void PaidOnce(int day) {
        gm()->GetTournamentNum = day % 10;  // as the lobby sets it: the own score is its slot's
        const int64_t score = gm()->getTournamentRankingScore(day);
        const int place = EntriesAbove(day, score) + 1;
        ASSERT_NO_FATAL_FAILURE(NoticePaysInThePastLobby(day, place));
        ASSERT_NO_FATAL_FAILURE(ARelaunchPaysNothing(day, [this] { OpenStore(); }));
    }

    // The store as a third installation reads it.
    eng::net::Answer Check(const std::function<void(eng::net::Handler)>& call) {
        return tarn::test::Wait(*checker, call);
    }
    // Every entry the server acknowledged is there with at least its score, and each player has
    // one entry of each tournament.
    void EveryAcknowledgedEntryIsThere(const std::vector<WeekPlayer*>& players) {
        for (WeekPlayer* p : players)
            for (const auto& [day, entry] : p->entries) {
                const std::string cls = "TournamentData" + std::to_string(day % 10);
                const eng::net::Answer a =
                    Check([&](eng::net::Handler h) { checker->Fetch(cls, entry.first, h); });
                ASSERT_TRUE(a.ok()) << p->name << "'s entry of day " << day << " is gone";
                const int64_t* sort = a.records.at(0).GetAs<int64_t>("sort");
                ASSERT_NE(sort, nullptr);
                EXPECT_GE(*sort, entry.second) << p->name << " day " << day;
                const eng::net::Answer mine = Check([&](eng::net::Handler h) {
                    checker->Count(eng::net::Query(cls).WhereEqualTo("ProfileId", p->profileId), h);
                });
                EXPECT_EQ(mine.count, 1) << p->name << " has " << mine.count << " entries of day " << day;
            }
    }
    static bool OnTournamentBoard(const std::string& name) {
        for (int i = 0; i < gm()->TournamentRank; ++i)
            if (gm()->TournamentRanking[size_t(i)].mPlayerName == std::optional<std::string>(name))
                return true;
        return false;
    }
    static bool OnBigFishBoard(const std::string& name) {
        for (int i = 0; i < gm()->AllRankingCount; ++i)
            if (gm()->AllRanking[size_t(i)].PlayerName() == std::optional<std::string>(name)) return true;
        return false;
    }

    std::string m_Folder;
    std::map<int, int> caughtKind;  // the fish kind landed on each day
    std::string whyNot;
    std::unique_ptr<tarn::test::PgTestDatabase> db;
    std::unique_ptr<tarn::test::ServerProcess> server;
    std::atomic<bool> serverStarted{true};
    int answeredErrors = 0;  // connection error windows answered in this play
    int serverKills = 0;
    tarn::test::TempDir serverFolder, checkerFolder;
    std::string clockFile = serverFolder.File("clock");
    std::shared_ptr<eng::net::HttpBackend> checker;
};

TEST_F(PgTournamentWeek, TwoInstallationsPlayAWeekThroughKillsAndArePaidOnceEachDay) {
    db = tarn::test::PgTestDatabase::Make(whyNot);
    if (!db) GTEST_SKIP() << whyNot;
    setenv("PGPASSWORD", db->Password().c_str(), 1);
    SetClock(WeekServerTime(kWeekFirstDay));
    const std::vector<std::string> pg = {
        "--storage", "postgresql", "--database", db->ConninfoWithoutPassword(), "--clock-file", clockFile};
    // The port of a first start is kept, so the games' address stays good across the restarts.
    {
        tarn::test::ServerProcess probe(serverFolder.Path(), pg, TARN_CLOCKED_SERVER_EXE);
        ASSERT_TRUE(probe.Start()) << probe.Output();
        const int port = probe.Port();
        probe.Stop();
        std::vector<std::string> args = pg;
        args.insert(args.end(), {"--port", std::to_string(port)});
        server =
            std::make_unique<tarn::test::ServerProcess>(serverFolder.Path(), args, TARN_CLOCKED_SERVER_EXE);
    }
    ASSERT_TRUE(server->Start()) << server->Output();
    checker =
        tarn::test::HttpClient(tarn::BackendSchema::Schema(), server->Url(), checkerFolder.Path(), "checker");

    WeekPlayer noa("Noa"), ben("Ben");
    std::vector<WeekPlayer*> players = {&noa, &ben};
    // The seeded moments: two plays whose upload meets a killed server, and one whose game is torn
    // down mid-upload.
    std::mt19937 random(57);
    const int killDayA = kWeekFirstDay + int(random() % kWeekDays);
    const int killDayB = kWeekFirstDay + int(random() % kWeekDays);
    const int crashDay = kWeekFirstDay + int(random() % kWeekDays);
    const size_t killWhoA = random() % 2, killWhoB = random() % 2, crashWho = random() % 2;
    const int killAtA = int(random() % 3), killAtB = int(random() % 3);
    const int crashFrames = int(random() % 4);

    for (int day = kWeekFirstDay; day <= kWeekFirstDay + kWeekDays; ++day) {
        SCOPED_TRACE("server day " + std::to_string(day));
        SetClock(WeekServerTime(day));
        for (size_t p = 0; p < players.size(); ++p) {
            WeekPlayer& who = *players[p];
            SCOPED_TRACE(who.name);
            ASSERT_NO_FATAL_FAILURE(LaunchOn(who, day));
            if (day > kWeekFirstDay) {
                ASSERT_NO_FATAL_FAILURE(PaidOnce(day - 1));
                // Yesterday's board holds the other player too.
                backend()->GetTournamentRankingData(day - 1);
                ASSERT_TRUE(Settle());
                EXPECT_TRUE(OnTournamentBoard(players[1 - p]->name)) << "yesterday's board";
                ASSERT_NO_FATAL_FAILURE(LaunchOn(who, day));
            }
            if (day == kWeekFirstDay + kWeekDays) continue;  // the rewards' day alone
            if (day == crashDay && p == crashWho) {
                ASSERT_NO_FATAL_FAILURE(TearDownMidUpload(crashFrames));
                ASSERT_NO_FATAL_FAILURE(LaunchOn(who, day));
            }
            int killAt = -1;
            if (day == killDayA && p == killWhoA) killAt = killAtA;
            if (day == killDayB && p == killWhoB) killAt = std::max(killAt, killAtB);
            ASSERT_NO_FATAL_FAILURE(PlayTheDay(who, day, killAt));
            if (killAt >= 0) {
                ASSERT_NO_FATAL_FAILURE(EveryAcknowledgedEntryIsThere(players));
            }
        }
        if (day == kWeekFirstDay + kWeekDays) break;
        // The second player, still in its game, finds the first on today's board.
        backend()->GetTournamentRankingData(day);
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(OnTournamentBoard("Noa"));
        EXPECT_TRUE(OnTournamentBoard("Ben"));
    }
    ASSERT_NO_FATAL_FAILURE(EveryAcknowledgedEntryIsThere(players));
    EXPECT_EQ(serverKills, killDayA == killDayB && killWhoA == killWhoB ? 1 : 2);
    EXPECT_EQ(noa.entries.size(), size_t(kWeekDays));
    EXPECT_EQ(ben.entries.size(), size_t(kWeekDays));

    // Both landed the first day's fish: each sees the other on its big-fish board.
    ASSERT_EQ(caughtKind.count(kWeekFirstDay), 1u);
    const int kind = caughtKind[kWeekFirstDay];
    backend()->GetAllFishData(kind);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(OnBigFishBoard("Noa"));
    EXPECT_TRUE(OnBigFishBoard("Ben"));
    ASSERT_NO_FATAL_FAILURE(LaunchOn(noa, kWeekFirstDay + kWeekDays));
    backend()->GetAllFishData(kind);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(OnBigFishBoard("Ben"));
    server->Stop();
}

}  // namespace
